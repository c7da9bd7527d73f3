#include "document/RisorsePdf.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <png.h>

#include <cstring>

namespace {

// RGBA pixels, four bytes each with no padding, into the colours and (with alfa) the
// transparency the PDF keeps apart.
void dividiRgba(const uchar* rgba, qsizetype punti, bool alfa, RisorsePdf::Immagine& i)
{
    i.colori.resize(punti * 3);
    if (alfa)
        i.trasparenza.resize(punti);
    for (qsizetype p = 0; p < punti; ++p) {
        std::memcpy(i.colori.data() + 3 * p, rgba + 4 * p, 3);
        if (alfa)
            i.trasparenza[p] = char(rgba[4 * p + 3]);
    }
}

// Reading a PNG through Qt first loads every image plug-in installed, which takes longer
// than a whole document's first page: libpng decodes it to the same pixels. False when
// it cannot (the file then goes the way of the other formats).
bool leggiPng(const QString& percorso, RisorsePdf::Immagine& i)
{
    constexpr png_alloc_size_t kMassimoByte = 256u << 20;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, QFile::encodeName(percorso).constData()))
        return false;
    const bool alfa = png.format & PNG_FORMAT_FLAG_ALPHA;
    png.format = PNG_FORMAT_RGBA;
    // A picture too large to hold is left to Qt, which refuses it under its own limit.
    if (PNG_IMAGE_SIZE(png) > kMassimoByte) {
        png_image_free(&png);
        return false;
    }
    QByteArray rgba(qsizetype(PNG_IMAGE_SIZE(png)), Qt::Uninitialized);
    if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr) || png.width == 0 || png.height == 0) {
        png_image_free(&png);
        return false;
    }
    i.larghezza = int(png.width);
    i.altezza = int(png.height);
    dividiRgba(reinterpret_cast<const uchar*>(rgba.constData()), qsizetype(png.width) * png.height, alfa, i);
    return true;
}

} // namespace

RisorsePdf::RisorsePdf() = default;
RisorsePdf::~RisorsePdf() = default;

std::shared_ptr<RisorsePdf> RisorsePdf::Del_Processo()
{
    static const std::shared_ptr<RisorsePdf> risorse = std::make_shared<RisorsePdf>();
    return risorse;
}

std::shared_ptr<const RisorsePdf::Immagine> RisorsePdf::immagine(const QString& tipo, const QString& percorso)
{
    const QFileInfo info(percorso);
    const QString chiave = tipo + QLatin1Char('\n') + info.absoluteFilePath();
    const qint64 dimensione = info.exists() ? info.size() : -1;
    const qint64 modificata = info.exists() ? info.lastModified().toMSecsSinceEpoch() : 0;
    if (const auto gia = immagini_.constFind(chiave);
        gia != immagini_.constEnd() && gia->dimensione == dimensione && gia->modificata == modificata)
        return gia->immagine;

    std::shared_ptr<Immagine> i;
    if (tipo == u"png") {
        auto png = std::make_shared<Immagine>();
        if (leggiPng(percorso, *png)) {
            immagini_.insert(chiave, Letta{dimensione, modificata, png});
            return png;
        }
    }
    // Decoding the whole picture first is what tells a broken file from a good one.
    QImageReader lettore(percorso, tipo.toLatin1());
    const QImage img = lettore.read();
    if (!img.isNull() && img.width() > 0 && img.height() > 0) {
        i = std::make_shared<Immagine>();
        i->larghezza = img.width();
        i->altezza = img.height();
        if (tipo == u"jpeg") {
            QFile f(percorso);
            if (f.open(QIODevice::ReadOnly))
                i->jpeg = f.readAll();
        }
        // Rows of four-byte pixels are already aligned, so the image is one run of pixels.
        const QImage rgba = img.convertToFormat(QImage::Format_RGBA8888);
        dividiRgba(rgba.constBits(), qsizetype(rgba.width()) * rgba.height(), img.hasAlphaChannel(), *i);
    }
    immagini_.insert(chiave, Letta{dimensione, modificata, i});
    return i;
}
