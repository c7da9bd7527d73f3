/*
 * Keeps data subjects' requests in REGISTRO_RICHIESTE through a connection the caller holds. Days
 * are written as yyyy-MM-dd text and parsed back with the same format. Salva validates with
 * RichiestaInteressato::Verifica, works out the deadline and a printed state, then updates by ID
 * or inserts and reads back the new row's ID. Each ErroreDatabase becomes a failed Esito with the
 * driver's description on a second line.
 */
#include "registri/RegistroRichieste.h"

#include "data/Connessione.h"
#include "data/ErroreDatabase.h"
#include "data/Recordset.h"
#include "registri/SchemaRegistri.h"

namespace {

const QString kFormato = QStringLiteral("yyyy-MM-dd");

// An invalid date, such as a missing reply day, is stored as null rather than as empty text.
QVariant giorno(const QDate& d)
{
    return d.isValid() ? QVariant(d.toString(kFormato)) : QVariant();
}

Esito errore(const QString& cosa, const ErroreDatabase& e)
{
    return Esito::Fallito(cosa + QStringLiteral("\r\n") + e.descrizione());
}

} // namespace

Esito RegistroRichieste::Prepara()
{
    return Prepara_Registri(m_c);
}

Esito RegistroRichieste::Elenco(QList<RichiestaInteressato>& elenco)
{
    elenco.clear();
    try {
        Recordset rs;
        // yyyy-MM-dd text sorts like the dates it holds, so the newest request comes first and ID
        // breaks ties.
        rs.Open(QStringLiteral("SELECT * FROM REGISTRO_RICHIESTE ORDER BY RICEVUTA DESC, ID DESC"), m_c);
        for (; !rs.Eof(); rs.MoveNext()) {
            RichiestaInteressato r;
            r.ID = rs.Intero(QStringLiteral("ID"));
            // Text that does not match the format gives an invalid QDate, which the rest of the
            // code treats as no date.
            r.Ricevuta = QDate::fromString(rs.Testo(QStringLiteral("RICEVUTA")), kFormato);
            r.Richiedente = rs.Testo(QStringLiteral("RICHIEDENTE"));
            r.Diritto = rs.Testo(QStringLiteral("DIRITTO"));
            r.Descrizione = rs.Testo(QStringLiteral("DESCRIZIONE"));
            r.Proroga = rs.Intero(QStringLiteral("PROROGA")) != 0;
            r.Motivo_Proroga = rs.Testo(QStringLiteral("MOTIVO_PROROGA"));
            r.Risposta_Il = QDate::fromString(rs.Testo(QStringLiteral("RISPOSTA_IL")), kFormato);
            r.Esito_Risposta = rs.Testo(QStringLiteral("ESITO"));
            elenco << r;
        }
    } catch (const ErroreDatabase& e) {
        return errore(QStringLiteral("Impossibile leggere il registro delle richieste."), e);
    }
    return Esito::Riuscito();
}

Esito RegistroRichieste::Salva(RichiestaInteressato& r, const QDate& oggi)
{
    if (Esito verifica = r.Verifica(oggi); !verifica)
        return verifica;
    // The printed state is the one of the day it is written; an open request reads by its deadline.
    const QString stato = r.Risposta_Il.isValid() ? r.Stato(oggi)
                                                  : QStringLiteral("Da rispondere entro il %1")
                                                        .arg(r.Termine().toString(QStringLiteral("dd/MM/yyyy")));
    // The order matches the placeholders of both statements; the UPDATE adds the ID as an eleventh
    // parameter.
    QVariantList valori{r.Ricevuta.toString(kFormato), r.Termine().toString(kFormato), r.Richiedente.trimmed(),
                        r.Diritto.trimmed(), r.Descrizione.trimmed(), r.Proroga ? 1 : 0, r.Motivo_Proroga.trimmed(),
                        giorno(r.Risposta_Il), r.Esito_Risposta.trimmed(), stato};
    try {
        if (r.ID > 0) {
            valori << r.ID;
            // Execute's result is compared with 1 as the count of rows changed; any other count
            // means no row had that ID.
            if (m_c.Execute(QStringLiteral("UPDATE REGISTRO_RICHIESTE SET RICEVUTA = ?, TERMINE = ?, RICHIEDENTE = ?, "
                                           "DIRITTO = ?, DESCRIZIONE = ?, PROROGA = ?, MOTIVO_PROROGA = ?, RISPOSTA_IL = ?, "
                                           "ESITO = ?, STATO = ? WHERE ID = ?"),
                            valori)
                != 1)
                return Esito::Fallito(QStringLiteral("La richiesta non è più nel registro: forse è stata eliminata."));
        } else {
            m_c.Execute(QStringLiteral("INSERT INTO REGISTRO_RICHIESTE (RICEVUTA, TERMINE, RICHIEDENTE, DIRITTO, DESCRIZIONE, "
                                       "PROROGA, MOTIVO_PROROGA, RISPOSTA_IL, ESITO, STATO) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        valori);
            Recordset rs;
            // last_insert_rowid() on the same connection gives the inserted row's ID; an empty
            // result leaves ID at 0.
            rs.Open(QStringLiteral("SELECT last_insert_rowid()"), m_c);
            r.ID = rs.Eof() ? 0 : rs.Testo(0).toInt();
        }
    } catch (const ErroreDatabase& e) {
        return errore(QStringLiteral("Impossibile salvare la richiesta nel registro."), e);
    }
    return Esito::Riuscito();
}

Esito RegistroRichieste::Elimina(int id)
{
    try {
        // An ID that is not in the table is not reported as a failure.
        m_c.Execute(QStringLiteral("DELETE FROM REGISTRO_RICHIESTE WHERE ID = ?"), {id});
    } catch (const ErroreDatabase& e) {
        return errore(QStringLiteral("Impossibile eliminare la richiesta dal registro."), e);
    }
    return Esito::Riuscito();
}
