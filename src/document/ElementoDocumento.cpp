/*
 * Gives the element interface its defaults: nothing measured, nothing kept, no block head. It also
 * holds the text helpers all kinds share through the pass's PDF object. Sizes fall back to 10, and
 * line counts wrap each piece of the text separately. Boxed text marks the page as used, and a box
 * that crosses the bottom margin carries its overflow onto the following pages.
 */
#include "document/ElementoDocumento.h"

#include "document/BlocchiRisposte.h"
#include "document/OperazioniPagina.h"
#include "document/Passaggio.h"

double ElementoDocumento::Altezza_Propria(Passaggio&, const ElementoPdf&) const
{
    return 0;
}

ElementoDocumento::Da_Tenere ElementoDocumento::Seguito(Passaggio&, const ElementoPdf&) const
{
    return {};
}

double ElementoDocumento::Altezza_Testa(Passaggio&, ElementoPdf&) const
{
    return 0;
}

int ElementoDocumento::Testo_Y(Passaggio& s)
{
    // Reads the library's texty value, the y of the current text line.
    return Arrotonda(s.pdf->get_value(QStringLiteral("texty"), 0));
}

double ElementoDocumento::Dimensione(Passaggio& s, const ElementoPdf& e)
{
    // With a font of its own, size 0 means 10: dim_font 0 gives 10, 12 gives 12. Without one, the
    // size in use applies, or 10 when none is set.
    if (!e.nome_font.isEmpty())
        return e.dim_font == 0 ? 10 : e.dim_font;
    return s.pdf->dimensione_in_uso() > 0 ? s.pdf->dimensione_in_uso() : 10;
}

int ElementoDocumento::Righe(Passaggio& s, const QString& testo, double larghezza)
{
    int righe = 0;
    // Each piece is wrapped with the same width for its first and later lines, and the counts are
    // summed.
    for (const QString& pezzo : Pezzi_Testo(testo))
        righe += int(A_Capo(s, pezzo, larghezza, larghezza).size());
    return righe;
}

void ElementoDocumento::Testo_Nel_Riquadro(Passaggio& s, const ElementoPdf& e, const QString& testo, double y)
{
    s.pdf->show_boxed(testo, e.left, y, e.Width, e.Height, e.modo, QString());
    s.Pagina_Vuota = false;
}

void ElementoDocumento::Testo_Che_Segue(Passaggio& s, ElementoPdf& e, const QString& testo, double y)
{
    PdfLib& p = *s.pdf;
    double cima = y + e.Height;
    // A box wholly above or wholly below the margin is written in one go; only a box straddling it
    // is split.
    if (y >= Margine_Inferiore || cima <= Margine_Inferiore) {
        Testo_Nel_Riquadro(s, e, testo, y);
        return;
    }
    QString resto = testo;
    for (;;) {
        const int avanzo = p.show_boxed(resto, e.left, Margine_Inferiore, e.Width, cima - Margine_Inferiore, e.modo,
                                        QString());
        s.Pagina_Vuota = false;
        // Nothing more, or nothing fits even on a whole page: stop.
        if (avanzo <= 0 || (avanzo >= resto.size() && cima >= Cima_Testo) || p.fallito())
            break;
        // show_boxed returns how many characters did not fit; they are the tail of the text still
        // to write.
        resto = resto.right(avanzo);
        Pagina_Seguente(s);
        Usa_Font(s, e.nome_font, e.dim_font);
        // After the first page the box runs from Cima_Testo down to the margin.
        cima = Cima_Testo;
    }
}

QString ElementoDocumento::Testo_Con_Risposta(const ElementoPdf& e)
{
    // The answer text is used only when the element depends on an answer and holds the
    // placeholder; otherwise the raw text is used.
    return e.DIPENDE_DA_RISPOSTA > 0 && e.testo.contains(QStringLiteral("{RISPOSTA}")) ? e.Testo_Risposta : e.testo;
}
