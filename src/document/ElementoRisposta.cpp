/*
 * Hands the answer's text and the box's y to Testo_Che_Segue.
 */
#include "document/ElementoRisposta.h"

#include "document/Passaggio.h"

void ElementoRisposta::Disegna(Passaggio& s, ElementoPdf& e) const
{
    Testo_Che_Segue(s, e, e.Testo_Risposta, e.y);
}
