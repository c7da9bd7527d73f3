#include "document/PaginaModifiche.h"

#include "document/OperazioniPagina.h"

namespace {

const QString kTitolo = QStringLiteral("Arial Bold");
const QString kTesto = QStringLiteral("Arial");

} // namespace

void Disegna_Pagina_Modifiche(Passaggio& s)
{
    if (s.Bozza || s.Modifiche.isEmpty() || !s.pdf || s.pdf->fallito())
        return;
    Pagina_Seguente(s);
    int font = 0;
    int altezza = 0;
    int dim = 16;
    Imposta_Font(s, kTitolo, dim, font, altezza);
    s.pdf->set_text_pos(50, 800);
    Scrivi_Testo_Righe(s, s.Titolo_Modifiche, font, s.Y_Corrente, s.Numero_Pagina, kTitolo, dim, s.Bozza);
    dim = 10;
    Imposta_Font(s, kTesto, dim, font, altezza);
    // An empty line under the title; the lines wrap and go on to further pages as they need.
    Scrivi_Testo_Righe(s, QStringLiteral(" \r\n") + s.Modifiche.join(QStringLiteral("\r\n")), font, s.Y_Corrente,
                       s.Numero_Pagina, kTesto, dim, s.Bozza);
    s.Font_Corrente = font;
}
