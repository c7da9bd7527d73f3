#include "document/BlocchiRisposte.h"

#include "data/CodiciRisposta.h"
#include "data/Module1.h"
#include "data/Recordset.h"
#include "data/Sessione.h"
#include "data/Valori.h"
#include "document/OperazioniPagina.h"

#include <QList>
#include <QRegularExpression>

#include <cmath>

const char* const Immagine_Casella_Segnata = "pdf_chekkato.gif";
const char* const Immagine_Casella_Vuota = "pdf_non_chekkato.gif";

namespace {

const QString kCodifica = QStringLiteral("winansi");
const QString kCrLf = QStringLiteral("\r\n");

const QString kRisposteDomanda = QStringLiteral(
    "SELECT * FROM RISPOSTE INNER JOIN DOMANDE ON RISPOSTE.DOMANDA_ID = DOMANDE.DOMANDA_ID "
    "WHERE DOMANDE.DOMANDA_ID = ? ORDER BY RISPOSTA_ID");
const QString kRisposteScelte = QStringLiteral(
    "SELECT * FROM RISPOSTE INNER JOIN DOMANDE ON RISPOSTE.DOMANDA_ID = DOMANDE.DOMANDA_ID "
    "WHERE RISPOSTE.RISPOSTA_SELEZIONATA = TRUE and DOMANDE.DOMANDA_ID = ? ORDER BY RISPOSTA_ID");

constexpr double kMargineInferiore = 25;
constexpr double kCimaPagina = 800;
constexpr double kSpazioCasella = 4;  // between a box and its label
constexpr double kRientroScelte = 10; // chosen answers under their question
constexpr int kRigheMinimeSuPagina = 3;
constexpr double kSpazioCaselle = 0.35; // of the font size, above a line with a box
constexpr double kMezzaRiga = 0.5; // an answer block never leaves fewer alone on a page

// Tables end this far above the page's bottom edge, clear of the footer.
constexpr double kFondoTabella = 40;

// Tables: cells at 8 points with a leading of 1.2, header at 10.
constexpr double kDimCella = 8;
constexpr double kInterlineaCella = 9.6;
constexpr double kMargineCella = 4;      // left and bottom padding of a cell
constexpr double kMargineCimaCella = 5;  // top padding of a cell
constexpr double kAltezzaMinimaRiga = 20;
constexpr double kDimIntestazione = 10;
constexpr double kInterlineaIntestazione = 12;

int testoY(Passaggio& s)
{
    return Arrotonda(s.pdf->get_value(QStringLiteral("texty"), 0));
}

// A font as a block writes with it: its name ("" keeps the font in force), the
// size the caller passes on, and the handle and size it measures with.
struct FontRiga {
    QString nome;
    int dim = 0;
    int font = 0;
    double dimensione = 10;
};

FontRiga fontRiga(Passaggio& s, const QString& nome, int dim, const FontRiga* riserva = nullptr)
{
    if (nome.isEmpty() && riserva)
        return *riserva;
    PdfLib& p = *s.pdf;
    FontRiga f;
    f.nome = nome;
    if (nome.isEmpty()) {
        f.font = p.font_in_uso() > 0 ? p.font_in_uso() : p.findfont(QStringLiteral("Arial"), kCodifica, 0);
        f.dimensione = p.dimensione_in_uso() > 0 ? p.dimensione_in_uso() : 10;
    } else {
        f.dim = dim == 0 ? 10 : dim;
        f.font = p.findfont(nome, kCodifica, 0);
        f.dimensione = f.dim;
    }
    return f;
}

void usa(Passaggio& s, const FontRiga& f)
{
    if (f.nome.isEmpty())
        return;
    s.Font_Corrente = f.font;
    s.pdf->setfont(f.font, f.dimensione);
}

// The height the bottom-margin test asks of a line in this font.
double altezzaControllo(Passaggio& s, const FontRiga& f)
{
    PdfLib& p = *s.pdf;
    return Altezza_Font(f.dim == 0 ? 10 : f.dim, p.get_value(QStringLiteral("capheight"), f.font),
                        p.get_value(QStringLiteral("ascender"), f.font),
                        p.get_value(QStringLiteral("descender"), f.font));
}

// A check-box cell reads "SÌ" or "NO" (Null is "NO"): the accent is part of the word.
QString siNo(const QVariant& v)
{
    return Booleano_Valore(v) ? QStringLiteral("SÌ") : QStringLiteral("NO");
}

// The answer query of the element's question. Without a row there is no question
// text either (no answers, or none chosen): the element prints nothing.
bool apriRisposte(Passaggio& s, Recordset& rs, const QString& sql, const ElementoPdf& e)
{
    rs.Open(sql, s.sessione.Connessione(), {e.DIPENDE_DA_DOMANDA});
    if (!rs.Eof())
        return true;
    rs.Close();
    return false;
}

// A chosen answer's declaration on a line of its own; an answer without one adds no empty line.
void aggiungiDichiarazione(QString& dichiarazioni, const Recordset& rs)
{
    const QString dichiarazione = rs.Testo(QStringLiteral("RISPOSTA_WARNING"));
    if (!dichiarazione.isEmpty())
        dichiarazioni += kCrLf + dichiarazione;
}

// ---- Answer blocks (types 5 and 6): laid out as lines first, then measured and drawn.

struct RigaBlocco {
    QString testo;
    bool domanda = false; // in the first font; the answers are in the second
    double x = 0;         // where the line starts
    int casella = 0;      // a box beside the line: 1 empty, 2 ticked
    bool vuota = false;   // spacing, not text
    double spazioPrima = 0; // extra room above the line (less than none: a shorter line)
};

struct Blocco {
    FontRiga f1;
    FontRiga f2;
    QList<RigaBlocco> righe;
    int primaRisposta = -1; // the first answer line: the question is kept with it
};

Blocco nuovoBlocco(Passaggio& s, const ElementoPdf& e)
{
    Blocco b;
    b.f1 = fontRiga(s, e.nome_font, e.dim_font);
    b.f2 = fontRiga(s, e.nome_font2, e.dim_font2, &b.f1);
    return b;
}

// Space between a question and its answers, and between answers: half a line.
void aggiungiVuota(Blocco& b, bool domanda, double x)
{
    const double dimensione = (domanda ? b.f1 : b.f2).dimensione;
    b.righe << RigaBlocco{QString(), domanda, x, 0, true, -kMezzaRiga * dimensione};
}

void aggiungiTesto(Passaggio& s, Blocco& b, const QString& testo, bool domanda, double x, int casella = 0)
{
    const FontRiga& f = domanda ? b.f1 : b.f2;
    const double larghezza = Margine_Destro - x;
    for (const QString& pezzo : Pezzi_Testo(testo)) {
        for (const QString& riga : A_Capo(s, pezzo, larghezza, larghezza, f.font, f.dimensione)) {
            if (riga.isEmpty() && casella == 0) { // an empty line (before a declaration) is spacing
                aggiungiVuota(b, domanda, x);
                continue;
            }
            if (!domanda && b.primaRisposta < 0)
                b.primaRisposta = int(b.righe.size());
            // Boxes one under the other would touch: a little room above each.
            b.righe << RigaBlocco{riga, domanda, x, casella, false, casella != 0 ? kSpazioCaselle * f.dimensione : 0};
            casella = 0; // beside the first line only
        }
    }
}


const FontRiga& fontDi(const Blocco& b, int i)
{
    return b.righe[i].domanda ? b.f1 : b.f2;
}

// The first line that would not fit below the text line at y, from line `da`; -1 when all fit.
int primaFuori(Passaggio& s, const Blocco& b, double y, int da = 0)
{
    for (int i = da; i < b.righe.size(); ++i) {
        y -= b.righe[i].spazioPrima;
        if (!Riga_Entra(altezzaControllo(s, fontDi(b, i)), Arrotonda(y)))
            return i;
        y -= fontDi(b, i).dimensione;
    }
    return -1;
}

// From the text line at y down to where line k ends, as the bottom-margin test measures it.
double altezzaFinoA(Passaggio& s, const Blocco& b, int k)
{
    double h = 0;
    for (int i = 0; i < k; ++i)
        h += b.righe[i].spazioPrima + fontDi(b, i).dimensione;
    return h + b.righe[k].spazioPrima + altezzaControllo(s, fontDi(b, k));
}

// Where the page must break inside the block so that no heading ends a page and no
// answer lines are left alone: -2 before the block, -1 nowhere, else before that line.
int rotturaPrevista(Passaggio& s, const Blocco& b, double y)
{
    const int fuori = primaFuori(s, b, y);
    if (fuori < 0 || s.Pagina_Vuota)
        return -1;
    if (b.primaRisposta < 0 || fuori <= b.primaRisposta)
        return -2;
    // Lines going over, when they all fit on the next page: at least three of them.
    if (primaFuori(s, b, Arrotonda(kCimaPagina - 20), fuori) >= 0)
        return -1;
    int testo = 0;
    for (int i = fuori; i < b.righe.size(); ++i)
        testo += b.righe[i].vuota ? 0 : 1;
    if (testo >= kRigheMinimeSuPagina)
        return -1;
    int k = int(b.righe.size());
    for (int contate = 0; k > 0 && contate < kRigheMinimeSuPagina;) {
        --k;
        contate += b.righe[k].vuota ? 0 : 1;
    }
    return k <= b.primaRisposta ? -2 : k;
}

void disegnaCasella(Passaggio& s, double x, bool segnata, const FontRiga& f)
{
    PdfLib& p = *s.pdf;
    const QString percorso = s.File.Trova(s.valori.Percorso_Applicazione,
                                        QString::fromLatin1(segnata ? Immagine_Casella_Segnata : Immagine_Casella_Vuota));
    // Without its picture the answer still prints, without the box.
    const int immagine = percorso.isEmpty() ? -1 : p.open_image_file(QStringLiteral("gif"), percorso, QString(), 0);
    if (immagine <= 0)
        return;
    const double h = p.get_value(QStringLiteral("imageheight"), immagine);
    // Centred on the middle of the capitals of its label's first line.
    const double centro = p.get_value(QStringLiteral("texty"), 0)
        + p.get_value(QStringLiteral("capheight"), f.font) * f.dimensione / 2;
    p.place_image(immagine, x, centro - h / 2, 1);
    p.close_image(immagine);
}

double larghezzaCasella(Passaggio& s)
{
    PdfLib& p = *s.pdf;
    const QString percorso = s.File.Trova(s.valori.Percorso_Applicazione, QString::fromLatin1(Immagine_Casella_Segnata));
    const int immagine = percorso.isEmpty() ? -1 : p.open_image_file(QStringLiteral("gif"), percorso, QString(), 0);
    if (immagine <= 0)
        return 0;
    const double w = p.get_value(QStringLiteral("imagewidth"), immagine);
    p.close_image(immagine);
    return w;
}

void disegnaBlocco(Passaggio& s, ElementoPdf& e, const Blocco& b)
{
    PdfLib& p = *s.pdf;
    const int rottura = rotturaPrevista(s, b, e.y);
    if (rottura == -2) {
        Pagina_Seguente(s);
        e.y = int(kCimaPagina);
    }
    usa(s, b.f1);
    p.set_text_pos(e.left, e.y);
    p.show(QString());
    for (int i = 0; i < b.righe.size(); ++i) {
        const RigaBlocco& r = b.righe[i];
        const FontRiga& f = fontDi(b, i);
        usa(s, f);
        p.set_text_pos(r.x, p.get_value(QStringLiteral("texty"), 0) - r.spazioPrima);
        int dim = f.dim;
        if (i == rottura)
            Salta_Pagina(s, s.Font_Corrente, s.Y_Corrente, s.Numero_Pagina, f.nome, dim, s.Bozza);
        else
            Controlla_Fine_Pagina(s, s.Font_Corrente, s.Y_Corrente, s.Numero_Pagina, f.nome, dim, s.Bozza);
        p.continue_text(r.testo);
        if (!r.vuota)
            s.Pagina_Vuota = false;
        if (r.casella != 0)
            disegnaCasella(s, e.left, r.casella == 2, f);
    }
    s.Y_Corrente = testoY(s);
}

// Type 5: the question, then every answer; check-box and option answers with their box.
Blocco bloccoTutteRisposte(Passaggio& s, Recordset& rs, const ElementoPdf& e)
{
    Blocco b = nuovoBlocco(s, e);
    const double casella = larghezzaCasella(s);
    // The answers start where the labels do, after the box and a small gap.
    const double xRisposte = e.left + (casella > 0 ? casella + kSpazioCasella : 0);
    aggiungiVuota(b, true, e.left);
    aggiungiTesto(s, b, rs.Testo(QStringLiteral("TESTO_DOMANDA_PDF")), true, e.left);
    aggiungiVuota(b, true, e.left);
    QString dichiarazioni;
    for (; !rs.Eof(); rs.MoveNext()) {
        const int tipo = rs.Intero(QStringLiteral("TIPO"));
        const bool scelta = rs.Booleano(QStringLiteral("RISPOSTA_SELEZIONATA"));
        if (scelta)
            aggiungiDichiarazione(dichiarazioni, rs);
        const QString testo =
            rs.Testo(QStringLiteral("CAPTION_RISPOSTA")) + QLatin1Char(' ') + rs.Testo(QStringLiteral("TESTO_RISPOSTA"));
        if (tipo == Risposta_Testo || tipo == Risposta_Elenco) {
            aggiungiVuota(b, false, xRisposte);
            aggiungiTesto(s, b, testo, false, xRisposte);
            aggiungiVuota(b, false, xRisposte);
        } else if (tipo == Risposta_Casella || tipo == Risposta_Opzione) {
            aggiungiTesto(s, b, testo, false, xRisposte, scelta ? 2 : 1);
        }
    }
    rs.Close();
    if (!dichiarazioni.isEmpty())
        aggiungiTesto(s, b, dichiarazioni, false, xRisposte);
    return b;
}

// Type 6: the question, then each chosen answer on a line of its own, its text in place
// of "{RISPOSTA}" in the document text or after it.
Blocco bloccoRisposteScelte(Passaggio& s, Recordset& rs, const ElementoPdf& e)
{
    Blocco b = nuovoBlocco(s, e);
    aggiungiTesto(s, b, rs.Testo(QStringLiteral("TESTO_DOMANDA_PDF")), true, e.left);
    aggiungiVuota(b, true, e.left);
    const double xRisposte = e.left + kRientroScelte;
    QString dichiarazioni;
    for (; !rs.Eof(); rs.MoveNext()) {
        const int tipo = rs.Intero(QStringLiteral("TIPO"));
        QString testo = rs.Testo(QStringLiteral("TESTO_RISPOSTE_PDF"));
        const QString risposta = rs.Testo(QStringLiteral("TESTO_RISPOSTA"));
        if (testo.contains(QStringLiteral("{RISPOSTA}")))
            testo = Accorda_Numero(testo.replace(QStringLiteral("{RISPOSTA}"), risposta), risposta);
        else
            testo += QLatin1Char(' ') + risposta;
        if (rs.Booleano(QStringLiteral("RISPOSTA_SELEZIONATA")))
            aggiungiDichiarazione(dichiarazioni, rs);
        if (tipo >= Risposta_Casella && tipo <= Risposta_Opzione) {
            aggiungiVuota(b, false, xRisposte);
            aggiungiTesto(s, b, testo, false, xRisposte);
        }
    }
    rs.Close();
    if (!dichiarazioni.isEmpty())
        aggiungiTesto(s, b, dichiarazioni, false, xRisposte);
    return b;
}

// ---- Tables (type 4).

struct ColonnaTabella {
    QString Intestazione;
    QString Campo;        // query field holding a check-box column's value
    int Larghezza = 50;
    QString Tipo_Colonna; // "1": a check-box column
    QStringList righeIntestazione;
    bool casella() const { return Tipo_Colonna == QString::number(Risposta_Casella); }
};

struct RigaTabella {
    QList<QStringList> celle; // each cell's lines
    int righe = 1;            // lines of its tallest cell
};

struct Tabella {
    QList<ColonnaTabella> colonne;
    QString selezione;
    QString domanda;
    QStringList righeDomanda;
    QList<RigaTabella> righe;
    FontRiga f1;
    FontRiga f2;
    int fontCelle = 0;
    double altezzaIntestazione = kAltezzaMinimaRiga;
    double ascendente = 0;  // of the cell font, in points at the cell size
    double discendente = 0; // negative
};

double altezzaCelle(const Tabella& t, int righe)
{
    const double testo = t.ascendente - t.discendente + (righe - 1) * kInterlineaCella;
    return qMax(kAltezzaMinimaRiga, kMargineCimaCella + testo + kMargineCella);
}

// Lines of a cell that fit between the row's top and the bottom margin.
int righeCheEntrano(const Tabella& t, double cima)
{
    const double spazio = cima - kFondoTabella - kMargineCimaCella - kMargineCella - (t.ascendente - t.discendente);
    return spazio < 0 ? 0 : int(std::floor(spazio / kInterlineaCella)) + 1;
}

// A cell's text in lines no wider than the cell, breaks kept.
QStringList righeCella(Passaggio& s, const QString& testo, double larghezza, int font, double dim)
{
    static const QRegularExpression aCapoTesto(QStringLiteral("\r\n|\r|\n"));
    // Most cells are one line: no expression to run for them, row after row.
    if (!testo.contains(u'\n') && !testo.contains(u'\r'))
        return A_Capo(s, testo, larghezza, larghezza, font, dim);
    QStringList righe;
    for (const QString& pezzo : testo.split(aCapoTesto))
        righe << A_Capo(s, pezzo, larghezza, larghezza, font, dim);
    return righe;
}

bool leggiTabella(Passaggio& s, ElementoPdf& e, Tabella& t)
{
    Recordset rs;
    rs.Open(kRisposteDomanda, s.sessione.Connessione(), {e.DIPENDE_DA_DOMANDA});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString intestazione = rs.Testo(QStringLiteral("TESTO_RISPOSTE_PDF"));
        if (intestazione.isEmpty())
            continue;
        ColonnaTabella c;
        c.Intestazione = intestazione;
        c.Campo = rs.Testo(QStringLiteral("CAPTION_RISPOSTA")).trimmed();
        c.Larghezza = rs.Intero(QStringLiteral("WIDHT_PDF"));
        if (c.Larghezza == 0)
            c.Larghezza = 50;
        c.Tipo_Colonna = QString::number(rs.Intero(QStringLiteral("TIPO")));
        t.colonne << c;
        t.selezione = rs.Testo(QStringLiteral("SELEZIONE_X_PDF"));
        t.domanda = rs.Testo(QStringLiteral("TESTO_DOMANDA_PDF"));
    }
    rs.Close();
    if (t.colonne.isEmpty())
        return false;

