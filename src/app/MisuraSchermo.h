#pragma once

#include <QSize>

class QWidget;

// A window's first size: the one it asks for, made smaller where the screen it opens on has
// less room (at 150 % or 200 % a window of a usual size may not fit), the frame a window
// manager adds counted, and the window placed whole on that screen. Its content scrolls or
// wraps for the rest.
void Adatta_Allo_Schermo(QWidget& finestra, QSize voluta);
