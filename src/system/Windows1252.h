#pragma once

#include <QByteArray>
#include <QString>

// Text of files made on Windows in the Western code page. Bytes 0x80-0x9F carry
// the code page's own characters; the five it leaves undefined map to the C1
// controls of the same value, as Windows converts them.
QString Da_Windows1252(const QByteArray& bytes);

// The way back: each character as its byte. A character the code page cannot hold
// becomes '?' (a surrogate pair counts as one character).
QByteArray In_Windows1252(const QString& testo);
// One character (not a low surrogate) as its byte, '?' when the code page cannot hold it.
char In_Windows1252(QChar carattere);
