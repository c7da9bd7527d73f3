/*
 * Keeps the breach register in REGISTRO_VIOLAZIONI and offers the breaches noted in the
 * questionnaire's VIOLAZIONI table. Elenco reads the recorded breaches. Dal_Questionario turns
 * each VIOLAZIONI row that no record names in ORIGINE_ID into an unsaved breach. Salva validates
 * with Violazione::Verifica and writes the breach with its Origine_Id, so its source row stops
 * being offered. Times are stored as yyyy-MM-dd HH:mm text and days as yyyy-MM-dd. Database errors
 * become failed outcomes with the driver's description.
 */
#include "registri/RegistroViolazioni.h"

#include "data/Connessione.h"
#include "data/ErroreDatabase.h"
#include "data/Recordset.h"
#include "registri/SchemaRegistri.h"

namespace {

const QString kFormatoOra = QStringLiteral("yyyy-MM-dd HH:mm");
const QString kFormatoGiorno = QStringLiteral("yyyy-MM-dd");

// A yes/no answer has three states in the table: null when unset, 1 for yes, 0 for no.
QVariant scelta(const std::optional<bool>& v)
{
    return v.has_value() ? QVariant(*v ? 1 : 0) : QVariant();
}

// The reverse: null or invalid reads as unset, and any non-zero value reads as yes.
std::optional<bool> scelta(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    return v.toInt() != 0;
}

QVariant giorno(const QDate& d)
{
    return d.isValid() ? QVariant(d.toString(kFormatoGiorno)) : QVariant();
}

Esito errore(const QString& cosa, const ErroreDatabase& e)
{
    return Esito::Fallito(cosa + QStringLiteral("\r\n") + e.descrizione());
}

} // namespace

Esito RegistroViolazioni::Prepara()
{
    return Prepara_Registri(m_c);
}

Esito RegistroViolazioni::Elenco(QList<Violazione>& elenco)
{
    elenco.clear();
    try {
        Recordset rs;
        // The time text sorts in time order, so the latest discovery comes first and ID breaks
        // ties.
        rs.Open(QStringLiteral("SELECT * FROM REGISTRO_VIOLAZIONI ORDER BY SCOPERTA DESC, ID DESC"), m_c);
        for (; !rs.Eof(); rs.MoveNext()) {
            Violazione v;
            v.ID = rs.Intero(QStringLiteral("ID"));
            v.Scoperta = QDateTime::fromString(rs.Testo(QStringLiteral("SCOPERTA")), kFormatoOra);
            v.Descrizione = rs.Testo(QStringLiteral("DESCRIZIONE"));
            v.Dati_Persone = rs.Testo(QStringLiteral("DATI_PERSONE"));
            v.Conseguenze = rs.Testo(QStringLiteral("CONSEGUENZE"));
            v.Misure = rs.Testo(QStringLiteral("MISURE"));
            v.Rischio = scelta(rs.Valore(QStringLiteral("RISCHIO")));
            v.Rischio_Elevato = scelta(rs.Valore(QStringLiteral("RISCHIO_ELEVATO")));
            v.Esenzione = scelta(rs.Valore(QStringLiteral("ESENZIONE")));
            v.Motivazione = rs.Testo(QStringLiteral("MOTIVAZIONE"));
            v.Notificata_Il = QDate::fromString(rs.Testo(QStringLiteral("NOTIFICATA_IL")), kFormatoGiorno);
            v.Comunicata_Il = QDate::fromString(rs.Testo(QStringLiteral("COMUNICATA_IL")), kFormatoGiorno);
            v.Origine_Id = rs.Intero(QStringLiteral("ORIGINE_ID"));
            elenco << v;
        }
    } catch (const ErroreDatabase& e) {
        return errore(QStringLiteral("Impossibile leggere il registro delle violazioni."), e);
    }
    return Esito::Riuscito();
}

