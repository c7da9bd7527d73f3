#pragma once

#include "document/ElementoDocumento.h"

// Type 15, a row block: its text is a SELECT, and the page's elements after it, up to the
// next block, are drawn once per row, each "{FIELD}" replaced by the row's value ("top" -1:
// each row from the top of a sheet of its own). No row, nothing of them and no sheet.
class ElementoPerRiga : public ElementoDocumento {
public:
    bool Stampato() const override { return false; }
    void Disegna(Passaggio&, ElementoPdf&) const override {}
    qsizetype Disegna_Gruppo(Passaggio& s, QList<ElementoPdf>& elementi, qsizetype i) const override;
};
