#include "data/StatoApplicazione.h"

#include "data/Database.h"

namespace {
StatoApplicazione* g_installato = nullptr;
std::unique_ptr<StatoApplicazione> g_predefinito;
} // namespace

StatoApplicazione::StatoApplicazione()
{
    // Always on the file the connection string names now (it changes with a snapshot read).
    Sessione_Programma.Segui_Percorso([this] { return Percorso_Da_Stringa(Globali.Stringa_Connessione); });
}

StatoApplicazione::~StatoApplicazione()
{
    // Module memory may hold recordsets or documents: it goes before the connection.
    m_parti.clear();
    Globali.Azzera();
}

void StatoApplicazione::Azzera()
{
    for (auto& [tipo, parte] : m_parti)
        parte->Azzera();
    Globali.Azzera();
    Sessione_Programma.Azzera();
    Profondita_Operazioni = 0;
}

StatoApplicazione& Stato_Applicazione()
{
    if (g_installato)
        return *g_installato;
    if (!g_predefinito)
        g_predefinito = std::make_unique<StatoApplicazione>();
    return *g_predefinito;
}

Sessione& Sessione_Programma()
{
    return Stato_Applicazione().Sessione_Programma;
}

StatoInstallato::StatoInstallato(StatoApplicazione& stato)
    : m_precedente(g_installato)
{
    g_installato = &stato;
}

StatoInstallato::~StatoInstallato()
{
    g_installato = m_precedente;
}
