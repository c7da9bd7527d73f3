// Prepared statements: owned for their scope, kept by the connection for the next use,
// forgotten when the schema changes or the connection closes; a held connection keeps
// them across the steps of one operation.
#include "data/ConnessioneTenuta.h"
#include "data/Database.h"
#include "data/ErroreDatabase.h"
#include "data/Istruzione.h"
#include "data/Module1.h"

#include "FakeUi.h"
#include "TempAppFolder.h"

#include <gtest/gtest.h>

namespace {

// The database is opened in SetUp and closed in TearDown. c refers to the shared connection in G()
// for the whole test.
class IstruzioneTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Apri_Database()); }
    void TearDown() override { Chiudi_Database(); }

    // The same SQL text is used for every question and only the bound parameter changes. Passo
    // moves to the next row and returns false when none is left, so this collects column 0 of
    // every answer in order.
    QStringList risposte(int domanda)
    {
        QStringList testi;
        Istruzione s(c, QStringLiteral("SELECT CAPTION_RISPOSTA FROM RISPOSTE WHERE DOMANDA_ID = ? ORDER BY RISPOSTA_ID"),
                     {domanda});
        while (s.Passo())
            testi << s.Valore(0).toString();
        return testi;
    }

    TempAppFolder app;
    ScopedFakeUi fake;
    Connessione& c = G().Connessione;
};

TEST_F(IstruzioneTest, ReusedStatementsGiveTheSameRowsAsNewOnes)
{
    const QStringList prima = risposte(3);
    const QStringList seconda = risposte(2);
    ASSERT_FALSE(prima.isEmpty());
    // Two uses with different parameters leave one kept statement, and rebinding gives each
    // question's own rows.
    EXPECT_EQ(c.Istruzioni_In_Memoria(), 1) << "one text, one kept statement";
    EXPECT_EQ(risposte(3), prima) << "the parameter bound last time does not stick";
    EXPECT_EQ(risposte(2), seconda);

    // Left after its first row, by a throw: the next use starts from the beginning again.
    try {
        Istruzione s(c, QStringLiteral("SELECT CAPTION_RISPOSTA FROM RISPOSTE WHERE DOMANDA_ID = ? ORDER BY RISPOSTA_ID"),
                     {3});
        ASSERT_TRUE(s.Passo());
        throw ErroreDatabase(QStringLiteral("interrotta"));
    } catch (const ErroreDatabase&) {
    }
    EXPECT_EQ(risposte(3), prima);

    // The same text twice at once: each has its own statement.
    Istruzione esterna(c, QStringLiteral("SELECT CAPTION_RISPOSTA FROM RISPOSTE WHERE DOMANDA_ID = ? ORDER BY RISPOSTA_ID"),
                       {3});
    ASSERT_TRUE(esterna.Passo());
    EXPECT_EQ(risposte(2), seconda);
    EXPECT_EQ(esterna.Valore(0).toString(), prima[0]);
}

TEST_F(IstruzioneTest, RecordsetsAndWritesAlsoUseTheKeptStatements)
{
    Recordset rs;
    // Three rounds of Open and Update leave two kept statements: the SELECT, and the write that
    // Update issues.
    for (int volta = 0; volta < 3; ++volta) {
        rs.Open(QStringLiteral("SELECT * FROM RISPOSTE WHERE RISPOSTA_ID = 101"), c);
        rs.Imposta(QStringLiteral("TESTO_RISPOSTA"), QStringLiteral("volta %1").arg(volta));
        rs.Update();
    }
    EXPECT_EQ(c.Istruzioni_In_Memoria(), 2) << "one read, one write, each prepared once";
    rs.Open(QStringLiteral("SELECT * FROM RISPOSTE WHERE RISPOSTA_ID = 101"), c);
    EXPECT_EQ(rs.Testo(QStringLiteral("TESTO_RISPOSTA")), QStringLiteral("volta 2"));
}

