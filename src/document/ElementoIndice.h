#pragma once

#include "document/ElementoDocumento.h"

// Type 13: the chapters with their page numbers (IndiceDocumento.h).
class ElementoIndice : public ElementoDocumento {
public:
    void Disegna(Passaggio& s, ElementoPdf& e) const override;
};
