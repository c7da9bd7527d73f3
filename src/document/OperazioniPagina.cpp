#include "document/OperazioniPagina.h"

#include "document/ImpaginaTesto.h"

#include <cmath>
#include <utility>

namespace {

constexpr double kLarghezzaPagina = 595;
constexpr double kAltezzaPagina = 842;
constexpr int kMargineInferiore = 25;
constexpr int kRigaDopoSalto = 780;
constexpr double kMargineSinistro = 50;
// Text starting too close to the right edge still gets this much room.
constexpr double kLarghezzaMinima = 40;

const QString kFontDecorazioni = QStringLiteral("Arial");
constexpr double kDimensionePiePagina = 8;
const QString kCodifica = QStringLiteral("winansi");

// Only blanks are trimmed, as the stored texts expect; LF goes afterwards.
QString senzaBianchiAiLati(const QString& t)
{
    qsizetype a = 0;
    qsizetype b = t.size();
    while (a < b && t[a] == u' ')
        ++a;
    while (b > a && t[b - 1] == u' ')
        --b;
    return t.mid(a, b - a);
}

void scriviRiga(Passaggio& s, const QString& riga, int& font, int& Y, int& n, const QString& nome, int& dim,
                bool Bozza)
{
    Controlla_Fine_Pagina(s, font, Y, n, nome, dim, Bozza);
    s.pdf->continue_text(riga);
    s.Pagina_Vuota = false;
}

// A caller without a font of its own measures with the one in force.
int fontDiMisura(PdfLib& p, int font)
{
    if (font > 0)
        return font;
    if (p.font_in_uso() > 0)
        return p.font_in_uso();
    return p.findfont(kFontDecorazioni, kCodifica, 0);
}

// What a page ends with: its footer, then a draft's mark over everything. When the numbers wait
// for the end of the pass the page is only noted, the font set as the footer sets it: the next
// page's text goes on in it.
void decoraPagina(Passaggio& s, int n)
{
    if (s.Numeri_Alla_Fine) {
        PdfLib& p = *s.pdf;
        p.setfont(p.findfont(kFontDecorazioni, kCodifica, 0), kDimensionePiePagina);
        s.Pie_Pagina << Passaggio::PiePagina{p.pagine(), n};
        return;
    }
    Scrivi_Pie_Pagina(s, n);
    if (s.Bozza)
        Scrivi_Filigrana(s);
}

// The numbers known now that the pass has ended, each on the page it was noted on: the index's
// pages first, then the footers and a draft's mark, which goes on last.
void scriviNumeriRimandati(Passaggio& s)
{
    PdfLib& p = *s.pdf;
    s.Totale_Pagine = s.Numero_Pagina;
    for (const Passaggio::NumeroIndice& i : std::as_const(s.Numeri_Indice)) {
        const auto capitolo = s.Pagine_Capitoli.constFind(i.elemento);
        if (capitolo == s.Pagine_Capitoli.cend())
            continue;
        const QString numero = QString::number(*capitolo);
        p.resume_page(i.pagina);
        p.setfont(i.font, i.dimensione);
        p.set_text_pos(i.destra - p.stringwidth(numero, i.font, i.dimensione), i.y);
        p.show(numero);
        p.end_page();
    }
    for (const Passaggio::PiePagina& f : std::as_const(s.Pie_Pagina)) {
        p.resume_page(f.pagina);
        Scrivi_Pie_Pagina(s, f.numero);
        if (s.Bozza)
            Scrivi_Filigrana(s);
        p.end_page();
    }
    s.Numeri_Indice.clear();
    s.Pie_Pagina.clear();
}

} // namespace

int Arrotonda(double v)
{
    // nearbyint follows the current rounding mode, which is to-nearest-even unless changed.
    return static_cast<int>(std::nearbyint(v));
}

double Altezza_Font(double dim, double capheight, double ascender, double descender)
{
    return dim * (capheight + ascender + descender);
}

bool Riga_Entra(double h, int y)
{
    // Metrics come in thousandths: a height equal to the room left must fit despite rounding noise.
    return h <= y - kMargineInferiore + 1e-9;
}

void Inizia_Passaggio(Passaggio& s, bool Bozza)
{
    s.pdf = std::make_unique<PdfLib>(s.Risorse);
    s.Pagina_Corrente = 0;
    s.Numero_Pagina = 0;
    s.Y_Corrente = 0;
    s.Font_Corrente = 0;
    s.Altezza_Riga = 0;
    s.Pagina_Vuota = false;
    s.Bozza = Bozza;
    s.Segnalibro_Capitolo = 0;
    s.Pie_Pagina.clear();
    s.Numeri_Indice.clear();
}

