#pragma once

#include "document/ElementoDocumento.h"

// Type 0: a text in its box; the line in hand follows it.
class ElementoTesto : public ElementoDocumento {
public:
    void Disegna(Passaggio& s, ElementoPdf& e) const override;
};
