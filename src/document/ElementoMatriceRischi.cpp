/*
 * Hands the whole drawing of the risk matrix to Disegna_Matrice_Rischi.
 */
#include "document/ElementoMatriceRischi.h"

#include "document/Passaggio.h"
#include "document/MatriceRischi.h"

void ElementoMatriceRischi::Disegna(Passaggio& s, ElementoPdf& e) const
{
    Disegna_Matrice_Rischi(s, e);
}
