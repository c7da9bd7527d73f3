#pragma once

#include <QList>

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

// Before the application object exists: sets the program's scale from the stored size,
// unless the user's environment already sets one.
void Applica_All_Avvio();

} // namespace Zoom
