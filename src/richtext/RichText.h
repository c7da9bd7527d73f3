#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// The rich-text boxes of the application show RTF files (the documentation, the
// closing page, the profile window's text). Only the first kMaxRtfBytes of an
// input are read, and at most RtfReader::kMaxPieces paragraphs and runs: the
// texts are a few pages, and the caps bound what a hostile file can cost.
namespace RichText {

constexpr qsizetype kMaxRtfBytes = 16 * 1024 * 1024;

// Fills doc from RTF bytes; never throws; on broken input shows what is readable. Returns false only
// when nothing RTF-like was found (then the bytes are shown as plain text).
bool Carica_Rtf(const QByteArray& rtf, QTextDocument* doc);

// False when the file cannot be read (the document is then left empty); a file
// that is read is shown even when it holds plain text.
bool Carica_File_Rtf(const QString& path, QTextDocument* doc);

} // namespace RichText
