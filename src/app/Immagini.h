#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The pictures of the windows, drawn as SVG and compiled into the program. A picture
// is rendered at the size asked (logical pixels) and at the screen's density.
namespace Immagini {

// "sfondo", "menu_0".."menu_2", "menu_0_evidenziato".., "spunta", "about", "splash", "icona".
QPixmap Immagine(const QString& nome, const QSize& size, qreal densita = 1.0);

QIcon Icona_Applicazione();

} // namespace Immagini
