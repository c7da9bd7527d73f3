#pragma once

#include "data/Sessione.h"

#include <optional>

// The holder of the program's session (Sessione_Programma), for the operations that still
// open it through Connetti_Database and Chiudi_Database: when the last holder closes the
// connection, the recordset slots are closed with it.
class ConnessioneTenuta {
public:
    ConnessioneTenuta();
    ~ConnessioneTenuta();
    ConnessioneTenuta(const ConnessioneTenuta&) = delete;
    ConnessioneTenuta& operator=(const ConnessioneTenuta&) = delete;

private:
    std::optional<Sessione::Tenuta> m_tenuta;
};
