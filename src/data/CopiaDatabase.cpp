/*
 * Copies one SQLite database file onto another in a single backup step, creating the target if it
 * is missing; the result is true only when the copy, its finish and the closing of the target all
 * succeed.
 */
#include "data/CopiaDatabase.h"

#include <QFile>

#include <sqlite3.h>

bool Copia_Database(const QString& da, const QString& a)
{
    sqlite3* sorgente = nullptr;
    sqlite3* destinazione = nullptr;
    bool riuscita = false;
    if (sqlite3_open_v2(QFile::encodeName(da).constData(), &sorgente, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
        && sqlite3_open_v2(QFile::encodeName(a).constData(), &destinazione,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
        if (sqlite3_backup* copia = sqlite3_backup_init(destinazione, "main", sorgente, "main")) {
            riuscita = sqlite3_backup_step(copia, -1) == SQLITE_DONE;
            riuscita = sqlite3_backup_finish(copia) == SQLITE_OK && riuscita;
        }
    }
    // Both handles are closed even when an open failed, because sqlite3_close accepts a null
    // handle.
    riuscita = sqlite3_close(destinazione) == SQLITE_OK && riuscita;
    sqlite3_close(sorgente);
    return riuscita;
}
