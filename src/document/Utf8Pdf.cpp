#include "document/Utf8Pdf.h"

QByteArray inUtf8Pdf(const QString& testo, QList<qsizetype>* inizi)
{
    // Written through a pointer into room for the longest outcome (three bytes a character),
    // then cut to size: every word of every document passes here, often twice.
    QByteArray out(testo.size() * 3, Qt::Uninitialized);
    char* const inizio = out.data();
    char* p = inizio;
    qsizetype* posizioni = nullptr;
    if (inizi) {
        inizi->resize(testo.size() + 1);
        posizioni = inizi->data();
    }
    const char16_t* const c16 = reinterpret_cast<const char16_t*>(testo.utf16());
    for (qsizetype i = 0; i < testo.size(); ++i) {
        if (posizioni)
            posizioni[i] = p - inizio;
        const char16_t c = c16[i];
        if (c == u'\t') {
            *p++ = ' ';
        } else if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) {
            continue; // controls: no glyph
        } else if (QChar::isSurrogate(c)) {
            if (QChar::isHighSurrogate(c) || i == 0 || !QChar::isHighSurrogate(c16[i - 1]))
                *p++ = '?'; // one '?' for a pair, from its first half
        } else if (c < 0x80) {
            *p++ = char(c);
        } else if (c < 0x800) {
            *p++ = char(0xC0 | (c >> 6));
            *p++ = char(0x80 | (c & 0x3F));
        } else {
            *p++ = char(0xE0 | (c >> 12));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
            *p++ = char(0x80 | (c & 0x3F));
        }
    }
    if (posizioni)
        posizioni[testo.size()] = p - inizio;
    out.truncate(p - inizio);
    return out;
}