    PdfLib& p = *s.pdf;
    t.f1 = fontRiga(s, e.nome_font, e.dim_font);
    t.f2 = fontRiga(s, e.nome_font2, e.dim_font2, &t.f1);
    t.fontCelle = t.f2.font;
    t.ascendente = p.get_value(QStringLiteral("ascender"), t.fontCelle) * kDimCella;
    t.discendente = p.get_value(QStringLiteral("descender"), t.fontCelle) * kDimCella;
    t.righeDomanda = A_Capo(s, t.domanda, Margine_Destro - e.left, Margine_Destro - e.left, t.f1.font,
                            t.f1.dimensione);

    int righeIntestazione = 1;
    for (ColonnaTabella& c : t.colonne) {
        c.righeIntestazione = righeCella(s, c.Intestazione, c.Larghezza - 4, t.fontCelle, kDimIntestazione);
        righeIntestazione = qMax(righeIntestazione, int(c.righeIntestazione.size()));
    }
    const double asc10 = t.ascendente / kDimCella * kDimIntestazione;
    const double disc10 = t.discendente / kDimCella * kDimIntestazione;
    t.altezzaIntestazione =
        qMax(kAltezzaMinimaRiga, 6 + asc10 - disc10 + (righeIntestazione - 1) * kInterlineaIntestazione);

