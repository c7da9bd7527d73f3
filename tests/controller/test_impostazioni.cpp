// Start-up without a window: the globals read from the questionnaire, the executed marker,
// the program's folder.
#include "controller/Impostazioni.h"
#include "controller/StatoEsecuzione.h"
#include "data/Module1.h"
#include "data/Valori.h"
#include "system/Mod_Registry.h"

#include "FakeUi.h"
#include "TempAppFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Avvio : public ::testing::Test {
protected:
    // The settings store file is deleted before and after each case, so an executed marker written
    // by one case cannot reach the next one through the shared file.
    void SetUp() override { QFile::remove(Percorso_Archivio_Registro()); }
    void TearDown() override { QFile::remove(Percorso_Archivio_Registro()); }

    // Changes the stored value of one general variable in the temporary database, so the next
    // Leggi_Impostazioni reads it. UPDATE adds no row, so the variable must already exist in the
    // table.
    void Imposta(const QString& nome, const QString& valore)
    {
        app.exec(QStringLiteral("UPDATE VARIABILI_GENERALI SET VALORE = '%1' WHERE NOME = '%2'").arg(valore, nome));
    }

    // Declared before the fake UI, so the folder is built first and destroyed last.
    TempAppFolder app;
    ScopedFakeUi fake;
};

// Zero, empty text and non-numeric text all become "100". A negative number is kept as written. "
// 80 caratteri" gives "80", so only the leading number of the text counts: the leading space is
// skipped and the trailing words are dropped.
TEST_F(Avvio, LunghezzaMassimaSoloLoZeroDiventaCento)
{
    const struct {
        const char* letto;
        const char* atteso;
    } casi[] = {{"0", "100"}, {"", "100"}, {"abc", "100"}, {"250", "250"}, {"-5", "-5"}, {" 80 caratteri", "80"}};
    for (const auto& c : casi) {
        Imposta(QStringLiteral("MAX_LEN_RISPOSTE"), QString::fromUtf8(c.letto));
        // ASSERT stops the loop at the first failed read, instead of comparing globals left over
        // from the case before.
        ASSERT_TRUE(Leggi_Impostazioni());
        EXPECT_EQ(G().Max_Len_Risposte, QString::fromUtf8(c.atteso)) << c.letto;
    }
}

TEST_F(Avvio, VersioneDiventaDataEIndirizziVuotiPrendonoIlPredefinito)
{
    Imposta(QStringLiteral("VERSIONE_QUESTIONARIO"), QStringLiteral("20240315"));
    Imposta(QStringLiteral("URL_SITO"), QString());
    // Deleting the row, rather than blanking it, checks that a variable absent from the table also
    // takes its default.
    app.exec(QStringLiteral("DELETE FROM VARIABILI_GENERALI WHERE NOME = 'URL_AGG'"));
    ASSERT_TRUE(Leggi_Impostazioni());
    const Module1& g = G();
    EXPECT_EQ(g.Versione_Questionario, QStringLiteral("20240315"));
    // The eight digits are read as yyyyMMdd and rewritten as dd/MM/yyyy.
    EXPECT_EQ(g.Data_Questionario, QStringLiteral("15/03/2024"));
    EXPECT_EQ(g.Indirizzo_Sito, QStringLiteral("https://www.velar.example/"));
    EXPECT_EQ(g.Indirizzo_Aggiornamento, QStringLiteral("https://servizi.velar.example/cd/aggiornamento.asp"));
    EXPECT_EQ(g.Indirizzo_Invio_Dati, QStringLiteral("https://servizi.velar.example/cd/dati.asp"));
    // The connection string has the form "Data Source=<database path>;" and points at this
    // folder's database.
    EXPECT_EQ(g.Stringa_Connessione, QStringLiteral("Data Source=") + app.dbPath() + QLatin1Char(';'));
    EXPECT_TRUE(g.Splash_Iniziale);
    EXPECT_TRUE(g.Stato_Esecuzioni[1]);
    EXPECT_FALSE(g.Inventario_Disponibile);
    EXPECT_FALSE(g.Firewall_Installato);
    // State 0 means closed: reading the settings opens the database only for as long as it needs
    // it.
    EXPECT_EQ(g.Connessione.State(), 0) << "the database stays closed after start-up";
    EXPECT_TRUE(fake.messages.isEmpty());

    // An empty version still passes through the conversion and gives only the two separators, with
    // no failure on short input.
    EXPECT_EQ(Data_Da_Versione(QString()), QStringLiteral("//"));
}

// The version becomes part of the document's and the snapshots' names: only eight digits pass.
TEST_F(Avvio, UnaVersioneNonDiOttoCifreFermaLAvvio)
{
    // Each case is a wrong length or contains a non-digit. Each one must fail before any global is
    // set, so the version stays empty and the connection stays closed.
    for (const char* versione : {"", "2024031", "202403150", "../../x1", "2024-3-1", "2024031a"}) {
        // Cleared on each pass, so the empty-messages check covers only this attempt.
        fake.messages.clear();
        Imposta(QStringLiteral("VERSIONE_QUESTIONARIO"), QString::fromUtf8(versione));
        const Esito esito = Leggi_Impostazioni();
        EXPECT_FALSE(esito) << versione;
        EXPECT_TRUE(esito.Messaggio().startsWith("Il questionario non indica una versione valida")) << versione;
        EXPECT_EQ(esito.Icona(), int(Ui::vbCritical));
        EXPECT_TRUE(fake.messages.isEmpty()) << "the caller shows it";
        EXPECT_TRUE(G().Versione_Questionario.isEmpty());
        EXPECT_EQ(G().Connessione.State(), 0);
    }
    // Restoring a valid version shows that a refused read leaves nothing behind that blocks the
    // next one.
    Imposta(QStringLiteral("VERSIONE_QUESTIONARIO"), QStringLiteral("20240315"));
    EXPECT_TRUE(Leggi_Impostazioni());
}

