/*
 * Runs the questionnaire's stored pre-signature checks. Verifiche_Da_Rivedere reads each row of
 * CONTROLLI, runs its query on the same connection, and keeps the checks that return rows, with
 * their message filled in. The two Leggi_Verifiche_Da_Rivedere functions open a session and hand
 * it to Verifiche_O_Errore. That function turns a failure to read into one blocking check and
 * closes the session afterwards.
 */
#include "data/VerificheFirma.h"

#include "data/Connessione.h"
#include "data/Database.h"
#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "data/Recordset.h"
#include "data/Sessione.h"
#include "data/StatoApplicazione.h"

#include <QStringList>

namespace {

const QString kTabella = QStringLiteral("CONTROLLI");

bool Tabella_Presente(Connessione& c)
{
    Recordset rs;
    // The name is compared in upper case, so the table counts whatever case its name has. Without
    // the table there are no checks, and that is not an error.
    rs.Open(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND upper(name) = ?"), c, {kTabella});
    const bool presente = !rs.Eof();
    rs.Close();
    return presente;
}

// The first column of every row the check returns; the query fails with ErroreDatabase.
QStringList Righe_In_Conflitto(Connessione& c, const QString& query)
{
    Recordset rs;
    rs.Open(query, c);
    QStringList righe;
    for (; !rs.Eof(); rs.MoveNext())
        righe << (rs.FieldCount() > 0 ? rs.Testo(0).simplified() : QString());
    rs.Close();
    return righe;
}

// The number the counter shows for a question ("Domanda n di N"), which is what the user knows it by.
int Numero_Domanda(Connessione& c, int domanda_id)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT NUMERO FROM DOMANDE WHERE DOMANDA_ID = ?"), c, {domanda_id});
    const int numero = rs.Eof() ? 0 : rs.Intero(QStringLiteral("NUMERO"));
    rs.Close();
    return numero;
}

} // namespace

QList<VerificaFirma> Verifiche_Da_Rivedere(Connessione& c)
{
    QList<VerificaFirma> fallite;
    if (!Tabella_Presente(c))
        return fallite;
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM CONTROLLI ORDER BY CONTROLLO_ID"), c);
    for (; !rs.Eof(); rs.MoveNext()) {
        VerificaFirma v;
        v.id = rs.Intero(QStringLiteral("CONTROLLO_ID"));
        v.domanda_id = rs.Intero(QStringLiteral("DOMANDA_ID"));
        v.numero = Numero_Domanda(c, v.domanda_id);
        v.bloccante = rs.Booleano(QStringLiteral("BLOCCANTE"));
        const QString messaggio = rs.Testo(QStringLiteral("MESSAGGIO"));
        QStringList righe;
        // A broken check is caught here so the loop goes on with the remaining checks. Errors from
        // reading CONTROLLI itself, or from looking up the question number, still reach the
        // caller.
        try {
            righe = Righe_In_Conflitto(c, rs.Testo(QStringLiteral("QUERY")));
        } catch (const ErroreDatabase& e) {
            v.bloccante = true;
            v.messaggio = QStringLiteral("Il controllo %1 non può essere eseguito (%2): il questionario va corretto.")
                              .arg(v.id)
                              .arg(e.descrizione());
            fallite << v;
            continue;
        }
        if (righe.isEmpty())
            continue;
        // Empty and repeated names are removed after the emptiness test, so rows "A", "A", ""
        // still fail the check and show "A".
        righe.removeAll(QString());
        righe.removeDuplicates();
        v.messaggio = QString(messaggio).replace(QStringLiteral("{ELENCO}"), righe.join(QStringLiteral(", ")));
        fallite << v;
    }
    rs.Close();
    return fallite;
}

namespace {

// The checks on the open session; a failure to read them is one blocking check with the reason.
QList<VerificaFirma> Verifiche_O_Errore(Sessione& sessione, bool* letto)
{
    QList<VerificaFirma> fallite;
    try {
        fallite = Verifiche_Da_Rivedere(sessione.Connessione());
        if (letto)
            *letto = true;
    } catch (const ErroreDatabase& e) {
        VerificaFirma v;
        v.bloccante = true;
        v.messaggio = QStringLiteral("I controlli non possono essere eseguiti: ") + e.descrizione();
        fallite << v;
    }
    // The session is closed on both paths; `letto` becomes true only when the reading succeeded.
    sessione.Chiudi();
    return fallite;
}

} // namespace

QList<VerificaFirma> Leggi_Verifiche_Da_Rivedere(bool* letto)
{
    // Cleared first, so every early return reports that nothing was read; an empty list on its own
    // cannot tell a failure apart from all checks passing.
    if (letto)
        *letto = false;
    if (!Apri_Database())
        return {};
    return Verifiche_O_Errore(Sessione_Programma(), letto);
}

QList<VerificaFirma> Leggi_Verifiche_Da_Rivedere(Sessione& sessione, Esito& aperto)
{
    aperto = sessione.Apri();
    // There is nothing to close when the opening failed.
    if (!aperto)
        return {};
    return Verifiche_O_Errore(sessione, nullptr);
}

bool Blocca_Documento_Definitivo(const QList<VerificaFirma>& verifiche)
{
    for (const VerificaFirma& v : verifiche)
        if (v.bloccante)
            return true;
    return false;
}