    if (t.selezione.isEmpty())
        return true;
    rs.Open(t.selezione, s.sessione.Connessione());
    // Fields beyond the columns have no place in the table.
    const int campi = qMin(rs.FieldCount(), int(t.colonne.size()));
    for (; !rs.Eof(); rs.MoveNext()) {
        RigaTabella r;
        for (int j = 0; j < campi; ++j) {
            const ColonnaTabella& c = t.colonne[j];
            if (c.casella()) {
                r.celle << QStringList{siNo(rs.HasField(c.Campo) ? rs.Valore(c.Campo) : rs.Valore(j))};
            } else {
                r.celle << righeCella(s, rs.Testo(j), c.Larghezza - 2 * kMargineCella, t.fontCelle, kDimCella);
            }
            r.righe = qMax(r.righe, int(r.celle.last().size()));
        }
        t.righe << r;
    }
    rs.Close();
    return true;
}

// The grey header row whose top edge is at `cima`, its texts centred.
void disegnaIntestazione(Passaggio& s, const Tabella& t, double cima)
{
    PdfLib& p = *s.pdf;
    const double h = t.altezzaIntestazione;
    const double asc = t.ascendente / kDimCella * kDimIntestazione;
    p.setfont(t.fontCelle, kDimIntestazione);
    double x = 50;
    for (const ColonnaTabella& c : t.colonne) {
        p.setcolor(QStringLiteral("both"), QStringLiteral("cmyk"), 0.1, 0.1, 0.1, 0);
        p.rect(x, cima - h, c.Larghezza, h);
        p.fill();
        p.setcolor(QStringLiteral("both"), QStringLiteral("rgb"), 0, 0, 0, 0);
        p.rect(x, cima - h, c.Larghezza, h);
        p.stroke();
        const double testo = asc - t.discendente / kDimCella * kDimIntestazione
            + (c.righeIntestazione.size() - 1) * kInterlineaIntestazione;
        double base = cima - (h - testo) / 2 - asc;
        for (const QString& riga : c.righeIntestazione) {
            p.set_text_pos(x + (c.Larghezza - Larghezza_Testo(s, riga, t.fontCelle, kDimIntestazione)) / 2, base);
            p.show(riga);
            base -= kInterlineaIntestazione;
        }
        x += c.Larghezza;
    }
    p.setfont(t.fontCelle, kDimCella);
}