Esito RegistroViolazioni::Dal_Questionario(QList<Violazione>& elenco)
{
    elenco.clear();
    try {
        Recordset rs;
        // Looks for the table in sqlite_master in any case first, so a database without it gives
        // an empty list instead of an error.
        rs.Open(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND upper(name) = 'VIOLAZIONI'"), m_c);
        if (rs.Eof())
            return Esito::Riuscito(); // a questionnaire without its own register grid
        // The IS NOT NULL filter matters: under SQL's NOT IN, a single null ORIGINE_ID from a
        // breach entered by hand would otherwise exclude every row.
        rs.Open(QStringLiteral("SELECT * FROM VIOLAZIONI WHERE ID NOT IN "
                               "(SELECT ORIGINE_ID FROM REGISTRO_VIOLAZIONI WHERE ORIGINE_ID IS NOT NULL) ORDER BY ID"),
                m_c);
        for (; !rs.Eof(); rs.MoveNext()) {
            Violazione v;
            v.Origine_Id = rs.Intero(QStringLiteral("ID"));
            // The day is read as dd/MM/yyyy and the time as H:mm. An empty or unreadable time
            // becomes midnight, so "9:05" is kept and "" gives 00:00. An unreadable day leaves
            // Scoperta unset for the holder to fill in.
            const QDate data = QDate::fromString(rs.Testo(QStringLiteral("DATA")).trimmed(), QStringLiteral("dd/MM/yyyy"));
            QTime ora = QTime::fromString(rs.Testo(QStringLiteral("ORA")).trimmed(), QStringLiteral("H:mm"));
            if (!ora.isValid())
                ora = QTime(0, 0);
            if (data.isValid())
                v.Scoperta = QDateTime(data, ora);
            v.Descrizione = rs.Testo(QStringLiteral("DESCRIZIONE"));
            v.Dati_Persone = rs.Testo(QStringLiteral("DATI_PERSONE"));
            v.Conseguenze = rs.Testo(QStringLiteral("CONSEGUENZE"));
            v.Misure = rs.Testo(QStringLiteral("MISURE"));
            // What the grid says of the notification is kept as the reasons, for the holder to complete.
            const QString notifica = rs.Testo(QStringLiteral("NOTIFICA")).trimmed();
            const QString comunicazione = rs.Testo(QStringLiteral("COMUNICAZIONE")).trimmed();
            QStringList note;
            if (!notifica.isEmpty())
                note << QStringLiteral("Notifica: ") + notifica;
            if (!comunicazione.isEmpty())
                note << QStringLiteral("Interessati: ") + comunicazione;
            v.Motivazione = note.join(QStringLiteral(". "));
            elenco << v;
        }
    } catch (const ErroreDatabase& e) {
        return errore(QStringLiteral("Impossibile leggere le violazioni annotate nel questionario."), e);
    }
    return Esito::Riuscito();
}

Esito RegistroViolazioni::Salva(Violazione& v, const QDateTime& ora)
{
    if (Esito verifica = v.Verifica(ora); !verifica)
        return verifica;
    // The order matches the column list of both statements. An Origine_Id of 0 or less is stored
    // as null, so a breach entered by hand claims no VIOLAZIONI row.
    const QVariantList valori{
        v.Scoperta.toString(kFormatoOra),
        v.Termine().toString(kFormatoOra),
        v.Descrizione.trimmed(),
        v.Dati_Persone.trimmed(),
        v.Conseguenze.trimmed(),
        v.Misure.trimmed(),
        scelta(v.Rischio),
        scelta(v.Rischio_Elevato),
        scelta(v.Esenzione),
        v.Motivazione.trimmed(),
        giorno(v.Notificata_Il),
        giorno(v.Comunicata_Il),
        v.Testo_Notifica(),
        v.Testo_Comunicazione(),
        v.Origine_Id > 0 ? QVariant(v.Origine_Id) : QVariant(),
    };
    try {
        if (v.ID > 0) {
            // valori is const, so a copy takes the ID as the sixteenth parameter of the WHERE
            // clause.
            QVariantList parametri = valori;
            parametri << v.ID;
            const int cambiate = m_c.Execute(
                QStringLiteral("UPDATE REGISTRO_VIOLAZIONI SET SCOPERTA = ?, TERMINE = ?, DESCRIZIONE = ?, DATI_PERSONE = ?, "
                               "CONSEGUENZE = ?, MISURE = ?, RISCHIO = ?, RISCHIO_ELEVATO = ?, ESENZIONE = ?, "
                               "MOTIVAZIONE = ?, NOTIFICATA_IL = ?, COMUNICATA_IL = ?, NOTIFICA = ?, COMUNICAZIONE = ?, "
                               "ORIGINE_ID = ? WHERE ID = ?"),
                parametri);
            // Any count of changed rows other than 1 means no row had that ID.
            if (cambiate != 1)
                return Esito::Fallito(QStringLiteral("La violazione non è più nel registro: forse è stata eliminata."));
        } else {
            m_c.Execute(QStringLiteral("INSERT INTO REGISTRO_VIOLAZIONI (SCOPERTA, TERMINE, DESCRIZIONE, DATI_PERSONE, "
                                       "CONSEGUENZE, MISURE, RISCHIO, RISCHIO_ELEVATO, ESENZIONE, MOTIVAZIONE, "
                                       "NOTIFICATA_IL, COMUNICATA_IL, NOTIFICA, COMUNICAZIONE, ORIGINE_ID) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        valori);
            Recordset rs;
            rs.Open(QStringLiteral("SELECT last_insert_rowid()"), m_c);
            // last_insert_rowid() on the same connection gives the new row's ID; an empty result
            // leaves ID at 0.
            v.ID = rs.Eof() ? 0 : rs.Testo(0).toInt();
        }
    } catch (const ErroreDatabase& e) {
        return errore(QStringLiteral("Impossibile salvare la violazione nel registro."), e);
    }
    return Esito::Riuscito();
}

Esito RegistroViolazioni::Elimina(int id)
{
    try {
        // An ID that is not in the table is not reported as a failure.
        m_c.Execute(QStringLiteral("DELETE FROM REGISTRO_VIOLAZIONI WHERE ID = ?"), {id});
    } catch (const ErroreDatabase& e) {
        return errore(QStringLiteral("Impossibile eliminare la violazione dal registro."), e);
    }
    return Esito::Riuscito();
}
