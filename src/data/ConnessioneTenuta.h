#pragma once

#include "data/Sessione.h"

// The holder of the program's session (Sessione_Programma), for the operations that still
// open it through Connetti_Database and Chiudi_Database.
class ConnessioneTenuta {
public:
    ConnessioneTenuta();
    ConnessioneTenuta(const ConnessioneTenuta&) = delete;
    ConnessioneTenuta& operator=(const ConnessioneTenuta&) = delete;

private:
    Sessione::Tenuta m_tenuta;
};
