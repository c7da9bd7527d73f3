#include "app/Immagini.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QSvgRenderer>

#include <cstring>
#include <utility>

// Outside any namespace: the resource registration macro requires it.
static void Carica_Risorse()
{
    // The resources live in a static library: their registration must be pulled in by hand.
    static const bool pronto = [] {
        Q_INIT_RESOURCE(immagini);
        Q_INIT_RESOURCE(immagini_disegnate);
        Q_INIT_RESOURCE(immagini_doppie);
        return true;
    }();
    Q_UNUSED(pronto);
}

namespace {

// The picture as the build drew it at exactly this size in device pixels; null when it did not.
QPixmap Disegnata(const QString& nome, const QSize& pixel)
{
    const QString base = QStringLiteral(":/immagini/%1-%2x%3.").arg(nome).arg(pixel.width()).arg(pixel.height());
    for (const auto& [estensione, formato] : {std::pair{"rgb32", QImage::Format_RGB32},
                                               std::pair{"argb32", QImage::Format_ARGB32_Premultiplied}}) {
        const QResource risorsa(base + QLatin1String(estensione));
        if (!risorsa.isValid())
            continue;
        const qint64 byte = qint64(pixel.width()) * pixel.height() * 4;
        // Stored as it is and aligned for its pixels: the picture reads them where they lie, in
        // the program's own file, and a page is only read when drawn.
        if (risorsa.compressionAlgorithm() == QResource::NoCompression && risorsa.size() == byte
            && reinterpret_cast<quintptr>(risorsa.data()) % alignof(quint32) == 0)
            return QPixmap::fromImage(QImage(risorsa.data(), pixel.width(), pixel.height(), formato),
                                      Qt::NoFormatConversion);
        const QByteArray dati = risorsa.uncompressedData();
        QImage immagine(pixel, formato);
        if (immagine.isNull() || dati.size() != immagine.sizeInBytes())
            return QPixmap();
        std::memcpy(immagine.bits(), dati.constData(), size_t(dati.size()));
        return QPixmap::fromImage(std::move(immagine), Qt::NoFormatConversion);
    }
    return QPixmap();
}

} // namespace

namespace Immagini {

QPixmap Immagine(const QString& nome, const QSize& size, qreal densita)
{
    Carica_Risorse();
    // Windows repaint their backgrounds often: each picture is made once per size and density.
    const QString chiave = QStringLiteral("velar/%1/%2x%3@%4").arg(nome).arg(size.width()).arg(size.height()).arg(densita);
    QPixmap pixmap;
    if (QPixmapCache::find(chiave, &pixmap))
        return pixmap;
    const QSize pixel = size * densita;
    pixmap = Disegnata(nome, pixel);
    if (pixmap.isNull()) {
        pixmap = QPixmap(pixel);
        pixmap.fill(Qt::transparent);
        QSvgRenderer renderer(QStringLiteral(":/immagini/%1.svg").arg(nome));
        if (renderer.isValid()) {
            QPainter painter(&pixmap);
            renderer.render(&painter);
        }
    }
    pixmap.setDevicePixelRatio(densita);
    QPixmapCache::insert(chiave, pixmap);
    return pixmap;
}

QIcon Icona_Applicazione()
{
    QIcon icona;
    for (int lato : Lati_Icona)
        icona.addPixmap(Immagine(QStringLiteral("icona"), QSize(lato, lato)));
    return icona;
}

} // namespace Immagini
