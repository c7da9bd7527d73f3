/*
 * Measures and writes text wrapped line by line from the current text line, with the answer
 * placeholder filled in before Scrivi_Testo_Righe writes it.
 */
#include "document/ElementoTestoRighe.h"

#include "document/Passaggio.h"
#include "document/OperazioniPagina.h"

double ElementoTestoRighe::Altezza_Propria(Passaggio& s, const ElementoPdf& e) const
{
    // One line more than the wrapped count, times the size: 2 lines at size 10 give 30, and empty
    // text gives 0.
    return e.testo.isEmpty() ? 0 : (1 + Righe(s, e.testo, Margine_Destro - e.left)) * Dimensione(s, e);
}

ElementoDocumento::Da_Tenere ElementoTestoRighe::Seguito(Passaggio& s, const ElementoPdf& e) const
{
    // An empty one writes nothing: what comes after it counts.
    if (e.testo.isEmpty())
        return {0, false};
    // Measured as two lines and a fifth of the size.
    return {2.4 * Dimensione(s, e), true};
}

void ElementoTestoRighe::Disegna(Passaggio& s, ElementoPdf& e) const
{
    PdfLib& p = *s.pdf;
    s.Y_Corrente = Testo_Y(s);
    p.set_text_pos(e.left, s.Y_Corrente);
    if (e.testo.isEmpty())
        return;
    p.show(QString());
    p.continue_text(QString());
    Scrivi_Testo_Righe(s, Testo_Con_Risposta(e), s.Font_Corrente, s.Y_Corrente, s.Numero_Pagina, e.nome_font,
                       e.dim_font, s.Bozza);
}
