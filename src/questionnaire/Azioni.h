#pragma once

#include <QString>

class Connessione;

// Runs an answer's action script on the open connection `c`: one statement
// per line (lines end with CR LF), with the line forms "ITERA:", "RIEMPI:" and "AGGIUNGI:".
// "{TESTO_INSERITO}" stands for the answer's text: inside a quoted literal it is escaped,
// elsewhere it is admitted only as a plain number. The keywords and the "|" separators
// are read from the script as written, never from the inserted text.
// Throws ErroreDatabase at the first line that fails; earlier lines stay done.
void Esegui_azioni(Connessione& c, const QString& azioni, const QString& testo_inserito);
