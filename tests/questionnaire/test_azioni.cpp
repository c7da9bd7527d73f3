#include "questionnaire/Azioni.h"

#include "data/ErroreDatabase.h"
#include "data/Recordset.h"
#include "data/Sessione.h"

#include "FakeUi.h"
#include "TempAppFolder.h"

#include <gtest/gtest.h>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// A scratch table T (N, F, S) in a fresh questionnaire, with the test's session open.
class AzioniTest : public ::testing::Test {
protected:
    TempAppFolder app;
    ScopedFakeUi fake;
    Sessione sessione{app.dbPath()};
    Connessione& db = sessione.Connessione();

    void SetUp() override
    {
        app.exec("CREATE TABLE T (ID INTEGER PRIMARY KEY AUTOINCREMENT, N INTEGER, F INTEGER DEFAULT 0, "
                 "S TEXT COLLATE NOCASE)");
        ASSERT_TRUE(sessione.Apri());
        risposte = conta("RISPOSTE");
    }
    void TearDown() override
    {
        // Whatever the script did, the questionnaire's own rows are all there.
        EXPECT_EQ(conta("RISPOSTE"), risposte);
        sessione.Chiudi();
    }

    void riempi(const QList<int>& valori)
    {
        for (int v : valori)
            db.Execute(QStringLiteral("INSERT INTO T (N) VALUES (%1)").arg(v));
    }

    int conta(const QString& tabella)
    {
        Recordset rs;
        rs.Open("SELECT COUNT(*) AS C FROM " + tabella, db);
        return rs.Intero("C");
    }

    // The rows of T in insertion order, as "N" or "N/F" when F is set, or "N/F/S" when S is.
    QStringList righe()
    {
        Recordset rs;
        rs.Open("SELECT N, F, S FROM T ORDER BY ID", db);
        QStringList out;
        for (; !rs.Eof(); rs.MoveNext()) {
            QString r = rs.Testo("N");
            if (rs.Testo("F") != "0" || !rs.Testo("S").isEmpty())
                r += "/" + rs.Testo("F");
            if (!rs.Testo("S").isEmpty())
                r += "/" + rs.Testo("S");
            out << r;
        }
        return out;
    }

    int risposte = 0;
};

const char* const Itera = "ITERA:INSERT INTO T (N) VALUES ({CONTATORE})";
const char* const Riempi = "RIEMPI:SELECT * FROM T|INSERT INTO T (N) VALUES ({CONTATORE})";
const char* const Aggiungi = "AGGIUNGI:SELECT * FROM T WHERE N = {TESTO_INSERITO}|INSERT INTO T (N) VALUES "
                             "({TESTO_INSERITO})|UPDATE T SET F = 1 WHERE N = {TESTO_INSERITO}";

TEST_F(AzioniTest, KeywordsBringTheTableToTheTypedNumber)
{
    const struct {
        const char* script;
        QList<int> prima;
        const char* testo;
        QStringList dopo;
    } casi[] = {
        {Itera, {}, "3", {"1", "2", "3"}},
        {Itera, {}, "1", {"1"}},
        {Itera, {}, "0", {}},
        {Itera, {}, "", {}},
        {Itera, {}, "abc", {}},
        {Itera, {}, "2,5", {"1", "2"}},
        {Itera, {}, "2.5", {"1", "2"}},
        {Itera, {}, "-4", {}},
        // The counter starts at 1 whatever is already there; surplus rows go from the front.
        {Riempi, {10}, "3", {"10", "1", "2"}},
        {Riempi, {10, 20, 30, 40, 50}, "3", {"30", "40", "50"}},
        {Riempi, {10, 20, 30}, "3", {"10", "20", "30"}},
        {Riempi, {}, "1", {"1"}},
        {Riempi, {10, 20}, "0", {}},
        {Riempi, {10, 20}, "", {}},
        {Riempi, {10, 20}, "abc", {}},
        {Riempi, {10}, "2,5", {"10", "1"}},
        {Aggiungi, {}, "3", {"3"}},
        {Aggiungi, {1, 3}, "3", {"1", "3/1"}},
        {Aggiungi, {}, "0", {"0"}},
        // Without two separators the line is skipped.
        {"AGGIUNGI:SELECT * FROM T|INSERT INTO T (N) VALUES (9)", {}, "3", {}},
        {"AGGIUNGI:INSERT INTO T (N) VALUES (9)", {}, "3", {}},
        // A plain line runs once, unchanged but for the text.
        {"INSERT INTO T (N) VALUES ({TESTO_INSERITO})", {}, "7", {"7"}},
    };
    for (const auto& c : casi) {
        db.Execute("DELETE FROM T");
        riempi(c.prima);
        Esegui_azioni(db, QString::fromUtf8(c.script), QString::fromUtf8(c.testo));
        EXPECT_EQ(righe(), c.dopo) << c.script << " with " << c.testo;
    }
}

