/*
 * Draws the risk matrix of element type 14 from SELECT statements held in the element's text.
 * Disegna_Matrice_Rischi reads threats, bands and optional level names through the helpers and
 * derives the scale from the bands. It sizes the cells from the width left after the row labels
 * and moves to a new page when the whole matrix does not fit. It then draws the coloured cells
 * with row labels, grid lines, column labels, the axis titles, threat numbers and the legend.
 * Finally it leaves the text position and Y_Corrente below the matrix and marks the page as not
 * blank.
 */
#include "document/MatriceRischi.h"

#include "data/Recordset.h"
#include "data/Sessione.h"
#include "data/Valori.h"
#include "document/BlocchiRisposte.h"
#include "document/OperazioniPagina.h"

#include <QMap>
#include <QStringList>

#include <cmath>

namespace {

// The lowest y the matrix may reach before it moves to the next page.
constexpr double kMargineInferiore = 25;
constexpr double kLato = 10;          // of a legend's square
constexpr double kDistanzaLegenda = 18;

// Columns are read by position: lowest and highest score, then colour and name when present.
QList<FasciaRischio> leggiFasce(Connessione& c, const QString& sql)
{
    QList<FasciaRischio> fasce;
    Recordset rs;
    rs.Open(sql, c);
    for (; !rs.Eof(); rs.MoveNext()) {
        FasciaRischio f;
        f.minimo = Valore_Intero(rs.Testo(0));
        f.massimo = Valore_Intero(rs.Testo(1));
        // Missing colour columns leave the cell grey rather than failing the document.
        f.rosso = rs.FieldCount() > 2 ? Valore_Intero(rs.Testo(2)) : 200;
        f.verde = rs.FieldCount() > 3 ? Valore_Intero(rs.Testo(3)) : 200;
        f.blu = rs.FieldCount() > 4 ? Valore_Intero(rs.Testo(4)) : 200;
        // The name column is optional too; without it the legend shows only the range.
        f.nome = rs.FieldCount() > 5 ? rs.Testo(5) : QString();
        fasce << f;
    }
    rs.Close();
    return fasce;
}

// The names of an axis's levels, lowest first; none without a statement.
QStringList leggiNomi(Connessione& c, const QString& sql)
{
    QStringList nomi;
    if (sql.trimmed().isEmpty())
        return nomi;
    Recordset rs;
    rs.Open(sql, c);
    // A statement returning no columns gives no names.
    for (; !rs.Eof() && rs.FieldCount() >= 1; rs.MoveNext())
        nomi << rs.Testo(0).trimmed();
    rs.Close();
    return nomi;
}

QList<PuntoRischio> leggiPunti(Connessione& c, const QString& sql)
{
    QList<PuntoRischio> punti;
    Recordset rs;
    rs.Open(sql, c);
    // Rows need at least three columns; a statement with fewer gives no threats.
    for (; !rs.Eof() && rs.FieldCount() >= 3; rs.MoveNext())
        punti << PuntoRischio{rs.Testo(0), Valore_Intero(rs.Testo(1)), Valore_Intero(rs.Testo(2))};
    rs.Close();
    return punti;
}

void colore(PdfLib& p, const QString& tipo, int r, int g, int b)
{
    // Components are clamped to 0..255 and scaled to 0..1, so 128 gives about 0.502.
    const auto c = [](int v) { return qBound(0, v, 255) / 255.0; };
    p.setcolor(tipo, QStringLiteral("rgb"), c(r), c(g), c(b), 0);
}

// Text centred on x with its baseline at y.
void alCentro(Passaggio& s, const QString& testo, double x, double y)
{
    s.pdf->set_text_pos(x - Larghezza_Testo(s, testo) / 2, y);
    s.pdf->show(testo);
}

} // namespace

int Scala_Matrice(const QList<FasciaRischio>& fasce)
{
    int massimo = 0;
    for (const FasciaRischio& f : fasce)
        massimo = qMax(massimo, f.massimo);
    // For a highest score of 25 the scale is 5; for 16 or 20 it is 4 (4.47 truncated); for 1 it is
    // raised to 2; for 200 it is capped at 10. The epsilon keeps a square root just below a whole
    // number from losing one.
    return massimo <= 0 ? 4 : qBound(2, int(std::sqrt(double(massimo)) + 1e-9), 10);
}

