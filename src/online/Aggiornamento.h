#pragma once

#include "online/RichiestaHttp.h"
#include "system/Esito.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class FileAtomico;

// How long a package may run, and how often it may ask to be run again (exit code 26),
// before it is stopped and the questionnaire put back from its snapshot. Tests shorten them.
struct LimitiPacchetto {
    int durataMs = 10 * 60 * 1000;
    int esecuzioni = 5;
};
LimitiPacchetto& Limiti_Pacchetto();

// The update of the questionnaire, one at a time: asking the update service whether a
// newer questionnaire exists, downloading its package into the application folder,
// running it and confirming the new version from the database. The requests run while
// the program goes on; the questions in between (check? download?) go through ui(),
// and each operation ends with one `concluso` whose message the caller shows. Nothing
// here throws or shows a message itself.
class Aggiornamento : public QObject {
    Q_OBJECT
public:
    explicit Aggiornamento(QObject* parent = nullptr);
    ~Aggiornamento() override;

    // Offers the check when a real service is configured; on Yes starts it (Controlla).
    // False when nothing started: then no `concluso` follows.
    bool Chiedi();

    // Asks the update service and, when a newer questionnaire is offered and the user
    // agrees, installs it (Installa).
    void Controlla();

    // Downloads, checks and runs the package at `indirizzo`, then confirms `versione`.
    // `dimensione` is the announced size in bytes (decimal text); `impronta`, when not
    // empty, the SHA-256 of the package in hexadecimal. A package that is not offered
    // over HTTPS by the update service's own host is refused (plain HTTP is accepted on
    // a loopback host only).
    void Installa(const QString& indirizzo, const QString& dimensione, const QString& versione,
                  const QString& impronta = QString());

    // Only fetches the package into the folder of updates under Nome_File_Da_URL, written
    // to the disk as it arrives, with its progress (ui().Avanzamento) and a Cancel button,
    // and replacing an earlier file only once whole; it is left executable by its owner
    // only. Keeps at most `massimo` + 1 bytes. Ends with `scaricato`, whose failure (a name
    // that is not a plain file name, a fetch that failed, was too slow or was cancelled, a
    // file that could not be written) says why; an earlier file is then left as it was and
    // nothing partial stays.
    void Scarica(const QString& indirizzo, qint64 massimo = 1024LL * 1024 * 1024);

    // A check, a download or an installation is under way.
    bool In_Corso() const;

Q_SIGNALS:
    // The check or the installation is over: `messaggio` (empty: nothing to say) with its icon.
    void concluso(const QString& messaggio, int icona);
    // The download of Scarica is over.
    void scaricato(const Esito& esito);

private:
    void Risposta_Servizio(const RispostaHttp& risposta);
    void Scarica_Poi(const QString& indirizzo, qint64 massimo, std::function<void(const Esito&)> poi);
    void Dopo_Scaricamento(const Esito& scaricato);
    void Concludi(const QString& messaggio = QString(), int icona = Ui::vbInformation);

    struct Offerta {
        QString indirizzo, dimensione, versione, impronta, percorso;
    };
    Offerta m_offerta;
    RichiestaHttp* m_richiesta = nullptr;
    std::unique_ptr<FileAtomico> m_file;
    bool m_inCorso = false;
};

// The text after the last "/" of the address; the whole address when it has none.
QString Nome_File_Da_URL(const QString& indirizzo);

// The value between the first opening and the first closing tag of `nome` in
// `testo`; empty unless the closing tag comes after the opening one.
QString Leggi_Elemento(const QString& testo, const QString& nome);
