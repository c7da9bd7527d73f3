/*
 * Keeps the chosen scale in the settings store and, before the application object exists, turns it
 * into QT_SCALE_FACTOR, lowering it to the largest offered size at which the scaled window fits
 * the screen.
 */
#include "controller/Zoom.h"

#include "system/Mod_Registry.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

namespace {

const QString kValore = QStringLiteral("Dimensione_Finestra");
int g_ridottoDa = 0;

} // namespace

QList<int> Zoom::Disponibili()
{
    return {100, 125, 150, 200};
}

int Zoom::Impostato()
{
    bool ok = false;
    const int percento = Leggi_Registro_O_Vuoto(Chiave_Applicazione(), kValore).toInt(&ok);
    return ok && Disponibili().contains(percento) ? percento : 100;
}

bool Zoom::Imposta(int percento)
{
    return Disponibili().contains(percento)
        && Scrivi_Registro(Chiave_Applicazione(), kValore, QString::number(percento));
}

int Zoom::Adatta(int percento, QSize finestra, QSize schermo)
{
    int scelto = 100;
    for (const int p : Disponibili())
        if (p <= percento && finestra.width() * p <= schermo.width() * 100
            && finestra.height() * p <= schermo.height() * 100)
            scelto = qMax(scelto, p);
    return scelto;
}

QSize Zoom::Misura_Schermo(int& argc, char** argv)
{
    QGuiApplication prova(argc, argv);
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().size() * s->devicePixelRatio() : QSize();
}

void Zoom::Applica_All_Avvio(QSize finestra, const std::function<QSize()>& schermo)
{
    g_ridottoDa = 0;
    int percento = Impostato();
    // When the environment already sets a scale, that scale wins and the screen is never measured,
    // and at 100 % there is nothing to set.
    if (percento == 100 || !qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        return;
    const QSize misura = schermo();
    if (misura.isValid()) {
        const int adatto = Adatta(percento, finestra, misura);
        // Ridotto_Da reports the lowering only when the smaller size could be stored; if storing
        // fails, the stored size is applied unchanged.
        if (adatto != percento && Imposta(adatto)) {
            g_ridottoDa = percento;
            percento = adatto;
        }
    }
    if (percento != 100)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(percento / 100.0));
}

int Zoom::Ridotto_Da()
{
    return g_ridottoDa;
}
