#pragma once

#include "document/StatoDocumento.h"

#include <QString>

// Page start and end with footer and watermark, fonts and their line height,
// the bottom-margin test and line-by-line text. Arguments the operations
// change are references, as the callers pass their own working variables.

// Whole number nearest to v, halves to the even neighbour.
int Arrotonda(double v);

// size × (capheight + ascender + descender), not rounded.
double Altezza_Font(double dim, double capheight, double ascender, double descender);

// The next line of height h fits above the bottom margin from the text line at y.
bool Riga_Entra(double h, int y);

// A fresh pass: new library instance, counters and flags reset; the page
// total of the previous counting pass is kept.
void Inizia_Passaggio(StatoDocumento& s, bool Bozza);

// Ends the pass: finishes the page still open (a blank one too, since it was
// counted), closes the file and releases the library. False when the file
// could not be written; the error is in Errore_Passaggio.
bool Fine_Passaggio(StatoDocumento& s, QString* Errore_Passaggio = nullptr);

void Nuova_Pagina(StatoDocumento& s, bool Bozza, int& Y);
void Chiudi_Pagina(StatoDocumento& s, int n);
void Scrivi_Pie_Pagina(StatoDocumento& s, int n);
void Scrivi_Filigrana(StatoDocumento& s);
void Imposta_Font(StatoDocumento& s, const QString& nome, int& dim, int& font, int& altezza);
void Controlla_Fine_Pagina(StatoDocumento& s, int& font, int& Y, int& n, const QString& nome, int& dim, bool Bozza);
void Scrivi_Testo_Righe(StatoDocumento& s, const QString& testo, int& font, int& Y, int& n, const QString& nome,
                        int& dim, bool Bozza);
