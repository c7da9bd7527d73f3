/*
 * Builds a throwaway application folder for one test and points the program's globals at it. The
 * globals are reset first. Then, on request, the build's non-executable application files are
 * copied in, and the build's small questionnaire is copied in as Q.LYT with owner read/write
 * permissions. Percorso_Applicazione and Stringa_Connessione are then set to that folder and file.
 * useBundledDatabase swaps in the shipped questionnaire and reloads the version globals through
 * the program's own database calls, while exec changes the copy directly through sqlite3. The
 * destructor resets the globals again, so whatever a test set does not reach the next one.
 */
#include "TempAppFolder.h"

#include "data/Database.h"
#include "data/Module1.h"
#include "data/Valori.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>
#include <sqlite3.h>

TempAppFolder::TempAppFolder(bool withAppFiles)
{
    // Test mode makes QStandardPaths resolve to Qt's test locations instead of the user's, and it
    // is switched on before anything below asks for a path.
    QStandardPaths::setTestModeEnabled(true);
    Azzera_Globali();
    if (withAppFiles) {
        const QDir app(qEnvironmentVariable("VELAR_APP_DIR"));
        // Q.LYT is skipped because the built questionnaire is copied in its place right after, and
        // executables are left out so only data files reach the folder.
        for (const QString& name : app.entryList(QDir::Files))
            if (name != QLatin1String("Q.LYT") && !QFileInfo(app.filePath(name)).isExecutable())
                QFile::copy(app.filePath(name), file(name));
    }
    // A failed copy is reported but does not stop the constructor, so the test goes on against a
    // missing database and fails later as well.
    if (!QFile::copy(builtDatabase(), dbPath()))
        ADD_FAILURE() << "cannot copy " << builtDatabase().toStdString();
    // The tests write to the copy, so it is made readable and writable by its owner whatever
    // permissions the built file had.
    QFile(dbPath()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    G().Percorso_Applicazione = path();
    // For a folder "/tmp/x/" this gives "Data Source=/tmp/x/Q.LYT;".
    G().Stringa_Connessione = QStringLiteral("Data Source=") + dbPath() + QLatin1Char(';');
}

TempAppFolder::~TempAppFolder()
{
    Azzera_Globali();
}

QString TempAppFolder::path() const
{
    return m_dir.path() + QLatin1Char('/');
}

QString TempAppFolder::file(const QString& name) const
{
    return path() + name;
}

void TempAppFolder::useBundledDatabase() const
{
    // QFile::copy does not overwrite an existing file, so the small questionnaire has to be
    // removed first.
    QFile::remove(dbPath());
    if (!QFile::copy(builtBundledDatabase(), dbPath()))
        ADD_FAILURE() << "cannot copy " << builtBundledDatabase().toStdString();
    QFile(dbPath()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    G().Max_Len_Risposte = QStringLiteral("250");
    if (!Apri_Database())
        ADD_FAILURE() << "cannot open " << dbPath().toStdString();
    // The version is read with an empty default, and the questionnaire date is derived from it, so
    // both globals match the database now in place.
    G().Versione_Questionario = Leggi_Variabile(QStringLiteral("VERSIONE_QUESTIONARIO"), QString());
    G().Data_Questionario = Data_Da_Versione(G().Versione_Questionario);
    // The database is closed again so the test opens it in its own way.
    Chiudi_Database();
}

void TempAppFolder::exec(const QString& sql) const
{
    // A separate handle is opened, so set-up does not depend on the program's connection or on the
    // globals.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(dbPath()).constData(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    // The error text is copied before sqlite3_free releases it, and the handle is closed before
    // the assertion, because a failing ASSERT returns from the function at once.
    const QString message = err ? QString::fromUtf8(err) : QString();
    sqlite3_free(err);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message.toStdString() << " in " << sql.toStdString();
}

QString TempAppFolder::builtDatabase()
{
    return qEnvironmentVariable("VELAR_BINARY_DIR") + QStringLiteral("/Q.LYT.small");
}

QString TempAppFolder::builtBundledDatabase()
{
    return qEnvironmentVariable("VELAR_BINARY_DIR") + QStringLiteral("/Q.LYT.fresh");
}

QString TempAppFolder::sourceDir()
{
    return qEnvironmentVariable("VELAR_SOURCE_DIR");
}
