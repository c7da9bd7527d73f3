#include "document/RenderingPagina.h"

#include "data/Module1.h"
#include "document/BlocchiRisposte.h"
#include "document/FileApplicazione.h"
#include "document/OperazioniPagina.h"
#include "system/Ui.h"

#include <QFileInfo>

namespace {

constexpr double kLarghezzaPagina = 595;
constexpr double kAltezzaPagina = 842;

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

// The question and answer conditions; the answer also supplies the answer text.
void applicaCondizioni(ElementoPdf& e)
{
    Recordset& rs = G().Rs_Secondario;
    if (e.DIPENDE_DA_DOMANDA > 0) {
        rs.Open(QStringLiteral("SELECT * FROM DOMANDE WHERE DOMANDA_ID = %1").arg(e.DIPENDE_DA_DOMANDA),
                G().Connessione);
        if (rs.Eof() || rs.Booleano(QStringLiteral("DOMANDA_SELEZIONATA")) != e.DOMANDA_SELEZIONATA)
            e.Tipo = Elemento_Non_Stampato;
        rs.Close();
    }
    if (e.DIPENDE_DA_RISPOSTA > 0) {
        rs.Open(QStringLiteral("SELECT * FROM RISPOSTE WHERE RISPOSTA_ID = %1").arg(e.DIPENDE_DA_RISPOSTA),
                G().Connessione);
        if (!rs.Eof() && rs.Booleano(QStringLiteral("RISPOSTA_SELEZIONATA")) == e.RISPOSTA_SELEZIONATA) {
            e.Testo_Risposta = rs.Testo(QStringLiteral("Testo_Risposta"));
            if (e.testo.contains(QStringLiteral("{RISPOSTA}")))
                e.Testo_Risposta = QString(e.testo).replace(QStringLiteral("{RISPOSTA}"), e.Testo_Risposta);
        } else {
            e.Tipo = Elemento_Non_Stampato;
        }
        rs.Close();
    }
}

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
    PdfLib& p = *s.pdf;
    cambiaPagina(s, e.id_pagina_pdf);
    applicaCondizioni(e);
    applicaPredefiniti(s, e);
    Usa_Font(s, e.nome_font, e.dim_font);

    switch (e.Tipo) {
    case Elemento_Testo:
        testoNelRiquadro(s, e, e.testo, e.y);
        s.Y_Corrente = testoY(s);
        break;
    case Elemento_Riga:
        rigaOrizzontale(s, e);
        break;
    case Elemento_Risposta:
        testoNelRiquadro(s, e, e.Testo_Risposta, e.y);
        break;
    case Elemento_Risposta_In_Linea:
        p.show(QLatin1Char(' ') + e.Testo_Risposta + QLatin1Char(' '));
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
        p.show(QLatin1Char(' ') + e.testo + QLatin1Char(' '));
        s.Pagina_Vuota = false;
        break;
    case Elemento_A_Capo:
        p.continue_text(QString());
        Controlla_Fine_Pagina(s, s.Font_Corrente, s.Y_Corrente, s.Numero_Pagina, e.nome_font, e.dim_font, s.Bozza);
        break;
    case Elemento_Testo_Dalla_Riga: // the box starts at the line in hand, whatever its top
        s.Y_Corrente = testoY(s);
        testoNelRiquadro(s, e, e.testo, s.Y_Corrente - kAltezzaPagina);
        break;
    case Elemento_Testo_Righe:
        s.Y_Corrente = testoY(s);
        p.set_text_pos(e.left, s.Y_Corrente);
        if (!e.testo.isEmpty()) {
            p.show(QString());
            p.continue_text(QString());
            Scrivi_Testo_Righe(s, e.testo, s.Font_Corrente, s.Y_Corrente, s.Numero_Pagina, e.nome_font, e.dim_font,
                               s.Bozza);
        }
        break;
    case Elemento_Immagine_Nel_Testo:
    case Elemento_Immagine:
        immagine(s, e);
        break;
    default:
        break;
    }
}

void Disegna_Pagina(StatoDocumento& s, int idPagina)
{
    Recordset& rs = G().Rs_Documento;
    rs.Open(QStringLiteral("select * from pdf_dati where id_pagina_pdf = %1 order by ordine").arg(idPagina),
            G().Connessione);
    for (; !rs.Eof() && !s.pdf->fallito(); rs.MoveNext()) {
        ElementoPdf e = ElementoPdf::Leggi(rs);
        Disegna_Elemento(s, e);
    }
    rs.Close();
}
