#include "document/ElementoRiga.h"

#include "document/Passaggio.h"

void ElementoRiga::Disegna(Passaggio& s, ElementoPdf& e) const
{
    PdfLib& p = *s.pdf;
    double y = e.y + Altezza_Pagina; // a positive top is a distance from the top edge
    if (e.y == 2) {
        s.Y_Corrente = Testo_Y(s);
        y = s.Y_Corrente;
    }
    p.moveto(e.left, y);
    p.lineto(e.left + e.Width, y);
    p.stroke();
    s.Pagina_Vuota = false;
}
