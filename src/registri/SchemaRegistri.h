#pragma once

#include "system/Esito.h"

class Connessione;

// The registers' tables, as the questionnaire ships them. A Q.LYT made before the registers
// existed gets them here, empty, the first time they are used; one that has them is left as it is.
[[nodiscard]] Esito Prepara_Registri(Connessione& c);
