/*
 * Validates a table question's grid before its answer is accepted. Verifica_Risposta_tabella
 * commits the pending edit, reads the question's column definitions from RISPOSTE through the
 * session, closes the session, and passes them to Verifica_Righe_Tabella. That function loads
 * every row and uses the visible checkbox columns to decide whether the grid is a selection list
 * or a set of one-choice rows. It then checks the row count, required and date cells, and the
 * selection count. Each refusal goes through Rifiuta, which reports on the grid's model and leaves
 * the faulty row, and for cell faults the column, current.
 */
#include "questionnaire/VerificaTabella.h"

#include "data/CodiciRisposta.h"
#include "data/Recordset.h"
#include "data/ErroreDatabase.h"
#include "data/Sessione.h"
#include "data/Valori.h"
#include "questionnaire/FormQuestionario.h"
#include "questionnaire/GrigliaTabella.h"

namespace {

// The refusal goes out with the grid's reports: the grid is what the user must put right.
bool Rifiuta(GrigliaTabella& griglia, const QString& messaggio)
{
    // Always returns false, so callers can write return Rifiuta(...).
    griglia.Modello().Riferisci(Esito::Fallito(messaggio, Ui::vbCritical));
    return false;
}

// A count against the question's bounds (0: none); the refusal says what is done and counted,
// in the singular for one ("1 riga", "2 righe").
bool Nei_Limiti(GrigliaTabella& griglia, int conteggio, double minimo, double massimo, const QString& azione,
                const QString& una, const QString& molte)
{
    // The singular is used only for exactly 1. A bound of 0 or less is skipped. The maximum is
    // tested first, so with a maximum of 3 and four rows the refusal is "E' possibile inserire un
    // massimo di" followed by the number and "righe".
    auto quante = [&](double n) { return Numero_In_Testo(n) + u' ' + (n == 1 ? una : molte); };
    if (massimo > 0 && conteggio > massimo)
        return Rifiuta(griglia, QStringLiteral("E' possibile ") + azione + QStringLiteral(" un massimo di ") + quante(massimo));
    if (minimo > 0 && conteggio < minimo)
        return Rifiuta(griglia, QStringLiteral("E' necessario ") + azione + QStringLiteral(" almeno ") + quante(minimo));
    return true;
}

// The last definition of the field decides; a field with none is not required.
const DefinizioneColonna* Definizione(const QList<DefinizioneColonna>& definizioni, const QString& campo)
{
    // Matches ignoring case; the loop keeps overwriting, so the later of two definitions for one
    // field wins. Returns null when no definition matches. The pointer stays valid while
    // definizioni is unchanged.
    const DefinizioneColonna* trovata = nullptr;
    for (const DefinizioneColonna& d : definizioni)
        if (d.Campo.compare(campo, Qt::CaseInsensitive) == 0)
            trovata = &d;
    return trovata;
}

} // namespace

