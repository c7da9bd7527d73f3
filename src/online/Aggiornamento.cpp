#include "online/Aggiornamento.h"

#include "data/Database.h"
#include "data/Module1.h"
#include "data/StatoApplicazione.h"
#include "data/Valori.h"
#include "online/CodiceUtente.h"
#include "online/CopiaSicurezza.h"
#include "online/Profilo.h"
#include "online/RichiestaHttp.h"
#include "system/FileAtomico.h"
#include "system/Shell.h"
#include "system/Ui.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// The package asks to be run again with this exit code.
constexpr int kEseguiAncora = 26;

QString Versione_Programma()
{
    return QString::number(VELAR_VERSION_MAJOR) + QLatin1Char('.') + QString::number(VELAR_VERSION_MINOR);
}

// A name that stays inside the application folder and says nothing to a file system:
// no separators, no "..", no control characters.
bool Nome_File_Semplice(const QString& nome)
{
    if (nome.isEmpty() || nome == QLatin1String(".") || nome.contains(QLatin1String("..")))
        return false;
    for (const QChar c : nome)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    return true;
}

// Packages live in a folder of their own, so that no name a service gives can land
// on a file of the program.
QString Cartella_Aggiornamenti()
{
    return G().Percorso_Applicazione + QStringLiteral("aggiornamenti/");
}

// A name that is, in any letter case, one of the application folder's files (Q.LYT,
// the texts, the program itself) is refused even though the package would not go
// there: whatever ran it by that name would run the wrong file.
bool Nome_Occupato(const QString& nome)
{
    QStringList nomi = QDir(G().Percorso_Applicazione).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    nomi << QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return nomi.contains(nome, Qt::CaseInsensitive);
}

// Code we are about to run must come from the update service's own host, over HTTPS
// (plain HTTP only when both are this machine).
bool Indirizzo_Pacchetto_Ammesso(const QString& indirizzo)
{
    const QUrl pacchetto(indirizzo, QUrl::StrictMode);
    const QUrl servizio(G().Indirizzo_Aggiornamento, QUrl::StrictMode);
    return Indirizzo_Ammesso(indirizzo) && servizio.isValid()
        && pacchetto.host().compare(servizio.host(), Qt::CaseInsensitive) == 0;
}

// The shipped address points at the reserved ".example" domain: no service answers there.
bool Servizio_Configurato()
{
    const QString host = QUrl(G().Indirizzo_Aggiornamento).host().toLower();
    return !(host == QLatin1String("example") || host.endsWith(QLatin1String(".example")));
}

bool Impronta_Corrisponde(const QString& percorso, const QString& impronta)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return false;
    return QString::fromLatin1(hash.result().toHex()).compare(impronta.trimmed(), Qt::CaseInsensitive) == 0;
}

// The downloaded file is the announced one: present, of the announced size and,
// when a digest was announced, with that digest.
bool Pacchetto_Integro(const QString& percorso, const QString& dimensione, const QString& impronta)
{
    const QFileInfo info(percorso);
    if (!info.exists() || static_cast<double>(info.size()) != Valore_Numerico(dimensione))
        return false;
    return impronta.isEmpty() || Impronta_Corrisponde(percorso, impronta);
}

const QString kNienteCambiato = QStringLiteral("Il questionario non è stato modificato.");

void Non_Scaricato()
{
    ui().MsgBox(QStringLiteral("Aggiornamento non scaricato correttamente"), Ui::vbCritical);
}

// What the service answered, as it wrote it: "404 Not Found".
QString Stato_Http(const RispostaHttp& risposta)
{
    return (QString::number(risposta.stato) + QLatin1Char(' ') + risposta.testoStato).trimmed();
}

void Pacchetto_Rifiutato(const QString& indirizzo, const QString& motivo)
{
    ui().MsgBox(QStringLiteral("Aggiornamento rifiutato, il pacchetto non è stato scaricato:\r\n") + indirizzo
                    + QStringLiteral("\r\n") + motivo,
                Ui::vbCritical);
}

