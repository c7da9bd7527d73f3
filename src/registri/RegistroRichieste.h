#pragma once

#include "registri/RichiestaInteressato.h"
#include "system/Esito.h"

#include <QList>

class Connessione;

// The register of the data subjects' requests kept in Q.LYT, on an open connection the caller holds.
class RegistroRichieste {
public:
    explicit RegistroRichieste(Connessione& c) : m_c(c) {}

    [[nodiscard]] Esito Prepara();
    // The requests, the most recent first.
    [[nodiscard]] Esito Elenco(QList<RichiestaInteressato>& elenco);
    // Checks and writes one request with its deadline and state; a new one gets its ID.
    [[nodiscard]] Esito Salva(RichiestaInteressato& r, const QDate& oggi);
    [[nodiscard]] Esito Elimina(int id);

private:
    Connessione& m_c;
};
