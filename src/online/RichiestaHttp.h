#pragma once

#include "system/Esito.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// How one exchange ended.
struct RispostaHttp {
    enum class Fine {
        Risposta,     // the server answered (whatever its status)
        Connessione,  // no connection: host unknown or unreachable, refused, timed out
        Errore,       // anything else that broke the exchange, a redirect to another server too
        Rifiutato,    // the address was refused before anything was sent
        Annullato     // the user stopped it
    };
    Fine fine = Fine::Errore;
    int stato = 0;            // HTTP status code
    QString testoStato;       // the status text as the server wrote it ("OK")
    QString posizione;        // the Location of a redirect, as written
    QByteArray corpo;
    QString descrizione;      // what went wrong, for Fine::Errore
};

// How long a request may wait without receiving anything before it is dropped as a
// lost connection, and how long it may last in all: a server that sends a byte now
// and then must not keep the program waiting for ever. A download has an overall
// limit of its own, whatever the size, and stops when over a whole window of time it
// brings less than the minimum rate. Tests shorten them.
struct TempiRete {
    int postMs = 30000;
    int scaricamentoMs = 20000;
    int totaleMs = 60000;
    int scaricamentoTotaleMs = 10 * 60 * 1000;
    int finestraVelocitaMs = 30000;
    qint64 byteAlSecondoMinimi = 8 * 1024;
};
TempiRete& Tempi_Rete();

// A limit as a message says it: "10 minuti", "1 minuto", "2 secondi".
QString Durata(int ms);

// True for an address that may carry the user's data or bring code: HTTPS, or plain
// HTTP to this machine only.
bool Indirizzo_Ammesso(const QString& indirizzo);

// One exchange with a service: a form POST or a download. It runs while the program
// goes on (no event loop of its own, so nothing else runs inside the caller's step),
// and ends exactly once, never inside Avvia: `finita` when the server answered
// (whatever its status), `fallita` otherwise. Deleting it stops it without a signal;
// from inside its own signals only with deleteLater.
//
// Requests follow redirects only on the same scheme, host and port (at most five), and
// refuse an address that Indirizzo_Ammesso does not admit before connecting. A form goes
// again whole after a 307 or 308, once per redirect; the other redirects fetch the new page.
class RichiestaHttp : public QObject {
    Q_OBJECT
public:
    // Takes the next bytes of a download; false stops it (the write failed).
    using Scrittura = std::function<bool(const QByteArray&)>;

    // POSTs `corpo` as "application/x-www-form-urlencoded", bytes as given.
    static RichiestaHttp* Modulo(const QString& indirizzo, const QByteArray& corpo, QObject* parent = nullptr);
    // GETs the address, the body going to `scrivi` as it arrives (the answer's corpo stays
    // empty). Takes at most `massimo` + 1 bytes: a longer body is cut there, so a size
    // check still fails.
    static RichiestaHttp* Scaricamento(const QString& indirizzo, qint64 massimo, Scrittura scrivi,
                                       QObject* parent = nullptr);

    ~RichiestaHttp() override;

    void Avvia();
    // The user stopped it: it ends as Fine::Annullato.
    void Annulla();
    bool In_Corso() const { return m_avviata && !m_conclusa; }
    const RispostaHttp& Risposta() const { return m_risposta; }
    const QString& Indirizzo() const { return m_indirizzo; }

Q_SIGNALS:
    // How far a download is (totale: the announced length, 0 when unknown); as bytes arrive
    // and a few times a second while none do.
    void avanzamento(qint64 ricevuti, qint64 totale);
    void finita(const RispostaHttp& risposta);
    void fallita(const RispostaHttp& risposta);

private:
    RichiestaHttp(const QString& indirizzo, QObject* parent);

    void Passo();
    void Dati_Arrivati();
    bool Prendi();
    void Segnala_Avanzamento();
    void Risposta_Finita();
    void Concludi(RispostaHttp risposta);
    void Interrompi();

    QString m_indirizzo;
    QUrl m_url;                 // the step's address, after redirects
    QByteArray m_corpo;
    bool m_modulo = false;
    bool m_invia = true;        // the form goes with this step (else the new page is fetched)
    int m_passo = 0;
    Scrittura m_scrivi;
    qint64 m_massimo = 0;

    QNetworkAccessManager* m_rete = nullptr;
    QNetworkReply* m_reply = nullptr;
    QTimer* m_silenzio = nullptr;
    QTimer* m_scadenza = nullptr;
    QTimer* m_finestra = nullptr;
    QTimer* m_sondaggio = nullptr;

    bool m_avviata = false;
    bool m_conclusa = false;
    bool m_scaduto = false;
    bool m_oltreTotale = false;
    bool m_tagliato = false;
    bool m_lento = false;
    bool m_annullato = false;
    bool m_nonScritto = false;
    qint64 m_ricevuti = 0;
    qint64 m_ricevutiFinestra = 0;
    RispostaHttp m_risposta;
};

// The failure of a request that got no answer, with the error icon, for the caller to
// show: the two network messages, or for a refused address one that names `variabile`,
// the general variable of Q.LYT that holds it.
[[nodiscard]] Esito Errore_Rete(const RispostaHttp& risposta, const QString& indirizzo, const QString& variabile);
[[nodiscard]] Esito Errore_Rete(RispostaHttp::Fine fine, const QString& descrizione);
