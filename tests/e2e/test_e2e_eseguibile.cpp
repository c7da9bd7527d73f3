// The built executable itself, once, on a virtual display: from a fresh copy of the
// application folder it shows its main window and ends when "Fine" is clicked.
#include "ProgrammaCostruito.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(EseguibileReale, ShowsTheMainWindowAndQuitsOnFine)
{
    for (const char* programma : {"xvfb-run", "xdotool"})
        if (QStandardPaths::findExecutable(QLatin1String(programma)).isEmpty())
            GTEST_SKIP() << programma << " is missing (scripts/install-deps installs it)";

    QTemporaryDir app, casa;
    ASSERT_TRUE(app.isValid() && casa.isValid());
    const QDir costruita(qEnvironmentVariable("VELAR_APP_DIR"));
    for (const QFileInfo& f : costruita.entryInfoList(QDir::Files)) {
        if (!f.fileName().startsWith(QLatin1String("VELAR_"))) {
            ASSERT_TRUE(QFile::copy(f.filePath(), QDir(app.path()).filePath(f.fileName())));
        }
    }

    QProcess p;
    p.setProcessEnvironment(Ambiente_Senza_Schermo(casa.path())); // xvfb-run gives it its display
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("xvfb-run"),
            {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24"),
             qEnvironmentVariable("VELAR_SOURCE_DIR") + QStringLiteral("/tests/e2e/avvio_reale.sh"),
             QDir(app.path()).filePath(QStringLiteral("velar-vozud"))});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString uscita = QString::fromUtf8(p.readAll());
    EXPECT_EQ(p.exitCode(), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains(QStringLiteral("finestra principale: VELAR Vozud"))) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains(QStringLiteral("uscita: 0"))) << uscita.toStdString();
    // The questionnaire was read from the copy: nothing was made there but what the program keeps.
    EXPECT_TRUE(QFileInfo::exists(QDir(app.path()).filePath(QStringLiteral("Q.LYT"))));
}
