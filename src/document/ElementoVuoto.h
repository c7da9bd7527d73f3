#pragma once

#include "document/ElementoDocumento.h"

// An element that draws nothing: one its conditions exclude (type -1), or of a kind
// this program does not know, which ends the measure of what is kept with a heading.
class ElementoVuoto : public ElementoDocumento {
public:
    explicit ElementoVuoto(bool escluso) : m_escluso(escluso) {}
    bool Stampato() const override { return !m_escluso; }
    Da_Tenere Seguito(Passaggio& s, const ElementoPdf& e) const override;
    void Disegna(Passaggio& s, ElementoPdf& e) const override;

private:
    bool m_escluso;
};