bool Verifica_Righe_Tabella(GrigliaTabella& griglia, const QList<DefinizioneColonna>& definizioni,
                            const QString& max_risp, const QString& min_risp)
{
    // Every row is checked: those the grid has not shown yet are read now.
    griglia.Modello().Leggi_Tutte();
    const ModelloGriglia& m = griglia.Modello();
    const int colonne = m.columnCount();

    int caselle = 0;
    bool selezione = false;
    // A visible checkbox column named SELEZIONE, in any case, makes the grid a selection list: its
    // ticks, not the rows, are then held to the bounds.
    for (int c = 0; c < colonne; ++c) {
        const ColonnaGriglia& col = m.Colonna(c);
        if (col.Visibile && col.Tipo_Modifica == Modifica_Casella) {
            ++caselle;
            selezione = selezione || col.Identificativo.toUpper() == QLatin1String("SELEZIONE");
        }
    }
    // Two or more visible checkboxes mean each row picks among options, so every record row needs
    // at least one tick.
    const bool unaPerRiga = caselle >= 2;

    const int totale = griglia.Righe();
    const double massimo = Valore_Numerico(max_risp);
    const double minimo = Valore_Numerico(min_risp);
    // The row count is limited only when there is no SELEZIONE column; otherwise the same bounds
    // apply to the ticks at the end.
    if (!selezione && !Nei_Limiti(griglia, totale, minimo, massimo, QStringLiteral("inserire"), QStringLiteral("riga"),
                                          QStringLiteral("righe")))
        return false;
    // Grid rows are 1-based, so model row r is grid row r + 1. Each row becomes current as it is
    // checked, so a refusal leaves the faulty row current.
    if (totale > 0)
        griglia.Riga_Corrente = 1;

    int selezioni = 0;
    for (int r = 0; r < m.rowCount(); ++r) {
        griglia.Riga_Corrente = r + 1;
        // Rows that E_Record rejects are skipped, though they still become current.
        if (!m.E_Record(r))
            continue;
        int spunte = 0;
        for (int c = 0; c < colonne; ++c) {
            const ColonnaGriglia& col = m.Colonna(c);
            if (!col.Visibile || col.Tipo_Modifica == Modifica_Nessuna)
                continue;
            if (col.Tipo_Modifica == Modifica_Casella) {
                if (Booleano_Valore(m.Valore(r, c))) {
                    ++spunte;
                    if (selezione)
                        ++selezioni;
                }
            } else {
                // A cell of spaces counts as empty. A column with no matching definition is never
                // required and never date-checked.
                const QString testo = Testo_Valore(m.Valore(r, c)).trimmed();
                const DefinizioneColonna* d = Definizione(definizioni, col.Campo);
                if (testo.isEmpty() && d && d->Obbligatoria) {
                    // The cell itself is named and made current.
                    griglia.Colonna_Corrente = c + 1;
                    return Rifiuta(griglia, QStringLiteral("Inserire un valore nella colonna '") + col.Intestazione
                                   + QStringLiteral("' della riga ") + QString::number(r + 1));
                }
                // A date that does not exist (31/02) is refused as in any other date answer.
                if (!testo.isEmpty() && d && d->Formato == Formato_Data && !E_Data_Italiana(testo)) {
                    griglia.Colonna_Corrente = c + 1;
                    return Rifiuta(griglia, QStringLiteral("Data non valida nella colonna '") + col.Intestazione
                                   + QStringLiteral("': scrivere una data esistente nel formato GG/MM/AAAA"));
                }
            }
        }
        // Tested only after every cell of the row has passed.
        if (unaPerRiga && spunte == 0)
            return Rifiuta(griglia, QStringLiteral("E' necessario selezionare una opzione"));
    }

    // In a selection grid, the ticks of all rows are checked against the bounds, with the words
    // risposta and risposte.
    return !selezione || Nei_Limiti(griglia, selezioni, minimo, massimo, QStringLiteral("selezionare"),
                                               QStringLiteral("risposta"), QStringLiteral("risposte"));
}

bool Verifica_Risposta_tabella(Sessione& sessione, GrigliaTabella& griglia, FormQuestionario& f, int domanda_id)
{
    // A value that could not be written must not pass as answered.
    if (!griglia.Conferma_Modifica())
        return false;
    // If the session cannot open, the reason is reported through the grid model and nothing is
    // read.
    if (Esito aperto = sessione.Apri(); !aperto) {
        griglia.Modello().Riferisci(aperto);
        return false;
    }
    QList<DefinizioneColonna> definizioni;
    try {
        Recordset rs;
        // The question ID is added with QString::number, so only an integer's text reaches the
        // query. Ordering by RISPOSTA_ID fixes which definition wins in Definizione.
        rs.Open(QStringLiteral("SELECT * FROM RISPOSTE INNER JOIN DOMANDE ON RISPOSTE.DOMANDA_ID = DOMANDE.DOMANDA_ID "
                               "WHERE DOMANDE.DOMANDA_ID = ")
                    + QString::number(domanda_id) + QStringLiteral(" ORDER BY RISPOSTA_ID"),
                sessione.Connessione());
        for (; !rs.Eof(); rs.MoveNext())
            definizioni.append({rs.Testo(QStringLiteral("CAPTION_RISPOSTA")), rs.Booleano(QStringLiteral("OBBLIGATORIA")),
                                Valore_Intero(rs.Testo(QStringLiteral("FORMATO")))});
        rs.Close();
    } catch (const ErroreDatabase& e) {
        // The session is closed on both paths before any refusal or row check, so the row check
        // runs without the database.
        sessione.Chiudi();
        return Rifiuta(griglia, QStringLiteral("Errore nella verifica della domanda:\r\n") + e.descrizione());
    }
    sessione.Chiudi();
    if (Verifica_Righe_Tabella(griglia, definizioni, f.Max_Risp.Text, f.Min_Risp.Text))
        return true;
    // The grid takes the keyboard, at the cell the message named.
    f.Focus_Array = QStringLiteral("GridEX1");
    f.Focus_Indice = 0;
    return false;
}
