/*
 * Tests the reading of the inventory report, a file of "[Section]" headers and "key=value" lines,
 * against the INVENTORY_DEF definition stored in the questionnaire. Each test writes a report into
 * a temporary application folder. It then loads the definition with Carica_Definizione_Inventory
 * and the report with Carica_Tutto_Inventory, and checks the result through the report text, the
 * record table, the software list and the INVENTORY variables. The loaded inventory is kept
 * between calls, so each test clears it before and after it runs. Every message the code shows is
 * captured, so a test can require that none appeared.
 */
#include "inventory/Inventario.h"
#include "inventory/MostraRapporto.h"

#include "data/Database.h"
#include "data/Module1.h"
#include "data/Recordset.h"

#include "FakeUi.h"
#include "TempAppFolder.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// The expected report text uses CR LF after every line, both for the main title and for each
// record.
const QString CRLF = QStringLiteral("\r\n");

// ASSERT inside a void helper only returns from the helper, so a failed open lets the test go on
// with no file written.
void scrivi(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Reads from the source tree, not the temporary folder. A missing fixture gives an empty array and
// a non-fatal failure that names it.
QByteArray fixture(const char* name)
{
    QFile f(TempAppFolder::sourceDir() + "/tests/inventory/fixtures/" + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// A questionnaire whose INVENTORY_DEF is a small definition of our own.
class InventarioTest : public ::testing::Test {
protected:
    TempAppFolder app;
    ScopedFakeUi fake;

    // Six records. Rows 1 to 4 share the title SISTEMA, row 2 has an empty label, and row 5's
    // label is padded with spaces. Row 6 opens a second SISTEMA group after HARDWARE and uses an
    // upper-case section and an accented label. The expected text shows how each of these is
    // rendered.
    void SetUp() override
    {
        Azzera_Inventario();
        app.exec("DELETE FROM INVENTORY_DEF;"
                 "INSERT INTO INVENTORY_DEF (ID, SEZIONE, INDICATORE, DES_SEZIONE, DES_VALORE) VALUES"
                 " (1, 'Sistema', 'Nome', 'SISTEMA', 'Sistema operativo'),"
                 " (2, 'Sistema', 'versione', 'SISTEMA', ''),"
                 " (3, 'Sistema', 'Vuota', 'SISTEMA', 'Vuota'),"
                 " (4, 'Sistema', 'Manca', 'SISTEMA', 'Manca'),"
                 " (5, 'Hardware', 'RAM', 'HARDWARE', '  Memoria '),"
                 " (6, 'SISTEMA', 'Citta', 'SISTEMA', 'Città')");
    }
    void TearDown() override { Azzera_Inventario(); }

    // The file is written before both loads, and the definition is loaded before the report, in
    // the order every test here uses.
    void importa(const QByteArray& rapporto)
    {
        scrivi(app.file(File_Inventario), rapporto);
        Carica_Definizione_Inventory();
        Carica_Tutto_Inventory();
    }

    // Skips the SOFTWARE rows, so with this fixture's definition it returns six values in
    // definition order.
    QStringList valori_definiti() const
    {
        QStringList out;
        for (const Voce_Inventario& v : Tabella_Inventario())
            if (v.Sezione != QLatin1String("SOFTWARE"))
                out << v.Valore;
        return out;
    }
};

// Each group is a blank line, then its title, then its records. A record whose label is empty
// shows its value alone ("12"), the padded label appears trimmed, and the repeated section gets
// its own title again.
const QString Testo_Piccolo = "INFORMAZIONI SISTEMA" + CRLF + CRLF                //
                              + CRLF + "SISTEMA" + CRLF                            //
                              + "Sistema operativo: Debian 12" + CRLF              //
                              + "12" + CRLF                                        //
                              + "Vuota: Non rilevato" + CRLF                       //
                              + "Manca: Non rilevato" + CRLF                       //
                              + CRLF + "HARDWARE" + CRLF                           //
                              + "Memoria: 4096 MB" + CRLF                          //
                              + CRLF + "SISTEMA" + CRLF                            //
                              + "Città: Forlì" + CRLF                              //
                              + CRLF + "SOFTWARE" + CRLF                           //
                              + "Editor di testi" + CRLF                           //
                              + "Foglio di calcolo" + CRLF                         //
                              + "Programma dello studio" + CRLF;

TEST_F(InventarioTest, ReportTextWithTitlesLabelsAndSoftware)
{
    importa(fixture("piccolo.ini"));
    EXPECT_EQ(Testo_Inventario(), Testo_Piccolo);
    EXPECT_EQ(Elenco_Software(), QStringList({"Editor di testi", "Foglio di calcolo", "Programma dello studio"}));

    // Each group title is found at its offset; records inside a group have none.
    QList<int> inizi;
    for (const Voce_Inventario& v : Tabella_Inventario())
        inizi << v.Inizio_Titolo;
    const int hardware = int(Testo_Piccolo.indexOf("HARDWARE"));
    const int sistema2 = int(Testo_Piccolo.indexOf("SISTEMA" + CRLF + "Città"));
    const int software = int(Testo_Piccolo.indexOf("SOFTWARE"));
    EXPECT_EQ(inizi, QList<int>({26, 0, 0, 0, hardware, sistema2, software, 0, 0}));
    QStringList indicatori;
    // The table holds the six defined records followed by the software, and software records keep
    // the report's own keys ("0", "1", "3") rather than being renumbered.
    for (const Voce_Inventario& v : Tabella_Inventario().mid(6))
        indicatori << v.Indicatore;
    EXPECT_EQ(indicatori, QStringList({"0", "1", "3"}));
}

TEST_F(InventarioTest, RichTextShowsTitlesInBold)
{
    int argc = 1;
    char nome[] = "test";
    char* argv[] = {nome, nullptr};
    // The rich-text document needs a Gui application, and Qt allows only one application object
    // per process. The static pointer creates it once and keeps it for any later test in this
    // process.
    static QGuiApplication* gui = new QGuiApplication(argc, argv);
    Q_UNUSED(gui);

    importa(fixture("piccolo.ini"));
    QTextDocument doc;
    Mostra_Rapporto_Inventario(doc);
    // The displayed document holds the same text as the report, with CR LF turned into plain line
    // breaks.
    EXPECT_EQ(doc.toPlainText().toStdString(), QString(Testo_Piccolo).replace(CRLF, "\n").toStdString());
    EXPECT_EQ(doc.defaultFont().pointSize(), 10);
    QStringList grassetti;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontWeight() == QFont::Bold)
                grassetti << it.fragment().text();
    // Bold is used for the main title and for every group title, including the repeated SISTEMA,
    // and never for labels or values.
    EXPECT_EQ(grassetti, QStringList({"INFORMAZIONI SISTEMA", "SISTEMA", "HARDWARE", "SISTEMA", "SOFTWARE"}));
}

TEST_F(InventarioTest, ValuesBecomeVariables)
{
    // These rows were stored before the import. Altro is not in the report and must survive, the
    // old SOFTWARE 7 must disappear, and Sistema/Nome must be replaced rather than duplicated.
    app.exec("INSERT INTO INVENTORY (SEZIONE, INDICATORE, VALORE) VALUES ('Altro', 'X', 'resta'),"
             " ('SOFTWARE', '7', 'vecchio'), ('Sistema', 'Nome', 'vecchio')");
    importa(fixture("piccolo.ini"));
    ASSERT_TRUE(Apri_Database());
    EXPECT_EQ(Leggi_Variabile("Sistema", "Nome"), "Debian 12");
    EXPECT_EQ(Leggi_Variabile("Sistema", "Vuota"), "Non rilevato");
    // The lookup matches "citta" to the stored 'Citta', ignoring letter case in the indicator.
    EXPECT_EQ(Leggi_Variabile("SISTEMA", "citta"), "Forlì");
    EXPECT_EQ(Leggi_Variabile("SOFTWARE", "3"), "Programma dello studio");
    EXPECT_EQ(Leggi_Variabile("SOFTWARE", "7"), "");
    EXPECT_EQ(Leggi_Variabile("Altro", "X"), "resta");
    Recordset rs;
    rs.Open("SELECT COUNT(*) AS C FROM INVENTORY WHERE SEZIONE = 'Sistema' AND INDICATORE = 'Nome'", G().Connessione);
    // Exactly one row for Sistema/Nome after the import, so the value read back is not just the
    // newest of two.
    EXPECT_EQ(rs.Intero("C"), 1);
    rs.Close();
    Chiudi_Database();
    EXPECT_TRUE(fake.messages.isEmpty());
}

// Each start reads the report again: the same report, already stored, leaves the questionnaire
// file as it was; a changed report, or rows a store would replace, are written as before.
TEST_F(InventarioTest, LoStessoRapportoNonRiscriveIlQuestionario)
{
    // Bytes 24 to 27 of a SQLite file header hold the file change counter, which grows with each
    // committed write. Equal bytes mean the file was not rewritten.
    const auto contatore = [this] { // SQLite's file change counter
        QFile f(app.dbPath());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll().mid(24, 4);
    };
    // Opens and closes the database around each count, so no connection stays open into the next
    // import.
    const auto righe = [](const char* where) {
        EXPECT_TRUE(Apri_Database());
        Recordset rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) AS C FROM INVENTORY WHERE ") + QLatin1String(where), G().Connessione);
        const int n = rs.Intero("C");
        rs.Close();
        Chiudi_Database();
        return n;
    };
    app.exec("INSERT INTO INVENTORY (SEZIONE, INDICATORE, VALORE) VALUES ('Altro', 'X', 'resta')");
    importa(fixture("piccolo.ini"));
    QByteArray prima = contatore();
    // Second import of the same report, with nothing changed in between.
    importa(fixture("piccolo.ini"));
    EXPECT_EQ(contatore(), prima) << "the same report is not written again";

    struct Caso {
        const char* name;
        const char* sql;    // what changed in the file meanwhile
        const char* where;  // rows that must be there after the store
        int count;
    };
    // Each case changes the stored rows between imports, so they no longer match the report and
    // the next import must write them again. The INSERTs have no column list and rely on INVENTORY
    // having exactly these three columns.
    const Caso casi[] = {
        {"a program left from an older list", "INSERT INTO INVENTORY VALUES ('software', '9', 'vecchio')",
         "SEZIONE = 'SOFTWARE' AND INDICATORE = '9'", 0},
        {"a second row for a value of the report", "INSERT INTO INVENTORY VALUES ('sistema', 'NOME', 'doppio')",
         "SEZIONE = 'Sistema' AND INDICATORE = 'Nome'", 1},
        {"a value changed", "UPDATE INVENTORY SET VALORE = 'altro' WHERE INDICATORE = 'Nome'",
         "INDICATORE = 'Nome' AND VALORE = 'Debian 12'", 1},
        {"a value emptied to nothing", "UPDATE INVENTORY SET VALORE = NULL WHERE SEZIONE = 'Hardware'",
         "SEZIONE = 'Hardware' AND VALORE IS NOT NULL", 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.name);
        app.exec(QString::fromLatin1(c.sql));
        prima = contatore();
        importa(fixture("piccolo.ini"));
        // The counter must move, showing the store really ran for this change.
        EXPECT_NE(contatore(), prima);
        EXPECT_EQ(righe(c.where), c.count);
        // The row the report does not mention survives every store.
        EXPECT_EQ(righe("SEZIONE = 'Altro' AND VALORE = 'resta'"), 1);
    }
    EXPECT_TRUE(fake.messages.isEmpty());
}

// The report counts only when it is an ordinary file and no scanner is still writing it.
TEST_F(InventarioTest, VerificaInventario)
{
    // Absent, then a folder with the report's name, then an empty regular file: only the last
    // counts, even though it holds nothing.
    EXPECT_FALSE(Verifica_Inventario());
    QDir(app.path()).mkdir(File_Inventario);
    EXPECT_FALSE(Verifica_Inventario());
    QDir(app.path()).rmdir(File_Inventario);
    scrivi(app.file(File_Inventario), "");
    EXPECT_TRUE(Verifica_Inventario());

    // The outside scanner is looked for by name; our own is followed by its process, so any
    // program called like it changes nothing.
    QTemporaryDir bin;
    // The copy of the test program is started under each name and killed further down. Only the
    // outside scanner's name makes the report count as not ready while it runs.
    for (const auto& [scanner, attende] : {std::pair{QStringLiteral("ZCI100.EXE"), true},
                                           std::pair{QStringLiteral("velar-infoscan"), false}}) {
        const QString copia = bin.filePath(scanner);
        ASSERT_TRUE(QFile::copy(VELAR_PROGRAMMA_PROVA, copia));
        QProcess in_corso;
        in_corso.start(copia, {"sleep"});
        ASSERT_TRUE(in_corso.waitForStarted());
        EXPECT_EQ(Verifica_Inventario(), !attende) << scanner.toStdString();
        // ESECUZIONE_INVENTORY follows the flag stored here, so the flag is refreshed before each
        // read of that variable.
        G().Inventario_Disponibile = Verifica_Inventario();
        ASSERT_TRUE(Apri_Database());
        EXPECT_EQ(Leggi_Variabile("ESECUZIONE_INVENTORY", ""), attende ? "non è stata eseguita" : "è stata eseguita");
        in_corso.kill();
        in_corso.waitForFinished();
        // Once the process has been killed and reaped, the report counts again under either name.
        EXPECT_TRUE(Verifica_Inventario()) << scanner.toStdString();
        G().Inventario_Disponibile = Verifica_Inventario();
        EXPECT_EQ(Leggi_Variabile("ESECUZIONE_INVENTORY", ""), "è stata eseguita");
        Chiudi_Database();
    }
}

// With no report file each defined record is empty. This differs from an empty file
// (BrokenReports), where each one reads "Non rilevato".
TEST_F(InventarioTest, NoReportChangesNothing)
{
    Carica_Definizione_Inventory();
    Carica_Tutto_Inventory();
    EXPECT_TRUE(Testo_Inventario().isEmpty());
    EXPECT_EQ(valori_definiti(), QStringList({"", "", "", "", "", ""}));
}

// Without a definition the report holds the software alone; an empty definition gives
// one unnamed record.
TEST_F(InventarioTest, DefinitionMissingOrEmpty)
{
    // With no database the definition cannot be read. The loader shows one database error, and the
    // text keeps only the main title and the software.
    QFile::remove(app.dbPath());
    importa(fixture("piccolo.ini"));
    EXPECT_EQ(fake.messages.size(), 1); // the database's own error, once
    EXPECT_EQ(Testo_Inventario(), "INFORMAZIONI SISTEMA" + CRLF + CRLF + CRLF + "SOFTWARE" + CRLF + "Editor di testi"
                                      + CRLF + "Foglio di calcolo" + CRLF + "Programma dello studio" + CRLF);

    // A second folder with an empty definition; the expected text shows the loads that follow read
    // this folder's report.
    TempAppFolder vuota;
    vuota.exec("DELETE FROM INVENTORY_DEF");
    scrivi(vuota.file(File_Inventario), "[Software]\r\n0=Uno\r\n");
    Carica_Definizione_Inventory();
    Carica_Tutto_Inventory();
    // An empty definition still gives one record with no title or label, shown only as "Non
    // rilevato".
    EXPECT_EQ(Testo_Inventario(), "INFORMAZIONI SISTEMA" + CRLF + CRLF + "Non rilevato" + CRLF + CRLF + "SOFTWARE"
                                      + CRLF + "Uno" + CRLF);
}

// Whatever the file holds: the readable part is read, the software list stays bounded,
// and every defined record gets a value.
TEST_F(InventarioTest, BrokenReports)
{
    // Fixed, repeatable noise: byte i is (i * 7919 + 13) % 251. For example, byte 0 is 13 and byte
    // 1 is 7932 % 251 = 151.
    QByteArray rumore(64 * 1024, '\0');
    for (int i = 0; i < rumore.size(); ++i)
        rumore[i] = char((i * 7919 + 13) % 251);
    // 5000 programs, more than Massimo_Software, which is the count this case expects.
    QByteArray molti = "[Software]\r\n";
    for (int k = 0; k < 5000; ++k)
        molti += QByteArray::number(k) + "=Programma " + QByteArray::number(k) + "\r\n";
    // Keeps adding lines until the report passes 17 MiB.
    QByteArray enorme = "[Sistema]\r\nNome=Grande\r\n[Software]\r\n";
    for (int k = 0; enorme.size() < 17 * 1024 * 1024; ++k)
        enorme += QByteArray::number(k) + "=Programma con un nome piuttosto lungo " + QByteArray::number(k) + "\r\n";
    // A single value of 100000 characters. The case below expects it to be stored as 254.
    const QByteArray lunga = "[Sistema]\r\nNome=" + QByteArray(100000, 'x') + "\r\n";

    const struct {
        const char* nome;
        QByteArray rapporto;
        int software;
        QString nomeSistema;
    } casi[] = {
        {"empty", "", 0, "Non rilevato"},
        {"noise", rumore, -1, "Non rilevato"},
        {"many programs", molti, Massimo_Software, "Non rilevato"},
        {"huge", enorme, Massimo_Software, "Grande"},
        {"one long value", lunga, 0, QString(254, 'x')},
        {"huge count", "[Software]\r\n0=a\r\n999999999=b\r\n", 2, "Non rilevato"},
        {"later numeric key", "[Software]\r\n0=a\r\n1=b\r\n2=c\r\n[Hardware]\r\n1=x\r\n", 2, "Non rilevato"},
        {"count with leading zeros", "[Software]\r\n0=a\r\n1=b\r\n2=c\r\n3=d\r\n[Fine]\r\n002=x\r\n", 3, "Non rilevato"},
        {"count as a real number", "[Software]\r\n0=a\r\n1=b\r\n2=c\r\n3=d\r\n[Fine]\r\n+1.6=x\r\n", 3, "Non rilevato"},
        {"broken lines",
         "\r\r\n=senza chiave\r\n[Sistema\r\nNome = ok\r\n" + QByteArray("\0\1=\xff", 4) + "\r\n[Software]\r\n0=a\r0=b", 1,
         "ok"},
        {"LF only, no final line end", "[Sistema]\nNome=Unix\n[Software]\n0=a\n1=b", 2, "Unix"},
    };
    for (const auto& c : casi) {
        // Cleared for each case, so no value from an earlier report can fill a record.
        Azzera_Inventario();
        importa(c.rapporto);
        const QStringList valori = valori_definiti();
        ASSERT_EQ(valori.size(), 6) << c.nome;
        EXPECT_EQ(valori[0], c.nomeSistema) << c.nome;
        // Every defined record has a value, whatever was read.
        EXPECT_FALSE(valori.contains("")) << c.nome;
        const int software = int(Elenco_Software().size());
        if (c.software >= 0) {
            EXPECT_EQ(software, c.software) << c.nome;
        }
        EXPECT_LE(software, Massimo_Software) << c.nome;
        EXPECT_TRUE(Testo_Inventario().startsWith("INFORMAZIONI SISTEMA")) << c.nome;
    }
    EXPECT_TRUE(fake.messages.isEmpty());
}

// Our scanner's report of this machine reads back through the shipped definition.
TEST(InfoscanTest, ReportOfThisMachineReadsBack)
{
    TempAppFolder app;
    ScopedFakeUi fake;
    Azzera_Inventario();
    // The scanner writes its report of this machine into the temporary folder and must succeed.
    EXPECT_EQ(QProcess::execute(VELAR_INFOSCAN, {app.path()}), 0);
    QFile f(app.file(File_Inventario));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Every LF belongs to a CR LF, so the file uses Windows line ends throughout.
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));

    Carica_Definizione_Inventory();
    Carica_Tutto_Inventory();
    // The shipped definition gives more than ten records.
    ASSERT_GT(Tabella_Inventario().size(), 10);
    ASSERT_TRUE(Apri_Database());
    for (const auto& [sezione, chiave] : {std::pair{"SistemaOperativo", "Nome"}, {"SistemaOperativo", "Kernel"},
                                          {"Memoria", "Totale"}, {"Dischi", "Numero"}, {"Rete", "Numero"}})
        EXPECT_NE(Leggi_Variabile(sezione, chiave), "Non rilevato") << sezione << "/" << chiave;
    Chiudi_Database();
    // The software list is only required where dpkg-query exists to provide it.
    if (!QStandardPaths::findExecutable("dpkg-query").isEmpty()) {
        EXPECT_FALSE(Elenco_Software().isEmpty());
    }
    EXPECT_TRUE(fake.messages.isEmpty());
    Azzera_Inventario();

    // A folder that isn't there: an error, and nothing written.
    EXPECT_NE(QProcess::execute(VELAR_INFOSCAN, {app.file("manca")}), 0);
    // A missing target folder makes the scanner fail without creating it.
    EXPECT_FALSE(QFile::exists(app.file("manca")));
}

} // namespace
