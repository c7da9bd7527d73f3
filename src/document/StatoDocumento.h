#pragma once

#include "document/PdfLib.h"

#include <memory>

// The state of a rendering pass, carried from element to element, and the
// page total that outlives the pass (the counting pass sets it for the next).
struct StatoDocumento {
    std::unique_ptr<PdfLib> pdf; // exists only during a pass
    int Pagina_Corrente = 0;     // id of the page template being drawn
    int Numero_Pagina = 0;       // number of the page being drawn
    int Y_Corrente = 0;          // working vertical position
    int Font_Corrente = 0;       // handle of the font last found
    int Altezza_Riga = 0;        // line height of the font last set
    bool Pagina_Vuota = false;   // the page in hand carries nothing but its watermark
    int Totale_Pagine = 0;       // pages of the last counting pass
    bool Bozza = false;          // draft: every page carries the watermark
};
