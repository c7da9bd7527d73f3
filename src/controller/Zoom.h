#pragma once

#include <QList>
#include <QSize>

#include <functional>

// A larger view for tired eyes: the whole window and its texts scaled by 100, 125, 150 or
// 200 %, kept in the settings store and applied from the next start (the scale of a Qt
// program is fixed when it starts).
namespace Zoom {

// The sizes offered, in per cent.
QList<int> Disponibili();

// The size chosen; 100 when none, or when the stored value is not one of those offered.
int Impostato();

// Keeps `percento` for the next start; false when it is not offered or cannot be stored.
bool Imposta(int percento);

// The largest size offered, up to `percento`, at which a window of `finestra` logical pixels
// (at 100 %) fits a screen of `schermo` device pixels; 100 when none does.
int Adatta(int percento, QSize finestra, QSize schermo);

// Before the application object exists: sets the program's scale from the stored size,
// unless the user's environment already sets one. A size at which `finestra` (logical pixels
// at 100 %) would not fit the screen (`schermo`, asked only then, in device pixels) is lowered
// to the largest that fits, and kept so.
void Applica_All_Avvio(QSize finestra, const std::function<QSize()>& schermo);

// The screen's available size in device pixels, measured by a short-lived application object:
// only before the program's own exists.
QSize Misura_Schermo(int& argc, char** argv);

// The size asked for that the start lowered to fit the screen; 0 when none was.
int Ridotto_Da();

} // namespace Zoom
