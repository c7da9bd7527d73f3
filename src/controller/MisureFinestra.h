#pragma once

#include <QSize>

#include <optional>

// The main window's size as the user left it, kept in the settings store for the next start.
namespace MisureFinestra {

struct Misure {
    QSize dimensione; // the window's inner size, in logical pixels
    bool ingrandita = false;
};

// What was kept; nothing when nothing was, or when the stored value is not a size.
std::optional<Misure> Salvate();
bool Salva(const Misure& misure);

} // namespace MisureFinestra
