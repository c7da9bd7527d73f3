/*
 * Resets the globals in place and reaches them through the application state.
 */
#include "data/Module1.h"

#include "data/StatoApplicazione.h"

void Module1::Azzera()
{
    Connessione.Close();
    // Only the Valori_Globali part is assigned, so the Connessione reference stays bound.
    static_cast<Valori_Globali&>(*this) = Valori_Globali();
}

Module1& G()
{
    return Stato_Applicazione().Globali;
}

void Azzera_Globali()
{
    Stato_Applicazione().Azzera();
}
