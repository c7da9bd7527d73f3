#pragma once

#include <QByteArray>
#include <QString>

// Text for the PDF fonts, which are set up with the Windows-1252 encoding.
// Characters that encoding cannot hold become '?'; control characters have no
// glyph and are dropped (a tab counts as a blank).
QByteArray inWinAnsi(const QString& testo);
