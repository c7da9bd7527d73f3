#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Text for the PDF fonts, which are set up with the Windows-1252 encoding.
// Characters that encoding cannot hold become '?'; control characters have no
// glyph and are dropped (a tab counts as a blank).
// With `inizi`, also where the bytes of each character begin (one more entry for the
// end): the bytes of a piece of the text are the slice between its ends' entries.
QByteArray inWinAnsi(const QString& testo, QList<qsizetype>* inizi = nullptr);
