// Answers files replayed through the questionnaire the program ships: the offices of the
// fixtures reach the closing page, an export brought into a fresh copy gives the same
// document, and a refused answer leaves the questionnaire as it was.
#include "DocumentoMostrato.h"
#include "FakeUi.h"
#include "LetturaSql.h"
#include "StrumentiPdf.h"
#include "TempAppFolder.h"

#include "data/Database.h"
#include "data/Module1.h"
#include "data/VerificheFirma.h"
#include "document/CreazioneDocumento.h"
#include "questionnaire/EsportaRisposte.h"
#include "questionnaire/FileRisposte.h"
#include "data/StatoApplicazione.h"
#include "questionnaire/ImportaRisposte.h"

#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Replays answers files from the source tree's fixtures through ImportaRisposte into a fresh
// TempAppFolder that uses the bundled database. It then checks the import report, the stored rows
// read back by SQL, the messages the fake UI received and the text of the PDF that was made.
// Importa works on the shared Sessione_Programma() and G(), so each test builds its folder and
// ScopedFakeUi before importing. The round-trip test compares both the document text and the
// exported bytes across two folders. The refusal test compares a SHA-256 of the database file
// around each refused import, and the last test reads what the report says the file left out or
// named wrongly.
FileRisposte Fixture(const char* nome)
{
    FileRisposte f;
    QString errore;
    // The path is built from sourceDir, so fixtures are read from the tree rather than the build
    // folder. A failed read is only an EXPECT, so the caller still receives whatever f holds and
    // its own checks fail later.
    EXPECT_TRUE(f.Leggi(TempAppFolder::sourceDir() + QStringLiteral("/tests/fixtures/risposte/") + QLatin1String(nome),
                        &errore))
        << nome << ": " << errore.toStdString();
    return f;
}

// What the checks before signing still find, for a failure's message.
std::string Da_Rivedere()
{
    QStringList elenco;
    // The pending checks are queried at the moment of failure, so the message shows what still
    // blocked the document then; with none left the joined string is empty.
    for (const VerificaFirma& v : Leggi_Verifiche_Da_Rivedere())
        elenco << v.messaggio;
    return elenco.join(QStringLiteral(" / ")).toStdString();
}

// The document's text with the dates of the day it was made taken out.
QString Testo_Documento()
{
    // A count of zero or less fails the expectation with the pending checks as its message, but
    // the file is still read below.
    EXPECT_GT(Crea_Documento_Mostrato(false), 0) << Da_Rivedere();
    // Every dd/dd/dddd run is replaced, so documents made on different days or in different
    // folders compare equal as text.
    static const QRegularExpression data(QStringLiteral("\\d\\d/\\d\\d/\\d\\d\\d\\d"));
    // File_Documento(G()) names the file the call above has just written.
    return testoDelPdf(File_Documento(G())).replace(data, QStringLiteral("<data>"));
}