// Lines da..da+quante of a record's cells, in a row of height h from `cima` down.
void disegnaRiga(Passaggio& s, const Tabella& t, const RigaTabella& r, int da, int quante, double cima, double h)
{
    PdfLib& p = *s.pdf;
    p.setfont(t.fontCelle, kDimCella);
    double x = 50;
    for (int j = 0; j < r.celle.size(); ++j) {
        const ColonnaTabella& c = t.colonne[j];
        p.rect(x, cima - h, c.Larghezza, h);
        p.stroke();
        double base = cima - kMargineCimaCella - t.ascendente;
        for (int i = da; i < da + quante && i < r.celle[j].size(); ++i) {
            const QString& riga = r.celle[j][i];
            const double xRiga = c.casella()
                ? x + (c.Larghezza - Larghezza_Testo(s, riga, t.fontCelle, kDimCella)) / 2
                : x + kMargineCella;
            p.set_text_pos(xRiga, base);
            p.show(riga);
            base -= kInterlineaCella;
        }
        x += c.Larghezza;
    }
    s.Pagina_Vuota = false;
}

// Where the question line of a table starts and where its header's top edge falls.
struct PosizioneTabella {
    double domanda = 0;   // baseline of the question's first line
    double intestazione = 0;
};

PosizioneTabella posizione(Passaggio& s, const Tabella& t, double y, double dimInUso)
{
    PosizioneTabella pos;
    pos.domanda = y - dimInUso;
    int altezzaRiga = s.Altezza_Riga;
    if (!t.f1.nome.isEmpty())
        altezzaRiga = Arrotonda(altezzaControllo(s, t.f1));
    const double dopo = pos.domanda - t.righeDomanda.size() * t.f1.dimensione;
    pos.intestazione = Arrotonda(dopo - 2 * altezzaRiga) + kAltezzaMinimaRiga;
    return pos;
}

