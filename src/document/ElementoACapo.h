#pragma once

#include "document/ElementoDocumento.h"

// Type 8: a line feed in the element's font; a new page when the next line would not fit.
class ElementoACapo : public ElementoDocumento {
public:
    double Altezza_Propria(Passaggio& s, const ElementoPdf& e) const override;
    Da_Tenere Seguito(Passaggio& s, const ElementoPdf& e) const override;
    void Disegna(Passaggio& s, ElementoPdf& e) const override;
};
