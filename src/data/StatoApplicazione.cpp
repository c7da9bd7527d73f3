#include "data/StatoApplicazione.h"

#include "data/Database.h"

namespace {
StatoApplicazione* g_installato = nullptr;
std::unique_ptr<StatoApplicazione> g_predefinito;
} // namespace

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
    StatoApplicazione& stato = Stato_Applicazione();
    // Always on the file the connection string names now (it changes with a snapshot read).
    stato.Sessione_Programma.Imposta_Percorso(Percorso_Da_Stringa(stato.Globali.Stringa_Connessione));
    return stato.Sessione_Programma;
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
