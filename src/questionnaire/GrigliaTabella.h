#pragma once

#include "questionnaire/ModelloGriglia.h"

struct FormQuestionario;
class Sessione;
struct Valori_Globali;

// The grid of a table question (GridEX1) as the engine sees it: its layout and rows, the
// column set-up from the answers, the current cell, and its reactions that do not depend on
// a widget. Rows and columns are counted from 1 here, as the grid counts them; 0 is none.
class GrigliaTabella {
public:
    // Reads and writes through `sessione`; the layout files are in the settings' application folder.
    GrigliaTabella(FormQuestionario& form, Sessione& sessione, const Valori_Globali& valori);

    ModelloGriglia& Modello() { return m_modello; }
    const ModelloGriglia& Modello() const { return m_modello; }

    // Loads the layout file of the application folder and binds the grid to its table; shows
    // the grid. A missing or broken file, or a table that does not match, is reported (the
    // model's avviso) and leaves the grid empty, so that no other question's rows are ever edited here.
    void Carica_Tabella(const QString& file_layout);
    // Column set-up for answer i: creates its hidden Combo1 and prepares the columns named
    // by its caption from its Origine_dati. Needs an open connection.
    void Imposta_Colonna(int i, const QString& caption, const QString& origine_dati);
    // Hides and unbinds the grid.
    void Resetta_grid();

    // Commits the cell edit in progress (and any write still pending). False when a write failed.
    bool Conferma_Modifica();

    // Records in the grid, not counting the new-row line.
    int Righe() const { return m_modello.Righe_Record(); }

    // The Combo1 element bound to grid column `colonna` (the last one whose tag names it); 0 if none.
    int Combo_Colonna(int colonna) const;

    // Grid events.
    void Cella_Click(int riga, int colonna);   // a read-only cell shows its whole text
    bool Elimina_Riga(int riga);               // asks first; false when the row stays

    int Riga_Corrente = 0;
    int Colonna_Corrente = 0;

private:
    bool Leggi_Origine(const QString& origine_dati, const QString& colonna, QList<QStringList>& righe);

    FormQuestionario& f;
    Sessione& m_sessione;
    const Valori_Globali& m_valori;
    ModelloGriglia m_modello;
};
