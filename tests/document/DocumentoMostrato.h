#pragma once

#include "data/Module1.h"
#include "data/StatoApplicazione.h"

class Sessione;

// Makes the document as the program's buttons do, showing through ui() what came of it
// (the warnings, then the failure); the pages made, 0 when none were. Without a session,
// on the program's own, with the globals as settings.
int Crea_Documento_Mostrato(bool Bozza, Sessione& sessione = Sessione_Programma(), const Valori_Globali& valori = G());
