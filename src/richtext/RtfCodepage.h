#pragma once

#include <QByteArray>
#include <QString>

// Byte-to-text decoding for RTF: \'xx escapes and 8-bit text are in the code page
// of the current font's character set, or of the document (\ansicpg), Windows-1252
// by default. Symbol fonts get a small mapping of the glyphs writers use for bullets.
namespace RtfCodepage {

constexpr int Ansi = 1252;
constexpr int Symbol = 42; // the Windows pseudo code page of symbol fonts

// The code page of a font's \fcharset; 0 and 1 mean the document's own.
int fromCharset(int charset, int documentCodepage);

// Never fails: a code page this system cannot decode is read as Windows-1252.
QString decode(const QByteArray& bytes, int codepage);

// A character of the Unicode private area that symbol fonts use (U+F020..U+F0FF),
// mapped to the real character; any other character is returned unchanged.
char16_t fromPrivateArea(char16_t c);

} // namespace RtfCodepage
