#pragma once

#include "registri/Violazione.h"
#include "system/Esito.h"

#include <QList>

class Connessione;

// The breach register kept in Q.LYT (art. 33(5)), on an open connection the caller holds.
// The breaches the questionnaire's answers describe (its own register grid) are offered until the
// holder records them here; each recorded one remembers the row it came from.
class RegistroViolazioni {
public:
    explicit RegistroViolazioni(Connessione& c) : m_c(c) {}

    // Creates the tables in a Q.LYT that lacks them.
    [[nodiscard]] Esito Prepara();

    // The recorded breaches, the most recently discovered first.
    [[nodiscard]] Esito Elenco(QList<Violazione>& elenco);
    // The questionnaire's rows not yet recorded here, as breaches to complete (ID 0, Origine_Id set).
    [[nodiscard]] Esito Dal_Questionario(QList<Violazione>& elenco);

    // Checks and writes one breach with its deadline and printed texts; a new one gets its ID.
    [[nodiscard]] Esito Salva(Violazione& v, const QDateTime& ora);
    [[nodiscard]] Esito Elimina(int id);

private:
    Connessione& m_c;
};
