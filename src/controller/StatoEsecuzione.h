#pragma once

#include "system/Esito.h"

#include <QString>

// Whether the questionnaire of the current version has been executed: a marker in the
// settings store under the version, written once its document exists.

// The stored marker text of the current version; "" when it is missing or unreadable.
QString Leggi_Stato_Esecuzione();

// True when the questionnaire of the current version has been executed.
bool Questionario_Eseguito();

// Recomputes Stato_Esecuzioni: (0) from the store, (1) always true.
void Aggiorna_Stato_Esecuzioni();

// Records this questionnaire version as executed once its document exists (not empty);
// the failure says why the marker could not be written.
[[nodiscard]] Esito Registra_Esecuzione();
