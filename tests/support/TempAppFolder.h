#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh application folder holding a copy of the built "Q.LYT" (and, on request, the
// other application files); installs itself in the globals as Percorso_Applicazione and
// Stringa_Connessione. The globals are reset when it goes.
class TempAppFolder {
public:
    explicit TempAppFolder(bool withAppFiles = false);
    ~TempAppFolder();

    QString path() const;                        // ends with "/"
    QString file(const QString& name) const;     // path() + name
    QString dbPath() const { return file(QStringLiteral("Q.LYT")); }

    // Runs SQL on the copy through the sqlite3 C API (for test set-up), failing the test on error.
    void exec(const QString& sql) const;

    static QString builtDatabase();              // the freshly built Q.LYT of this build
    static QString sourceDir();                  // the repository, for fixtures

private:
    QTemporaryDir m_dir;
};
