#pragma once

#include "data/Database.h"
#include "data/Module1.h"

#include <QString>

// Runs `leggi` with the connection naming another questionnaire file (a snapshot, an archived
// revision, an installed copy); the connection is closed and named as before afterwards, also
// when `leggi` throws.
template <typename F>
auto Con_Altro_Database(const QString& file, F leggi)
{
    struct Ripristino {
        QString prima = G().Stringa_Connessione;
        ~Ripristino()
        {
            Chiudi_Database();
            G().Stringa_Connessione = prima;
        }
    } ripristino;
    Chiudi_Database();
    G().Stringa_Connessione = QStringLiteral("Data Source=") + file + QLatin1Char(';');
    return leggi();
}
