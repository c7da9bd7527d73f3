#include "document/WinAnsi.h"

#include "system/Windows1252.h"

// Every line is measured many times while it is laid out: one pass, no text in between.
QByteArray inWinAnsi(const QString& testo, QList<qsizetype>* inizi)
{
    QByteArray out(testo.size(), Qt::Uninitialized);
    char* b = out.data();
    if (inizi) {
        inizi->resize(testo.size() + 1);
        (*inizi)[testo.size()] = 0;
    }
    for (qsizetype i = 0; i < testo.size(); ++i) {
        if (inizi)
            (*inizi)[i] = b - out.data();
        const QChar q = testo[i];
        const char16_t c = q.unicode();
        if (c >= 0x20 && c < 0x7F)
            *b++ = char(c);
        else if (c == u'\t')
            *b++ = ' ';
        else if (c >= 0x80 && c <= 0x9F) // C1 controls: no glyph in the fonts
            *b++ = '?';
        else if (c > 0x7F && !q.isLowSurrogate()) // its pair's first half has already written the '?'
            *b++ = In_Windows1252(q);
    }
    out.truncate(b - out.data());
    if (inizi)
        inizi->last() = out.size();
    return out;
}
