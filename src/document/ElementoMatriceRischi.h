#pragma once

#include "document/ElementoDocumento.h"

// Type 14: the risk matrix (MatriceRischi.h).
class ElementoMatriceRischi : public ElementoDocumento {
public:
    void Disegna(Passaggio& s, ElementoPdf& e) const override;
};
