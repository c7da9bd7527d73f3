#pragma once

#include "document/ElementoDocumento.h"

// Types 11 and 12: a picture of the application folder, in the text under the line
// in hand (11) or placed by its box (12). A missing or unreadable file is skipped; a
// BMP is refused with a warning the caller shows after the document.
class ElementoImmagine : public ElementoDocumento {
public:
    explicit ElementoImmagine(bool nelTesto) : m_nel_testo(nelTesto) {}
    void Disegna(Passaggio& s, ElementoPdf& e) const override;

private:
    bool m_nel_testo;
};

// The image type for a path by its ending ("" draws nothing); "BMP" is refused.
QString Tipo_Immagine(const QString& percorso, bool* bmp = nullptr);
