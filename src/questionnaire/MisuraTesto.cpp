/*
 * Measures text width and line height in twips with the application's default font, and falls back
 * to fixed counts when no GUI application exists.
 */
#include "questionnaire/MisuraTesto.h"

#include "system/Twips.h"

#include <QFontMetrics>
#include <QGuiApplication>

MisuraTesto Misura_Font_Applicazione()
{
    // The GUI application is checked at each call, not once when the measure is made.
    return [](const QString& text) {
        // Fonts exist only once a GUI application does.
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return Larghezza_Senza_Font(text);
        return DaPixel(QFontMetrics(QGuiApplication::font()).horizontalAdvance(text));
    };
}

int Interlinea_Font_Applicazione()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return Interlinea_Senza_Font;
    return DaPixel(QFontMetrics(QGuiApplication::font()).lineSpacing());
}