QByteArray Impronta(const QString& file)
{
    // The SHA-256 of the whole file is used to prove that a refused import did not rewrite any
    // byte of the database; if the open fails, the hash of empty data is returned.
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

TEST(RisposteSpedito, GliStudiDelleProveArrivanoAllaFine)
{
    // Each case gives a fixture, question ids that must be in Raggiunte, ids that must not be, an
    // SQL query whose rows must equal atteso in order, and a text the document must contain.
    const struct {
        const char* file;
        QList<int> raggiunte;      // must be on the path
        QList<int> saltate;        // must not
        const char* sql;           // a fact of the stored answers
        QStringList atteso;
        const char* nelDocumento;
    } casi[] = {
        {"medico_singolo.json", {1, 15, 16, 30, 49}, {11, 12, 13, 14, 41},
         "SELECT NOME_PC || ' ' || CIFRATO FROM COMPUTER UNION ALL SELECT CODICE || ' ' || SOGGETTO || ' ' || ATTIVITA "
         "FROM RESPONSABILI WHERE ATTIVO <> 0",
         {"PC-STUDIO 1", "SOFTWARE_HOUSE Medisoft srl Software house del programma gestionale"}, "Studio medico dott. Mario Rossi"},
        {"studio_associato.json", {12, 13, 14, 16, 41}, {11},
         "SELECT COUNT(*) FROM INCARICATI UNION ALL SELECT COUNT(*) FROM COMPUTER UNION ALL "
         "SELECT group_concat(CODICE, ' ') FROM (SELECT CODICE FROM RESPONSABILI WHERE ATTIVO <> 0 ORDER BY ID)",
         {"5", "3", "SOFTWARE_HOUSE ASSISTENZA CLOUD PAGHE"}, "Studio odontoiatrico associato Bianchi e Verdi"},
        {"solo_carta.json", {6, 27, 37}, {11, 15, 16, 22, 31},
         "SELECT DISTINCT STRUMENTI FROM TRATTAMENTI WHERE ATTIVO <> 0", {"Solo carta"}, "Ambulatorio dott.ssa Elena Fabbri"},
    };
    // The folder and fake UI are built inside the loop and destroyed at its end, so nothing stored
    // or shown by one fixture reaches the next.
    for (const auto& c : casi) {
        TempAppFolder app(true);
        app.useBundledDatabase();
        ScopedFakeUi fake;
        const FileRisposte file = Fixture(c.file);
        const RapportoImportazione r = ImportaRisposte(file).Importa(Sessione_Programma(), G());
        // This is an ASSERT because every later check reads what the import stored.
        ASSERT_TRUE(r.Riuscita) << c.file << ": " << r.Testo().toStdString();
        // Empty Sconosciuti, Non_Raggiunte and Non_Menzionate lists mean the fixture names exactly
        // the questions on its path, and only with keys the questionnaire knows.
        EXPECT_TRUE(r.Sconosciuti.isEmpty()) << c.file << ": " << r.Testo().toStdString();
        EXPECT_TRUE(r.Non_Raggiunte.isEmpty()) << c.file << ": " << r.Testo().toStdString();
        EXPECT_TRUE(r.Non_Menzionate.isEmpty()) << c.file << ": " << r.Testo().toStdString();
        EXPECT_FALSE(r.Dichiarazioni.isEmpty()) << c.file << ": the closing declaration is confirmed";
        for (int d : c.raggiunte)
            EXPECT_TRUE(r.Raggiunte.contains(d)) << c.file << " reaches " << d;
        for (int d : c.saltate)
            EXPECT_FALSE(r.Raggiunte.contains(d)) << c.file << " skips " << d;
        // Righe_Sql yields one string per row, so a UNION ALL packs several facts into one list;
        // for the single doctor, row one is the PC name with its CIFRATO value 1, and row two is
        // an active responsible's code, subject and activity.
        EXPECT_EQ(Righe_Sql(QString::fromUtf8(c.sql)), c.atteso) << c.file;
        // An import must show the user nothing; lastMessage is printed only to explain a failure.
        EXPECT_TRUE(fake.messages.isEmpty()) << c.file << ": " << fake.lastMessage().toStdString();
        // simplified() collapses the line breaks and repeated spaces of the extracted text, so the
        // name is found even when it is split across lines.
        EXPECT_TRUE(Testo_Documento().simplified().contains(QString::fromUtf8(c.nelDocumento))) << c.file;
    }
}

TEST(RisposteSpedito, EsportateEImportateInUnaCopiaNuovaDannoLoStessoDocumento)
{
    // The temporary dir outlives both app folders, so the export is still there once the first
    // copy is gone.
    QTemporaryDir uscita;
    const QString esportate = uscita.filePath(QStringLiteral("risposte.json"));
    QString documento;
    QByteArray prima;
    {
        // The first copy lives only in this block, so its folder and fake UI are destroyed before
        // the second copy is made.
        TempAppFolder app(true);
        app.useBundledDatabase();
        ScopedFakeUi fake;
        ASSERT_TRUE(ImportaRisposte(Fixture("studio_associato.json")).Importa(Sessione_Programma(), G()).Riuscita);
        documento = Testo_Documento();
        ASSERT_TRUE(EsportaRisposte::Esporta(Sessione_Programma(), G(), esportate));
        QFile f(esportate);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The export's bytes are kept for a byte-for-byte comparison with the second copy's
        // export.
        prima = f.readAll();
    }
    TempAppFolder nuova(true);
    nuova.useBundledDatabase();
    ScopedFakeUi fake;
    FileRisposte file;
    QString errore;
    // Reading through FileRisposte::Leggi shows that the export parses just like the shipped
    // fixtures.
    ASSERT_TRUE(file.Leggi(esportate, &errore)) << errore.toStdString();
    const RapportoImportazione r = ImportaRisposte(file).Importa(Sessione_Programma(), G());
    ASSERT_TRUE(r.Riuscita) << r.Testo().toStdString();
    EXPECT_TRUE(r.Sconosciuti.isEmpty() && r.Non_Raggiunte.isEmpty() && r.Non_Menzionate.isEmpty()) << r.Testo().toStdString();
    // Dates are masked by Testo_Documento, so the texts match even though each copy made its own
    // document.
    EXPECT_EQ(Testo_Documento(), documento);
    // The copy's answers export to the very same file.
    const QString di_nuovo = uscita.filePath(QStringLiteral("di_nuovo.json"));
    ASSERT_TRUE(EsportaRisposte::Esporta(Sessione_Programma(), G(), di_nuovo));
    QFile f(di_nuovo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), prima);
}

