#pragma once

#include <QString>

class Questionario;

// "Importa risposte…" and "Esporta risposte…" of the documentation section, once the window
// has asked for the file: the questions to the user and the outcome go through ui().
namespace ScambioRisposte {

// After a confirmation, replays the answers file `percorso` into the questionnaire (all or
// nothing) and shows the report; `motore` then shows the first question. False when nothing
// changed.
bool Importa(Questionario& motore, const QString& percorso);

// Writes the current answers to `percorso` and says where they are.
bool Esporta(const QString& percorso);

// A name to offer for an export: the questionnaire's version and today's date.
QString Nome_Proposto();

} // namespace ScambioRisposte
