#pragma once

#include "document/ElementoDocumento.h"

// Type 1: a horizontal rule; top -2 puts it on the line in hand.
class ElementoRiga : public ElementoDocumento {
public:
    void Disegna(Passaggio& s, ElementoPdf& e) const override;
};
