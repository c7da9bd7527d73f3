#include "controller/Zoom.h"

#include "system/Mod_Registry.h"

#include <QByteArray>
#include <QtGlobal>

namespace {

const QString kValore = QStringLiteral("Dimensione_Finestra");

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

void Zoom::Applica_All_Avvio()
{
    const int percento = Impostato();
    if (percento != 100 && qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", QByteArray::number(percento / 100.0));
}
