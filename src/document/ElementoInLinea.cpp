/*
 * Writes the answer's text or the element's own, padded with one space on each side, onward from
 * the current position, and marks the page used.
 */
#include "document/ElementoInLinea.h"

#include "document/Passaggio.h"
#include "document/OperazioniPagina.h"

void ElementoInLinea::Disegna(Passaggio& s, ElementoPdf& e) const
{
    const QString& testo = m_risposta ? e.Testo_Risposta : e.testo;
    Mostra_Testo(s, QLatin1Char(' ') + testo + QLatin1Char(' '), s.Font_Corrente, s.Y_Corrente, s.Numero_Pagina,
                 e.nome_font, e.dim_font, s.Bozza);
    s.Pagina_Vuota = false;
}
