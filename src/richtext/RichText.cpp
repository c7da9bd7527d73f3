/*
 * Loads RTF into a QTextDocument, either from bytes or from a file, reading no more than
 * kMaxRtfBytes. RtfReader gets the first try; when it reports failure, plainText decodes the same
 * bytes and the document shows them as plain text.
 */
#include "richtext/RichText.h"

#include "richtext/RtfCodepage.h"
#include "richtext/RtfReader.h"

#include <QFile>
#include <QStringDecoder>
#include <QTextDocument>

namespace RichText {

namespace {

// Text that is not RTF: UTF-8 when it is valid, otherwise the Windows code page.
QString plainText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // Ansi makes RtfCodepage skip the decoder lookup, so invalid UTF-8 is read as Windows-1252.
    if (utf8.hasError())
        text = RtfCodepage::decode(bytes, RtfCodepage::Ansi);
    return text;
}

} // namespace

bool Carica_Rtf(const QByteArray& rtf, QTextDocument* doc)
{
    if (!doc)
        return false;
    const QByteArray data = rtf.size() > kMaxRtfBytes ? rtf.left(kMaxRtfBytes) : rtf;
    RtfReader reader(doc);
    if (reader.read(data))
        return true;
    doc->setPlainText(plainText(data));
    return false;
}

bool Carica_File_Rtf(const QString& path, QTextDocument* doc)
{
    if (!doc)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        doc->clear();
        return false;
    }
    const QByteArray data = file.read(kMaxRtfBytes);
    if (file.error() != QFileDevice::NoError) {
        doc->clear();
        return false;
    }
    Carica_Rtf(data, doc);
    // True even when Carica_Rtf fell back to plain text; here false means only that the file could
    // not be opened or read.
    return true;
}

} // namespace RichText
