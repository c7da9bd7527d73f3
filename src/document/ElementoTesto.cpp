/*
 * Writes the boxed text, then records the library's text y as the current line.
 */
#include "document/ElementoTesto.h"

#include "document/Passaggio.h"

void ElementoTesto::Disegna(Passaggio& s, ElementoPdf& e) const
{
    Testo_Nel_Riquadro(s, e, e.testo, e.y);
    s.Y_Corrente = Testo_Y(s);
}
