#include "registri/SchemaRegistri.h"

#include "data/Connessione.h"
#include "data/ErroreDatabase.h"

namespace {

// Keep in step with the questionnaire's own definition (appdata/bundle/27_registri.sql):
// a test compares the two.
const char* const kTabelle[] = {
    "CREATE TABLE IF NOT EXISTS REGISTRO_VIOLAZIONI (ID INTEGER PRIMARY KEY, SCOPERTA TEXT NOT NULL, "
    "TERMINE TEXT NOT NULL, DESCRIZIONE TEXT COLLATE NOCASE, DATI_PERSONE TEXT COLLATE NOCASE, "
    "CONSEGUENZE TEXT COLLATE NOCASE, MISURE TEXT COLLATE NOCASE, RISCHIO INTEGER, RISCHIO_ELEVATO INTEGER, "
    "ESENZIONE INTEGER, MOTIVAZIONE TEXT COLLATE NOCASE, NOTIFICATA_IL TEXT, COMUNICATA_IL TEXT, "
    "NOTIFICA TEXT COLLATE NOCASE, COMUNICAZIONE TEXT COLLATE NOCASE, ORIGINE_ID INTEGER)",
    "CREATE TABLE IF NOT EXISTS REGISTRO_RICHIESTE (ID INTEGER PRIMARY KEY, RICEVUTA TEXT NOT NULL, "
    "TERMINE TEXT NOT NULL, RICHIEDENTE TEXT COLLATE NOCASE, DIRITTO TEXT COLLATE NOCASE, "
    "DESCRIZIONE TEXT COLLATE NOCASE, PROROGA INTEGER NOT NULL DEFAULT 0, MOTIVO_PROROGA TEXT COLLATE NOCASE, "
    "RISPOSTA_IL TEXT, ESITO TEXT COLLATE NOCASE, STATO TEXT COLLATE NOCASE)",
};

} // namespace

Esito Prepara_Registri(Connessione& c)
{
    try {
        for (const char* sql : kTabelle)
            c.Execute(QString::fromLatin1(sql));
    } catch (const ErroreDatabase& e) {
        return Esito::Fallito(QStringLiteral("Impossibile preparare i registri nel questionario:\r\n") + e.descrizione());
    }
    return Esito::Riuscito();
}
