/*
 * Hands the whole drawing of the chapter index to Disegna_Indice.
 */
#include "document/ElementoIndice.h"

#include "document/Passaggio.h"
#include "document/IndiceDocumento.h"

void ElementoIndice::Disegna(Passaggio& s, ElementoPdf& e) const
{
    Disegna_Indice(s, e);
}
