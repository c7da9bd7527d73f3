#include "document/RenderingPagina.h"

#include "data/Module1.h"
#include "data/Valori.h"
#include "document/BlocchiRisposte.h"
#include "document/FileApplicazione.h"
#include "document/IndiceDocumento.h"
#include "document/MatriceRischi.h"
#include "document/OperazioniPagina.h"
#include "system/Ui.h"

#include <QFileInfo>

namespace {

constexpr double kLarghezzaPagina = 595;
constexpr double kAltezzaPagina = 842;
constexpr double kMargineInferiore = 25;
constexpr double kCimaTesto = 800;

int testoY(StatoDocumento& s)
{
    return Arrotonda(s.pdf->get_value(QStringLiteral("texty"), 0));
}

// Finishes the page in hand when the template changes; a page still blank is reused.
void cambiaPagina(StatoDocumento& s, int idPagina)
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

} // namespace

void Applica_Condizioni(ElementoPdf& e)
{
    Recordset& rs = G().Rs_Secondario;
    if (e.DIPENDE_DA_DOMANDA > 0) {
        rs.Open(QStringLiteral("SELECT * FROM DOMANDE WHERE DOMANDA_ID = ?"), G().Connessione, {e.DIPENDE_DA_DOMANDA});
        if (rs.Eof() || rs.Booleano(QStringLiteral("DOMANDA_SELEZIONATA")) != e.DOMANDA_SELEZIONATA)
            e.Tipo = Elemento_Non_Stampato;
        rs.Close();
    }
    if (e.DIPENDE_DA_RISPOSTA > 0) {
        rs.Open(QStringLiteral("SELECT * FROM RISPOSTE WHERE RISPOSTA_ID = ?"), G().Connessione,
                {e.DIPENDE_DA_RISPOSTA});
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

namespace {

void applicaPredefiniti(StatoDocumento& s, ElementoPdf& e)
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

void testoNelRiquadro(StatoDocumento& s, const ElementoPdf& e, const QString& testo, double y)
{
    s.pdf->show_boxed(testo, e.left, y, e.Width, e.Height, e.modo, QString());
    s.Pagina_Vuota = false;
}

// A box whose lower part lies under the bottom margin: what does not fit above the
// margin goes on at the top of the next pages, in the same box width.
void testoCheSegue(StatoDocumento& s, ElementoPdf& e, const QString& testo, double y)
{
    PdfLib& p = *s.pdf;
    double cima = y + e.Height;
    if (y >= kMargineInferiore || cima <= kMargineInferiore) {
        testoNelRiquadro(s, e, testo, y);
        return;
    }
    QString resto = testo;
    for (;;) {
        const int avanzo = p.show_boxed(resto, e.left, kMargineInferiore, e.Width, cima - kMargineInferiore, e.modo,
                                        QString());
        s.Pagina_Vuota = false;
        // Nothing more, or nothing fits even on a whole page: stop.
        if (avanzo <= 0 || (avanzo >= resto.size() && cima >= kCimaTesto) || p.fallito())
            break;
        resto = resto.right(avanzo);
        Pagina_Seguente(s);
        Usa_Font(s, e.nome_font, e.dim_font);
        cima = kCimaTesto;
    }
}

void rigaOrizzontale(StatoDocumento& s, const ElementoPdf& e)
{
    PdfLib& p = *s.pdf;
    double y = e.y + kAltezzaPagina; // a positive top is a distance from the top edge
    if (e.y == 2) {                  // top -2: on the line in hand
        s.Y_Corrente = testoY(s);
        y = s.Y_Corrente;
    }
    p.moveto(e.left, y);
    p.lineto(e.left + e.Width, y);
    p.stroke();
    s.Pagina_Vuota = false;
}

void immagine(StatoDocumento& s, const ElementoPdf& e)
{
    PdfLib& p = *s.pdf;
    const QString percorso = (G().Percorso_Applicazione + e.testo).toUpper();
    bool bmp = false;
    const QString tipo = Tipo_Immagine(percorso, &bmp);
    if (bmp) {
        ui().MsgBox(QStringLiteral("Formato BMP non supportato"), Ui::vbCritical);
        return;
    }
    if (tipo.isEmpty())
        return;
    const QString file = Trova_File(G().Percorso_Applicazione, e.testo);
    if (file.isEmpty() || QFileInfo(file).size() == 0)
        return;
    // A file the library cannot read is skipped as a missing one.
    const int img = p.open_image_file(tipo, file, QString(), 0);
    if (img <= 0)
        return;
    const double h = p.get_value(QStringLiteral("imageheight"), img);
    if (e.Tipo == Elemento_Immagine_Nel_Testo) {
        s.Y_Corrente = testoY(s) - 20;
        p.place_image(img, e.left, s.Y_Corrente - h, 1);
        p.close_image(img);
        p.set_text_pos(50, s.Y_Corrente - h - 20);
    } else {
        p.place_image(img, e.left, e.y - h, 1);
        p.close_image(img);
    }
    s.Pagina_Vuota = false;
}

// A flowing text governed by an answer takes the answer's text in place of "{RISPOSTA}".
QString testoConRisposta(const ElementoPdf& e)
{
    return e.DIPENDE_DA_RISPOSTA > 0 && e.testo.contains(QStringLiteral("{RISPOSTA}")) ? e.Testo_Risposta : e.testo;
}

double dimensioneDi(StatoDocumento& s, const ElementoPdf& e)
{
    if (!e.nome_font.isEmpty())
        return e.dim_font == 0 ? 10 : e.dim_font;
    return s.pdf->dimensione_in_uso() > 0 ? s.pdf->dimensione_in_uso() : 10;
}

// Lines of a text written from x with the font in force.
int righeDi(StatoDocumento& s, const QString& testo, double larghezza)
{
    int righe = 0;
    for (const QString& pezzo : Pezzi_Testo(testo))
        righe += int(A_Capo(s, pezzo, larghezza, larghezza).size());
    return righe;
}

// The height a flowing element takes from the line in hand; 0 for the others.
double altezzaPropria(StatoDocumento& s, const ElementoPdf& e)
{
    const double d = dimensioneDi(s, e);
    switch (e.Tipo) {
    case Elemento_A_Capo:
        return d;
    case Elemento_Testo_Righe:
        return e.testo.isEmpty() ? 0 : (1 + righeDi(s, e.testo, Margine_Destro - e.left)) * d;
    case Elemento_Testo_Dalla_Riga:
        return righeDi(s, QString(e.testo).replace(QLatin1Char('\n'), QLatin1Char(' ')), e.Width) * d + 0.2 * d;
    default:
        return 0;
    }
}

// The height, below the element before them, of what must not be parted from it:
// line feeds, then the first line of text or the head of a question block.
double altezzaSeguente(StatoDocumento& s, const QList<ElementoPdf>& seguenti)
{
    double h = 0;
    for (ElementoPdf f : seguenti) {
        Applica_Condizioni(f);
        if (f.left == -1)
            f.left = 50;
        const double d = dimensioneDi(s, f);
        switch (f.Tipo) {
        case Elemento_Non_Stampato:
            continue;
        case Elemento_A_Capo:
            h += d;
            continue;
        case Elemento_Testo_Righe:
            if (f.testo.isEmpty())
                continue;
            return h + 2.4 * d;
        case Elemento_Testo_Dalla_Riga:
            return h + 1.2 * d;
        case Elemento_Tabella:
        case Elemento_Tutte_Risposte:
        case Elemento_Risposte_Scelte:
            return f.top == 0 ? h + 25 + Altezza_Testa_Blocco(s, f) : h;
        default:
            return h;
        }
    }
    return h;
}

// Begins the next page, the font in force kept (the watermark sets its own).
void saltaPagina(StatoDocumento& s)
{
    PdfLib& p = *s.pdf;
    const int font = p.font_in_uso();
    const double dim = p.dimensione_in_uso();
    Pagina_Seguente(s);
    if (font > 0)
        p.setfont(font, dim);
}

// A heading that would end the page goes to the next one with what follows it.
void tieniConSeguenti(StatoDocumento& s, ElementoPdf& e, const QList<ElementoPdf>& seguenti)
{
    if (!e.con_successivo || s.Pagina_Vuota || !s.pdf->pagina_aperta())
        return;
    const double proprio = altezzaPropria(s, e);
    if (proprio <= 0)
        return;
    if (testoY(s) - proprio - altezzaSeguente(s, seguenti) >= kMargineInferiore)
        return;
    saltaPagina(s);
    e.y = int(kCimaTesto);
}

// A question block starting a chapter is moved before its page is recorded.
void segnaCapitolo(StatoDocumento& s, ElementoPdf& e)
{
    if (e.voce_indice.isEmpty())
        return;
    const bool blocco = e.Tipo == Elemento_Tabella || e.Tipo == Elemento_Tutte_Risposte
        || e.Tipo == Elemento_Risposte_Scelte;
    if (blocco && !s.Pagina_Vuota) {
        const double h = Altezza_Testa_Blocco(s, e);
        if (h > 0 && e.y - h < kMargineInferiore) {
            saltaPagina(s);
            e.y = int(kCimaTesto);
        }
    }
    Segna_Capitolo(s, e);
}

} // namespace

QString Tipo_Immagine(const QString& percorso, bool* bmp)
{
    const QString p = percorso.toUpper();
    const QString fine3 = p.right(3);
    const QString fine4 = p.right(4);
    if (bmp)
        *bmp = fine3 == u"BMP";
    if (fine3 == u"JPG" || (fine3 == u"PEG" && fine4 == u"JPEG"))
        return QStringLiteral("jpeg");
    if (fine3 == u"PNG")
        return QStringLiteral("png");
    if (fine3 == u"GIF")
        return QStringLiteral("gif");
    if (fine3 == u"IFF" && fine4 == u"TIFF")
        return QStringLiteral("tiff");
    return {};
}

void Disegna_Elemento(StatoDocumento& s, ElementoPdf& e)
{
    Disegna_Elemento(s, e, {});
}

void Disegna_Elemento(StatoDocumento& s, ElementoPdf& e, const QList<ElementoPdf>& seguenti)
{
    PdfLib& p = *s.pdf;
    cambiaPagina(s, e.id_pagina_pdf);
    Applica_Condizioni(e);
    applicaPredefiniti(s, e);
    Usa_Font(s, e.nome_font, e.dim_font);
    if (e.Tipo != Elemento_Non_Stampato) {
        tieniConSeguenti(s, e, seguenti);
        segnaCapitolo(s, e);
    }

    switch (e.Tipo) {
    case Elemento_Testo:
        testoNelRiquadro(s, e, e.testo, e.y);
        s.Y_Corrente = testoY(s);
        break;
    case Elemento_Riga:
        rigaOrizzontale(s, e);
        break;
    case Elemento_Risposta:
        testoCheSegue(s, e, e.Testo_Risposta, e.y);
        break;
    case Elemento_Risposta_In_Linea:
        Mostra_Testo(s, QLatin1Char(' ') + e.Testo_Risposta + QLatin1Char(' '), s.Font_Corrente, s.Y_Corrente,
                     s.Numero_Pagina, e.nome_font, e.dim_font, s.Bozza);
        s.Pagina_Vuota = false;
        break;
    case Elemento_Tabella:
        Disegna_Tabella(s, e);
        break;
    case Elemento_Tutte_Risposte:
        Disegna_Tutte_Risposte(s, e);
        break;
    case Elemento_Risposte_Scelte:
        Disegna_Risposte_Scelte(s, e);
        break;
    case Elemento_Testo_In_Linea:
        Mostra_Testo(s, QLatin1Char(' ') + e.testo + QLatin1Char(' '), s.Font_Corrente, s.Y_Corrente,
                     s.Numero_Pagina, e.nome_font, e.dim_font, s.Bozza);
        s.Pagina_Vuota = false;
        break;
    case Elemento_A_Capo:
        p.continue_text(QString());
        Controlla_Fine_Pagina(s, s.Font_Corrente, s.Y_Corrente, s.Numero_Pagina, e.nome_font, e.dim_font, s.Bozza);
        break;
    case Elemento_Testo_Dalla_Riga: // the box starts at the line in hand, whatever its top
        s.Y_Corrente = testoY(s);
        testoCheSegue(s, e, testoConRisposta(e), s.Y_Corrente - kAltezzaPagina);
        break;
    case Elemento_Testo_Righe:
        s.Y_Corrente = testoY(s);
        p.set_text_pos(e.left, s.Y_Corrente);
        if (!e.testo.isEmpty()) {
            p.show(QString());
            p.continue_text(QString());
            Scrivi_Testo_Righe(s, testoConRisposta(e), s.Font_Corrente, s.Y_Corrente, s.Numero_Pagina, e.nome_font, e.dim_font,
                               s.Bozza);
        }
        break;
    case Elemento_Immagine_Nel_Testo:
    case Elemento_Immagine:
        immagine(s, e);
        break;
    case Elemento_Indice:
        Disegna_Indice(s, e);
        break;
    case Elemento_Matrice_Rischi:
        Disegna_Matrice_Rischi(s, e);
        break;
    default:
        break;
    }
}

namespace {

// "{FIELD}" in a text becomes the row's value of that field, in one pass from the left: a
// value that itself holds braces is never read again. Other braces stay as they are.
QString Con_Campi(const QString& testo, const Recordset& riga)
{
    QString esito;
    qsizetype da = 0;
    for (;;) {
        const qsizetype apre = testo.indexOf(QLatin1Char('{'), da);
        const qsizetype chiude = apre < 0 ? -1 : testo.indexOf(QLatin1Char('}'), apre + 1);
        if (chiude < 0)
            break;
        const QString nome = testo.mid(apre + 1, chiude - apre - 1);
        esito += testo.mid(da, apre - da);
        esito += riga.HasField(nome) ? riga.Testo(nome) : testo.mid(apre, chiude - apre + 1);
        da = chiude + 1;
    }
    return esito + testo.mid(da);
}

// A row block: the elements after it, up to the next block, drawn once per row of its SELECT
// ("top" -1: each row from the top of a sheet of its own). No row, nothing of them.
qsizetype Disegna_Per_Riga(StatoDocumento& s, QList<ElementoPdf>& elementi, qsizetype i)
{
    qsizetype fine = i + 1;
    while (fine < elementi.size() && elementi[fine].Tipo != Elemento_Per_Riga)
        ++fine;
    ElementoPdf blocco = elementi[i];
    const bool fogliPropri = blocco.top == -1;
    // Without a row, or with its conditions unmet, the block begins no sheet of its own.
    Applica_Condizioni(blocco);
    if (blocco.Tipo == Elemento_Non_Stampato)
        return fine;
    Recordset righe;
    righe.Open(blocco.testo, G().Connessione);
    if (righe.Eof())
        return fine;
    Disegna_Elemento(s, elementi[i]); // the page change
    for (bool prima = true; !righe.Eof() && !s.pdf->fallito(); righe.MoveNext(), prima = false) {
        if (fogliPropri && !prima && !s.Pagina_Vuota)
            Pagina_Seguente(s);
        QList<ElementoPdf> copie = elementi.mid(i + 1, fine - i - 1);
        for (ElementoPdf& c : copie)
            c.testo = Con_Campi(c.testo, righe);
        for (qsizetype j = 0; j < copie.size() && !s.pdf->fallito(); ++j)
            Disegna_Elemento(s, copie[j], copie[j].con_successivo ? copie.mid(j + 1) : QList<ElementoPdf>());
    }
    return fine;
}

} // namespace

void Disegna_Pagina(StatoDocumento& s, int idPagina)
{
    Recordset& rs = G().Rs_Documento;
    rs.Open(QStringLiteral("select * from pdf_dati where id_pagina_pdf = ? order by ordine"), G().Connessione, {idPagina});
    // Read whole first: a heading kept with what follows looks ahead at the next elements.
    QList<ElementoPdf> elementi;
    for (; !rs.Eof(); rs.MoveNext())
        elementi << ElementoPdf::Leggi(rs);
    rs.Close();
    for (qsizetype i = 0; i < elementi.size() && !s.pdf->fallito();) {
        if (elementi[i].Tipo == Elemento_Per_Riga) {
            i = Disegna_Per_Riga(s, elementi, i);
            continue;
        }
        Disegna_Elemento(s, elementi[i], elementi[i].con_successivo ? elementi.mid(i + 1) : QList<ElementoPdf>());
        ++i;
    }
}
