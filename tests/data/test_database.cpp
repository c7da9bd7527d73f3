/*
 * Tests for the database layer. They cover opening and closing the single connection in G(); the
 * single critical Italian message given for a missing, empty, garbled, locked or incomplete file,
 * with the file left byte-for-byte as it was; the order of sources Leggi_Variabile searches;
 * Recordset navigation, updates and deletes; single-statement execution; rollback; and how
 * integers and reals are read from a field's text. Every test runs in a fresh TempAppFolder with a
 * fake UI that captures messages. Tests open the database themselves and close it at the end.
 */
#include "data/Database.h"
#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "data/Valori.h"
#include "system/Mod_Registry.h"

#include "FakeUi.h"
#include "TempAppFolder.h"

#include <QCryptographicHash>
#include <QFile>

#include <climits>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

// The open result is not checked, so a missing file hashes as empty contents. Callers hash only
// files they know exist.
QByteArray digest(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

class DatabaseTest : public ::testing::Test {
protected:
    TempAppFolder app;
    ScopedFakeUi fake;
};

} // namespace

// State() is 1 while a connection is open and 0 once closed. Calling Apri_Database twice still
// leaves exactly one connection, and closing when nothing is open succeeds silently.
TEST_F(DatabaseTest, OpensAndClosesOneConnection)
{
    ASSERT_TRUE(Apri_Database());
    ASSERT_TRUE(Apri_Database()); // reopening closes the first one
    EXPECT_EQ(G().Connessione.State(), 1);
    EXPECT_TRUE(Chiudi_Database());
    EXPECT_EQ(G().Connessione.State(), 0);
    EXPECT_TRUE(Chiudi_Database()); // nothing open
    EXPECT_TRUE(fake.messages.isEmpty());
}

// A broken file: one critical message in Italian, and the file is left exactly as it was.
TEST_F(DatabaseTest, BrokenFilesGiveAClearMessageAndStayUntouched)
{
    // Each case names a way to damage the database file and the text the resulting error message
    // must contain.
    const struct {
        const char* name;
        std::function<void(const QString&)> breakIt;
        const char* expected;
    } cases[] = {
        {"missing", [](const QString& p) { QFile::remove(p); }, "non è stato trovato"},
        {"empty", [](const QString& p) { QFile f(p); f.open(QIODevice::WriteOnly | QIODevice::Truncate); },
         "incompleto: manca la tabella DOMANDE"},
        {"random bytes",
         [](const QString& p) {
             QFile f(p);
             f.open(QIODevice::WriteOnly | QIODevice::Truncate);
             // The noise bytes are a fixed pattern, (i*7919+13)%251, so a failure can be
             // reproduced. For example, byte 0 is 13 and byte 1 is 7932%251 = 151.
             QByteArray noise(8192, '\0');
             for (int i = 0; i < noise.size(); ++i)
                 noise[i] = char((i * 7919 + 13) % 251);
             f.write(noise);
         },
         "non è un database valido"},
        {"damaged header",
         [](const QString& p) {
             QFile f(p);
             f.open(QIODevice::ReadWrite);
             // In the SQLite file header, the page size is a big-endian 2-byte field at offset 16.
             // The value 3 is not a valid page size, so the header is rejected.
             f.seek(16); // page size field
             f.write("\x00\x03", 2);
         },
         "non è un database valido"},
    };
    for (const auto& c : cases) {
        // Each case gets its own folder, so damage from one case never reaches the next.
        TempAppFolder folder;
        c.breakIt(folder.dbPath());
        const bool existed = QFile::exists(folder.dbPath());
        // A removed file has nothing to hash. For that case the check below only requires the file
        // still not to exist, so opening must not create it.
        const QByteArray before = existed ? digest(folder.dbPath()) : QByteArray();
        fake.messages.clear();
        EXPECT_FALSE(Apri_Database()) << c.name;
        ASSERT_EQ(fake.messages.size(), 1) << c.name;
        EXPECT_TRUE(fake.messages[0].text.contains(QString::fromUtf8(c.expected))) << fake.messages[0].text.toStdString();
        EXPECT_EQ(fake.messages[0].buttonsAndIcon, Ui::vbCritical);
        EXPECT_EQ(QFile::exists(folder.dbPath()), existed) << c.name;
        if (existed) {
            EXPECT_EQ(digest(folder.dbPath()), before) << c.name;
        }
    }
}