// Runs the package until it stops asking to be run again, within its limits; the
// failure says which limit stopped it.
Esito Esegui_Pacchetto(const QString& percorso)
{
    const LimitiPacchetto& limiti = Limiti_Pacchetto();
    for (int esecuzione = 1;; ++esecuzione) {
        bool scaduto = false;
        const int codice = Esegui_e_Attendi(percorso, {}, limiti.durataMs, &scaduto);
        if (scaduto)
            return Esito::Fallito(QStringLiteral("Il pacchetto di aggiornamento non è terminato entro %1 ed è stato "
                                                 "fermato.")
                                      .arg(Durata(limiti.durataMs)));
        if (codice != kEseguiAncora)
            return Esito::Riuscito();
        if (esecuzione >= limiti.esecuzioni)
            return Esito::Fallito(QStringLiteral("Il pacchetto di aggiornamento ha chiesto di essere eseguito più "
                                                 "di %1 volte ed è stato fermato.")
                                      .arg(limiti.esecuzioni));
    }
}

// The questionnaire version the package left, read without a message; empty when
// Q.LYT does not open as a questionnaire.
QString Versione_Dopo_Pacchetto()
{
    Chiudi_Database();
    QString errore;
    if (!G().Connessione.Open(Percorso_Da_Stringa(G().Stringa_Connessione), &errore))
        return QString();
    const QString versione = Leggi_Variabile(QStringLiteral("VERSIONE_QUESTIONARIO"), QString());
    Chiudi_Database();
    return versione;
}

// A package that broke, did not update Q.LYT or was stopped (`motivo`): the snapshot goes
// back and stays in the folder, and one message says so.
void Ripristina_Dopo_Pacchetto(const QString& copia, const QString& motivo = QString())
{
    const QString inizio = QStringLiteral("Aggiornamento non avvenuto correttamente\r\n")
        + (motivo.isEmpty() ? QString() : motivo + QStringLiteral("\r\n"));
    if (Ripristina_Copia_Sicurezza(copia))
        ui().MsgBox(inizio + QStringLiteral("Il questionario e le risposte sono stati riportati com'erano prima "
                                            "dell'aggiornamento (copia di sicurezza ")
                        + copia + QStringLiteral(")."),
                    Ui::vbCritical);
    else
        ui().MsgBox(inizio + QStringLiteral("Il questionario non è stato ripristinato.\r\nChiudere il programma e "
                                            "copiare il file ")
                        + copia + QStringLiteral(" della cartella del programma su Q.LYT."),
                    Ui::vbCritical);
}

} // namespace

LimitiPacchetto& Limiti_Pacchetto()
{
    return Stato_Applicazione().Parte<LimitiPacchetto>();
}

QString Nome_File_Da_URL(const QString& indirizzo)
{
    return indirizzo.mid(indirizzo.lastIndexOf(QLatin1Char('/')) + 1);
}

QString Leggi_Elemento(const QString& testo, const QString& nome)
{
    const QString apertura = QLatin1Char('<') + nome + QLatin1Char('>');
    const QString chiusura = QStringLiteral("</") + nome + QLatin1Char('>');
    const qsizetype inizio = testo.indexOf(apertura);
    const qsizetype fine = testo.indexOf(chiusura);
    if (inizio < 0 || fine <= inizio)
        return QString();
    const qsizetype valore = inizio + apertura.size();
    return testo.mid(valore, qMax<qsizetype>(0, fine - valore));
}

void chiedi_aggiornamento()
{
    if (!Servizio_Configurato())
        return;
    const QString domanda = QStringLiteral("ATTENZIONE\r\nSi sta utilizzando una  versione DPS del ")
        + Data_Da_Versione(G().Versione_Questionario)
        + QStringLiteral("\r\nSi desidera verificare la disponibilità di un aggiornamento?");
    if (ui().MsgBox(domanda, int(Ui::vbYesNo) | Ui::vbQuestion) == Ui::vbYes)
        Controlla_aggiornamento();
}

