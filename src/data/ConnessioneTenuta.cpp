/*
 * Obtains a Sessione_Programma hold when built and keeps it for the object's lifetime.
 */
#include "data/ConnessioneTenuta.h"

#include "data/StatoApplicazione.h"

ConnessioneTenuta::ConnessioneTenuta()
    : m_tenuta(Sessione_Programma())
{
}
