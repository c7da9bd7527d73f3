// A session on its own file: opening and closing, the holder across steps, transactions
// that undo themselves, and the program's session shared with the free functions.
#include "data/Database.h"
#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "data/Recordset.h"
#include "data/Sessione.h"
#include "data/StatoApplicazione.h"

#include "FakeUi.h"
#include "TempAppFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class SessioneTest : public ::testing::Test {
protected:
    QString testo(Sessione& s, int risposta)
    {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM RISPOSTE WHERE RISPOSTA_ID = ?"), s.Connessione(), {risposta});
        return rs.Testo(QStringLiteral("TESTO_RISPOSTA"));
    }

    TempAppFolder app;
    ScopedFakeUi fake;
};

TEST_F(SessioneTest, AFileThatIsNotThereIsSaidAndNothingIsOpen)
{
    Sessione s(app.file(QStringLiteral("manca.LYT")));
    const Esito e = s.Apri();
    ASSERT_FALSE(e);
    EXPECT_TRUE(e.Messaggio().contains(QStringLiteral("non è stato trovato"))) << e.Messaggio().toStdString();
    EXPECT_EQ(s.Connessione().State(), 0);
    EXPECT_TRUE(fake.messages.isEmpty()) << "the caller shows it";
}

TEST_F(SessioneTest, AHolderKeepsWhatWasOpenedUnderItUntilTheLastOneGoes)
{
    Sessione s(app.dbPath());
    {
        Sessione::Tenuta tenuta(s);
        ASSERT_TRUE(s.Apri());
        testo(s, 101);
        const int preparate = s.Connessione().Istruzioni_In_Memoria();
        EXPECT_TRUE(s.Chiudi());
        EXPECT_EQ(s.Connessione().State(), 1) << "a step's closing keeps it";
        ASSERT_TRUE(s.Apri());
        EXPECT_EQ(s.Connessione().Istruzioni_In_Memoria(), preparate) << "the next step finds its statements";
        { Sessione::Tenuta interna(s); }
        EXPECT_EQ(s.Connessione().State(), 1) << "an inner holder leaves it to the outer one";
    }
    EXPECT_EQ(s.Connessione().State(), 0) << "the last holder closes it";

    ASSERT_TRUE(s.Apri());
    { Sessione::Tenuta tardi(s); }
    EXPECT_EQ(s.Connessione().State(), 1) << "opened before the holder: not the holder's to close";
    EXPECT_TRUE(s.Chiudi());
    EXPECT_EQ(s.Connessione().State(), 0);
}

TEST_F(SessioneTest, ATransactionNotConfirmedIsUndoneAndIsCountedWhileOpen)
{
    Sessione s(app.dbPath());
    ASSERT_TRUE(s.Apri());
    const QString prima = testo(s, 101);
    const QString update = QStringLiteral("UPDATE RISPOSTE SET TESTO_RISPOSTA = ? WHERE RISPOSTA_ID = 101");
    EXPECT_EQ(Sessione::Transazioni_Aperte(), 0);
    {
        Sessione::Transazione t(s);
        s.Connessione().Execute(update, {QStringLiteral("lasciata")});
        EXPECT_EQ(Sessione::Transazioni_Aperte(), 1);
    }
    EXPECT_EQ(Sessione::Transazioni_Aperte(), 0);
    EXPECT_EQ(testo(s, 101), prima);
    {
        Sessione::Transazione t(s);
        s.Connessione().Execute(update, {QStringLiteral("tenuta")});
        t.Conferma();
    }
    EXPECT_EQ(testo(s, 101), QStringLiteral("tenuta"));

    // A transaction begun any other way, on another connection, is seen as well.
    ASSERT_TRUE(Connetti_Database());
    G().Connessione.BeginTrans();
    EXPECT_EQ(Sessione::Transazioni_Aperte(), 1);
    G().Connessione.RollbackTrans();
    EXPECT_EQ(Sessione::Transazioni_Aperte(), 0);
    Chiudi_Database();
}

// The free functions and G().Connessione reach the program's session: one connection.
TEST_F(SessioneTest, TheFreeFunctionsOpenTheProgramsSession)
{
    Sessione& programma = Sessione_Programma();
    EXPECT_EQ(&G().Connessione, &programma.Connessione());
    {
        Sessione::Tenuta tenuta(programma);
        ASSERT_TRUE(Connetti_Database());
        EXPECT_EQ(programma.Percorso(), app.dbPath());
        EXPECT_TRUE(Chiudi_Database());
        EXPECT_EQ(programma.Connessione().State(), 1) << "held by the session's holder";
    }
    EXPECT_EQ(G().Connessione.State(), 0);
}

