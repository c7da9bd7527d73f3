#include "data/ConnessioneTenuta.h"

#include "data/Database.h"
#include "data/StatoApplicazione.h"

ConnessioneTenuta::ConnessioneTenuta()
{
    m_tenuta.emplace(Sessione_Programma());
}

ConnessioneTenuta::~ConnessioneTenuta()
{
    m_tenuta.reset();
    if (Sessione_Programma().Connessione().State() == 0)
        Chiudi_Database();
}
