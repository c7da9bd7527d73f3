#pragma once

#include "document/ElementoDocumento.h"

// Types 3 and 7: a text written on from the current position, between blanks: the
// governing answer's (3) or the element's own (7).
class ElementoInLinea : public ElementoDocumento {
public:
    explicit ElementoInLinea(bool risposta) : m_risposta(risposta) {}
    void Disegna(Passaggio& s, ElementoPdf& e) const override;

private:
    bool m_risposta;
};