// An engine keeps the program's session for its lifetime: each opening is on the file the
// connection string names then, also after a snapshot was read and the string put back.
TEST_F(SessioneTest, TheProgramsSessionOpensTheFileNamedNow)
{
    const QString altro = app.file(QStringLiteral("ALTRO.LYT"));
    ASSERT_TRUE(QFile::copy(app.dbPath(), altro));
    app.exec("UPDATE RISPOSTE SET TESTO_RISPOSTA = 'questionario' WHERE RISPOSTA_ID = 101");
    Sessione& tenuta = Sessione_Programma();

    const QString prima = G().Stringa_Connessione;
    G().Stringa_Connessione = QStringLiteral("Data Source=") + altro + QLatin1Char(';');
    ASSERT_TRUE(tenuta.Apri());
    EXPECT_EQ(tenuta.Connessione().Percorso(), altro);
    EXPECT_NE(testo(tenuta, 101), "questionario");
    tenuta.Chiudi();

    G().Stringa_Connessione = prima;
    ASSERT_TRUE(tenuta.Apri());
    EXPECT_EQ(testo(tenuta, 101), "questionario");
    tenuta.Chiudi();
}

// A closed session keeps its file for the next opening only while nothing has touched it: a
// questionnaire replaced under the same name (a new version installed, a copy put back) or
// changed by another program is read, and written, as it is now, never as it was.
TEST_F(SessioneTest, ReopeningFindsTheFileAsItIsNowNeverAsItWas)
{
    Sessione s(app.dbPath());
    ASSERT_TRUE(s.Apri());
    EXPECT_NE(testo(s, 101), "sostituito");
    const int preparate = s.Connessione().Istruzioni_In_Memoria();
    ASSERT_GT(preparate, 0);
    s.Chiudi();
    ASSERT_TRUE(s.Apri());
    EXPECT_EQ(s.Connessione().Istruzioni_In_Memoria(), preparate) << "the untouched file goes on with its statements";
    s.Chiudi();

    const QString nuovo = app.file(QStringLiteral("NUOVO.LYT"));
    ASSERT_TRUE(QFile::copy(app.dbPath(), nuovo));
    {
        Sessione altro(nuovo);
        ASSERT_TRUE(altro.Apri());
        altro.Connessione().Execute(QStringLiteral("UPDATE RISPOSTE SET TESTO_RISPOSTA = 'sostituito' WHERE RISPOSTA_ID = 101"));
        altro.Chiudi();
    }
    ASSERT_TRUE(QFile::remove(app.dbPath()));
    ASSERT_TRUE(QFile::rename(nuovo, app.dbPath()));
    ASSERT_TRUE(s.Apri());
    EXPECT_EQ(s.Connessione().Istruzioni_In_Memoria(), 0) << "nothing prepared on the old file";
    EXPECT_EQ(testo(s, 101), "sostituito");
    s.Connessione().Execute(QStringLiteral("UPDATE RISPOSTE SET TESTO_RISPOSTA = 'salvato' WHERE RISPOSTA_ID = 102"));
    s.Chiudi();
    {
        Sessione verifica(app.dbPath());
        ASSERT_TRUE(verifica.Apri());
        EXPECT_EQ(testo(verifica, 102), "salvato") << "the answer is in the file the name gives now";
    }

    // Written by another program while ours rested with its statements: they held no lock.
    app.exec("UPDATE RISPOSTE SET TESTO_RISPOSTA = 'da fuori' WHERE RISPOSTA_ID = 101");
    ASSERT_TRUE(s.Apri());
    EXPECT_EQ(s.Connessione().Istruzioni_In_Memoria(), 0);
    EXPECT_EQ(testo(s, 101), "da fuori");
    s.Chiudi();

    ASSERT_TRUE(QFile::remove(app.dbPath()));
    const Esito mancante = s.Apri();
    EXPECT_FALSE(mancante);
    EXPECT_TRUE(mancante.Messaggio().contains(QStringLiteral("non è stato trovato"))) << mancante.Messaggio().toStdString();
}

} // namespace
