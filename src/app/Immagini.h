#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringView>

// The pictures of the windows, drawn as SVG and compiled into the program. The build draws
// each one at its own size, at normal and double density, into bare pixels that are only
// copied at run time; a picture asked at another size (logical pixels, at the screen's
// density) is drawn from its SVG then.
namespace Immagini {

// The sizes of the program's icon, in pixels.
inline constexpr int Lati_Icona[] = {16, 24, 32, 48, 64, 128, 256};

// The pictures of the menu and of About are drawn inside a button's frame, a pixel in from
// each side of their own size: the build draws them at that size too.
inline constexpr QSize Cornice_Pulsante(2, 2);
inline bool In_Pulsante(QStringView nome)
{
    return nome.startsWith(u"menu_") || nome == u"about";
}

// "sfondo", "menu_0".."menu_2", "menu_0_evidenziato".., "spunta", "about", "splash", "icona".
QPixmap Immagine(const QString& nome, const QSize& size, qreal densita = 1.0);

QIcon Icona_Applicazione();

} // namespace Immagini
