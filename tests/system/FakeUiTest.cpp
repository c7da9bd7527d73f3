// The tests' scripted Ui is strict: what a test did not plan for fails it.
#include "FakeUi.h"
#include "TempAppFolder.h"

#include "data/Connessione.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// A question nobody queued an answer for records a nonfatal failure naming its text. It still
// returns the refusing answer, vbNo for MsgBox and false for Conferma_Warning, so the code under
// test carries on down its "no" path.
TEST(FakeUiTest, AQuestionWithoutAQueuedAnswerFailsAndIsAnsweredNo)
{
    FakeUi fake;
    Ui& ui = fake;
    int risposta = 0;
    EXPECT_NONFATAL_FAILURE(risposta = ui.MsgBox(QStringLiteral("Procedere?"), int(Ui::vbYesNo) | Ui::vbQuestion),
                            "did not expect: Procedere?");
    EXPECT_EQ(risposta, int(Ui::vbNo));
    bool confermata = true;
    EXPECT_NONFATAL_FAILURE(confermata = ui.Conferma_Warning(QStringLiteral("Dichiaro"), QStringLiteral("Si")),
                            "did not expect: Dichiaro");
    EXPECT_FALSE(confermata);

    // A plain message asks nothing and leaves the queue to the next question.
    fake.answers.enqueue(Ui::vbYes);
    EXPECT_EQ(ui.MsgBox(QStringLiteral("Fatto."), Ui::vbInformation), int(Ui::vbOK));
    EXPECT_EQ(ui.MsgBox(QStringLiteral("Procedere?"), int(Ui::vbYesNo) | Ui::vbQuestion), int(Ui::vbYes));
    EXPECT_EQ(fake.messages.size(), 3);
    EXPECT_EQ(fake.warnings.size(), 1);
}

// The leftover check runs when FakeUi is destroyed at the end of each block, so each queue is
// tested alone.
TEST(FakeUiTest, AnswersLeftUnusedFailTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            FakeUi fake;
            fake.answers.enqueue(Ui::vbNo);
        },
        "queued but never asked for");
    EXPECT_NONFATAL_FAILURE(
        {
            FakeUi fake;
            fake.warningAnswers.enqueue(true);
        },
        "queued but never asked for");
}

// Shows are checked against Connessione::Transazioni_Aperte, a count shared by all connections:
// while it is above zero every show fails, even one that had its answer queued.
TEST(FakeUiTest, AnythingShownWhileATransactionIsOpenFails)
{
    TempAppFolder app;
    FakeUi fake;
    Ui& ui = fake;
    Connessione db;
    ASSERT_TRUE(db.Open(app.dbPath(), nullptr));
    db.BeginTrans();
    EXPECT_EQ(Connessione::Transazioni_Aperte(), 1);
    EXPECT_NONFATAL_FAILURE(ui.MsgBox(QStringLiteral("Salvato.")), "while a transaction is open: Salvato.");
    EXPECT_NONFATAL_FAILURE(ui.Mostra_Help(QStringLiteral("Aiuto")), "while a transaction is open");
    fake.warningAnswers.enqueue(true);
    EXPECT_NONFATAL_FAILURE(ui.Conferma_Warning(QStringLiteral("Dichiaro"), QStringLiteral("Si")),
                            "while a transaction is open: Dichiaro");
    db.RollbackTrans();
    EXPECT_EQ(Connessione::Transazioni_Aperte(), 0);
    // After the rollback the same message passes, and the failed one is still recorded, hence two
    // messages.
    ui.MsgBox(QStringLiteral("Salvato."));
    EXPECT_EQ(fake.messages.size(), 2);

    // A connection that goes with its transaction open no longer counts.
    {
        // Destroying a connection whose transaction is still open takes it out of the count, so it
        // cannot block later shows.
        Connessione altra;
        ASSERT_TRUE(altra.Open(app.dbPath(), nullptr));
        altra.BeginTrans();
        EXPECT_EQ(Connessione::Transazioni_Aperte(), 1);
    }
    EXPECT_EQ(Connessione::Transazioni_Aperte(), 0);
}

} // namespace