double dimensioneInUso(Passaggio& s)
{
    return s.pdf->dimensione_in_uso() > 0 ? s.pdf->dimensione_in_uso() : 10;
}

double testaTabella(Passaggio& s, const Tabella& t, double y)
{
    const PosizioneTabella pos = posizione(s, t, y, dimensioneInUso(s));
    const double primaRiga = t.righe.isEmpty() ? 0 : altezzaCelle(t, t.righe.first().righe);
    return y - (pos.intestazione - t.altezzaIntestazione - primaRiga);
}

void nuovaPaginaTabella(Passaggio& s, ElementoPdf& e, const Tabella& t)
{
    Pagina_Seguente(s);
    Imposta_Font(s, e.nome_font2, e.dim_font2, s.Font_Corrente, s.Altezza_Riga);
    disegnaIntestazione(s, t, kCimaPagina);
}

} // namespace

void Usa_Font(Passaggio& s, const QString& nome, int& dim)
{
    if (nome.isEmpty())
        return;
    if (dim == 0)
        dim = 10;
    s.Font_Corrente = s.pdf->findfont(nome, kCodifica, 0);
    s.pdf->setfont(s.Font_Corrente, dim);
}

void Disegna_Tabella(Passaggio& s, ElementoPdf& e)
{
    PdfLib& p = *s.pdf;
    s.Y_Corrente = e.y;
    Tabella t;
    if (!leggiTabella(s, e, t))
        return;

    // The question, the header and the first row go on one page.
    if (!s.Pagina_Vuota && e.y - testaTabella(s, t, e.y) < kFondoTabella) {
        Pagina_Seguente(s);
        e.y = int(kCimaPagina);
    }

    // The question line(s).
    p.set_text_pos(e.left, e.y);
    p.show(QString());
    p.continue_text(QString());
    Imposta_Font(s, e.nome_font, e.dim_font, s.Font_Corrente, s.Altezza_Riga);
    Controlla_Fine_Pagina(s, s.Font_Corrente, s.Y_Corrente, s.Numero_Pagina, e.nome_font, e.dim_font, s.Bozza);
    p.set_text_pos(e.left, s.Y_Corrente);
    for (int i = 0; i < t.righeDomanda.size(); ++i) {
        if (i == 0) {
            p.show(t.righeDomanda[i]);
        } else {
            Controlla_Fine_Pagina(s, s.Font_Corrente, s.Y_Corrente, s.Numero_Pagina, e.nome_font, e.dim_font,
                                  s.Bozza);
            p.continue_text(t.righeDomanda[i]);
        }
    }
    p.continue_text(QString());
    s.Pagina_Vuota = false;

    // The header two lines of the question's font under it.
    double cima = Arrotonda(p.get_value(QStringLiteral("texty"), 0) - 2 * s.Altezza_Riga) + kAltezzaMinimaRiga;
    Imposta_Font(s, e.nome_font2, e.dim_font2, s.Font_Corrente, s.Altezza_Riga);
    if (cima - t.altezzaIntestazione - kMargineInferiore - 40 < 0) {
        Pagina_Seguente(s);
        cima = kCimaPagina;
    }
    disegnaIntestazione(s, t, cima);
    cima -= t.altezzaIntestazione;

    const double cimaPaginaNuova = kCimaPagina - t.altezzaIntestazione;
    for (const RigaTabella& r : t.righe) {
        // A record goes whole on the next page, under a repeated header; only one taller
        // than a page is split, as many lines on each page as fit.
        for (int da = 0; da < r.righe;) {
            const int resto = r.righe - da;
            const double h = altezzaCelle(t, resto);
            if (cima - h >= kFondoTabella) {
                disegnaRiga(s, t, r, da, resto, cima, h);
                cima -= h;
                break;
            }
            const int quante = righeCheEntrano(t, cima);
            if (h <= cimaPaginaNuova - kFondoTabella || quante < 1) {
                nuovaPaginaTabella(s, e, t);
                cima = cimaPaginaNuova;
                if (righeCheEntrano(t, cima) < 1) { // a header filling the page: nothing more can go
                    disegnaRiga(s, t, r, da, resto, cima, h);
                    cima -= h;
                    break;
                }
                continue;
            }
            disegnaRiga(s, t, r, da, quante, cima, cima - kFondoTabella);
            da += quante;
            nuovaPaginaTabella(s, e, t);
            cima = cimaPaginaNuova;
        }
    }
    // The text goes on under the table, whatever cell was drawn last.
    s.Y_Corrente = Arrotonda(cima);
    p.set_text_pos(e.left, cima);
    p.continue_text(QString());
}

