#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The pictures of the windows, drawn as SVG and compiled into the program. The build draws
// each one at its own size, at normal and double density, into bare pixels that are only
// copied at run time; a picture asked at another size (logical pixels, at the screen's
// density) is drawn from its SVG then.
namespace Immagini {

// The sizes of the program's icon, in pixels.
inline constexpr int Lati_Icona[] = {16, 24, 32, 48, 64, 128, 256};

// "sfondo", "menu_0".."menu_2", "menu_0_evidenziato".., "spunta", "about", "splash", "icona".
QPixmap Immagine(const QString& nome, const QSize& size, qreal densita = 1.0);

QIcon Icona_Applicazione();

} // namespace Immagini
