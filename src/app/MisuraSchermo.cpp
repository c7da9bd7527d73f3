/*
 * Sizes a window to the asked size, capped by its screen's free area less a frame allowance and
 * never below its own minimum hint capped the same way, then centres it; with no screen it only
 * resizes.
 */
#include "app/MisuraSchermo.h"

#include <QScreen>
#include <QWidget>

void Adatta_Allo_Schermo(QWidget& finestra, QSize voluta)
{
    const QScreen* schermo = finestra.screen();
    if (!schermo) {
        finestra.resize(voluta);
        return;
    }
    // Room for the caption and the borders.
    const QSize cornice(16, 48);
    const QRect area = schermo->availableGeometry();
    const QSize misura = voluta.boundedTo(area.size() - cornice).expandedTo(finestra.minimumSizeHint().boundedTo(area.size() - cornice));
    finestra.resize(misura);
    finestra.move(area.x() + qMax(0, (area.width() - misura.width() - cornice.width()) / 2),
                  area.y() + qMax(0, (area.height() - misura.height() - cornice.height()) / 2));
}
