// Draws each SVG at its own size, once at the normal density and once at double density, the
// pictures of the buttons also at the size inside the button's frame, and the program's icon at
// every size of its icon, into files of bare pixels the program copies
// onto the screen as they are: "<name>-<W>x<H>.rgb32" for an opaque picture, ".argb32" (alpha
// premultiplied) for one with transparent parts, W × H × 4 bytes in the machine's order, W and H
// in device pixels. Writes the resource file that lists them under the pictures' prefix.
#include "app/Immagini.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// The file's name within the folder, empty when it could not be written.
QString Disegna(QSvgRenderer& svg, const QString& nome, const QSize& pixel, const QDir& cartella)
{
    QImage immagine(pixel, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    QPainter painter(&immagine);
    svg.render(&painter);
    painter.end();
    const bool opaca = [&] {
        for (int y = 0; y < immagine.height(); ++y)
            for (int x = 0; x < immagine.width(); ++x)
                if (qAlpha(immagine.pixel(x, y)) != 255)
                    return false;
        return true;
    }();
    if (opaca)
        immagine = immagine.convertToFormat(QImage::Format_RGB32);
    const QString file = QStringLiteral("%1-%2x%3.%4").arg(nome).arg(pixel.width()).arg(pixel.height())
                             .arg(opaca ? QStringLiteral("rgb32") : QStringLiteral("argb32"));
    QSaveFile uscita(cartella.filePath(file));
    if (!uscita.open(QIODevice::WriteOnly))
        return QString();
    // One row after the other, without the padding a row may carry in memory.
    for (int y = 0; y < immagine.height(); ++y)
        uscita.write(reinterpret_cast<const char*>(immagine.constScanLine(y)), qint64(immagine.width()) * 4);
    return uscita.commit() ? file : QString();
}

} // namespace

int main(int argc, char* argv[])
{
    // Texts in the pictures need fonts, hence the application, but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "uso: %s CARTELLA RISORSE.qrc FILE.svg...\n", argv[0]);
        return 2;
    }
    const QDir cartella(QString::fromLocal8Bit(argv[1]));
    QString elenco;
    for (int a = 3; a < argc; ++a) {
        const QString sorgente = QString::fromLocal8Bit(argv[a]);
        const QString nome = QFileInfo(sorgente).completeBaseName();
        QSvgRenderer svg(sorgente);
        if (!svg.isValid()) {
            std::fprintf(stderr, "%s non è un SVG leggibile\n", argv[a]);
            return 1;
        }
        QList<QSize> misure{svg.defaultSize(), svg.defaultSize() * 2};
        if (nome == QLatin1String("icona"))
            for (int lato : Immagini::Lati_Icona)
                misure << QSize(lato, lato);
        if (Immagini::In_Pulsante(nome))
            misure << svg.defaultSize() - Immagini::Cornice_Pulsante << (svg.defaultSize() - Immagini::Cornice_Pulsante) * 2;
        QList<QSize> fatte;
        for (const QSize& m : misure) {
            if (fatte.contains(m))
                continue;
            fatte << m;
            const QString file = Disegna(svg, nome, m, cartella);
            if (file.isEmpty()) {
                std::fprintf(stderr, "impossibile scrivere %s in %s\n", qPrintable(nome), argv[1]);
                return 1;
            }
            elenco += QStringLiteral("    <file>%1</file>\n").arg(file);
        }
    }
    QSaveFile qrc(QString::fromLocal8Bit(argv[2]));
    if (!qrc.open(QIODevice::WriteOnly))
        return 1;
    qrc.write(("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/immagini\">\n" + elenco
               + "  </qresource>\n</RCC>\n")
                  .toUtf8());
    return qrc.commit() ? 0 : 1;
}
