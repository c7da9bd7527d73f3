#pragma once

#include <QString>

// The templates name Windows fonts; the document uses metric-compatible free
// fonts in their place, embedded, and the PDF standard fonts when those files
// are missing. Unknown names take the sans family.
struct FontMappato {
    QString file;      // TrueType file name inside the font folder
    QString standard;  // the PDF standard font with the same look
    bool noto = false; // the name is one of the table's families (not the fallback)
};

FontMappato mappaFont(const QString& nome);
