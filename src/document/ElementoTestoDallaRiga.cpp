/*
 * Measures and draws a box anchored at the current text line instead of at its own top.
 */
#include "document/ElementoTestoDallaRiga.h"

#include "document/Passaggio.h"

double ElementoTestoDallaRiga::Altezza_Propria(Passaggio& s, const ElementoPdf& e) const
{
    const double d = Dimensione(s, e);
    // Newlines become spaces, so the text counts as one paragraph: 3 lines at size 10 give 32.
    return Righe(s, QString(e.testo).replace(QLatin1Char('\n'), QLatin1Char(' ')), e.Width) * d + 0.2 * d;
}

ElementoDocumento::Da_Tenere ElementoTestoDallaRiga::Seguito(Passaggio& s, const ElementoPdf& e) const
{
    return {1.2 * Dimensione(s, e), true};
}

void ElementoTestoDallaRiga::Disegna(Passaggio& s, ElementoPdf& e) const
{
    s.Y_Corrente = Testo_Y(s);
    Testo_Che_Segue(s, e, Testo_Con_Risposta(e), s.Y_Corrente - Altezza_Pagina);
}