TEST_F(AzioniTest, LinesRunInOrderAndEmptyOnesAreSkipped)
{
    Esegui_azioni(db, "", "3");
    EXPECT_TRUE(righe().isEmpty());

    // No final CR LF: the last line runs too; each line sees what the earlier ones did.
    Esegui_azioni(db, QString(Itera) + CRLF + CRLF + "   " + CRLF + "UPDATE T SET F = (SELECT COUNT(*) FROM T)" + CRLF
                      + "DELETE FROM T WHERE N = 2",
                  "3");
    EXPECT_EQ(righe(), QStringList({"1/3", "3/3"}));
}

TEST_F(AzioniTest, KeywordPrecedenceAndCase)
{
    // Both keywords: an ITERA line, and only "ITERA:" is taken out.
    Esegui_azioni(db, "ITERA:INSERT INTO T (N, S) VALUES ({CONTATORE}, 'RIEMPI:|')", "2");
    EXPECT_EQ(righe(), QStringList({"1/0/RIEMPI:|", "2/0/RIEMPI:|"}));

    // A keyword in lower case is no keyword: the line is a plain statement.
    db.Execute("DELETE FROM T");
    Esegui_azioni(db, "INSERT INTO T (N, S) VALUES (5, 'itera:{CONTATORE}')", "2");
    EXPECT_EQ(righe(), QStringList({"5/0/itera:{CONTATORE}"}));
    EXPECT_THROW(Esegui_azioni(db, "itera:INSERT INTO T (N) VALUES (1)", "2"), ErroreDatabase);
    EXPECT_EQ(righe().size(), 1);
}

TEST_F(AzioniTest, TextInsideLiteralsArrivesIntact)
{
    const QString testi[] = {"l'ufficio", "''", "a\"b'c", "x'); DROP TABLE RISPOSTE; --", "1' OR '1'='1",
                             "RIEMPI:SELECT * FROM T|DELETE FROM T", "ITERA:{CONTATORE}", "a\r\nDELETE FROM T",
                             "fine */ DELETE", "è, à — €"};
    for (const QString& testo : testi) {
        db.Execute("DELETE FROM T");
        Esegui_azioni(db, "INSERT INTO T (N, S) VALUES (1, '{TESTO_INSERITO}')" + CRLF
                          + "INSERT INTO T (N, S) VALUES (2, \"{TESTO_INSERITO}\")" + CRLF
                          + "DELETE FROM T WHERE N = 9 OR S = '{TESTO_INSERITO}x' -- {TESTO_INSERITO}" + CRLF
                          + "UPDATE T SET F = 1 WHERE S = '{TESTO_INSERITO}' /* {TESTO_INSERITO} */",
                      testo);
        EXPECT_EQ(righe(), QStringList({"1/1/" + testo, "2/1/" + testo})) << testo.toStdString();
    }
}

// A quote inside a comment opens no literal, for the script and for the translation of the
// dialect alike: the typed text after it stays text, whatever words and quotes it holds.
TEST_F(AzioniTest, CommentsWithQuotesMoveNoLiteral)
{
    const QString testi[] = {"a\" & \"b", "TRUE", "x', 'y", "#01/02/2024#", "--", "c\"'d"};
    for (const QString& testo : testi) {
        db.Execute("DELETE FROM T");
        Esegui_azioni(db, "INSERT INTO T /* l'utente */ (N, S) VALUES (3, '{TESTO_INSERITO}')" + CRLF
                          + "INSERT INTO T (N, S) -- l'altro\n VALUES (4, \"{TESTO_INSERITO}\")",
                      testo);
        EXPECT_EQ(righe(), QStringList({"3/0/" + testo, "4/0/" + testo})) << testo.toStdString();
    }
}

