#include "document/WinAnsi.h"

#include "system/Windows1252.h"

QByteArray inWinAnsi(const QString& testo)
{
    QString stampabile;
    stampabile.reserve(testo.size());
    for (const QChar q : testo) {
        const char16_t c = q.unicode();
        if (c == u'\t')
            stampabile += QLatin1Char(' ');
        else if (c >= 0x80 && c <= 0x9F) // C1 controls: no glyph in the fonts
            stampabile += QLatin1Char('?');
        else if (c >= 0x20 && c != 0x7F)
            stampabile += q;
    }
    return In_Windows1252(stampabile);
}
