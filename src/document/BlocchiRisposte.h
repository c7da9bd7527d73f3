#pragma once

#include "document/ElementoPdf.h"
#include "document/Passaggio.h"

#include <QString>

// Whole questions in the document: as a ruled table (type 4), with all their
// answers and check boxes (type 5), with the answers chosen (type 6). They work
// on the element's resolved place and fonts and carry the pass state on.
//
// Nothing written is lost: question texts, answers and cells wrap at the right
// margin or their cell. A block's heading never ends a page: when the question
// and its first answer line (a table's question, header and first row) do not
// fit, the page breaks before the question; an answer block never leaves fewer
// than three lines alone on the next page; a table row is never split unless it
// is taller than a page, and the header repeats on every page.

// Sets a font by name (size 0 becomes 10 in the caller's variable); an empty
// name leaves the font in force.
void Usa_Font(Passaggio& s, const QString& nome, int& dim);

void Disegna_Tabella(Passaggio& s, ElementoPdf& e);
void Disegna_Tutte_Risposte(Passaggio& s, ElementoPdf& e);
void Disegna_Risposte_Scelte(Passaggio& s, ElementoPdf& e);

// The height from the element's y down to the end of its first line that must
// not be left alone (question and first answer line, or question, header and
// first row), for a heading kept with what follows it. 0 when it prints nothing.
double Altezza_Testa_Tabella(Passaggio& s, ElementoPdf& e);
double Altezza_Testa_Tutte_Risposte(Passaggio& s, ElementoPdf& e);
double Altezza_Testa_Risposte_Scelte(Passaggio& s, ElementoPdf& e);

// The ticked and the empty box beside check-box and option answers.
extern const char* const Immagine_Casella_Segnata;
extern const char* const Immagine_Casella_Vuota;
