/*
 * Each step returns at once; Verifica_Inventario always reports false.
 */
#include "app/Agganci.h"

namespace Agganci {

bool Verifica_Inventario()
{
    return false;
}

void Carica_Definizione_Inventory()
{
}

void Carica_Tutto_Inventory()
{
}

void chiedi_aggiornamento()
{
}

} // namespace Agganci
