#pragma once

#include "document/ElementoDocumento.h"

// Type 9: a text in a box that starts at the line in hand, whatever its top.
class ElementoTestoDallaRiga : public ElementoDocumento {
public:
    double Altezza_Propria(Passaggio& s, const ElementoPdf& e) const override;
    Da_Tenere Seguito(Passaggio& s, const ElementoPdf& e) const override;
    void Disegna(Passaggio& s, ElementoPdf& e) const override;
};
