#pragma once

#include <QString>

// A consistent copy of the database file `da` into `a` (created or overwritten), by
// SQLite's online backup: right whatever the journal state of `da`. False when either
// file cannot be opened as a database or the copy did not finish.
bool Copia_Database(const QString& da, const QString& a);
