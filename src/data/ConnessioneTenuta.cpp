#include "data/ConnessioneTenuta.h"

#include "data/Database.h"
#include "data/StatoApplicazione.h"

namespace {

struct Tenuta {
    int profondita = 0;  // holders alive (nested)
    bool aperta = false; // the connection was opened under them
};

Tenuta& tenuta()
{
    return Stato_Applicazione().Parte<Tenuta>();
}

} // namespace

ConnessioneTenuta::ConnessioneTenuta()
{
    ++tenuta().profondita;
}

ConnessioneTenuta::~ConnessioneTenuta()
{
    // A reset in the middle of the operation has already let go of everything.
    Tenuta& t = tenuta();
    if (t.profondita == 0 || --t.profondita > 0)
        return;
    const bool aperta = t.aperta;
    t.aperta = false;
    if (aperta)
        Chiudi_Database();
}

bool ConnessioneTenuta::Tiene()
{
    const Tenuta& t = tenuta();
    return t.profondita > 0 && t.aperta && G().Connessione.State() == 1;
}

void ConnessioneTenuta::Aperta()
{
    Tenuta& t = tenuta();
    if (t.profondita > 0)
        t.aperta = true;
}
