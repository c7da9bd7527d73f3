#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Text for the embedded TrueType fonts, which take UTF-8 and show every character of
// the Basic Multilingual Plane they hold. As for Windows-1252, control characters have
// no glyph and are dropped (a tab counts as a blank); a character beyond that plane,
// which the fonts' two-byte codes cannot reach, becomes '?'.
// With `inizi`, also where the bytes of each character begin (one more entry for the
// end): the bytes of a piece of the text are the slice between its ends' entries.
QByteArray inUtf8Pdf(const QString& testo, QList<qsizetype>* inizi = nullptr);
