/*
 * A line feed measures as tall as its font size; drawing it writes an empty continued line, then
 * lets the page-end check decide on a new page.
 */
#include "document/ElementoACapo.h"

#include "document/Passaggio.h"
#include "document/OperazioniPagina.h"

double ElementoACapo::Altezza_Propria(Passaggio& s, const ElementoPdf& e) const
{
    return Dimensione(s, e);
}

ElementoDocumento::Da_Tenere ElementoACapo::Seguito(Passaggio& s, const ElementoPdf& e) const
{
    // False: the measure goes on past the line feed to what follows it.
    return {Dimensione(s, e), false};
}

void ElementoACapo::Disegna(Passaggio& s, ElementoPdf& e) const
{
    s.pdf->continue_text(QString());
    Controlla_Fine_Pagina(s, s.Font_Corrente, s.Y_Corrente, s.Numero_Pagina, e.nome_font, e.dim_font, s.Bozza);
}
