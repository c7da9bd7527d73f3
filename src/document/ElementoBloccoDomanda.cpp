#include "document/ElementoBloccoDomanda.h"

#include "document/Passaggio.h"

ElementoDocumento::Da_Tenere ElementoBloccoDomanda::Seguito(Passaggio& s, const ElementoPdf& e) const
{
    // A block placed by its own top is not on the heading's line.
    if (e.top != 0)
        return {};
    ElementoPdf copia = e;
    return {25 + Altezza_Testa(s, copia), true};
}

double ElementoBloccoDomanda::Altezza_Testa(Passaggio& s, ElementoPdf& e) const
{
    return m_testa(s, e);
}

void ElementoBloccoDomanda::Disegna(Passaggio& s, ElementoPdf& e) const
{
    m_disegna(s, e);
}
