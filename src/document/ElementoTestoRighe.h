#pragma once

#include "document/ElementoDocumento.h"

// Type 10: a text written line by line from the line in hand, wrapped at the right margin.
class ElementoTestoRighe : public ElementoDocumento {
public:
    double Altezza_Propria(Passaggio& s, const ElementoPdf& e) const override;
    Da_Tenere Seguito(Passaggio& s, const ElementoPdf& e) const override;
    void Disegna(Passaggio& s, ElementoPdf& e) const override;
};