const FasciaRischio* Fascia_Di(const QList<FasciaRischio>& fasce, int punteggio)
{
    // Where bands overlap, the first band in list order wins.
    for (const FasciaRischio& f : fasce)
        if (punteggio >= f.minimo && punteggio <= f.massimo)
            return &f;
    return nullptr;
}

QString Etichetta_Livello(const QStringList& nomi, int livello)
{
    // Levels without a name, including those past the list, give an empty name and so only their
    // number.
    const QString nome = nomi.value(livello - 1);
    // For example, level 3 named "Probabile" reads "3 - Probabile".
    return nome.isEmpty() ? QString::number(livello) : QStringLiteral("%1 - %2").arg(livello).arg(nome);
}

QString Numeri_Nella_Cella(const QList<PuntoRischio>& punti, int probabilita, int impatto)
{
    QStringList numeri;
    for (const PuntoRischio& p : punti)
        if (p.probabilita == probabilita && p.impatto == impatto)
            numeri << p.numero;
    return numeri.join(QStringLiteral(", "));
}

void Disegna_Matrice_Rischi(Passaggio& s, ElementoPdf& e)
{
    const QStringList parti = e.testo.split(QLatin1Char('|'));
    // With fewer than two parts nothing is drawn and Y_Corrente is left as it was.
    if (parti.size() < 2)
        return;
    const QList<PuntoRischio> punti = leggiPunti(s.sessione.Connessione(), parti[0]);
    const QList<FasciaRischio> fasce = leggiFasce(s.sessione.Connessione(), parti[1]);
    const QString asseVerticale = parti.value(2, QStringLiteral("Probabilità")).trimmed();
    const QString asseOrizzontale = parti.value(3, QStringLiteral("Impatto")).trimmed();
    const QStringList nomiRighe = leggiNomi(s.sessione.Connessione(), parti.value(4));
    const QStringList nomiColonne = leggiNomi(s.sessione.Connessione(), parti.value(5));

    PdfLib& p = *s.pdf;
    Usa_Font(s, e.nome_font, e.dim_font);
    const double d = p.dimensione_in_uso() > 0 ? p.dimensione_in_uso() : 10;
    const int n = Scala_Matrice(fasce);
    double etichette = 0;
    for (int r = 1; r <= n; ++r)
        etichette = qMax(etichette, Larghezza_Testo(s, Etichetta_Livello(nomiRighe, r)) + 8);
    // With Width 400, labels 40 and n 5, a cell is 72 points; it is never below 12.
    const double lato = qMax(12.0, (e.Width - etichette) / n);
    // Under each column its number and, when named, its name broken to the column's width.
    QList<QStringList> sottoColonne;
    int righeSotto = 1;
    for (int c = 1; c <= n; ++c) {
        QStringList righe{QString::number(c)};
        if (!nomiColonne.value(c - 1).isEmpty())
            righe << A_Capo(s, nomiColonne.value(c - 1), lato - 2, lato - 2);
        righeSotto = qMax(righeSotto, int(righe.size()));
        sottoColonne << righe;
    }
    // The height is two lines above the grid, the grid, and the column label lines plus two. With
    // d 10, n 5, lato 72 and two lines under, that is 20 + 360 + 40 = 420.
    const double altezza = 2 * d + n * lato + (righeSotto + 2) * d;

    // From the line in hand; the whole matrix goes to the next page when it does not fit.
    double cima = p.get_value(QStringLiteral("texty"), 0) - d;
    // A blank page keeps the matrix even when it is too tall.
    if (!s.Pagina_Vuota && cima - altezza < kMargineInferiore) {
        Pagina_Seguente(s);
        // The footer written as the old page closes sets its own font, so the element's font is
        // set again.
        Usa_Font(s, e.nome_font, e.dim_font);
        cima = p.get_value(QStringLiteral("texty"), 0);
    }
    const double x0 = e.left + etichette;
    // The grid's top lies two lines below cima, under the vertical axis title.
    const double basso = cima - 2 * d - n * lato; // bottom edge of the grid

    p.set_text_pos(e.left, cima - d);
    p.show(asseVerticale);
    for (int r = 1; r <= n; ++r) {
        // Row 1 is at the bottom, so rows grow upwards.
        const double y = basso + (r - 1) * lato;
        for (int c = 1; c <= n; ++c) {
            // A cell's score is row times column, so row 3, column 4 scores 12; a score in no band
            // is light grey.
            const FasciaRischio* f = Fascia_Di(fasce, r * c);
            colore(p, QStringLiteral("fill"), f ? f->rosso : 230, f ? f->verde : 230, f ? f->blu : 230);
            p.rect(x0 + (c - 1) * lato, y, lato, lato);
            p.fill();
        }
        colore(p, QStringLiteral("both"), 0, 0, 0);
        const QString etichetta = Etichetta_Livello(nomiRighe, r);
        // The label is right-aligned 4 points left of the grid and placed near the row's middle.
        s.pdf->set_text_pos(x0 - 4 - Larghezza_Testo(s, etichetta), y + lato / 2 - d / 3);
        s.pdf->show(etichetta);
    }
    colore(p, QStringLiteral("both"), 0, 0, 0);
    // Lines are stroked after the fills, so they lie on top of the colours.
    for (int i = 0; i <= n; ++i) { // the grid's lines over the colours
        p.moveto(x0 + i * lato, basso);
        p.lineto(x0 + i * lato, basso + n * lato);
        p.moveto(x0, basso + i * lato);
        p.lineto(x0 + n * lato, basso + i * lato);
    }
    p.stroke();
    // Column labels are centred, the first 1.3 lines below the grid and each next one line lower.
    for (int c = 1; c <= n; ++c)
        for (int k = 0; k < sottoColonne[c - 1].size(); ++k)
            alCentro(s, sottoColonne[c - 1][k], x0 + (c - 0.5) * lato, basso - (1.3 + k) * d);
    // The horizontal axis title goes below the deepest column label.
    const double sottoAssi = basso - (righeSotto + 1.6) * d;
    alCentro(s, asseOrizzontale, x0 + n * lato / 2, sottoAssi);

    // The threats, by number, in their cells: lines broken to the cell, centred.
    Usa_Font(s, e.nome_font2.isEmpty() ? e.nome_font : e.nome_font2, e.nome_font2.isEmpty() ? e.dim_font : e.dim_font2);
    const double dn = p.dimensione_in_uso();
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            const QString numeri = Numeri_Nella_Cella(punti, r, c);
            if (numeri.isEmpty())
                continue;
            const QStringList righe = A_Capo(s, numeri, lato - 4, lato - 4);
            // The first baseline is raised half a line per extra line so the block is centred.
            // With 3 lines and dn 8 it sits 8 points above the cell's middle, less 8/3.
            double y = basso + (r - 0.5) * lato + (righe.size() - 1) * dn / 2 - dn / 3;
            for (const QString& riga : righe) {
                alCentro(s, riga, x0 + (c - 0.5) * lato, y);
                y -= dn;
            }
        }
    }

    // The legend, one band a line, beside the grid.
    Usa_Font(s, e.nome_font, e.dim_font);
    // The legend starts level with the grid's top row, each band 16 points below the one before.
    double y = basso + n * lato - kLato;
    for (const FasciaRischio& f : fasce) {
        const double x = x0 + n * lato + kDistanzaLegenda;
        colore(p, QStringLiteral("fill"), f.rosso, f.verde, f.blu);
        p.rect(x, y, kLato, kLato);
        p.fill();
        colore(p, QStringLiteral("both"), 0, 0, 0);
        p.rect(x, y, kLato, kLato);
        p.stroke();
        // A single-score band reads "5", a wider one "5-9", and a named one "Alto (5-9)".
        const QString campo = f.minimo == f.massimo ? QString::number(f.minimo)
                                                    : QStringLiteral("%1-%2").arg(f.minimo).arg(f.massimo);
        p.set_text_pos(x + kLato + 6, y + 1);
        p.show(f.nome.isEmpty() ? campo : QStringLiteral("%1 (%2)").arg(f.nome, campo));
        y -= kLato + 6;
    }

    // The next text starts one line below the horizontal axis title.
    p.set_text_pos(e.left, sottoAssi - d);
    s.Y_Corrente = Arrotonda(p.get_value(QStringLiteral("texty"), 0));
    s.Pagina_Vuota = false;
}
