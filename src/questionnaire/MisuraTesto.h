#pragma once

#include <QString>

#include <functional>

// The width of a text in the window's font, in twips. The application measures with the
// font of its window; tests install a fixed-width measure so that layouts are exact.
using MisuraTesto = std::function<int(const QString&)>;

// Measures with the application's default font; without a GUI application (engine tests)
// every character counts as 100 twips.
MisuraTesto Misura_Font_Applicazione();

// The height of a line of text in the application's default font, in twips; 200 without a
// GUI application.
int Interlinea_Font_Applicazione();
