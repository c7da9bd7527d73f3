#pragma once

#include "document/ElementoPdf.h"
#include "document/Passaggio.h"

#include <QList>
#include <QString>
#include <QStringList>

// Type 14: the risk matrix, likelihood (rows, growing upwards) by impact (columns),
// each cell coloured by the band its score (row x column) falls in, each threat
// written by its number in its cell, the bands' legend on the right.
//
// `testo` holds up to four parts separated by "|":
//   1. a SELECT giving the threats: number, likelihood, impact (rows outside the
//      scale are left out);
//   2. a SELECT giving the bands: lowest score, highest score, red, green, blue
//      (0..255) and, optionally, the band's name for the legend;
//   3. and 4. the titles of the vertical and horizontal axes ("Probabilità" and
//      "Impatto" when absent);
//   5. and 6. optionally, a SELECT giving the names of the levels of each axis, lowest
//      first: rows read "3 - Probabile", columns carry the name under their number.
// The scale is the largest n with n x n not above the bands' highest score (4 for
// bands up to 16), between 2 and 10. The matrix starts at the line in hand, `left`
// from the left edge, `Width` wide with its row numbers; when it does not fit above
// the bottom margin it goes to the next page. Numbers and titles in the first font,
// the threats' numbers in the second (the first when it has none).
void Disegna_Matrice_Rischi(Passaggio& s, ElementoPdf& e);

// What the drawing reads from the two statements, kept apart for the tests.
struct FasciaRischio {
    int minimo = 0;
    int massimo = 0;
    int rosso = 0, verde = 0, blu = 0;
    QString nome;
};
struct PuntoRischio {
    QString numero;
    int probabilita = 0;
    int impatto = 0;
};

// The scale of a matrix whose bands are these.
int Scala_Matrice(const QList<FasciaRischio>& fasce);
// The band a score falls in; nullptr when none does.
const FasciaRischio* Fascia_Di(const QList<FasciaRischio>& fasce, int punteggio);
// How a level of an axis is labelled: its number, with its name when it has one.
QString Etichetta_Livello(const QStringList& nomi, int livello);
// The numbers of the threats in one cell, joined by ", " in the order given.
QString Numeri_Nella_Cella(const QList<PuntoRischio>& punti, int probabilita, int impatto);
