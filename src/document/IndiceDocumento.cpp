/*
 * Records where each chapter starts and draws the index that lists the chapters. Segna_Capitolo
 * runs as chapter elements are drawn: it stores the current page number under the element's ID in
 * Pagine_Capitoli and adds a bookmark, nesting a section under the last chapter's bookmark.
 * Disegna_Indice reads the entries once into Voci_Indice, then writes each title with leaders. It
 * either writes the page number from Pagine_Capitoli at once or, with Numeri_Alla_Fine, notes
 * page, position and font in Numeri_Indice so the number can be written when the pass ends.
 */
#include "document/IndiceDocumento.h"

#include "data/Recordset.h"
#include "data/Sessione.h"
#include "document/BlocchiRisposte.h"
#include "document/OperazioniPagina.h"
#include "document/RenderingPagina.h"
#include "document/SelezionePagine.h"

namespace {

// Added to the left edge of a section's line.
constexpr double kRientroSezione = 20;
constexpr double kSpazioPrimaCapitolo = 0.5; // of the font size, above each chapter but the first
constexpr double kSpazioPrimaSezione = 0.2;  // and above each section
constexpr double kSpazioNumero = 8;          // between the leaders and the page numbers

// The chapters the selected pages hold, in order, their elements' conditions applied.
QList<VoceIndice> vociDelDocumento(Passaggio& s)
{
    // One reading of every element: the index is made once per document.
    QHash<int, QList<ElementoPdf>> perPagina;
    // Every element is read in ordine order, and only those with an index entry are kept, grouped
    // by page ID so each page's list keeps that order.
    Recordset rs;
    rs.Open(QStringLiteral("select * from pdf_dati order by ordine"), s.sessione.Connessione());
    for (; !rs.Eof(); rs.MoveNext()) {
        ElementoPdf e = ElementoPdf::Leggi(rs);
        if (!e.voce_indice.isEmpty())
            perPagina[e.id_pagina_pdf] << e;
    }
    rs.Close();
    QList<VoceIndice> voci;
    for (const PaginaDocumento& pagina : s.Pagine) {
        if (!pagina.Da_Stampare)
            continue;
        // Each element is taken by value, so the conditions applied here change only this copy.
        for (ElementoPdf e : perPagina.value(pagina.ID_PAGINA_PDF)) {
            Applica_Condizioni(s, e);
            if (e.Tipo != Elemento_Non_Stampato)
                voci << VoceIndice{e.ID, e.voce_indice, e.livello_indice};
        }
    }
    return voci;
}

int testoY(Passaggio& s)
{
    return Arrotonda(s.pdf->get_value(QStringLiteral("texty"), 0));
}

} // namespace

void Segna_Capitolo(Passaggio& s, const ElementoPdf& e)
{
    if (e.voce_indice.isEmpty())
        return;
    // A later call for the same ID overwrites the page.
    s.Pagine_Capitoli.insert(e.ID, s.Numero_Pagina);
    PdfLib& p = *s.pdf;
    // With no open page the chapter's page is still recorded, but it gets no bookmark.
    if (!p.pagina_aperta())
        return;
    // A section nests only when a chapter bookmark exists; otherwise it becomes top level and the
    // parent of later sections.
    const bool sezione = e.livello_indice == 2 && s.Segnalibro_Capitolo > 0;
    const int segnalibro = p.add_bookmark(e.voce_indice, sezione ? s.Segnalibro_Capitolo : 0, 0);
    if (!sezione)
        s.Segnalibro_Capitolo = segnalibro;
    p.set_parameter(QStringLiteral("openmode"), QStringLiteral("bookmarks"));
}

void Disegna_Indice(Passaggio& s, ElementoPdf& e)
{
    PdfLib& p = *s.pdf;
    // An index whose document yields no entries reads them again on each call.
    if (s.Voci_Indice.isEmpty())
        s.Voci_Indice = vociDelDocumento(s);
    // The right edge is the element's right side or the page margin, whichever is smaller.
    const double destra = qMin(e.left + e.Width, Margine_Destro);
    s.Y_Corrente = testoY(s);
    p.set_text_pos(e.left, s.Y_Corrente);
    p.show(QString());
    bool primo = true;
    for (const VoceIndice& v : s.Voci_Indice) {
        const bool sezione = v.livello == 2;
        const QString& nome = sezione && !e.nome_font2.isEmpty() ? e.nome_font2 : e.nome_font;
        // This is a reference into the element, so any change the font and page checks make to the
        // size stays with it.
        int& dim = sezione && !e.nome_font2.isEmpty() ? e.dim_font2 : e.dim_font;
        Usa_Font(s, nome, dim);
        const double d = p.dimensione_in_uso();
        const double x = e.left + (sezione ? kRientroSezione : 0);
        // With a 10-point font, 5 points go above a chapter and 2 above a section, and nothing
        // above the first entry.
        const double spazio = primo ? 0 : d * (sezione ? kSpazioPrimaSezione : kSpazioPrimaCapitolo);
        p.set_text_pos(x, p.get_value(QStringLiteral("texty"), 0) - spazio);
        primo = false;

        // The leaders end at the same place on every line, before the widest number.
        const double fineTitoli = destra - Larghezza_Testo(s, QStringLiteral("000")) - kSpazioNumero;
        // For example, with destra 545 and "000" 15 wide, fineTitoli is 522; a chapter at x 50
        // then wraps at 462 points on every line.
        const QStringList righe = A_Capo(s, v.titolo, fineTitoli - x - 10, fineTitoli - x - 10);
        for (const QString& riga : righe) {
            // Each wrapped line may move to the next page before it is written.
            Controlla_Fine_Pagina(s, s.Font_Corrente, s.Y_Corrente, s.Numero_Pagina, nome, dim, s.Bozza);
            p.continue_text(riga);
        }
        const double y = p.get_value(QStringLiteral("texty"), 0);
        const QString punto = QStringLiteral(" .");
        const double passo = Larghezza_Testo(s, punto);
        // This gives the count of " ." steps that fit between the title's end and 4 points before
        // fineTitoli; room 100 with step 5 gives 19. They are right-aligned to fineTitoli.
        const int punti = passo > 0 ? int((fineTitoli - p.get_value(QStringLiteral("textx"), 0) - 4) / passo) : 0;
        if (punti > 0) {
            p.set_text_pos(fineTitoli - punti * passo, y);
            p.show(punto.repeated(punti));
        }
        if (s.Numeri_Alla_Fine) { // the chapter's page is known when the pass ends
            // The current page count, baseline and font let the end of the pass resume this page
            // and right-align the number at destra.
            s.Numeri_Indice << Passaggio::NumeroIndice{p.pagine(), v.elemento, destra, y, p.font_in_uso(),
                                                       p.dimensione_in_uso()};
        } else {
            // A chapter not yet recorded gets no number.
            const QString numero = s.Pagine_Capitoli.contains(v.elemento)
                ? QString::number(s.Pagine_Capitoli.value(v.elemento)) : QString();
            p.set_text_pos(destra - Larghezza_Testo(s, numero), y);
            p.show(numero);
        }
        // This goes back to the entry's start on the same baseline, so the next entry's gap is
        // measured from here.
        p.set_text_pos(x, y);
        s.Pagina_Vuota = false;
    }
    s.Y_Corrente = testoY(s);
}