// Outside quotes only a plain number may stand; anything else fails the script at that
// line, before the line runs, and the lines already run stay done.
TEST_F(AzioniTest, BareTextMustBeANumber)
{
    const struct {
        const char* script;
        const char* testo;
        bool fallisce;
        QStringList dopo;
    } casi[] = {
        {"DELETE FROM T WHERE N = {TESTO_INSERITO}", "1 OR 1=1", true, {"1", "2", "3"}},
        {"DELETE FROM T WHERE N = {TESTO_INSERITO}", "x'); DROP TABLE RISPOSTE; --", true, {"1", "2", "3"}},
        {"DELETE FROM T WHERE N = [{TESTO_INSERITO}]", "N", true, {"1", "2", "3"}},
        {"DELETE FROM T WHERE N = {TESTO_INSERITO}", "", true, {"1", "2", "3"}},
        {"DELETE FROM T WHERE N = {TESTO_INSERITO}", "2,5", true, {"1", "2", "3"}},
        {"DELETE FROM T WHERE N = {TESTO_INSERITO}", "2", false, {"1", "3"}},
        {"DELETE FROM T WHERE N = {TESTO_INSERITO}", "+2.0", false, {"1", "3"}},
        {"DELETE FROM T WHERE N < {TESTO_INSERITO}", ".5", false, {"1", "2", "3"}},
        // "0 --1" would comment the rest out and delete every row.
        {"DELETE FROM T WHERE N > 0 -{TESTO_INSERITO} AND N = 3", "-1", false, {"1", "2"}},
        {Aggiungi, "1 OR 1=1", true, {"1", "2", "3"}},
        {Riempi, "x", false, {}}, // n = 0, and the text is nowhere in the line
        {"INSERT INTO T (N) VALUES (7)\r\nDELETE FROM T WHERE N = {TESTO_INSERITO}\r\nDELETE FROM T", "1 OR 1=1",
         true, {"1", "2", "3", "7"}},
    };
    for (const auto& c : casi) {
        db.Execute("DELETE FROM T");
        riempi({1, 2, 3});
        bool fallito = false;
        try {
            Esegui_azioni(db, QString::fromUtf8(c.script), QString::fromUtf8(c.testo));
        } catch (const ErroreDatabase& e) {
            fallito = true;
            EXPECT_TRUE(e.descrizione().contains("non è un numero")) << e.descrizione().toStdString();
        }
        EXPECT_EQ(fallito, c.fallisce) << c.script << " with " << c.testo;
        EXPECT_EQ(righe(), c.dopo) << c.script << " with " << c.testo;
    }
}

TEST_F(AzioniTest, FailingLinesStopTheScript)
{
    const char* const scripts[] = {
        "RIEMPI:SELECT * FROM T",                          // no separator
        "RIEMPI:SELECT * FROM MANCA|INSERT INTO T (N) VALUES (1)", // count query fails
        "AGGIUNGI:SELECT * FROM MANCA|INSERT INTO T (N) VALUES (1)|DELETE FROM T",
        "ITERA:INSERT INTO MANCA (N) VALUES ({CONTATORE})",
        "INSERT INTO T (N) VALUES (8); DELETE FROM T",     // two statements on one line
        "ITERA:",                                          // nothing to run
        "RIEMPI:SELECT N * 2 FROM T|INSERT INTO T (N) VALUES (1)",  // rows that cannot be deleted
    };
    for (const char* script : scripts) {
        db.Execute("DELETE FROM T");
        riempi({1, 2, 3});
        EXPECT_THROW(Esegui_azioni(db, "INSERT INTO T (N) VALUES (4)" + CRLF + script + CRLF
                                       + "INSERT INTO T (N) VALUES (5)",
                                   "1"),
                     ErroreDatabase)
            << script;
        EXPECT_EQ(righe(), QStringList({"1", "2", "3", "4"})) << script;
    }
    // A count beyond what a counter can hold fails instead of running for ever.
    EXPECT_THROW(Esegui_azioni(db, Itera, "1e12"), ErroreDatabase);
}

} // namespace
