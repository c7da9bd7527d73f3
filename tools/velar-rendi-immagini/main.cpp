// Draws each SVG at its own size, once at the normal density and once at double density, the
// pictures of the buttons also at the size inside the button's frame, and the program's icon at
// every size of its icon, into files of bare pixels the program copies
// onto the screen as they are: "<name>-<W>x<H>.rgb32" for an opaque picture, ".argb32" (alpha
// premultiplied) for one with transparent parts, W × H × 4 bytes in the machine's order, W and H
// in device pixels. Writes two resource files that list them under the pictures' prefix: the
// normal density uncompressed (read in place at every start: each picture's pixels stay aligned
// because every file of that list is a whole number of pixels), the double density compressed.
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

bool Scrivi_Qrc(const QString& percorso, const QString& elenco)
{
    QSaveFile qrc(percorso);
    if (!qrc.open(QIODevice::WriteOnly))
        return false;
    qrc.write(("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/immagini\">\n" + elenco
               + "  </qresource>\n</RCC>\n")
                  .toUtf8());
    return qrc.commit();
}

} // namespace

int main(int argc, char* argv[])
{
    // Texts in the pictures need fonts, hence the application, but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "uso: %s CARTELLA NORMALI.qrc DOPPIE.qrc FILE.svg...\n", argv[0]);
        return 2;
    }
    const QDir cartella(QString::fromLocal8Bit(argv[1]));
    QString normaliQrc, doppieQrc;
    for (int a = 4; a < argc; ++a) {
        const QString sorgente = QString::fromLocal8Bit(argv[a]);
        const QString nome = QFileInfo(sorgente).completeBaseName();
        QSvgRenderer svg(sorgente);
        if (!svg.isValid()) {
            std::fprintf(stderr, "%s non è un SVG leggibile\n", argv[a]);
            return 1;
        }
        // The normal density, shown at every start, and the double one.
        QList<QSize> normali{svg.defaultSize()};
        QList<QSize> doppie{svg.defaultSize() * 2};
        if (nome == QLatin1String("icona"))
            for (int lato : Immagini::Lati_Icona)
                normali << QSize(lato, lato);
        if (Immagini::In_Pulsante(nome)) {
            normali << svg.defaultSize() - Immagini::Cornice_Pulsante;
            doppie << (svg.defaultSize() - Immagini::Cornice_Pulsante) * 2;
        }
        QList<QSize> fatte;
        for (const QSize& m : normali + doppie) {
            if (fatte.contains(m))
                continue;
            fatte << m;
            const QString file = Disegna(svg, nome, m, cartella);
            if (file.isEmpty()) {
                std::fprintf(stderr, "impossibile scrivere %s in %s\n", qPrintable(nome), argv[1]);
                return 1;
            }
            // Those of the normal density are stored as they are: the program draws them straight
            // from its own file, with nothing to unpack or copy.
            if (normali.contains(m))
                normaliQrc += QStringLiteral("    <file compression-algorithm=\"none\">%1</file>\n").arg(file);
            else
                doppieQrc += QStringLiteral("    <file>%1</file>\n").arg(file);
        }
    }
    return Scrivi_Qrc(QString::fromLocal8Bit(argv[2]), normaliQrc) && Scrivi_Qrc(QString::fromLocal8Bit(argv[3]), doppieQrc) ? 0 : 1;
}
