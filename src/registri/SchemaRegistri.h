#pragma once

#include "system/Esito.h"

class Connessione;

// The registers' tables, as the questionnaire ships them. A Q.LYT made before the registers
// existed gets them here, empty, the first time they are used; one that has them is left as it is.
[[nodiscard]] Esito Prepara_Registri(Connessione& c);

// After a newer questionnaire replaced the older one: the registers kept in the older file (its
// snapshot `precedente`) are copied into the newer, whose registers must still be empty. Nothing
// is copied from a file without them. All or nothing.
[[nodiscard]] Esito Riporta_Registri(Connessione& c, const QString& precedente);