TEST_F(Avvio, IlSegnoDiEsecuzioneValeInOgniMaiuscola)
{
    // The settings are read first, so G().Versione_Questionario holds the version under which the
    // marker is stored in the registry.
    ASSERT_TRUE(Leggi_Impostazioni());
    EXPECT_FALSE(Questionario_Eseguito()) << "a missing marker is not set";
    const struct {
        const char* scritto;
        bool eseguito;
    } casi[] = {{"Eseguito", true}, {"ESEGUITO", true}, {"eseguito", true}, {"", false}, {"Eseguito ieri", false}, {"Error", false}};
    for (const auto& c : casi) {
        ASSERT_TRUE(Scrivi_Registro(Chiave_Applicazione(), G().Versione_Questionario, QString::fromUtf8(c.scritto)));
        EXPECT_EQ(Questionario_Eseguito(), c.eseguito) << c.scritto;
    }
    // After the marker is written, a fresh start records it in Stato_Esecuzioni[0].
    Scrivi_Registro(Chiave_Applicazione(), G().Versione_Questionario, QStringLiteral("Eseguito"));
    ASSERT_TRUE(Leggi_Impostazioni());
    EXPECT_TRUE(G().Stato_Esecuzioni[0]);
}

// A separator is appended only when missing: "/opt/velar" gains one, and the root "/" keeps its
// single one.
TEST(Cartella, UnSoloSeparatoreInFondo)
{
    EXPECT_EQ(Cartella_Con_Separatore(QStringLiteral("/opt/velar")), QStringLiteral("/opt/velar/"));
    EXPECT_EQ(Cartella_Con_Separatore(QStringLiteral("/")), QStringLiteral("/"));
}

TEST(Cartella, LaCopiaDiLavoroNonVieneMaiSovrascritta)
{
    QTemporaryDir installata, dati;
    // ASSERT inside a lambda returns only from the lambda, not from the test, yet a failed open is
    // still reported as a failure.
    auto scrivi = [](const QString& path, const QByteArray& testo) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    };
    auto leggi = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    scrivi(installata.filePath(QStringLiteral("Q.LYT")), "nuovo");
    scrivi(installata.filePath(QStringLiteral("D.lyt")), "testo");
    scrivi(dati.filePath(QStringLiteral("Q.LYT")), "risposte dell'utente");

    // Only files absent from the data folder are copied: Q.LYT keeps the user's content, and D.lyt
    // arrives. The count of two shows no temporary file is left beside them.
    EXPECT_TRUE(Copia_File_Mancanti(installata.path(), dati.path()));
    EXPECT_EQ(leggi(dati.filePath(QStringLiteral("Q.LYT"))), QByteArray("risposte dell'utente"));
    EXPECT_EQ(leggi(dati.filePath(QStringLiteral("D.lyt"))), QByteArray("testo"));
    EXPECT_EQ(QDir(dati.path()).entryList(QDir::Files).size(), 2) << "no partial copy left behind";
}

// An installed copy writes its documents in the user's Documents folder, where those made
// before follow them; a copy that runs where it was unpacked keeps them beside itself.
TEST(Cartella, IDocumentiDiUnaCopiaInstallataVannoInDocumenti)
{
    QTemporaryDir dati;
    auto scrivi = [](const QString& path, const QByteArray& testo) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    };
    // This uses the real Documents folder of the account running the test, so the program's
    // subfolder there is wiped before and after.
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_FALSE(documenti.isEmpty());
    const QString cartella = QDir(documenti).filePath(QStringLiteral("VELAR Vozud")) + QLatin1Char('/');
    QDir(cartella).removeRecursively();
    scrivi(dati.filePath(QStringLiteral("VELAR_20260101.PDF")), "prima");
    scrivi(dati.filePath(QStringLiteral("VELAR_20260101_2026-01-05.PDF")), "archiviato");
    scrivi(dati.filePath(QStringLiteral("Q.LYT")), "risposte");
    QDir().mkpath(cartella);
    // A document with the same name is placed in the target first, so the move has to skip it.
    scrivi(cartella + QStringLiteral("VELAR_20260101_2026-01-05.PDF"), "già qui");

    // The returned path ends with a separator. The undated document moves, the clashing one stays
    // where it was, and Q.LYT is not a document, so it stays too.
    EXPECT_EQ(Cartella_Documenti_Utente(dati.path()), cartella);
    EXPECT_TRUE(QFileInfo::exists(cartella + QStringLiteral("VELAR_20260101.PDF")));
    EXPECT_FALSE(QFileInfo::exists(dati.filePath(QStringLiteral("VELAR_20260101.PDF"))));
    EXPECT_TRUE(QFileInfo::exists(dati.filePath(QStringLiteral("VELAR_20260101_2026-01-05.PDF"))))
        << "a document already there is never replaced";
    EXPECT_TRUE(QFileInfo::exists(dati.filePath(QStringLiteral("Q.LYT")))) << "only documents move";

    // The test executable's own folder gives an empty string rather than a path.
    EXPECT_EQ(Cartella_Documenti_Utente(QCoreApplication::applicationDirPath()), QString());
    QDir(cartella).removeRecursively();
}

} // namespace
