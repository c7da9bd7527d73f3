#pragma once

#include "system/Esito.h"

#include <QString>

class Connessione;
struct Valori_Globali;

// The connection discipline: every top-level operation opens the questionnaire at its
// start and closes it at its end, so it is never held while the program waits.
// An operation made of such steps holds it for its whole length (ConnessioneTenuta.h).

// (Re)opens the connection named by Stringa_Connessione; on failure the reason, in
// Italian (critical icon). The file is never created or changed.
Esito Connetti_Database();

// The same for an operation that has nothing else to report: the reason is shown.
bool Apri_Database();

// Closes the connection; false (silently) when the connection
// did not close cleanly (a transaction left open could not be undone).
bool Chiudi_Database();

// The value of a named variable: computed names, then the settings store (when an
// indicator is given), then VARIABILI_GENERALI, then INVENTORY; "" when none is found.
QString Leggi_Variabile(const QString& name, const QString& indicator);
// The same on an engine's connection and settings.
QString Leggi_Variabile(Connessione& c, const Valori_Globali& valori, const QString& name, const QString& indicator);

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
