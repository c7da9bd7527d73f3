#include "document/RenderingPagina.h"

#include "data/Recordset.h"
#include "data/Sessione.h"
#include "data/Valori.h"
#include "document/BlocchiRisposte.h"
#include "document/IndiceDocumento.h"
#include "document/OperazioniPagina.h"
#include "document/RegistroElementi.h"

namespace {

constexpr double kLarghezzaPagina = 595;
constexpr double kAltezzaPagina = 842;
constexpr double kMargineInferiore = 25;
constexpr double kCimaTesto = 800;

int testoY(Passaggio& s)
{
    return Arrotonda(s.pdf->get_value(QStringLiteral("texty"), 0));
}

// Finishes the page in hand when the template changes; a page still blank is reused.
void cambiaPagina(Passaggio& s, int idPagina)
{
    if (idPagina == s.Pagina_Corrente)
        return;
    if (s.Pagina_Corrente != 0)
        Chiudi_Pagina(s, s.Numero_Pagina);
    s.Pagina_Corrente = idPagina;
    if (s.Pagina_Vuota && s.pdf->pagina_aperta()) {
        s.pdf->set_text_pos(50, 800);
    } else {
        Nuova_Pagina(s, s.Bozza, s.Y_Corrente);
        ++s.Numero_Pagina;
    }
}

void applicaPredefiniti(Passaggio& s, ElementoPdf& e)
{
    if (e.Width == 0)
        e.Width = kLarghezzaPagina;
    if (e.Height == 0)
        e.Height = kAltezzaPagina;
    if (e.left == -1)
        e.left = 50;
    e.y = -e.top;
    if (e.y == 1)
        e.y = 800;
    else if (e.y == 0)
        e.y = Arrotonda(s.pdf->get_value(QStringLiteral("texty"), 0) - 25);
    if (e.Centrato) {
        e.modo = QStringLiteral("center");
        if (e.left > 0 && e.Width == kLarghezzaPagina)
            e.Width = kLarghezzaPagina - 2 * e.left;
    } else {
        e.modo = QStringLiteral("justify");
    }
}

// The height, below the element before them, of what must not be parted from it:
// line feeds, then the first line of text or the head of a question block.
double altezzaSeguente(Passaggio& s, const QList<ElementoPdf>& seguenti)
{
    double h = 0;
    for (ElementoPdf f : seguenti) {
        Applica_Condizioni(s, f);
        if (f.left == -1)
            f.left = 50;
        const ElementoDocumento::Da_Tenere t = s.Elementi->Di(f.Tipo).Seguito(s, f);
        h += t.altezza;
        if (t.basta)
            return h;
    }
    return h;
}

// Begins the next page, the font in force kept (the watermark sets its own).
void saltaPagina(Passaggio& s)
{
    PdfLib& p = *s.pdf;
    const int font = p.font_in_uso();
    const double dim = p.dimensione_in_uso();
    Pagina_Seguente(s);
    if (font > 0)
        p.setfont(font, dim);
}

// A heading that would end the page goes to the next one with what follows it.
void tieniConSeguenti(Passaggio& s, const ElementoDocumento& tipo, ElementoPdf& e, const QList<ElementoPdf>& seguenti)
{
    if (!e.con_successivo || s.Pagina_Vuota || !s.pdf->pagina_aperta())
        return;
    const double proprio = tipo.Altezza_Propria(s, e);
    if (proprio <= 0)
        return;
    if (testoY(s) - proprio - altezzaSeguente(s, seguenti) >= kMargineInferiore)
        return;
    saltaPagina(s);
    e.y = int(kCimaTesto);
}

// A question block starting a chapter is moved before its page is recorded.
void segnaCapitolo(Passaggio& s, const ElementoDocumento& tipo, ElementoPdf& e)
{
    if (e.voce_indice.isEmpty())
        return;
    if (!s.Pagina_Vuota) {
        const double h = tipo.Altezza_Testa(s, e);
        if (h > 0 && e.y - h < kMargineInferiore) {
            saltaPagina(s);
            e.y = int(kCimaTesto);
        }
    }
    Segna_Capitolo(s, e);
}

} // namespace

void Applica_Condizioni(Passaggio& s, ElementoPdf& e)
{
    Connessione& c = s.sessione.Connessione();
    Recordset rs;
    if (e.DIPENDE_DA_DOMANDA > 0) {
        rs.Open(QStringLiteral("SELECT * FROM DOMANDE WHERE DOMANDA_ID = ?"), c, {e.DIPENDE_DA_DOMANDA});
        if (rs.Eof() || rs.Booleano(QStringLiteral("DOMANDA_SELEZIONATA")) != e.DOMANDA_SELEZIONATA)
            e.Tipo = Elemento_Non_Stampato;
        rs.Close();
    }
    if (e.DIPENDE_DA_RISPOSTA > 0) {
        rs.Open(QStringLiteral("SELECT * FROM RISPOSTE WHERE RISPOSTA_ID = ?"), c, {e.DIPENDE_DA_RISPOSTA});
        if (!rs.Eof() && rs.Booleano(QStringLiteral("RISPOSTA_SELEZIONATA")) == e.RISPOSTA_SELEZIONATA) {
            e.Testo_Risposta = rs.Testo(QStringLiteral("Testo_Risposta"));
            if (e.testo.contains(QStringLiteral("{RISPOSTA}")))
                e.Testo_Risposta = Accorda_Numero(QString(e.testo).replace(QStringLiteral("{RISPOSTA}"), e.Testo_Risposta),
                                                  e.Testo_Risposta);
        } else {
            e.Tipo = Elemento_Non_Stampato;
        }
        rs.Close();
    }
}

void Disegna_Elemento(Passaggio& s, ElementoPdf& e)
{
    Disegna_Elemento(s, e, {});
}

void Disegna_Elemento(Passaggio& s, ElementoPdf& e, const QList<ElementoPdf>& seguenti)
{
    cambiaPagina(s, e.id_pagina_pdf);
    Applica_Condizioni(s, e);
    applicaPredefiniti(s, e);
    Usa_Font(s, e.nome_font, e.dim_font);
    const ElementoDocumento& tipo = s.Elementi->Di(e.Tipo);
    if (tipo.Stampato()) {
        tieniConSeguenti(s, tipo, e, seguenti);
        segnaCapitolo(s, tipo, e);
    }
    tipo.Disegna(s, e);
}

void Disegna_Pagina(Passaggio& s, int idPagina)
{
    Recordset rs;
    rs.Open(QStringLiteral("select * from pdf_dati where id_pagina_pdf = ? order by ordine"), s.sessione.Connessione(),
            {idPagina});
    // Read whole first: a heading kept with what follows looks ahead at the next elements.
    QList<ElementoPdf> elementi;
    for (; !rs.Eof(); rs.MoveNext())
        elementi << ElementoPdf::Leggi(rs);
    rs.Close();
    for (qsizetype i = 0; i < elementi.size() && !s.pdf->fallito();) {
        if (const qsizetype dopo = s.Elementi->Di(elementi[i].Tipo).Disegna_Gruppo(s, elementi, i); dopo > i) {
            i = dopo;
            continue;
        }
        Disegna_Elemento(s, elementi[i], elementi[i].con_successivo ? elementi.mid(i + 1) : QList<ElementoPdf>());
        ++i;
    }
}
