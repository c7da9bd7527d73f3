/*
 * Keeps the main window's size in the settings store, under the application key, as one
 * "width,height,maximised" text. Salvate parses it back; Salva writes it.
 */
#include "controller/MisureFinestra.h"

#include "system/Mod_Registry.h"

#include <QStringList>

namespace {

const QString kValore = QStringLiteral("Misure_Finestra");
// Past this a stored size is taken as damaged, not as a window.
constexpr int kMassimo = 20000;

} // namespace

std::optional<MisureFinestra::Misure> MisureFinestra::Salvate()
{
    // "width,height,maximised"
    const QStringList parti = Leggi_Registro_O_Vuoto(Chiave_Applicazione(), kValore).split(QLatin1Char(','));
    if (parti.size() != 3)
        return std::nullopt;
    bool okL = false, okA = false, okI = false;
    const int larghezza = parti[0].toInt(&okL);
    const int altezza = parti[1].toInt(&okA);
    const int ingrandita = parti[2].toInt(&okI);
    // One bad part discards the whole value: "800,600,1" gives 800×600 maximised, while
    // "800,abc,0" or "0,600,0" gives nothing.
    if (!okL || !okA || !okI || larghezza <= 0 || altezza <= 0 || larghezza > kMassimo || altezza > kMassimo)
        return std::nullopt;
    return Misure{QSize(larghezza, altezza), ingrandita != 0};
}

bool MisureFinestra::Salva(const Misure& misure)
{
    return Scrivi_Registro(Chiave_Applicazione(), kValore,
                           QStringLiteral("%1,%2,%3")
                               .arg(misure.dimensione.width())
                               .arg(misure.dimensione.height())
                               .arg(misure.ingrandita ? 1 : 0));
}