void Pagina_Seguente(Passaggio& s)
{
    int y = 0;
    Chiudi_Pagina(s, s.Numero_Pagina);
    Nuova_Pagina(s, s.Bozza, y);
    ++s.Numero_Pagina;
}

bool Fine_Passaggio(Passaggio& s, QString* Errore_Passaggio)
{
    if (!s.pdf)
        return false;
    PdfLib& p = *s.pdf;
    // A page still blank was counted when it began: it is finished like the others.
    if (p.pagina_aperta()) {
        decoraPagina(s, s.Numero_Pagina);
        p.end_page();
    }
    if (s.Numeri_Alla_Fine)
        scriviNumeriRimandati(s);
    const bool ok = p.close();
    if (!ok && Errore_Passaggio)
        *Errore_Passaggio = p.errore();
    s.pdf.reset();
    s.Pagina_Vuota = false;
    return ok;
}

void Nuova_Pagina(Passaggio& s, bool Bozza, int& Y)
{
    PdfLib& p = *s.pdf;
    // Only a blank page can still be open here; finish it rather than nest pages.
    if (p.pagina_aperta())
        p.end_page();
    p.begin_page(kLarghezzaPagina, kAltezzaPagina);
    p.set_text_pos(50, 800);
    Y = 800;
    s.Pagina_Vuota = true;
    // A draft's watermark goes on last, over everything the page holds (Chiudi_Pagina).
    Q_UNUSED(Bozza);
}

void Chiudi_Pagina(Passaggio& s, int n)
{
    // A blank page stays open for the caller to reuse; no page, nothing to finish.
    if (s.Pagina_Vuota || !s.pdf->pagina_aperta())
        return;
    decoraPagina(s, n);
    s.pdf->end_page();
}

void Scrivi_Pie_Pagina(Passaggio& s, int n)
{
    PdfLib& p = *s.pdf;
    const int font = p.findfont(kFontDecorazioni, kCodifica, 0);
    p.setfont(font, kDimensionePiePagina);
    // Between the margins, under the text: the running title on the left, the page on the right.
    const double larghezza = Margine_Destro - kMargineSinistro;
    const QString pagina = QStringLiteral("Pagina %1 di %2").arg(n).arg(s.Totale_Pagine);
    if (!s.Titolo_Documento.isEmpty()) {
        const double spazio = larghezza - p.stringwidth(pagina, font, kDimensionePiePagina) - 12;
        QString titolo = s.Titolo_Documento;
        while (titolo.size() > 1 && p.stringwidth(titolo, font, kDimensionePiePagina) > spazio)
            titolo = titolo.left(titolo.size() - 2) + QChar(0x2026);
        p.show_boxed(titolo, kMargineSinistro, -817, larghezza, kAltezzaPagina, QStringLiteral("left"), QString());
    }
    p.show_boxed(pagina, kMargineSinistro, -817, larghezza, kAltezzaPagina, QStringLiteral("right"), QString());
}

void Scrivi_Filigrana(Passaggio& s)
{
    PdfLib& p = *s.pdf;
    // Over the content and see-through: nothing on the page can hide it, and it hides nothing.
    const int fontInUso = p.font_in_uso();
    const double dimInUso = p.dimensione_in_uso();
    const int font = p.findfont(kFontDecorazioni, kCodifica, 0);
    p.save();
    p.set_opacity(0.25);
    p.setfont(font, 54);
    p.setcolor(QStringLiteral("both"), QStringLiteral("rgb"), 0.45, 0.45, 0.45, 0);
    for (int i = 1; i <= 6; i += 2)
        p.show_boxed(QStringLiteral("BOZZA"), 0, -i * kAltezzaPagina / 6, kLarghezzaPagina, kAltezzaPagina,
                     QStringLiteral("center"), QString());
    p.restore();
    if (fontInUso > 0)
        p.setfont(fontInUso, dimInUso);
}

void Imposta_Font(Passaggio& s, const QString& nome, int& dim, int& font, int& altezza)
{
    if (nome.isEmpty())
        return;
    if (dim == 0)
        dim = 10;
    PdfLib& p = *s.pdf;
    font = p.findfont(nome, kCodifica, 0);
    p.setfont(font, dim);
    altezza = Arrotonda(dim * p.get_value(QStringLiteral("capheight"), font)
                        + (dim * p.get_value(QStringLiteral("ascender"), font)
                           + dim * p.get_value(QStringLiteral("descender"), font)));
}

