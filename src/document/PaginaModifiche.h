#pragma once

#include "document/Passaggio.h"

// The page of the changes since the last revision, drawn after the document's own pages of a
// final document when the pass carries them (StatoDocumento::Modifiche); nothing otherwise.
void Disegna_Pagina_Modifiche(Passaggio& s);
