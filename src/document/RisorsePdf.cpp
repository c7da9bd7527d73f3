#include "document/RisorsePdf.h"

#include "document/LetturaImmagine.h"

#include <QFile>
#include <QFileInfo>

#include <png.h>

#include <cstring>

namespace {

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
    RisorsePdf::Dividi_Rgba(reinterpret_cast<const uchar*>(rgba.constData()), qsizetype(png.width) * png.height, alfa, i);
    return true;
}

} // namespace

RisorsePdf::RisorsePdf() = default;
RisorsePdf::~RisorsePdf() = default;

void RisorsePdf::Dividi_Rgba(const uchar* rgba, qsizetype punti, bool alfa, Immagine& i)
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

    if (tipo == u"png") {
        auto png = std::make_shared<Immagine>();
        if (leggiPng(percorso, *png)) {
            immagini_.insert(chiave, Letta{dimensione, modificata, png});
            return png;
        }
    }
    // Other formats, and a PNG libpng refuses, go through the image readers.
    const std::shared_ptr<const Immagine> i = Leggi_Immagine(tipo, percorso);
    immagini_.insert(chiave, Letta{dimensione, modificata, i});
    return i;
}
