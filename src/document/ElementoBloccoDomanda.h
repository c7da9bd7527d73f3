#pragma once

#include "document/ElementoDocumento.h"

// Types 4, 5 and 6: a whole question, as a ruled table (4), with all its answers and
// their boxes (5) or with the answers chosen (6), each drawn and measured by its
// functions of BlocchiRisposte.h. Its head is never left alone at the foot of a page.
class ElementoBloccoDomanda : public ElementoDocumento {
public:
    using Disegno = void (*)(Passaggio&, ElementoPdf&);
    using Misura = double (*)(Passaggio&, ElementoPdf&);
    ElementoBloccoDomanda(Disegno disegna, Misura testa) : m_disegna(disegna), m_testa(testa) {}

    Da_Tenere Seguito(Passaggio& s, const ElementoPdf& e) const override;
    double Altezza_Testa(Passaggio& s, ElementoPdf& e) const override;
    void Disegna(Passaggio& s, ElementoPdf& e) const override;

private:
    Disegno m_disegna;
    Misura m_testa;
};