void Disegna_Tutte_Risposte(Passaggio& s, ElementoPdf& e)
{
    Recordset rs;
    if (!apriRisposte(s, rs, kRisposteDomanda, e))
        return;
    disegnaBlocco(s, e, bloccoTutteRisposte(s, rs, e));
}

void Disegna_Risposte_Scelte(Passaggio& s, ElementoPdf& e)
{
    Recordset rs;
    if (!apriRisposte(s, rs, kRisposteScelte, e))
        return;
    disegnaBlocco(s, e, bloccoRisposteScelte(s, rs, e));
}

double Altezza_Testa_Tabella(Passaggio& s, ElementoPdf& e)
{
    Tabella t;
    return leggiTabella(s, e, t) ? testaTabella(s, t, e.y) : 0;
}

namespace {

double altezzaTesta(Passaggio& s, const Blocco& b)
{
    if (b.righe.isEmpty())
        return 0;
    return altezzaFinoA(s, b, b.primaRisposta >= 0 ? b.primaRisposta : int(b.righe.size()) - 1);
}

} // namespace

double Altezza_Testa_Tutte_Risposte(Passaggio& s, ElementoPdf& e)
{
    Recordset rs;
    return apriRisposte(s, rs, kRisposteDomanda, e) ? altezzaTesta(s, bloccoTutteRisposte(s, rs, e)) : 0;
}

double Altezza_Testa_Risposte_Scelte(Passaggio& s, ElementoPdf& e)
{
    Recordset rs;
    return apriRisposte(s, rs, kRisposteScelte, e) ? altezzaTesta(s, bloccoRisposteScelte(s, rs, e)) : 0;
}
