#include "online/Aggiornamento.h"

#include "data/Database.h"
#include "data/Module1.h"
#include "data/Valori.h"
#include "online/CodiceUtente.h"
#include "online/CopiaSicurezza.h"
#include "online/RichiestaHttp.h"
#include "system/Shell.h"
#include "system/Ui.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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

void Non_Scaricato()
{
    ui().MsgBox(QStringLiteral("Aggiornamento non scaricato correttamente"), Ui::vbCritical);
}

void Pacchetto_Rifiutato(const QString& indirizzo, const QString& motivo)
{
    ui().MsgBox(QStringLiteral("Aggiornamento rifiutato, il pacchetto non è stato scaricato:\r\n") + indirizzo
                    + QStringLiteral("\r\n") + motivo,
                Ui::vbCritical);
}

// Runs the package until it stops asking to be run again.
void Esegui_Pacchetto(const QString& percorso)
{
    int codice;
    do
        codice = Esegui_e_Attendi(percorso);
    while (codice == kEseguiAncora);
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

// A package that broke or did not update Q.LYT: the snapshot goes back, and one message says so.
void Ripristina_Dopo_Pacchetto(const QString& copia)
{
    if (Ripristina_Copia_Sicurezza(copia))
        ui().MsgBox(QStringLiteral("Aggiornamento non avvenuto correttamente\r\nIl questionario e le risposte "
                                   "sono stati riportati com'erano prima dell'aggiornamento (copia di sicurezza ")
                        + copia + QStringLiteral(")."),
                    Ui::vbCritical);
    else
        ui().MsgBox(QStringLiteral("Aggiornamento non avvenuto correttamente\r\nIl questionario non è stato "
                                   "ripristinato.\r\nChiudere il programma e copiare il file ")
                        + copia + QStringLiteral(" della cartella del programma su Q.LYT."),
                    Ui::vbCritical);
}

} // namespace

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
    // The protocol sends the values as they are.
    const QString corpo = QStringLiteral("marchio=nuvo&codice=") + Codice_Utente()
        + QStringLiteral("&versione=") + G().Versione_Questionario
        + QStringLiteral("&sw=") + Versione_Programma() + QStringLiteral(".Vozud");
    const RispostaHttp risposta = Invia_Modulo(G().Indirizzo_Aggiornamento, corpo.toUtf8());
    if (risposta.esito != RispostaHttp::Esito::Risposta) {
        Errore_Rete(risposta, G().Indirizzo_Aggiornamento, QStringLiteral("URL_AGG")).Mostra();
        return;
    }
    if (risposta.testoStato != QLatin1String("OK"))
        return;
    const QString testo = QString::fromUtf8(risposta.corpo).toUpper();
    if (testo.isEmpty())
        return;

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

bool Scarica_Aggiornamento(const QString& indirizzo, qint64 massimo)
{
    const QString nome = Nome_File_Da_URL(indirizzo);
    if (!Nome_File_Semplice(nome) || Nome_Occupato(nome))
        return false;
    const RispostaHttp risposta = Scarica_Url(indirizzo, massimo);
    if (risposta.esito != RispostaHttp::Esito::Risposta || risposta.stato < 200 || risposta.stato > 299)
        return false;

    if (!QDir().mkpath(Cartella_Aggiornamenti()))
        return false;
    QSaveFile file(Cartella_Aggiornamenti() + nome);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(risposta.corpo);
    // The package is a program: only its owner may run or change it.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return file.commit();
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
    if (!Scarica_Aggiornamento(indirizzo, massimo))
        return;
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
    Esegui_Pacchetto(percorso);

    const QString installata = Versione_Dopo_Pacchetto();
    if (!installata.isEmpty() && installata == versione) {
        ui().MsgBox(QStringLiteral("Aggiornamento avvenuto correttamente"), Ui::vbInformation);
        G().Versione_Questionario = versione;
    } else {
        Ripristina_Dopo_Pacchetto(copia);
    }
}
