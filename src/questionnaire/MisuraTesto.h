#pragma once

#include <QString>

#include <functional>

// The width of a text in the window's font, in twips. The application measures with the
// font of its window; tests install a fixed-width measure so that layouts are exact.
using MisuraTesto = std::function<int(const QString&)>;

// Without a GUI application (engine tests, the command line) there is no font: every
// character counts as 100 twips and a line as 200.
inline int Larghezza_Senza_Font(const QString& text) { return int(text.size()) * 100; }
constexpr int Interlinea_Senza_Font = 200;

// Measures with the application's default font; without a GUI application, Larghezza_Senza_Font.
MisuraTesto Misura_Font_Applicazione();

// The height of a line of text in the application's default font, in twips; Interlinea_Senza_Font
// without a GUI application.
int Interlinea_Font_Applicazione();