// Another program holding Q.LYT locked: once the short wait is over the message says the
// file is in use and to close that program, not that it is damaged; opening, reading and
// writing alike. The file is left as it was.
TEST_F(DatabaseTest, AQuestionnaireHeldByAnotherProgramIsInUseNotDamaged)
{
    // The expected message has the database path inserted in place of %1. It must be the same text
    // for a read, a write and an open.
    const QString inUso = QStringLiteral("Il questionario \"%1\" è in uso da un altro programma: chiudere quel "
                                         "programma e riprovare.").arg(app.dbPath());
    ASSERT_TRUE(Apri_Database());
    sqlite3* altro = nullptr;
    // A second raw SQLite connection takes an EXCLUSIVE transaction. Until ROLLBACK, other
    // connections can neither read nor write the file.
    ASSERT_EQ(sqlite3_open(QFile::encodeName(app.dbPath()).constData(), &altro), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(altro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const QByteArray prima = digest(app.dbPath());

    // Each operation must throw ErroreDatabase with the in-use text. If one returns normally,
    // ADD_FAILURE records that it did not fail.
    const std::pair<const char*, std::function<void()>> operazioni[] = {
        {"read", [] { Recordset rs; rs.Open("SELECT COUNT(*) FROM DOMANDE", G().Connessione); }},
        {"write", [] { G().Connessione.Execute("UPDATE RISPOSTE SET TESTO_RISPOSTA = 'x' WHERE RISPOSTA_ID = 101"); }},
    };
    for (const auto& [nome, operazione] : operazioni) {
        try {
            operazione();
            ADD_FAILURE() << nome << ": no failure";
        } catch (const ErroreDatabase& e) {
            EXPECT_EQ(e.descrizione(), inUso) << nome;
        }
    }
    // The database is reopened while the lock is still held. Opening fails and shows the same
    // in-use message rather than one about damage.
    Chiudi_Database();
    EXPECT_FALSE(Apri_Database());
    EXPECT_EQ(fake.lastMessage(), inUso);
    EXPECT_EQ(digest(app.dbPath()), prima);

    // With the lock released, opening succeeds again. This shows the earlier refusal came only
    // from the lock.
    sqlite3_exec(altro, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(altro);
    EXPECT_TRUE(Apri_Database());
}

TEST_F(DatabaseTest, MissingTableIsNamed)
{
    // app.exec changes the file directly before anything opens it. Apri_Database must then name
    // the missing table.
    app.exec(QStringLiteral("DROP TABLE pdf_dati"));
    EXPECT_FALSE(Apri_Database());
    EXPECT_TRUE(fake.lastMessage().contains(QLatin1String("manca la tabella pdf_dati")));
}

TEST_F(DatabaseTest, LeggiVariabileLooksInItsSourcesInOrder)
{
    // VUOTA has an empty value in VARIABILI_GENERALI and a value in INVENTORY. NULLA is NULL in
    // VARIABILI_GENERALI, and its INVENTORY row has indicator 'x'. The 'mai letto' row is never
    // returned, as the checks below show.
    app.exec(QStringLiteral(
        "INSERT INTO VARIABILI_GENERALI VALUES ('VUOTA', ''), ('NULLA', NULL), ('L''APOSTROFO', 'ok');"
        "INSERT INTO INVENTORY VALUES ('VUOTA', '', 'dall''inventario'), ('CPU', 'Modello', 'Ryzen'),"
        "('NULLA', 'x', 'solo con indicatore');"
        "INSERT INTO VARIABILI_GENERALI VALUES ('ESECUZIONE_INVENTORY', 'mai letto');"));
    ASSERT_TRUE(Apri_Database());

    // These names give fixed phrases taken from program state, not from the tables.
    // ESECUZIONE_INVENTORY follows G().Inventario_Disponibile and ESECUZIONE_QUESTIONARIO follows
    // G().Stato_Esecuzioni[0].
    EXPECT_EQ(Leggi_Variabile("INSTALLAZIONE_FIREWALL", ""), "non è installato");
    EXPECT_EQ(Leggi_Variabile("ESECUZIONE_INVENTORY", ""), "non è stata eseguita");
    G().Inventario_Disponibile = true;
    EXPECT_EQ(Leggi_Variabile("ESECUZIONE_INVENTORY", ""), "è stata eseguita");
    EXPECT_EQ(Leggi_Variabile("ESECUZIONE_QUESTIONARIO", ""), "non è stato compilato");
    G().Stato_Esecuzioni[0] = true;
    EXPECT_EQ(Leggi_Variabile("ESECUZIONE_QUESTIONARIO", ""), "è stato compilato");

    // VERSIONE_QUESTIONARIO is not seeded here, so its value comes from the folder's own database.
    EXPECT_EQ(Leggi_Variabile("VERSIONE_QUESTIONARIO", ""), "20261201");
    EXPECT_EQ(Leggi_Variabile("versione_questionario", ""), "20261201"); // names compare without case
    EXPECT_EQ(Leggi_Variabile("VUOTA", ""), "dall'inventario");          // empty value moves on
    // With an empty indicator, the INVENTORY row for NULLA (indicator 'x') is not matched. The
    // NULL in VARIABILI_GENERALI gives no value, so the result is empty.
    EXPECT_EQ(Leggi_Variabile("NULLA", ""), "");
    EXPECT_EQ(Leggi_Variabile("CPU", "Modello"), "Ryzen");                // not HKEY_: database with indicator
    EXPECT_EQ(Leggi_Variabile("L'APOSTROFO", ""), "ok");                  // bound, not spliced
    // The name is bound as a parameter, so its quotes stay part of an unknown name and nothing
    // matches.
    EXPECT_EQ(Leggi_Variabile("X' OR '1'='1", ""), "");
    EXPECT_EQ(Leggi_Variabile("NON_ESISTE", ""), "");

    // The settings store comes before the tables when an indicator is given.
    ASSERT_TRUE(Scrivi_Registro(Chiave_Applicazione(), "NULLA", "dal registro"));
    EXPECT_EQ(Leggi_Variabile(Chiave_Applicazione(), "NULLA"), "dal registro");
    EXPECT_EQ(Leggi_Variabile(Chiave_Applicazione(), "assente"), ""); // "Error" counts as no value
    EXPECT_TRUE(fake.messages.isEmpty());
    Chiudi_Database();
}

TEST_F(DatabaseTest, RecordsetReadsUpdatesAndDeletes)
{
    ASSERT_TRUE(Apri_Database());
    Module1& g = G();
    // Question 2 has rows 201 to 204 in order. Row 201 is updated, then the cursor moves to 202,
    // which is deleted, and the next MoveNext lands on 203.
    Recordset rs;
    rs.Open("SELECT * FROM RISPOSTE WHERE DOMANDA_ID = 2 ORDER BY RISPOSTA_ID", g.Connessione);
    EXPECT_EQ(rs.RecordCount(), 4);
    EXPECT_EQ(rs.Testo("caption_risposta"), "Medicina generale");
    EXPECT_EQ(rs.Testo("RISPOSTA_SELEZIONATA"), "False");
    EXPECT_EQ(rs.Testo("TESTO_RISPOSTA"), "");
    EXPECT_EQ(rs.Intero("RISPOSTA_ID"), 201);

    rs.Imposta("RISPOSTA_SELEZIONATA", true);
    rs.Imposta("Testo_Risposta", "scelta d'obbligo");
    rs.Update();
    rs.MoveNext();
    rs.Delete();
    rs.MoveNext();
    EXPECT_EQ(rs.Intero("RISPOSTA_ID"), 203);
    EXPECT_EQ(rs.RecordCount(), 3);
    rs.MoveLast();
    EXPECT_EQ(rs.Intero("RISPOSTA_ID"), 204);
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    // Past the last row, both reading a field and writing throw ErroreDatabase instead of doing
    // nothing.
    EXPECT_THROW(rs.Testo("RISPOSTA_ID"), ErroreDatabase);
    EXPECT_THROW(rs.Update(), ErroreDatabase) << "a write past the last row fails, never vanishes";

    // Requery reads the rows again from the start. Row 201 now shows the update, and a boolean
    // field reads as the text "True".
    rs.Requery();
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_TRUE(rs.Booleano("RISPOSTA_SELEZIONATA"));
    EXPECT_EQ(rs.Testo("RISPOSTA_SELEZIONATA"), "True");
    EXPECT_EQ(rs.Testo("TESTO_RISPOSTA"), "scelta d'obbligo");
    rs.Close();
    EXPECT_THROW(rs.Update(), ErroreDatabase) << "nor does one on a closed recordset";

    // Writing through a join changes only the table the column comes from.
    rs.Open("SELECT * FROM RISPOSTE INNER JOIN DOMANDE ON RISPOSTE.DOMANDA_ID = DOMANDE.DOMANDA_ID "
            "WHERE DOMANDE.DOMANDA_ID = 1 ORDER BY RISPOSTA_ID",
            g.Connessione);
    // The column name qualified by its table is accepted as a field name. The Execute below uses
    // Jet syntax, with a qualified SET column and bracketed names.
    EXPECT_EQ(rs.Testo("DOMANDE.DOMANDA_ID"), "1");
    rs.Imposta("TESTO_RISPOSTA", "Studio Rossi");
    rs.Update();
    g.Connessione.Execute("UPDATE DOMANDE SET DOMANDE.DOMANDA_SELEZIONATA = True WHERE [DOMANDE].[DOMANDA_ID] = 1;");
    Recordset letto;
    letto.Open("SELECT TESTO_RISPOSTA FROM RISPOSTE WHERE RISPOSTA_ID = 101", g.Connessione);
    EXPECT_EQ(letto.Testo(0), "Studio Rossi");
    letto.Open("SELECT DOMANDA_SELEZIONATA FROM DOMANDE WHERE DOMANDA_ID = 1", g.Connessione);
    EXPECT_EQ(letto.Testo("DOMANDA_SELEZIONATA"), "True");
    Chiudi_Database();
}

TEST_F(DatabaseTest, AStatementLineRunsOneStatementOnly)
{
    ASSERT_TRUE(Apri_Database());
    // A string with two statements is refused as a whole. The count check shows the DELETE in it
    // was not run either.
    EXPECT_THROW(G().Connessione.Execute("DELETE FROM ELENCHI; DROP TABLE RISPOSTE"), ErroreDatabase);
    Recordset rs;
    rs.Open("SELECT COUNT(*) AS N FROM ELENCHI", G().Connessione);
    EXPECT_GT(rs.Intero("N"), 0);
    // The Jet form "DELETE *" is accepted. Execute returns the number of rows removed, here the 3
    // rows with ELENCO 'AV'.
    EXPECT_EQ(G().Connessione.Execute("DELETE * FROM ELENCHI WHERE ELENCO = 'AV';"), 3);
    Chiudi_Database();
}

TEST_F(DatabaseTest, RollbackLeavesTheDatabaseAsItWas)
{
    ASSERT_TRUE(Apri_Database());
    Connessione& c = G().Connessione;
    // Every TESTO_RISPOSTA is overwritten inside the transaction, and the count of 0 afterwards
    // shows the rollback undid it.
    c.BeginTrans();
    c.Execute("UPDATE RISPOSTE SET TESTO_RISPOSTA = 'x'");
    c.RollbackTrans();
    Recordset rs;
    rs.Open("SELECT COUNT(*) AS N FROM RISPOSTE WHERE TESTO_RISPOSTA = 'x'", c);
    EXPECT_EQ(rs.Intero("N"), 0);
    Chiudi_Database();
}

// Numbers are read from a field as from its text, whatever the stored type.
TEST_F(DatabaseTest, WholeAndRealNumbersReadAsFromTheFieldsText)
{
    ASSERT_TRUE(Apri_Database());
    Connessione& c = G().Connessione;
    // SI_NO stores 1 yet reads as 0 both as an integer and as a real. Values follow the field's
    // text, as the checks against Valore_Intero and Valore_Numerico show.
    c.Execute("CREATE TABLE NUMERI (SI_NO BOOLEAN)");
    c.Execute("INSERT INTO NUMERI VALUES (1)");
    Recordset rs;
    rs.Open("SELECT SI_NO, 7 AS I, 3000000000 AS GRANDE, -3000000000 AS NEGATIVO, ' 12 ' AS TESTO, 2.5 AS MEZZO, "
            "3.5 AS MEZZO_DISPARI, 1e300 AS ENORME, NULL AS NULLO, 'abc' AS PAROLA FROM NUMERI",
            c);
    // Integers outside int range clamp: 3e9 gives INT_MAX, -3e9 gives INT_MIN, 1e300 gives
    // INT_MAX. Halves round to even, so 2.5 gives 2 and 3.5 gives 4. ' 12 ' is trimmed to 12, and
    // NULL or 'abc' give 0.
    const struct {
        const char* campo;
        int intero;
        double numero;
    } casi[] = {
        {"SI_NO", 0, 0},           {"I", 7, 7},
        {"GRANDE", INT_MAX, 3e9},  {"NEGATIVO", INT_MIN, -3e9},
        {"TESTO", 12, 12},         {"MEZZO", 2, 2.5},
        {"MEZZO_DISPARI", 4, 3.5}, {"ENORME", INT_MAX, 1e300},
        {"NULLO", 0, 0},           {"PAROLA", 0, 0},
    };
    for (const auto& caso : casi) {
        const QString campo = QString::fromLatin1(caso.campo);
        EXPECT_EQ(rs.Intero(campo), caso.intero) << caso.campo;
        EXPECT_EQ(rs.Numero(campo), caso.numero) << caso.campo;
        EXPECT_EQ(rs.Intero(campo), Valore_Intero(rs.Testo(campo))) << caso.campo;
        EXPECT_EQ(rs.Numero(campo), Valore_Numerico(rs.Testo(campo))) << caso.campo;
    }
    // A field name the recordset does not have throws instead of returning 0.
    EXPECT_THROW(rs.Intero("MANCANTE"), ErroreDatabase);
    Chiudi_Database();
}
