/*
 * Creates the two register tables in a questionnaire database and carries existing register rows
 * over from an older questionnaire file. Prepara_Registri runs each CREATE TABLE IF NOT EXISTS
 * statement, so an existing table is left untouched, and turns a database error into a failed
 * Esito. Riporta_Registri calls it first, so the target tables exist. It then refuses to copy into
 * registers that already hold rows, attaches the older file under the schema name precedente,
 * copies both tables in one transaction and detaches again, on the error path too.
 */
#include "registri/SchemaRegistri.h"

#include "data/Connessione.h"
#include "data/ErroreDatabase.h"
#include "data/Recordset.h"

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
        // Statements run in array order; a failure stops the loop at that table, and any table
        // already created stays created.
        for (const char* sql : kTabelle)
            c.Execute(QString::fromLatin1(sql));
    } catch (const ErroreDatabase& e) {
        return Esito::Fallito(QStringLiteral("Impossibile preparare i registri nel questionario:\r\n") + e.descrizione());
    }
    return Esito::Riuscito();
}

Esito Riporta_Registri(Connessione& c, const QString& precedente)
{
    if (Esito e = Prepara_Registri(c); !e)
        return e;
    bool agganciato = false;
    try {
        Recordset rs;
        // One query counts the rows of both tables together, so a single row in either one stops
        // the copy.
        rs.Open(QStringLiteral("SELECT (SELECT COUNT(*) FROM REGISTRO_VIOLAZIONI) + (SELECT COUNT(*) FROM REGISTRO_RICHIESTE)"), c);
        if (rs.Testo(0).toInt() > 0)
            return Esito::Fallito(QStringLiteral("I registri di questa versione non sono vuoti: quelli della versione "
                                                 "precedente restano nel file %1.")
                                      .arg(precedente));
        c.Execute(QStringLiteral("ATTACH DATABASE ? AS precedente"), {precedente});
        // Set only after the attach succeeds, so the error path detaches only a schema that was
        // really attached.
        agganciato = true;
        rs.Open(QStringLiteral("SELECT COUNT(*) FROM precedente.sqlite_master WHERE type = 'table' "
                               "AND upper(name) IN ('REGISTRO_VIOLAZIONI', 'REGISTRO_RICHIESTE')"),
                c);
        // upper(name) makes the match case-insensitive; with one table or none in the older file
        // the copy is skipped and the result is still success.
        if (rs.Testo(0).toInt() == 2) {
            // The same columns in both files: the table's own definition, created above.
            c.BeginTrans();
            c.Execute(QStringLiteral("INSERT INTO main.REGISTRO_VIOLAZIONI SELECT * FROM precedente.REGISTRO_VIOLAZIONI"));
            c.Execute(QStringLiteral("INSERT INTO main.REGISTRO_RICHIESTE SELECT * FROM precedente.REGISTRO_RICHIESTE"));
            c.CommitTrans();
        }
        c.Execute(QStringLiteral("DETACH DATABASE precedente"));
    } catch (const ErroreDatabase& e) {
        // Undoes a half-done copy, such as violations inserted but requests not, so the copy is
        // all or nothing; an error in the detach that follows is swallowed so that the first error
        // is the one reported.
        if (c.InTransazione())
            c.RollbackTrans();
        if (agganciato) {
            try {
                c.Execute(QStringLiteral("DETACH DATABASE precedente"));
            } catch (const ErroreDatabase&) {
            }
        }
        return Esito::Fallito(QStringLiteral("Impossibile riportare i registri delle violazioni e delle richieste dal file "
                                             "%1:\r\n")
                                  .arg(precedente)
                              + e.descrizione());
    }
    return Esito::Riuscito();
}
