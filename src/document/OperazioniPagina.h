#pragma once

#include "document/Passaggio.h"

#include <QString>
#include <QStringList>

// Page start and end with footer and watermark, fonts and their line height,
// the bottom-margin test and line-by-line text. Arguments the operations
// change are references, as the callers pass their own working variables.

// Lines written one after the other wrap before this x.
constexpr double Margine_Destro = 545;

// Whole number nearest to v, halves to the even neighbour.
int Arrotonda(double v);

// size × (capheight + ascender + descender), not rounded.
double Altezza_Font(double dim, double capheight, double ascender, double descender);

// The next line of height h fits above the bottom margin from the text line at y.
bool Riga_Entra(double h, int y);

// A fresh pass: new library instance, counters and flags reset; the page
// total of an earlier pass is kept.
void Inizia_Passaggio(Passaggio& s, bool Bozza);

// Ends the pass: finishes the page still open (a blank one too, since it was
// counted), draws the numbers left for the end (Numeri_Alla_Fine, with Totale_Pagine
// set to the pages made), closes the file and releases the library. False when the
// file could not be written; the error is in Errore_Passaggio.
bool Fine_Passaggio(Passaggio& s, QString* Errore_Passaggio = nullptr);

// Finishes the page in hand and begins the next, counted; the text starts at its top.
void Pagina_Seguente(Passaggio& s);

void Nuova_Pagina(Passaggio& s, bool Bozza, int& Y);
void Chiudi_Pagina(Passaggio& s, int n);
void Scrivi_Pie_Pagina(Passaggio& s, int n);
void Scrivi_Filigrana(Passaggio& s);
void Imposta_Font(Passaggio& s, const QString& nome, int& dim, int& font, int& altezza);
void Controlla_Fine_Pagina(Passaggio& s, int& font, int& Y, int& n, const QString& nome, int& dim, bool Bozza);
// Breaks to a new page, text going on at the same x near its top, in the caller's font.
void Salta_Pagina(Passaggio& s, int& font, int& Y, int& n, const QString& nome, int& dim, bool Bozza);

// The lines of a stored text as it is written line by line: pieces between CR LF,
// LF dropped, the last piece trimmed of blanks.
QStringList Pezzi_Testo(const QString& testo);

// Width of a text in a font (0: the one in force) at a size (0: the one in force).
double Larghezza_Testo(Passaggio& s, const QString& testo, int font = 0, double dim = 0);

// One line of text broken to fit: `primaRiga` points on the first line, `larghezza` on the others.
QStringList A_Capo(Passaggio& s, const QString& riga, double primaRiga, double larghezza, int font = 0,
                   double dim = 0);

// Text at the current position, going on at the line start below when it reaches the right margin.
void Mostra_Testo(Passaggio& s, const QString& testo, int& font, int& Y, int& n, const QString& nome, int& dim,
                  bool Bozza);

// Every line goes below the one before; lines wider than the room to the right
// margin are wrapped between words, so no text runs off the page.
void Scrivi_Testo_Righe(Passaggio& s, const QString& testo, int& font, int& Y, int& n, const QString& nome,
                        int& dim, bool Bozza);
