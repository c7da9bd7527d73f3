#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh application folder holding a copy of the tests' small questionnaire as "Q.LYT"
// (built from appdata/sql/; the shipped one is builtBundledDatabase()) and, on request, the
// other application files); installs itself in the globals as Percorso_Applicazione and
// Stringa_Connessione. The globals are reset when it goes.
class TempAppFolder {
public:
    explicit TempAppFolder(bool withAppFiles = false);
    ~TempAppFolder();

    QString path() const;                        // ends with "/"
    QString file(const QString& name) const;     // path() + name
    QString dbPath() const { return file(QStringLiteral("Q.LYT")); }

    // Puts the questionnaire the program ships in place of the small one, and reads its version
    // into the globals as the start does.
    void useBundledDatabase() const;

    // Runs SQL on the copy through the sqlite3 C API (for test set-up), failing the test on error.
    void exec(const QString& sql) const;

    static QString builtDatabase();              // the small questionnaire of this build
    static QString builtBundledDatabase();       // the questionnaire the program ships
    static QString sourceDir();                  // the repository, for fixtures

private:
    QTemporaryDir m_dir;
};
