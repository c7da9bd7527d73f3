/*
 * Owns one connection to a database path and lets nested steps share it. A Tenuta counts holders;
 * while a valid hold exists, Apri and Chiudi do nothing, and the last Tenuta to go closes the
 * connection when it was opened under a hold. Transazione begins a transaction when created and
 * rolls it back when destroyed unless Conferma ran. Azzera drops the connection and all holds in
 * place.
 */
#include "data/Sessione.h"

#include <utility>

Sessione::Sessione(QString percorsoDatabase)
    : m_percorso(std::move(percorsoDatabase))
{
}

Sessione::~Sessione()
{
    m_connessione.Close();
}

bool Sessione::Tenuta_Valida() const
{
    // A hold counts only while the connection opened under it is still open on the same path with
    // no transaction pending; otherwise Apri reopens and Chiudi closes.
    return m_tenute > 0 && m_aperta_tenuta && m_connessione.State() == 1 && m_connessione.Percorso() == Percorso()
        && !m_connessione.InTransazione();
}

Esito Sessione::Apri()
{
    if (Tenuta_Valida())
        return Esito::Riuscito();
    m_connessione.Close();
    QString errore;
    if (!m_connessione.Open(Percorso(), &errore))
        return Esito::Fallito(errore, Ui::vbCritical);
    // Recorded so that the last Tenuta to go closes what was opened under it.
    if (m_tenute > 0)
        m_aperta_tenuta = true;
    return Esito::Riuscito();
}

bool Sessione::Chiudi()
{
    if (Tenuta_Valida())
        return true;
    return m_connessione.Close();
}

void Sessione::Azzera()
{
    m_connessione.Close();
    m_percorso.clear();
    m_tenute = 0;
    m_aperta_tenuta = false;
}

Sessione::Tenuta::Tenuta(Sessione& sessione)
    : m_sessione(sessione)
{
    ++m_sessione.m_tenute;
}

Sessione::Tenuta::~Tenuta()
{
    // A reset in the middle of the operation has already let go of everything.
    Sessione& s = m_sessione;
    // A count already at zero, after Azzera, leaves nothing to do.
    if (s.m_tenute == 0 || --s.m_tenute > 0)
        return;
    const bool aperta = std::exchange(s.m_aperta_tenuta, false);
    if (aperta)
        s.m_connessione.Close();
}

Sessione::Transazione::Transazione(Sessione& sessione)
    : m_connessione(sessione.Connessione())
{
    m_connessione.BeginTrans();
}

Sessione::Transazione::~Transazione()
{
    if (m_confermata)
        return;
    try {
        m_connessione.RollbackTrans();
    } catch (...) {
        // Closing the connection undoes it all the same; nothing to add here.
    }
}

void Sessione::Transazione::Conferma()
{
    m_connessione.CommitTrans();
    // Set only after the commit returned: a failing commit leaves the destructor to roll back.
    m_confermata = true;
}

int Sessione::Transazioni_Aperte()
{
    return Connessione::Transazioni_Aperte();
}
