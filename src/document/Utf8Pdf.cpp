#include "document/Utf8Pdf.h"

QByteArray inUtf8Pdf(const QString& testo, QList<qsizetype>* inizi)
{
    QByteArray out;
    out.reserve(testo.size() * 2);
    if (inizi) {
        inizi->resize(testo.size() + 1);
        (*inizi)[testo.size()] = 0;
    }
    for (qsizetype i = 0; i < testo.size(); ++i) {
        if (inizi)
            (*inizi)[i] = out.size();
        const QChar q = testo[i];
        const char16_t c = q.unicode();
        if (c == u'\t') {
            out += ' ';
        } else if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) {
            continue; // controls: no glyph
        } else if (q.isSurrogate()) {
            if (q.isHighSurrogate() || i == 0 || !testo[i - 1].isHighSurrogate())
                out += '?'; // one '?' for a pair, from its first half
        } else if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    if (inizi)
        inizi->last() = out.size();
    return out;
}