TEST(RisposteSpedito, UnaRispostaRifiutataLasciaIlQuestionarioComEra)
{
    TempAppFolder app(true);
    app.useBundledDatabase();
    ScopedFakeUi fake;
    // A valid import comes first, so each refused case below meets a questionnaire that already
    // holds answers.
    ASSERT_TRUE(ImportaRisposte(Fixture("medico_singolo.json")).Importa(Sessione_Programma(), G()).Riuscita);
    const QByteArray impronta = Impronta(app.dbPath());

    // Each case pairs one change to the fixture with the exact error text the report must carry.
    const struct {
        const char* caso;
        std::function<void(FileRisposte&)> cambia;
        const char* errore;
    } casi[] = {
        {"below the minimum", [](FileRisposte& f) { f.Domande[4].Risposte[401] = QStringLiteral("0"); },
         "Domanda 4: Valore minimo risposta 1"},
        {"a required text emptied", [](FileRisposte& f) { f.Domande[1].Risposte[101] = false; },
         "Domanda 1: E' necessario inserire una risposta"},
        {"true for a text field", [](FileRisposte& f) { f.Domande[3].Risposte[301] = true; },
         "Domanda 3: la risposta 301 si compila con un testo, non con true."},
        {"the closing declaration not ticked", [](FileRisposte& f) { f.Domande[49].Risposte[4901] = false; },
         "Domanda 62 (id 49): E' necessario selezionare almeno 1 risposta"},
    };
    for (const auto& c : casi) {
        // The fixture is read again each time, so only one change applies per case.
        FileRisposte file = Fixture("medico_singolo.json");
        // Answer 101 is changed in every case, so if a refused import still wrote anything, the
        // final query would find this text instead of the original name.
        file.Domande[1].Risposte[101] = QStringLiteral("Un altro studio");
        c.cambia(file);
        const RapportoImportazione r = ImportaRisposte(file).Importa(Sessione_Programma(), G());
        EXPECT_FALSE(r.Riuscita) << c.caso;
        EXPECT_EQ(r.Errore, QString::fromUtf8(c.errore)) << c.caso;
        // An equal hash shows that the database file was left byte for byte as it was.
        EXPECT_EQ(Impronta(app.dbPath()), impronta) << c.caso << ": Q.LYT untouched";
        // No file with the ".importazione" suffix may remain next to the database after a refusal.
        EXPECT_FALSE(QFile::exists(app.dbPath() + QStringLiteral(".importazione"))) << c.caso;
    }
    // After all four refusals, answer 101 still holds the first import's text.
    EXPECT_EQ(Righe_Sql(QStringLiteral("SELECT TESTO_RISPOSTA FROM RISPOSTE WHERE RISPOSTA_ID = 101")),
              QStringList({"Studio medico dott. Mario Rossi"}));
}

TEST(RisposteSpedito, IlRapportoDiceCosaIlFileNonHaDetto)
{
    TempAppFolder app(true);
    app.useBundledDatabase();
    ScopedFakeUi fake;
    FileRisposte file = Fixture("medico_singolo.json");
    // Question 8 lies on the path but is left out, so it must appear in Non_Menzionate.
    file.Domande.remove(8);                                          // reached, not named
    // Question 41 is never reached on this fixture's path (see saltate above), so an answer to it
    // goes to Non_Raggiunte.
    file.Domande[41].Risposte[4101] = QStringLiteral("Interventi"); // never reached
    // Indexing alone adds an empty entry for question 99.
    file.Domande[99];                                                // no such question
    file.Domande[1].Risposte[199] = true;                            // no such answer
    file.Domande[16].Righe[0].insert(QStringLiteral("COLORE"), QStringLiteral("grigio"));
    file.Chiavi_Sconosciute << QStringLiteral("note");
    // Unknown or missing entries are reported, not refused: the import still succeeds.
    const RapportoImportazione r = ImportaRisposte(file).Importa(Sessione_Programma(), G());
    ASSERT_TRUE(r.Riuscita) << r.Testo().toStdString();
    EXPECT_EQ(r.Non_Menzionate, QList<int>({8}));
    EXPECT_EQ(r.Non_Raggiunte, QList<int>({41}));
    // The expected order is unknown answer, unknown column, unknown question, then unknown key.
    EXPECT_EQ(r.Sconosciuti, QStringList({"risposta 199 (domanda 1)", "colonna COLORE (domanda 16)", "domanda 99",
                                          "\"note\" tra le domande"}));
    const QString testo = r.Testo();
    // Each phrase must occur in the readable text of the report, with 8 and 41 named.
    for (const char* riga : {"Risposte importate:", "che il file non nomina (registrate come mostrate): 8",
                             "mai raggiunte dalle risposte: 41", "Voci sconosciute al questionario: risposta 199",
                             "Dichiarazioni confermate: "})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(riga))) << riga << "\n" << testo.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    // The QGuiApplication must exist before any test runs.
    QGuiApplication app(argc, argv); // text widths and images need Qt Gui
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
