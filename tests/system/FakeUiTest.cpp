// The tests' scripted Ui is strict: what a test did not plan for fails it.
#include "FakeUi.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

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

} // namespace