TEST_F(IstruzioneTest, AChangeOfSchemaOrAClosedConnectionForgetsThem)
{
    // The DROP TABLE empties the cache. The table recreated with two columns is then read with its
    // new shape, not the old one.
    c.Execute(QStringLiteral("CREATE TABLE PROVA (A INTEGER)"));
    c.Execute(QStringLiteral("INSERT INTO PROVA VALUES (1)"));
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM PROVA"), c);
    EXPECT_EQ(rs.FieldCount(), 1);
    EXPECT_GT(c.Istruzioni_In_Memoria(), 0);

    c.Execute(QStringLiteral("DROP TABLE PROVA"));
    EXPECT_EQ(c.Istruzioni_In_Memoria(), 0);
    c.Execute(QStringLiteral("CREATE TABLE PROVA (A INTEGER, B TEXT)"));
    c.Execute(QStringLiteral("INSERT INTO PROVA VALUES (1, 'b')"));
    rs.Open(QStringLiteral("SELECT * FROM PROVA"), c);
    EXPECT_EQ(rs.FieldCount(), 2) << "the table as it is now";

    // One still in hand when the connection closes is finalized with it, never kept.
    {
        Istruzione viva(c, QStringLiteral("SELECT * FROM PROVA"));
        ASSERT_TRUE(viva.Passo());
        Chiudi_Database();
        EXPECT_EQ(c.Istruzioni_In_Memoria(), 0);
    }
    ASSERT_TRUE(Apri_Database());
    EXPECT_EQ(c.Istruzioni_In_Memoria(), 0);
    // A query with a placeholder but no bound value is refused, and so is a text with two
    // statements.
    EXPECT_THROW(Istruzione(c, QStringLiteral("SELECT * FROM PROVA WHERE A = ?"), {}), ErroreDatabase)
        << "a parameter left unbound is refused";
    EXPECT_THROW(Istruzione(c, QStringLiteral("SELECT 1; SELECT 2")), ErroreDatabase);
}

TEST_F(IstruzioneTest, AHeldConnectionKeepsItsStatementsAcrossTheStepsOfOneOperation)
{
    { ConnessioneTenuta nessunPasso; }
    EXPECT_EQ(c.State(), 1) << "a connection opened before the holder is not the holder's to close";
    Chiudi_Database();

    {
        // The holder exists before Apri_Database. Chiudi_Database inside its lifetime keeps the
        // connection and its two kept statements, the one from risposte() and the one from the
        // recordset.
        ConnessioneTenuta tenuta;
        ASSERT_TRUE(Apri_Database());
        const QStringList prima = risposte(3);
        {
            Recordset rs;
            rs.Open(QStringLiteral("SELECT * FROM RISPOSTE WHERE RISPOSTA_ID = ?"), c, {101});
        }
        EXPECT_TRUE(Chiudi_Database());
        EXPECT_EQ(c.State(), 1) << "a step's closing keeps the connection";
        ASSERT_TRUE(Apri_Database());
        EXPECT_EQ(c.Istruzioni_In_Memoria(), 2) << "the next step finds what the first prepared";
        EXPECT_EQ(risposte(3), prima);
        { ConnessioneTenuta interna; }
        EXPECT_EQ(c.State(), 1) << "an inner holder leaves it to the outer one";

        // A transaction left open is not carried into the next step: it is undone and closed.
        c.BeginTrans();
        c.Execute(QStringLiteral("UPDATE RISPOSTE SET TESTO_RISPOSTA = 'lasciata' WHERE RISPOSTA_ID = 101"));
        Chiudi_Database();
        EXPECT_EQ(c.State(), 0);
        ASSERT_TRUE(Apri_Database());
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM RISPOSTE WHERE RISPOSTA_ID = ?"), c, {101});
        EXPECT_NE(rs.Testo(QStringLiteral("TESTO_RISPOSTA")), QStringLiteral("lasciata"));
    }
    // Destroying the outer holder, the last one, closes the connection.
    EXPECT_EQ(c.State(), 0) << "the last holder closes it";
}

} // namespace
