/*
 * Binds a pass to its session and settings, the default element kinds and the process's PDF
 * resources.
 */
#include "document/Passaggio.h"

#include "document/RegistroElementi.h"

Passaggio::Passaggio(Sessione& sessione_, const Valori_Globali& valori_)
    : sessione(sessione_)
    , valori(valori_)
    , Elementi(&RegistroElementi::Predefinito())
    , Risorse(RisorsePdf::Del_Processo())
{
}

void Passaggio::Avvisa(const QString& testo)
{
    Avvisi << testo;
}
