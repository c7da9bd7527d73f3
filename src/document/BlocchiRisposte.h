#pragma once

#include "document/ElementoPdf.h"
#include "document/StatoDocumento.h"

#include <QList>
#include <QString>

// Whole questions in the document: as a ruled table (type 4), with all their
// answers and check boxes (type 5), with the answers chosen (type 6). They work
// on the element's resolved place and fonts and carry the pass state on.

struct ColonnaTabella {
    QString Intestazione;
    QString Campo;        // query field holding a check-box column's value
    int Larghezza = 50;
    QString Tipo_Colonna; // "1": a check-box column
};

// Sets a font by name (size 0 becomes 10 in the caller's variable); an empty
// name leaves the font in force.
void Usa_Font(StatoDocumento& s, const QString& nome, int& dim);

// The grey header row at Y, moved to a new page when it would not fit.
void Intestazione_Tabella(StatoDocumento& s, const QList<ColonnaTabella>& colonne, int& Y, int font, int& n,
                          bool Bozza);

void Disegna_Tabella(StatoDocumento& s, ElementoPdf& e);
void Disegna_Tutte_Risposte(StatoDocumento& s, ElementoPdf& e);
void Disegna_Risposte_Scelte(StatoDocumento& s, ElementoPdf& e);

// The ticked and the empty box beside check-box and option answers.
extern const char* const Immagine_Casella_Segnata;
extern const char* const Immagine_Casella_Vuota;
