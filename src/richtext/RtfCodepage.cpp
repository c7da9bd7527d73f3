/*
 * Turns RTF font character sets and code pages into decoded text. fromCharset picks a code page
 * from a \fcharset value. decode looks up a QStringDecoder name for it and falls back to the
 * Windows-1252 reading when there is no name, no usable decoder or a decoding error.
 * fromPrivateArea sends private-area characters back through decode under the Symbol pseudo code
 * page.
 */
#include "richtext/RtfCodepage.h"

#include "system/Windows1252.h"

#include <QStringDecoder>

namespace RtfCodepage {

namespace {

// The glyphs of Symbol and Wingdings that list bullets are made of; 0 for the
// other bytes of a symbol font, which are shown as their plain character.
char16_t symbolGlyph(unsigned char b)
{
    switch (b) {
    case 0xB7: return 0x2022; // bullet
    case 0xA7: return 0x25AA; // small square
    case 0x6E: return 0x25A0; // black square
    case 0x6C: return 0x25CF; // black circle
    case 0x71: return 0x2751; // hollow square
    case 0x76: return 0x2756; // diamond of four
    case 0xD8: return 0x27A2; // arrowhead
    case 0xFC: return 0x2713; // check mark
    default: return 0;
    }
}

// An empty name means no decoder is tried. 874 and 1250 to 1258 share the windows-N pattern, so
// 1251 becomes "windows-1251".
QByteArray decoderName(int codepage)
{
    switch (codepage) {
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 10000: return "macintosh";
    case 65001: return "UTF-8";
    default:
        if (codepage == 874 || (codepage >= 1250 && codepage <= 1258))
            return "windows-" + QByteArray::number(codepage);
        return {};
    }
}

} // namespace

int fromCharset(int charset, int documentCodepage)
{
    switch (charset) {
    case 2: return Symbol;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return documentCodepage;
    }
}

QString decode(const QByteArray& bytes, int codepage)
{
    QString out;
    // Ansi and Symbol skip the lookup and go straight to Windows-1252; a decoder that reports an
    // error has its partial output discarded.
    if (codepage != Ansi && codepage != Symbol) {
        const QByteArray name = decoderName(codepage);
        if (!name.isEmpty()) {
            QStringDecoder decoder(name.constData());
            if (decoder.isValid()) {
                out = decoder.decode(bytes);
                if (!decoder.hasError())
                    return out;
                out.clear();
            }
        }
    }
    out = Da_Windows1252(bytes);
    // For a symbol font, each byte with a glyph in the table replaces the character at the same
    // index; other bytes keep their Windows-1252 reading.
    if (codepage == Symbol)
        for (qsizetype i = 0; i < bytes.size(); ++i)
            if (const char16_t glyph = symbolGlyph(static_cast<unsigned char>(bytes[i])))
                out[i] = QChar(glyph);
    return out;
}

char16_t fromPrivateArea(char16_t c)
{
    if (c < 0xF020 || c > 0xF0FF)
        return c;
    // U+F0B7 gives the byte 0xB7, which decode maps to the bullet of the symbol table; the range
    // check keeps the byte between 0x20 and 0xFF.
    const char byte = static_cast<char>(c - 0xF000);
    return decode(QByteArray(1, byte), Symbol).front().unicode();
}

} // namespace RtfCodepage
