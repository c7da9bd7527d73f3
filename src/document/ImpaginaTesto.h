#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The line layout of a boxed text, kept apart from the PDF writer so that it
// can be measured and tested on its own.

enum class Allineamento { Sinistra, Destra, Centro, Giustificato };

struct RigaImpaginata {
    QByteArray testo;        // the line in the fonts' encoding
    double x = 0;            // where the line starts
    double base = 0;         // its baseline
    double larghezza = 0;    // its natural width
    double spazioParola = 0; // extra width of every blank (justified lines)
};

struct Impaginazione {
    QList<RigaImpaginata> righe;
    int avanzo = 0; // characters of the text that did not fit
};

struct MisureFont {
    std::function<double(const QByteArray&)> larghezza; // width in points of a line
    double ascendente = 0;  // points above the baseline
    double discendente = 0; // points below the baseline, negative
    double interlinea = 0;  // distance between baselines
    // The text in the font's encoding, with where each character's bytes begin (null: Windows-1252).
    QByteArray (*codifica)(const QString&, QList<qsizetype>*) = nullptr;
};

// Lays the text into the box whose lower left corner is (x, y), from its top
// edge down. Breaks at CR LF, CR and LF and between words; a word wider than
// the box is cut between characters, the piece ending in a hyphen. A line fits when its descenders stay in
// the box. A box of width and height 0 is a single line anchored at (x, y).
Impaginazione impagina(const QString& testo, double x, double y, double larghezza, double altezza,
                       Allineamento allineamento, const MisureFont& misure);

// One line of text broken into lines no wider than their room: the first line has
// `primaRiga` points (the rest of a line already begun), the others `larghezza`.
// Breaks between words; a word wider than a whole line is cut between characters,
// so every character is kept, each piece but the last ending in a hyphen. A first line with no room for the first word is "".
// A text that fits comes back unchanged, as one line.
QStringList aCapo(const QString& testo, double primaRiga, double larghezza,
                  const std::function<double(const QString&)>& misura);
