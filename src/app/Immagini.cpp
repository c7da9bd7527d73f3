#include "app/Immagini.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

// Outside any namespace: the resource registration macro requires it.
static void Carica_Risorse()
{
    // The resources live in a static library: their registration must be pulled in by hand.
    static const bool pronto = [] {
        Q_INIT_RESOURCE(immagini);
        return true;
    }();
    Q_UNUSED(pronto);
}

namespace Immagini {

QPixmap Immagine(const QString& nome, const QSize& size, qreal densita)
{
    Carica_Risorse();
    // Windows repaint their backgrounds often: render each picture once per size.
    const QString chiave = QStringLiteral("velar/%1/%2x%3@%4").arg(nome).arg(size.width()).arg(size.height()).arg(densita);
    QPixmap pixmap;
    if (QPixmapCache::find(chiave, &pixmap))
        return pixmap;
    pixmap = QPixmap(size * densita);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/immagini/%1.svg").arg(nome));
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    pixmap.setDevicePixelRatio(densita);
    QPixmapCache::insert(chiave, pixmap);
    return pixmap;
}

QIcon Icona_Applicazione()
{
    QIcon icona;
    for (int lato : {16, 24, 32, 48, 64, 128, 256})
        icona.addPixmap(Immagine(QStringLiteral("icona"), QSize(lato, lato)));
    return icona;
}

} // namespace Immagini
