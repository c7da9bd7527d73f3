/*
 * Start-up configuration. It picks the folder of the program's files: the executable's, or a
 * per-user copy filled from the installed files and brought up to a newer questionnaire. It also
 * picks where documents go. Leggi_Impostazioni then reads the version, the service addresses and
 * the answer length from Q.LYT into the shared G() state. It builds its connection string from
 * Percorso_Applicazione, so that must already be set. Copies go through a ".part" name and a
 * rename, so an interrupted copy never takes the real file's name.
 */
#include "controller/Impostazioni.h"

#include "controller/NuovaVersione.h"
#include "controller/StatoEsecuzione.h"
#include "data/Database.h"
#include "data/Module1.h"
#include "data/Valori.h"
#include "inventory/Inventario.h"
#include "system/Ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cmath>

namespace {

// The maker's services until the questionnaire names real ones.
const QLatin1String kIndirizzoInvioDati("https://servizi.velar.example/cd/dati.asp");
const QLatin1String kIndirizzoAggiornamento("https://servizi.velar.example/cd/aggiornamento.asp");
const QLatin1String kIndirizzoSito("https://www.velar.example/");

// A variable that is missing or empty in the questionnaire falls back to the built-in default.
QString Indirizzo(const QString& nome, QLatin1String predefinito)
{
    const QString valore = Leggi_Variabile(nome, QString());
    return valore.isEmpty() ? QString(predefinito) : valore;
}

} // namespace

void Imposta_Nomi_Applicazione()
{
    QCoreApplication::setApplicationName(QStringLiteral("VELAR Vozud"));
    QCoreApplication::setOrganizationName(QStringLiteral("VELAR"));
}

bool Copia_File_Mancanti(const QString& da, const QString& a)
{
    if (!QDir().mkpath(a))
        return false;
    bool riuscito = true;
    for (const QFileInfo& file : QDir(da).entryInfoList(QDir::Files)) {
        const QString destinazione = QDir(a).filePath(file.fileName());
        // Executables stay with the program, and any file already present is left as it is, even
        // an older one.
        if (file.isExecutable() || QFileInfo::exists(destinazione))
            continue;
        // Copied under another name first: a copy cut short never passes for the real file.
        const QString parziale = destinazione + QStringLiteral(".part");
        QFile::remove(parziale);
        // A failed copy or rename removes the partial file and the loop goes on, so the other
        // files still arrive; only the result turns false.
        if (!QFile::copy(file.filePath(), parziale) || !QFile::rename(parziale, destinazione)) {
            QFile::remove(parziale);
            riuscito = false;
        }
    }
    return riuscito;
}

QString Cartella_Applicazione()
{
    const QString programma = QCoreApplication::applicationDirPath();
    // The package keeps the program in lib/velar-vozud/ and its files in share/velar-vozud/.
    const QString condivisa = QDir::cleanPath(programma + QStringLiteral("/../../share/velar-vozud"));
    // The package layout is recognised only by Q.LYT being in the share folder; otherwise the
    // executable's own folder holds the files.
    const bool pacchetto = QFileInfo(condivisa + QStringLiteral("/Q.LYT")).isFile();
    const QString installata = pacchetto ? condivisa : programma;
    if (!pacchetto && QFileInfo(installata).isWritable())
        return Cartella_Con_Separatore(installata);
    const QString dati = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // With no data location, or a copy that did not complete, the installed folder is used as it
    // is, even when it cannot be written.
    if (dati.isEmpty() || !Copia_File_Mancanti(installata, dati))
        return Cartella_Con_Separatore(installata);
    // A newer questionnaire installed comes in, the answers kept in the snapshot of their version;
    // what fails leaves the copy as it was, still usable.
    NuovaVersione::Aggiorna_Copia_Installata(installata, dati);
    return Cartella_Con_Separatore(dati);
}

QString Cartella_Documenti_Utente(const QString& applicazione)
{
    // A copy run from the executable's folder keeps its documents beside it, and the empty result
    // says so.
    if (QDir(applicazione) == QDir(QCoreApplication::applicationDirPath()))
        return QString();
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documenti.isEmpty())
        return QString();
    const QString cartella = QDir(documenti).filePath(Ui::Titolo_Applicazione());
    if (!QDir().mkpath(cartella))
        return QString();
    // Documents made where an earlier version kept them follow; none is ever overwritten.
    const QStringList nomi = QDir(applicazione).entryList({QStringLiteral("VELAR_*.PDF")}, QDir::Files);
    for (const QString& nome : nomi) {
        const QString destinazione = QDir(cartella).filePath(nome);
        // A name already taken in the documents folder is skipped, so that older file stays where
        // it was.
        if (!QFileInfo::exists(destinazione))
            QFile::rename(QDir(applicazione).filePath(nome), destinazione);
    }
    return Cartella_Con_Separatore(cartella);
}

QString Cartella_Con_Separatore(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString Lunghezza_Massima(const QString& valore)
{
    const double numero = Valore_Numerico(valore);
    if (numero == 0)
        return QStringLiteral("100");
    // Whole numbers below 1e15 print without decimals or exponent: 250.0 gives "250". Other values
    // print with 15 significant digits: 12.5 gives "12.5".
    if (std::trunc(numero) == numero && std::abs(numero) < 1e15)
        return QString::number(qint64(numero));
    return QString::number(numero, 'g', 15);
}

Esito Leggi_Impostazioni()
{
    Module1& g = G();
    g.Stringa_Connessione = QStringLiteral("Data Source=") + g.Percorso_Applicazione + QStringLiteral("Q.LYT;");
    if (Esito aperto = Connetti_Database(); !aperto)
        return aperto;

    g.Versione_Questionario = Leggi_Variabile(QStringLiteral("VERSIONE_QUESTIONARIO"), QString());
    // The version is checked before any other setting is read. It is cleared on refusal, so no
    // later step builds file names from it.
    if (!Versione_Valida(g.Versione_Questionario)) {
        Chiudi_Database();
        const Esito rifiutata = Esito::Fallito(
            QStringLiteral("Il questionario non indica una versione valida (AAAAMMGG): \"%1\".")
                .arg(g.Versione_Questionario),
            Ui::vbCritical);
        g.Versione_Questionario.clear();
        return rifiutata;
    }
    g.Data_Questionario = Data_Da_Versione(g.Versione_Questionario);
    g.Indirizzo_Invio_Dati = Indirizzo(QStringLiteral("URL_INVIO_DATI"), kIndirizzoInvioDati);
    g.Indirizzo_Aggiornamento = Indirizzo(QStringLiteral("URL_AGG"), kIndirizzoAggiornamento);
    g.Indirizzo_Sito = Indirizzo(QStringLiteral("URL_SITO"), kIndirizzoSito);
    g.Max_Len_Risposte = Lunghezza_Massima(Leggi_Variabile(QStringLiteral("MAX_LEN_RISPOSTE"), QString()));
    Chiudi_Database();

    g.Splash_Iniziale = true;
    // Slot 0 follows the executed marker, while slot 1 is set true unconditionally here.
    g.Stato_Esecuzioni[0] = Questionario_Eseguito();
    g.Inventario_Disponibile = Verifica_Inventario();
    g.Stato_Esecuzioni[1] = true;
    g.Firewall_Installato = false;
    return Esito::Riuscito();
}
