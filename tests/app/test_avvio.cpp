// Start-up of the program: a questionnaire that cannot be opened stops it before any window.
#include "app/Main.h"
#include "system/Mod_Registry.h"

#include "FakeUi.h"
#include "TempAppFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class Avvio : public ::testing::Test {
protected:
    // Removing the settings store on both sides keeps each start from reading an earlier test's
    // settings.
    void SetUp() override { QFile::remove(Percorso_Archivio_Registro()); }
    void TearDown() override { QFile::remove(Percorso_Archivio_Registro()); }

    TempAppFolder app;
    ScopedFakeUi fake;
};

TEST_F(Avvio, QuestionarioMancanteOGuastoFermaIlProgrammaSenzaToccarlo)
{
    ASSERT_TRUE(QFile::remove(app.dbPath()));
    EXPECT_FALSE(Avvia());
    ASSERT_EQ(fake.messages.size(), 1);
    // Masking with 0x70 keeps the icon values 16 to 64 and drops the buttons (0 to 4) and
    // vbDefaultButton2 (256), so only the icon is held.
    EXPECT_EQ(fake.messages[0].buttonsAndIcon & 0x70, int(Ui::vbCritical));
    EXPECT_FALSE(QFile::exists(app.dbPath())) << "a missing questionnaire is never created";

    QFile guasto(app.dbPath());
    ASSERT_TRUE(guasto.open(QIODevice::WriteOnly));
    // The SQLite header text with its closing zero, then 4000 filler bytes: it starts like a
    // database yet cannot be opened as one.
    guasto.write(QByteArray("SQLite format 3").append('\0').append(QByteArray(4000, '\x5a')));
    guasto.close();
    // Read before the start, so the comparison afterwards shows Avvia wrote nothing to it.
    QFile letto(app.dbPath());
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    const QByteArray contenuto = letto.readAll();
    letto.close();

    EXPECT_FALSE(Avvia());
    // Two, since the fake still holds the message of the first start.
    EXPECT_EQ(fake.messages.size(), 2);
    EXPECT_EQ(fake.messages.last().buttonsAndIcon & 0x70, int(Ui::vbCritical));
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    EXPECT_EQ(letto.readAll(), contenuto) << "a broken questionnaire is left as it was";
}

} // namespace
