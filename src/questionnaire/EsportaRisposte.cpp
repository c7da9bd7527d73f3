/*
 * Reads the stored answers of a questionnaire into a FileRisposte and writes it out. Leggi opens
 * the session and walks the question ids that PercorsoRisposte::Completo returns. For each, it
 * reads either the question's answer rows or, for a table question, the table named by its grid
 * layout. Any ErroreDatabase becomes a failed Esito with the session closed; Esporta only adds the
 * write.
 */
#include "questionnaire/EsportaRisposte.h"

#include "data/CodiciRisposta.h"
#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "data/Sessione.h"
#include "data/Valori.h"
#include "questionnaire/LayoutGriglia.h"
#include "questionnaire/PercorsoRisposte.h"

namespace {

// In the questionnaire's dialect a name goes between brackets (double quotes make a text).
QString Nome_Sql(const QString& nome)
{
    return QLatin1Char('[') + nome + QLatin1Char(']');
}

// Each answer of the question, by RISPOSTA_ID: false when not selected, true when a selected check
// box or option button has no text, otherwise its text, which for other types may be empty.
void Leggi_Ordinaria(Connessione& db, int domanda_id, FileRisposte::Domanda& d)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT RISPOSTA_ID, TIPO, RISPOSTA_SELEZIONATA, TESTO_RISPOSTA FROM RISPOSTE "
                           "WHERE DOMANDA_ID = %1 ORDER BY RISPOSTA_ID").arg(domanda_id),
            db);
    for (; !rs.Eof(); rs.MoveNext()) {
        const int id = Valore_Intero(rs.Testo(0));
        const int tipo = Valore_Intero(rs.Testo(1));
        const bool scelta = Booleano_Valore(rs.Valore(2));
        const QString testo = rs.Testo(3);
        const bool casella = tipo == Risposta_Casella || tipo == Risposta_Opzione;
        if (!scelta)
            d.Risposte.insert(id, false);
        else if (casella && testo.isEmpty())
            d.Risposte.insert(id, true);
        else
            d.Risposte.insert(id, testo);
    }
}

// The rows by the columns a user can fill in, and by the column that tells the questionnaire's
// own rows apart when the layout names one.
void Leggi_Tabella(Connessione& db, const QString& cartella, const QString& file_layout, FileRisposte::Domanda& d)
{
    // The layout's path is the folder and the file name joined as they stand.
    LayoutGriglia layout;
    QString errore;
    if (!Leggi_Layout_Griglia(cartella + file_layout, layout, &errore))
        throw ErroreDatabase(QStringLiteral("la griglia %1 non si legge: %2").arg(file_layout, errore));
    // The answers of an older questionnaire are read with the layouts of the newer one: a column
    // its table does not have yet is left out.
    QStringList esistenti;
    try {
        Recordset info;
        // LIMIT 0 brings no rows, only the table's column names, against which the layout's
        // columns are checked.
        info.Open(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(Nome_Sql(layout.Tabella)), db);
        for (int c = 0; c < info.FieldCount(); ++c)
            esistenti << info.FieldName(c);
    } catch (const ErroreDatabase&) {
        // Returning here leaves d.Tabella false and d empty, so the question goes into the file as
        // an ordinary question with no answers.
        return; // nor the table itself: nothing to carry
    }
    d.Tabella = true;
    if (esistenti.contains(layout.Chiave_Risposte, Qt::CaseInsensitive))
        d.Chiave = layout.Chiave_Risposte;
    QStringList campi;
    QList<bool> caselle;
    // The key column comes first when present, then each visible, editable column not already
    // listed; caselle runs parallel to campi and marks the check-box columns read as booleans,
    // e.g. key ID plus columns Nome and Attivo give campi [ID, Nome, Attivo] and caselle [false,
    // false, true].
    if (!d.Chiave.isEmpty()) {
        campi << d.Chiave;
        caselle << false;
    }
    for (const ColonnaGriglia& c : layout.Colonne) {
        if (c.Tipo_Modifica == Modifica_Nessuna || !c.Visibile || campi.contains(c.Campo, Qt::CaseInsensitive)
            || !esistenti.contains(c.Campo, Qt::CaseInsensitive))
            continue;
        campi << c.Campo;
        caselle << (c.Tipo_Modifica == Modifica_Casella);
    }
    QStringList elenco;
    for (const QString& c : campi)
        elenco << Nome_Sql(c);
    Recordset rs;
    // Rows are ordered by the layout's Ordine column and then by its Chiave, a field of the layout
    // apart from Chiave_Risposte.
    rs.Open(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3, %4")
                .arg(elenco.join(QStringLiteral(", ")), Nome_Sql(layout.Tabella), Nome_Sql(layout.Ordine),
                     Nome_Sql(layout.Chiave)),
            db);
    for (; !rs.Eof(); rs.MoveNext()) {
        QVariantMap riga;
        for (int c = 0; c < campi.size(); ++c)
            riga.insert(campi[c], caselle[c] ? QVariant(Booleano_Valore(rs.Valore(c))) : QVariant(rs.Testo(c)));
        d.Righe << riga;
    }
}

} // namespace

Esito EsportaRisposte::Leggi(Sessione& sessione, const Valori_Globali& valori, FileRisposte& file)
{
    file = FileRisposte();
    if (Esito aperto = sessione.Apri(); !aperto)
        return aperto;
    Connessione& db = sessione.Connessione();
    file.Versione_Questionario = valori.Versione_Questionario;
    try {
        for (int id : PercorsoRisposte::Completo(db)) {
            Recordset rs;
            rs.Open(QStringLiteral("SELECT Formato_Domanda, file_layout FROM DOMANDE WHERE DOMANDA_ID = ")
                        + QString::number(id),
                    db);
            // A question missing from DOMANDE is read as an ordinary one, with an empty layout
            // name.
            const bool tabella = !rs.Eof() && Valore_Intero(rs.Testo(0)) == Domanda_Tabella;
            const QString layout = rs.Eof() ? QString() : rs.Testo(1);
            rs.Close();
            FileRisposte::Domanda d;
            if (tabella)
                Leggi_Tabella(db, valori.Percorso_Applicazione, layout, d);
            else
                Leggi_Ordinaria(db, id, d);
            file.Domande.insert(id, d);
        }
    } catch (const ErroreDatabase& e) {
        sessione.Chiudi();
        return Esito::Fallito(QStringLiteral("Impossibile leggere le risposte del questionario:\r\n") + e.descrizione());
    }
    sessione.Chiudi();
    return Esito::Riuscito();
}

Esito EsportaRisposte::Esporta(Sessione& sessione, const Valori_Globali& valori, const QString& percorso)
{
    FileRisposte file;
    if (Esito letto = Leggi(sessione, valori, file); !letto)
        return letto;
    QString errore;
    if (!file.Scrivi(percorso, &errore))
        return Esito::Fallito(errore);
    return Esito::Riuscito();
}
