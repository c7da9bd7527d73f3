/*
 * Drives the table question's grid from the engine side, with no widget involved. It loads a
 * layout file and binds the ModelloGriglia to it, then fills columns' value lists from each
 * answer's data-source query. It also tracks the current cell, counted from 1 with 0 for none, and
 * handles cell clicks and row deletion. Failures are not shown here but passed to the model's
 * Riferisci as an Esito. Carica_Tabella must come before Imposta_Colonna, which looks columns up
 * in the bound model. Combo1 elements record their column in Tag, which Combo_Colonna reads back.
 */
#include "questionnaire/GrigliaTabella.h"

#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "data/Sessione.h"
#include "data/Valori.h"
#include "questionnaire/FormQuestionario.h"
#include "system/Ui.h"

GrigliaTabella::GrigliaTabella(FormQuestionario& form, Sessione& sessione, const Valori_Globali& valori)
    : f(form)
    , m_sessione(sessione)
    , m_valori(valori)
    , m_modello(sessione)
{
}

void GrigliaTabella::Carica_Tabella(const QString& file_layout)
{
    // The current cell is reset first, so a failed load leaves no cell selected.
    Riga_Corrente = 0;
    Colonna_Corrente = 0;
    LayoutGriglia layout;
    QString errore;
    const QString nome = file_layout.trimmed();
    // The name is questionnaire data, yet it must still name a file of the application folder.
    const bool nomeValido = !nome.isEmpty() && !nome.contains(QLatin1Char('/')) && !nome.contains(QLatin1Char('\\'))
        && nome != QLatin1String("..");
    // The name must be non-empty and contain no separator, and may not be ".."; e.g. "tabella.lay"
    // passes, while "sub/tabella.lay" fails.
    if (!nomeValido)
        errore = QStringLiteral("il nome del file non è valido");
    else if (Leggi_Layout_Griglia(m_valori.Percorso_Applicazione + nome, layout, &errore))
        m_modello.Collega(layout, &errore); // the table shown before goes with this one's reset
    // Any error, whether from the name, the read or the binding, unbinds the model so that no rows
    // show, and is reported once.
    if (!errore.isEmpty()) {
        m_modello.Scollega();
        m_modello.Riferisci(
            Esito::Fallito(QStringLiteral("Impossibile mostrare la tabella di questa domanda: il file di impostazione \"")
                               + nome + QStringLiteral("\" non è utilizzabile (") + errore + QStringLiteral(")."),
                           Ui::vbExclamation));
    }
    // The grid is shown even after a failure, then empty.
    f.GridEX1.Visible = true;
}

bool GrigliaTabella::Leggi_Origine(const QString& origine_dati, const QString& colonna, QList<QStringList>& righe)
{
    Recordset rs;
    try {
        // The origin text runs as a query; an ErroreDatabase becomes a reported failure and false,
        // and rows read before the error stay in righe.
        m_sessione.Connessione().Execute(origine_dati, &rs);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList riga;
            // At most the first two fields of each record are kept; a one-field query gives
            // one-item rows.
            for (int k = 0; k < qMin(2, rs.FieldCount()); ++k)
                riga << rs.Testo(k);
            righe << riga;
        }
    } catch (const ErroreDatabase& e) {
        m_modello.Riferisci(Esito::Fallito(QStringLiteral("Impossibile leggere l'elenco dei valori della colonna '")
                                               + colonna + QStringLiteral("':\r\n") + e.descrizione(),
                                           Ui::vbExclamation));
        return false;
    }
    return true;
}

void GrigliaTabella::Imposta_Colonna(int i, const QString& caption, const QString& origine_dati)
{
    // The element is loaded and its tag cleared even when there is no origin, so Combo_Colonna
    // finds no stale column for it.
    f.Combo1.Load(i);
    f.Combo1(i).Tag.clear();
    if (origine_dati.isEmpty())
        return;
    // Every column whose name matches the caption, ignoring case, is set up; more than one may
    // match.
    for (int c = 0; c < m_modello.columnCount(); ++c) {
        ColonnaGriglia colonna = m_modello.Colonna(c);
        if (colonna.Nome.compare(caption, Qt::CaseInsensitive) != 0)
            continue;
        QList<QStringList> righe;
        switch (colonna.Tipo_Modifica) {
        case Modifica_Combo:
            // The tag holds the column counted from 1, e.g. model column 2 is stored as "3", as
            // Combo_Colonna's argument counts.
            f.Combo1(i).Tag = QString::number(c + 1);
            if (Leggi_Origine(origine_dati, colonna.Intestazione, righe))
                for (const QStringList& r : righe)
                    f.Combo1(i).Lista << r.value(0);
            break;
        case Modifica_Elenco:
            // Items are stored by their position in the list, shown by their text.
            if (Leggi_Origine(origine_dati, colonna.Intestazione, righe) && !righe.isEmpty()) {
                colonna.Valori.clear();
                for (int k = 0; k < righe.size(); ++k)
                    colonna.Valori.append({QString::number(k + 1), righe[k].value(0)});
                m_modello.Imposta_Colonna(c, colonna);
            }
            break;
        case Modifica_Griglia:
            if (Leggi_Origine(origine_dati, colonna.Intestazione, righe)) {
                // Both fields are kept, as the two columns of the drop-down table.
                colonna.Tendina = righe;
                m_modello.Imposta_Colonna(c, colonna);
            }
            break;
        default:
            break;
        }
    }
}

void GrigliaTabella::Resetta_grid()
{
    // A grid already hidden is left as is, including its current cell.
    if (!f.GridEX1.Visible)
        return;
    f.GridEX1.Visible = false;
    m_modello.Scollega();
    Riga_Corrente = 0;
    Colonna_Corrente = 0;
}

bool GrigliaTabella::Conferma_Modifica()
{
    return m_modello.Conferma_Modifiche();
}

int GrigliaTabella::Combo_Colonna(int colonna) const
{
    int trovato = 0;
    // Element 0 is skipped, and the last match wins: with elements 2 and 5 both tagged "3", column
    // 3 gives 5.
    for (int i = 1; i <= f.Combo1.UBound(); ++i)
        if (f.Combo1.Esiste(i) && !f.Combo1(i).Tag.isEmpty() && Valore_Intero(f.Combo1(i).Tag) == colonna)
            trovato = i;
    return trovato;
}

void GrigliaTabella::Cella_Click(int riga, int colonna)
{
    Riga_Corrente = riga;
    Colonna_Corrente = colonna;
    // The cell is stored before the checks; row or column 0, or a column past the last, shows
    // nothing.
    if (riga <= 0 || colonna <= 0 || colonna > m_modello.columnCount())
        return;
    // Only read-only columns open the help window with the cell's whole text.
    if (m_modello.Colonna(colonna - 1).Tipo_Modifica != Modifica_Nessuna)
        return;
    ui().Mostra_Help(Testo_Valore(m_modello.Valore(riga - 1, colonna - 1)));
}

bool GrigliaTabella::Elimina_Riga(int riga)
{
    // The new-row line holds no record to delete.
    if (!m_modello.E_Record(riga - 1))
        return false;
    // Any answer but Yes keeps the row.
    if (ui().MsgBox(QStringLiteral("Conferma l'eliminazione della riga?"), int(Ui::vbYesNo) | Ui::vbQuestion) != Ui::vbYes)
        return false;
    // The model counts from 0; its result is the method's result.
    return m_modello.removeRows(riga - 1, 1);
}