void Controlla_Fine_Pagina(Passaggio& s, int& font, int& Y, int& n, const QString& nome, int& dim, bool Bozza)
{
    PdfLib& p = *s.pdf;
    const int misura = fontDiMisura(p, font);
    const double h = Altezza_Font(dim == 0 ? 10 : dim, p.get_value(QStringLiteral("capheight"), misura),
                                  p.get_value(QStringLiteral("ascender"), misura),
                                  p.get_value(QStringLiteral("descender"), misura));
    Y = Arrotonda(p.get_value(QStringLiteral("texty"), 0));
    if (!Riga_Entra(h, Y))
        Salta_Pagina(s, font, Y, n, nome, dim, Bozza);
}

void Salta_Pagina(Passaggio& s, int& font, int& Y, int& n, const QString& nome, int& dim, bool Bozza)
{
    PdfLib& p = *s.pdf;
    const int misura = fontDiMisura(p, font);
    p.continue_text(QString());
    const double x = p.get_value(QStringLiteral("textx"), 0);
    // The footer sets its own font: remember the one in force before it.
    const double dimInUso = p.dimensione_in_uso();
    // A page with nothing on it is not left behind empty: the line moves up on it.
    const bool riusa = s.Pagina_Vuota && p.pagina_aperta();
    if (!riusa) {
        Chiudi_Pagina(s, n);
        Nuova_Pagina(s, Bozza, Y);
    }
    if (dim == 0)
        dim = 10;
    if (!nome.isEmpty()) {
        font = p.findfont(nome, kCodifica, 0);
        p.setfont(font, dim);
    } else { // no name to find again: keep the font in force
        font = misura;
        p.setfont(font, dimInUso > 0 ? dimInUso : dim);
    }
    Y = kRigaDopoSalto;
    p.set_text_pos(x, kRigaDopoSalto);
    if (!riusa)
        ++n;
}

QStringList Pezzi_Testo(const QString& testo)
{
    QStringList pezzi;
    if (testo.isEmpty())
        return pezzi;
    qsizetype inizio = 0;
    for (qsizetype cr = testo.indexOf(u"\r\n"); cr >= 0; cr = testo.indexOf(u"\r\n", inizio)) {
        // The next piece starts at the LF, which the removal drops.
        pezzi << testo.mid(inizio, cr - inizio).remove(u'\n');
        inizio = cr + 1;
    }
    if (inizio < testo.size())
        pezzi << senzaBianchiAiLati(testo.mid(inizio)).remove(u'\n');
    return pezzi;
}

double Larghezza_Testo(Passaggio& s, const QString& testo, int font, double dim)
{
    PdfLib& p = *s.pdf;
    const int f = fontDiMisura(p, font);
    if (dim <= 0)
        dim = p.dimensione_in_uso() > 0 ? p.dimensione_in_uso() : 10;
    return p.stringwidth(testo, f, dim);
}

QStringList A_Capo(Passaggio& s, const QString& riga, double primaRiga, double larghezza, int font, double dim)
{
    return aCapo(riga, primaRiga, qMax(larghezza, kLarghezzaMinima),
                 [&](const QString& t) { return Larghezza_Testo(s, t, font, dim); });
}

void Mostra_Testo(Passaggio& s, const QString& testo, int& font, int& Y, int& n, const QString& nome, int& dim,
                  bool Bozza)
{
    PdfLib& p = *s.pdf;
    const double x = p.get_value(QStringLiteral("textx"), 0);
    const double inizio = p.inizio_riga();
    const QStringList righe = A_Capo(s, testo, Margine_Destro - x, Margine_Destro - inizio, 0, 0);
    p.show(righe.first());
    for (qsizetype i = 1; i < righe.size(); ++i)
        scriviRiga(s, righe[i], font, Y, n, nome, dim, Bozza);
}

void Scrivi_Testo_Righe(Passaggio& s, const QString& testo, int& font, int& Y, int& n, const QString& nome,
                        int& dim, bool Bozza)
{
    PdfLib& p = *s.pdf;
    Y = Arrotonda(p.get_value(QStringLiteral("texty"), 0));
    if (testo.isEmpty())
        return;
    p.show(QString());
    // Lines wider than the room to the right margin go on as many lines as they need.
    const double larghezza = Margine_Destro - p.inizio_riga();
    for (const QString& pezzo : Pezzi_Testo(testo)) {
        for (const QString& riga : A_Capo(s, pezzo, larghezza, larghezza, 0, 0))
            scriviRiga(s, riga, font, Y, n, nome, dim, Bozza);
    }
}
