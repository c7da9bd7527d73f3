#include "questionnaire/MisuraTesto.h"

#include "system/Twips.h"

#include <QFontMetrics>
#include <QGuiApplication>

MisuraTesto Misura_Font_Applicazione()
{
    return [](const QString& text) {
        // Fonts exist only once a GUI application does.
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return int(text.size()) * 100;
        return DaPixel(QFontMetrics(QGuiApplication::font()).horizontalAdvance(text));
    };
}

int Interlinea_Font_Applicazione()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 200;
    return DaPixel(QFontMetrics(QGuiApplication::font()).lineSpacing());
}
