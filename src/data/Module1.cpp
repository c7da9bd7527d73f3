#include "data/Module1.h"

#include "data/StatoApplicazione.h"

void Module1::Azzera()
{
    for (Recordset* rs : {&Rs_Principale, &Rs_Secondario, &Rs_Origine, &Rs_Documento, &Rs_Variabili})
        *rs = Recordset();
    Connessione.Close();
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
