#pragma once

#include <QString>

// The connection discipline: every top-level operation opens the questionnaire at its
// start and closes it at its end, so it is never held while the program waits.

// (Re)opens the connection named by Stringa_Connessione. On failure shows the reason
// (critical icon) and returns false; the file is never created or changed.
bool Apri_Database();

// Closes every recordset slot and the connection; false (silently) if anything failed.
bool Chiudi_Database();

// The value of a named variable: computed names, then the settings store (when an
// indicator is given), then VARIABILI_GENERALI, then INVENTORY; "" when none is found.
QString Leggi_Variabile(const QString& name, const QString& indicator);

// The database file named by a connection string ("...Data Source=<path>;...").
QString Percorso_Da_Stringa(const QString& connectionString);

// True while a database operation runs: input handlers refuse to start another.
bool Operazione_In_Corso();

// Marks a database operation for its lifetime (nestable).
class OperazioneDatabase {
public:
    OperazioneDatabase();
    ~OperazioneDatabase();
    OperazioneDatabase(const OperazioneDatabase&) = delete;
    OperazioneDatabase& operator=(const OperazioneDatabase&) = delete;
};
