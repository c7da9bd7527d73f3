#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The layout of a table question's grid: which table it edits and how each column shows.
// Written by the questionnaire's authors as a small JSON file (docs/griglia.md).

// Edit kinds of a grid column.
enum TipoModifica {
    Modifica_Combo = -1,      // one of the answers' combo boxes is the editor
    Modifica_Nessuna = 0,     // read-only; a click shows the whole text
    Modifica_Testo = 1,
    Modifica_Casella = 2,     // check box
    Modifica_Elenco = 3,      // drop-down list from the column's value list
    Modifica_Griglia = 5,     // drop-down grid (GridEX2)
};

struct VoceElenco {
    QString Valore;   // what is stored in the field
    QString Testo;    // what the cell shows
};

struct ColonnaGriglia {
    QString Nome;              // matched with the answer's caption by the column set-up
    QString Intestazione;      // header text, named in messages
    QString Campo;             // the field of the table it shows
    QString Identificativo;    // "SELEZIONE" marks the ticks that count as answers
    int Tipo_Modifica = Modifica_Testo;
    bool Visibile = true;
    int Larghezza = 1500;      // twips
    QList<VoceElenco> Valori;  // value list, used by kind 3
    QList<QStringList> Tendina; // rows of the drop-down grid of kind 5 (set at run time)
};

struct LayoutGriglia {
    QString Tabella;           // the one base table of the record source
    QString Chiave;            // its key column
    QString Ordine;            // column the rows are ordered by (the key when empty)
    // The column that tells a row apart in an answers file, for rows the questionnaire's own
    // scripts add: their answers then update those rows instead of replacing the table's.
    QString Chiave_Risposte;
    QList<ColonnaGriglia> Colonne;

    bool Vuoto() const { return Tabella.isEmpty(); }
};

// A plain SQL identifier: a letter or "_" then letters, digits or "_", at most 64 characters.
bool E_Identificatore(const QString& nome);

// Reads a layout from JSON text. On failure returns false and says why in Italian.
bool Analizza_Layout_Griglia(const QByteArray& json, LayoutGriglia& layout, QString* errore);

// Reads a layout file (at most 1 MB). On failure returns false and says why in Italian.
bool Leggi_Layout_Griglia(const QString& percorso, LayoutGriglia& layout, QString* errore);
