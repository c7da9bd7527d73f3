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
#include <QTimer>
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

const QString kNonScaricato = QStringLiteral("Aggiornamento non scaricato correttamente");

// What the service answered, as it wrote it: "404 Not Found".
QString Stato_Http(const RispostaHttp& risposta)
{
    return (QString::number(risposta.stato) + QLatin1Char(' ') + risposta.testoStato).trimmed();
}

QString Pacchetto_Rifiutato(const QString& indirizzo, const QString& motivo)
{
    return QStringLiteral("Aggiornamento rifiutato, il pacchetto non è stato scaricato:\r\n") + indirizzo
        + QStringLiteral("\r\n") + motivo;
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
// back and stays in the folder; the message (critical) says so.
QString Ripristina_Dopo_Pacchetto(const QString& copia, const QString& motivo = QString())
{
    const QString inizio = QStringLiteral("Aggiornamento non avvenuto correttamente\r\n")
        + (motivo.isEmpty() ? QString() : motivo + QStringLiteral("\r\n"));
    if (Ripristina_Copia_Sicurezza(copia))
        return inizio + QStringLiteral("Il questionario e le risposte sono stati riportati com'erano prima "
                                       "dell'aggiornamento (copia di sicurezza ")
            + copia + QStringLiteral(").");
    return inizio + QStringLiteral("Il questionario non è stato ripristinato.\r\nChiudere il programma e "
                                   "copiare il file ")
        + copia + QStringLiteral(" della cartella del programma su Q.LYT.");
}

// The download's own failures, or the network's.
Esito Non_Salvato(const FileAtomico& file)
{
    return Esito::Fallito(QStringLiteral("Il pacchetto non si può salvare come ") + QDir::toNativeSeparators(file.Percorso())
                          + QStringLiteral(": ") + file.Errore() + QLatin1Char('.'));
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

Aggiornamento::Aggiornamento(QObject* parent) : QObject(parent) {}

Aggiornamento::~Aggiornamento() = default;

bool Aggiornamento::In_Corso() const
{
    return m_inCorso;
}

void Aggiornamento::Concludi(const QString& messaggio, int icona)
{
    m_inCorso = false;
    Q_EMIT concluso(messaggio, icona);
}

bool Aggiornamento::Chiedi()
{
    if (m_inCorso || !Servizio_Configurato())
        return false;
    const QString domanda = QStringLiteral("ATTENZIONE\r\nSi sta utilizzando una  versione DPS del ")
        + Data_Da_Versione(G().Versione_Questionario)
        + QStringLiteral("\r\nSi desidera verificare la disponibilità di un aggiornamento?");
    if (ui().MsgBox(domanda, int(Ui::vbYesNo) | Ui::vbQuestion) != Ui::vbYes)
        return false;
    Controlla();
    return true;
}

void Aggiornamento::Controlla()
{
    if (m_inCorso)
        return;
    m_inCorso = true;
    // The user's code is encoded: it must not add fields of its own to the form.
    const QString corpo = QStringLiteral("marchio=nuvo&codice=") + Codifica_URL(Codice_Utente())
        + QStringLiteral("&versione=") + G().Versione_Questionario
        + QStringLiteral("&sw=") + Versione_Programma() + QStringLiteral(".Vozud");
    m_richiesta = RichiestaHttp::Modulo(G().Indirizzo_Aggiornamento, corpo.toUtf8(), this);
    connect(m_richiesta, &RichiestaHttp::finita, this, &Aggiornamento::Risposta_Servizio);
    connect(m_richiesta, &RichiestaHttp::fallita, this, &Aggiornamento::Risposta_Servizio);
    m_richiesta->Avvia();
}

void Aggiornamento::Risposta_Servizio(const RispostaHttp& risposta)
{
    m_richiesta->deleteLater();
    m_richiesta = nullptr;
    if (risposta.fine != RispostaHttp::Fine::Risposta) {
        const Esito errore = Errore_Rete(risposta, G().Indirizzo_Aggiornamento, QStringLiteral("URL_AGG"));
        Concludi(errore.Messaggio(), errore.Icona());
        return;
    }
    // The user asked: an answer that is not one is said too, not passed over in silence.
    if (risposta.testoStato != QLatin1String("OK")) {
        Concludi(QStringLiteral("Impossibile verificare gli aggiornamenti: il servizio ha risposto ")
                 + Stato_Http(risposta) + QStringLiteral(".\r\n") + kNienteCambiato);
        return;
    }
    const QString testo = QString::fromUtf8(risposta.corpo).toUpper();
    if (testo.isEmpty()) {
        Concludi(QStringLiteral("Impossibile verificare gli aggiornamenti: il servizio ha dato una risposta vuota.\r\n")
                 + kNienteCambiato);
        return;
    }

    const QString esito = Leggi_Elemento(testo, QStringLiteral("ESITO"));
    const QString indirizzo = Leggi_Elemento(testo, QStringLiteral("URL"));
    const QString dimensione = Leggi_Elemento(testo, QStringLiteral("DIMENSIONE"));
    const QString versione = Leggi_Elemento(testo, QStringLiteral("VERSIONE"));
    const QString impronta = Leggi_Elemento(testo, QStringLiteral("SHA256"));
    if (esito != QLatin1String("OK") || indirizzo.isEmpty() || dimensione.isEmpty() || versione.isEmpty()) {
        Concludi(QStringLiteral("Impossibile verificare gli aggiornamenti"));
        return;
    }
    if (QString::compare(versione, G().Versione_Questionario) <= 0) {
        Concludi(QStringLiteral("Nessun aggiornamento disponibile"));
        return;
    }
    const QString domanda = QStringLiteral("ATTENZIONE\r\nE' stato rilevato un aggiornamento del DPS alla data ")
        + Data_Da_Versione(versione) + QStringLiteral("\r\nSi desidera scaricare ora l' aggiornamento?");
    if (ui().MsgBox(domanda, int(Ui::vbYesNo) | Ui::vbQuestion) != Ui::vbYes) {
        Concludi();
        return;
    }
    m_inCorso = false;
    Installa(indirizzo, dimensione, versione, impronta);
}

void Aggiornamento::Scarica(const QString& indirizzo, qint64 massimo)
{
    if (m_inCorso)
        return;
    m_inCorso = true;
    Scarica_Poi(indirizzo, massimo, [this](const Esito& esito) {
        m_inCorso = false;
        Q_EMIT scaricato(esito);
    });
}

void Aggiornamento::Scarica_Poi(const QString& indirizzo, qint64 massimo, std::function<void(const Esito&)> poi)
{
    // Told after the caller's step, as a download's end is.
    const auto subito = [this, poi](const Esito& esito) { QTimer::singleShot(0, this, [poi, esito] { poi(esito); }); };
    const QString nome = Nome_File_Da_URL(indirizzo);
    if (!Nome_File_Semplice(nome) || Nome_Occupato(nome))
        return subito(Esito::Fallito(QStringLiteral("Il nome del file non è ammesso.")));
    const QString cartella = Cartella_Aggiornamenti();
    if (!QDir().mkpath(cartella))
        return subito(Esito::Fallito(QStringLiteral("La cartella ") + QDir::toNativeSeparators(cartella)
                                     + QStringLiteral(" non si può creare (al suo posto c'è forse un file).")));
    // Written as it arrives, never held in memory; a download that does not end well
    // leaves nothing behind but the earlier file, if any.
    m_file = std::make_unique<FileAtomico>(cartella + nome);
    // The package is a program: only its owner may run or change it.
    if (!m_file->Apri(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        const Esito errore = Non_Salvato(*m_file);
        m_file.reset();
        return subito(errore);
    }
    FileAtomico* file = m_file.get();
    m_richiesta = RichiestaHttp::Scaricamento(
        indirizzo, massimo, [file](const QByteArray& dati) { return file->Scrivi(dati); }, this);
    RichiestaHttp* richiesta = m_richiesta;
    // Against the announced size when the server does not say the length.
    connect(richiesta, &RichiestaHttp::avanzamento, this, [richiesta, massimo](qint64 fatto, qint64 totale) {
        if (!ui().Avanzamento(QStringLiteral("Scaricamento dell'aggiornamento del questionario..."), fatto,
                              totale > 0 ? totale : massimo))
            richiesta->Annulla();
    });
    const auto fine = [this, poi, indirizzo](const RispostaHttp& risposta) {
        ui().Fine_Avanzamento();
        m_richiesta->deleteLater();
        m_richiesta = nullptr;
        const std::unique_ptr<FileAtomico> file = std::move(m_file);
        switch (risposta.fine) {
        case RispostaHttp::Fine::Risposta:
            break;
        case RispostaHttp::Fine::Annullato:
            return poi(Esito::Fallito(QStringLiteral("Scaricamento annullato."), Ui::vbInformation));
        default:
            if (!file->Errore().isEmpty())
                return poi(Non_Salvato(*file));
            return poi(Errore_Rete(risposta, indirizzo, QStringLiteral("URL_AGG")));
        }
        if (risposta.stato < 200 || risposta.stato > 299)
            return poi(Esito::Fallito(QStringLiteral("Il servizio ha risposto ") + Stato_Http(risposta) + QLatin1Char('.')));
        if (!file->Conferma())
            return poi(Non_Salvato(*file));
        poi(Esito::Riuscito());
    };
    connect(richiesta, &RichiestaHttp::finita, this, fine);
    connect(richiesta, &RichiestaHttp::fallita, this, fine);
    richiesta->Avvia();
}

void Aggiornamento::Installa(const QString& indirizzo, const QString& dimensione, const QString& versione,
                             const QString& impronta)
{
    if (m_inCorso)
        return;
    m_inCorso = true;
    const QString nome = Nome_File_Da_URL(indirizzo);
    if (!Indirizzo_Pacchetto_Ammesso(indirizzo))
        return Concludi(Pacchetto_Rifiutato(indirizzo, QStringLiteral("Un pacchetto si scarica solo su una connessione "
                                                                      "protetta (https://) dal server del servizio di "
                                                                      "aggiornamento, indicato dalla variabile generale "
                                                                      "URL_AGG del file Q.LYT.")),
                        Ui::vbCritical);
    if (!Nome_File_Semplice(nome) || Nome_Occupato(nome))
        return Concludi(Pacchetto_Rifiutato(indirizzo, QStringLiteral("Il nome del file non è ammesso: non può indicare "
                                                                      "una cartella né coincidere con un file della "
                                                                      "cartella del programma.")),
                        Ui::vbCritical);
    m_offerta = {indirizzo, dimensione, versione, impronta, Cartella_Aggiornamenti() + nome};
    // Nothing longer than the announced size (up to a bound) is held: it would fail the check anyway.
    const qint64 massimo = static_cast<qint64>(qBound(0.0, Valore_Numerico(dimensione), 1024.0 * 1024 * 1024));
    Scarica_Poi(indirizzo, massimo, [this](const Esito& scaricato) { Dopo_Scaricamento(scaricato); });
}

void Aggiornamento::Dopo_Scaricamento(const Esito& scaricato)
{
    const Offerta o = m_offerta;
    if (!scaricato)
        return Concludi(kNonScaricato + QStringLiteral("\r\n") + scaricato.Messaggio() + QStringLiteral("\r\n")
                            + kNienteCambiato,
                        scaricato.Icona());
    if (!Pacchetto_Integro(o.percorso, o.dimensione, o.impronta)) {
        // A package that is not the announced one is never run, nor kept as if it were good.
        QFile::remove(o.percorso);
        return Concludi(kNonScaricato, Ui::vbCritical);
    }

    const QString copia = Crea_Copia_Sicurezza(G().Versione_Questionario);
    if (copia.isEmpty())
        return Concludi(QStringLiteral("Aggiornamento non eseguito: non è stato possibile salvare una copia di "
                                       "sicurezza di Q.LYT nella cartella del programma."),
                        Ui::vbCritical);
    if (const Esito eseguito = Esegui_Pacchetto(o.percorso); !eseguito)
        return Concludi(Ripristina_Dopo_Pacchetto(copia, eseguito.Messaggio()), Ui::vbCritical);

    const QString installata = Versione_Dopo_Pacchetto();
    if (installata.isEmpty() || installata != o.versione)
        return Concludi(Ripristina_Dopo_Pacchetto(copia), Ui::vbCritical);
    G().Versione_Questionario = o.versione;
    Concludi(QStringLiteral("Aggiornamento avvenuto correttamente"), Ui::vbInformation);
}