void Controlla_aggiornamento()
{
    // The user's code is encoded: it must not add fields of its own to the form.
    const QString corpo = QStringLiteral("marchio=nuvo&codice=") + Codifica_URL(Codice_Utente())
        + QStringLiteral("&versione=") + G().Versione_Questionario
        + QStringLiteral("&sw=") + Versione_Programma() + QStringLiteral(".Vozud");
    const RispostaHttp risposta = Invia_Modulo(G().Indirizzo_Aggiornamento, corpo.toUtf8());
    if (risposta.esito != RispostaHttp::Esito::Risposta) {
        Errore_Rete(risposta, G().Indirizzo_Aggiornamento, QStringLiteral("URL_AGG")).Mostra();
        return;
    }
    // The user asked: an answer that is not one is said too, not passed over in silence.
    if (risposta.testoStato != QLatin1String("OK")) {
        ui().MsgBox(QStringLiteral("Impossibile verificare gli aggiornamenti: il servizio ha risposto ")
                        + Stato_Http(risposta) + QStringLiteral(".\r\n") + kNienteCambiato,
                    Ui::vbInformation);
        return;
    }
    const QString testo = QString::fromUtf8(risposta.corpo).toUpper();
    if (testo.isEmpty()) {
        ui().MsgBox(QStringLiteral("Impossibile verificare gli aggiornamenti: il servizio ha dato una risposta "
                                   "vuota.\r\n")
                        + kNienteCambiato,
                    Ui::vbInformation);
        return;
    }

    const QString esito = Leggi_Elemento(testo, QStringLiteral("ESITO"));
    const QString indirizzo = Leggi_Elemento(testo, QStringLiteral("URL"));
    const QString dimensione = Leggi_Elemento(testo, QStringLiteral("DIMENSIONE"));
    const QString versione = Leggi_Elemento(testo, QStringLiteral("VERSIONE"));
    const QString impronta = Leggi_Elemento(testo, QStringLiteral("SHA256"));
    if (esito != QLatin1String("OK") || indirizzo.isEmpty() || dimensione.isEmpty() || versione.isEmpty()) {
        ui().MsgBox(QStringLiteral("Impossibile verificare gli aggiornamenti"), Ui::vbInformation);
        return;
    }
    if (QString::compare(versione, G().Versione_Questionario) <= 0) {
        ui().MsgBox(QStringLiteral("Nessun aggiornamento disponibile"), Ui::vbInformation);
        return;
    }
    const QString domanda = QStringLiteral("ATTENZIONE\r\nE' stato rilevato un aggiornamento del DPS alla data ")
        + Data_Da_Versione(versione) + QStringLiteral("\r\nSi desidera scaricare ora l' aggiornamento?");
    if (ui().MsgBox(domanda, int(Ui::vbYesNo) | Ui::vbQuestion) == Ui::vbYes)
        Installa_Aggiornamento(indirizzo, dimensione, versione, impronta);
}

