#include "document/LetturaImmagine.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

std::shared_ptr<RisorsePdf::Immagine> Leggi_Immagine(const QString& tipo, const QString& percorso)
{
    // Decoding the whole picture first is what tells a broken file from a good one.
    QImageReader lettore(percorso, tipo.toLatin1());
    const QImage img = lettore.read();
    if (img.isNull() || img.width() <= 0 || img.height() <= 0)
        return nullptr;
    auto i = std::make_shared<RisorsePdf::Immagine>();
    i->larghezza = img.width();
    i->altezza = img.height();
    if (tipo == u"jpeg") {
        QFile f(percorso);
        if (f.open(QIODevice::ReadOnly))
            i->jpeg = f.readAll();
    }
    // Rows of four-byte pixels are already aligned, so the image is one run of pixels.
    const QImage rgba = img.convertToFormat(QImage::Format_RGBA8888);
    RisorsePdf::Dividi_Rgba(rgba.constBits(), qsizetype(rgba.width()) * rgba.height(), img.hasAlphaChannel(), *i);
    return i;
}
