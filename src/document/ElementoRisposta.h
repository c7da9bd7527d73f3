#pragma once

#include "document/ElementoDocumento.h"

// Type 2: the governing answer's text in the element's box, going on over the next
// pages when the box reaches below the bottom margin.
class ElementoRisposta : public ElementoDocumento {
public:
    void Disegna(Passaggio& s, ElementoPdf& e) const override;
};