Esito Scarica_Aggiornamento(const QString& indirizzo, qint64 massimo)
{
    const QString nome = Nome_File_Da_URL(indirizzo);
    if (!Nome_File_Semplice(nome) || Nome_Occupato(nome))
        return Esito::Fallito(QStringLiteral("Il nome del file non è ammesso."));
    const QString cartella = Cartella_Aggiornamenti();
    if (!QDir().mkpath(cartella))
        return Esito::Fallito(QStringLiteral("La cartella ") + QDir::toNativeSeparators(cartella)
                              + QStringLiteral(" non si può creare (al suo posto c'è forse un file)."));
    // Written as it arrives, never held in memory; a download that does not end well
    // leaves nothing behind but the earlier file, if any.
    FileAtomico file(cartella + nome);
    // The package is a program: only its owner may run or change it.
    if (!file.Apri(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return Esito::Fallito(QStringLiteral("Il pacchetto non si può salvare come ") + QDir::toNativeSeparators(file.Percorso())
                              + QStringLiteral(": ") + file.Errore() + QLatin1Char('.'));
    Destinazione destinazione;
    destinazione.scrivi = [&file](const QByteArray& dati) { return file.Scrivi(dati); };
    // Against the announced size when the server does not say the length.
    destinazione.avanzamento = [massimo](qint64 fatto, qint64 totale) {
        return ui().Avanzamento(QStringLiteral("Scaricamento dell'aggiornamento del questionario..."), fatto,
                                totale > 0 ? totale : massimo);
    };
    const RispostaHttp risposta = Scarica_Url(indirizzo, massimo, destinazione);
    ui().Fine_Avanzamento();
    switch (risposta.esito) {
    case RispostaHttp::Esito::Risposta:
        break;
    case RispostaHttp::Esito::Annullato:
        return Esito::Fallito(QStringLiteral("Scaricamento annullato."), Ui::vbInformation);
    default:
        if (!file.Errore().isEmpty())
            return Esito::Fallito(QStringLiteral("Il pacchetto non si può salvare come ")
                                  + QDir::toNativeSeparators(file.Percorso()) + QStringLiteral(": ") + file.Errore()
                                  + QLatin1Char('.'));
        return Errore_Rete(risposta, indirizzo, QStringLiteral("URL_AGG"));
    }
    if (risposta.stato < 200 || risposta.stato > 299)
        return Esito::Fallito(QStringLiteral("Il servizio ha risposto ") + Stato_Http(risposta) + QLatin1Char('.'));
    if (!file.Conferma())
        return Esito::Fallito(QStringLiteral("Il pacchetto non si può salvare come ") + QDir::toNativeSeparators(file.Percorso())
                              + QStringLiteral(": ") + file.Errore() + QLatin1Char('.'));
    return Esito::Riuscito();
}

void Installa_Aggiornamento(const QString& indirizzo, const QString& dimensione, const QString& versione,
                            const QString& impronta)
{
    const QString nome = Nome_File_Da_URL(indirizzo);
    if (!Indirizzo_Pacchetto_Ammesso(indirizzo)) {
        Pacchetto_Rifiutato(indirizzo, QStringLiteral("Un pacchetto si scarica solo su una connessione protetta "
                                                      "(https://) dal server del servizio di aggiornamento, indicato "
                                                      "dalla variabile generale URL_AGG del file Q.LYT."));
        return;
    }
    if (!Nome_File_Semplice(nome) || Nome_Occupato(nome)) {
        Pacchetto_Rifiutato(indirizzo, QStringLiteral("Il nome del file non è ammesso: non può indicare una cartella "
                                                      "né coincidere con un file della cartella del programma."));
        return;
    }
    const QString percorso = Cartella_Aggiornamenti() + nome;
    // Nothing longer than the announced size (up to a bound) is held: it would fail the check anyway.
    const qint64 massimo = static_cast<qint64>(qBound(0.0, Valore_Numerico(dimensione), 1024.0 * 1024 * 1024));
    if (const Esito scaricato = Scarica_Aggiornamento(indirizzo, massimo); !scaricato) {
        ui().MsgBox(QStringLiteral("Aggiornamento non scaricato correttamente\r\n") + scaricato.Messaggio()
                        + QStringLiteral("\r\n") + kNienteCambiato,
                    scaricato.Icona());
        return;
    }
    if (!Pacchetto_Integro(percorso, dimensione, impronta)) {
        // A package that is not the announced one is never run, nor kept as if it were good.
        QFile::remove(percorso);
        Non_Scaricato();
        return;
    }

    const QString copia = Crea_Copia_Sicurezza(G().Versione_Questionario);
    if (copia.isEmpty()) {
        ui().MsgBox(QStringLiteral("Aggiornamento non eseguito: non è stato possibile salvare una copia di sicurezza "
                                   "di Q.LYT nella cartella del programma."),
                    Ui::vbCritical);
        return;
    }
    if (const Esito eseguito = Esegui_Pacchetto(percorso); !eseguito) {
        Ripristina_Dopo_Pacchetto(copia, eseguito.Messaggio());
        return;
    }

    const QString installata = Versione_Dopo_Pacchetto();
    if (!installata.isEmpty() && installata == versione) {
        ui().MsgBox(QStringLiteral("Aggiornamento avvenuto correttamente"), Ui::vbInformation);
        G().Versione_Questionario = versione;
    } else {
        Ripristina_Dopo_Pacchetto(copia);
    }
}
