#include "document/BlocchiRisposte.h"

#include "data/Module1.h"
#include "data/Valori.h"
#include "document/FileApplicazione.h"
#include "document/OperazioniPagina.h"

const char* const Immagine_Casella_Segnata = "pdf_chekkato.gif";
const char* const Immagine_Casella_Vuota = "pdf_non_chekkato.gif";

namespace {

const QString kCodifica = QStringLiteral("winansi");
const QString kCrLf = QStringLiteral("\r\n");

const QString kRisposteDomanda = QStringLiteral(
    "SELECT * FROM RISPOSTE INNER JOIN DOMANDE ON RISPOSTE.DOMANDA_ID = DOMANDE.DOMANDA_ID "
    "WHERE DOMANDE.DOMANDA_ID = %1 ORDER BY RISPOSTA_ID");
const QString kRisposteScelte = QStringLiteral(
    "SELECT * FROM RISPOSTE INNER JOIN DOMANDE ON RISPOSTE.DOMANDA_ID = DOMANDE.DOMANDA_ID "
    "WHERE RISPOSTE.RISPOSTA_SELEZIONATA = TRUE and DOMANDE.DOMANDA_ID = %1 ORDER BY RISPOSTA_ID");

int testoY(StatoDocumento& s)
{
    return Arrotonda(s.pdf->get_value(QStringLiteral("texty"), 0));
}

// A font handle to draw with even when the element names none.
int fontValido(StatoDocumento& s, int font)
{
    if (font > 0)
        return font;
    if (s.pdf->font_in_uso() > 0)
        return s.pdf->font_in_uso();
    return s.pdf->findfont(QStringLiteral("Arial"), kCodifica, 0);
}

void controlla(StatoDocumento& s, const QString& nome, int& dim)
{
    Controlla_Fine_Pagina(s, s.Font_Corrente, s.Y_Corrente, s.Numero_Pagina, nome, dim, s.Bozza);
}

void scrivi(StatoDocumento& s, const QString& testo, const QString& nome, int& dim)
{
    Scrivi_Testo_Righe(s, testo, s.Font_Corrente, s.Y_Corrente, s.Numero_Pagina, nome, dim, s.Bozza);
}

// A check-box cell reads "SI" or "NO" (Null is "NO").
QString siNo(const QVariant& v)
{
    return Booleano_Valore(v) ? QStringLiteral("SI") : QStringLiteral("NO");
}

// The declarations of the chosen answers, each on a line of its own, after the answers.
void scriviDichiarazioni(StatoDocumento& s, ElementoPdf& e, const QString& dichiarazioni)
{
    if (dichiarazioni.isEmpty())
        return;
    s.Y_Corrente = testoY(s);
    scrivi(s, dichiarazioni, e.nome_font2, e.dim_font2);
}

// The answer query of the element's question. Without a row there is no question
// text either (no answers, or none chosen): the element prints nothing.
bool apriRisposte(const QString& sql, const ElementoPdf& e)
{
    Recordset& rs = G().Rs_Secondario;
    rs.Open(sql.arg(e.DIPENDE_DA_DOMANDA), G().Connessione);
    if (!rs.Eof())
        return true;
    rs.Close();
    return false;
}

} // namespace

void Usa_Font(StatoDocumento& s, const QString& nome, int& dim)
{
    if (nome.isEmpty())
        return;
    if (dim == 0)
        dim = 10;
    s.Font_Corrente = s.pdf->findfont(nome, kCodifica, 0);
    s.pdf->setfont(s.Font_Corrente, dim);
}

void Intestazione_Tabella(StatoDocumento& s, const QList<ColonnaTabella>& colonne, int& Y, int font, int& n,
                          bool Bozza)
{
    PdfLib& p = *s.pdf;
    if (Y - 25 - 40 < 0) {
        Chiudi_Pagina(s, n);
        Nuova_Pagina(s, Bozza, Y);
        ++n;
    }
    font = fontValido(s, font);
    double x = 50;
    p.setfont(font, 10);
    for (const ColonnaTabella& c : colonne) {
        p.setcolor(QStringLiteral("both"), QStringLiteral("cmyk"), 0.1, 0.1, 0.1, 0);
        p.rect(x, Y, c.Larghezza, 20);
        p.fill();
        p.setcolor(QStringLiteral("both"), QStringLiteral("rgb"), 0, 0, 0, 0);
        p.rect(x, Y, c.Larghezza, 20);
        p.stroke();
        p.setcolor(QStringLiteral("both"), QStringLiteral("rgb"), 0, 0, 0, 0);
        p.show_boxed(c.Intestazione, x, Y, c.Larghezza, 20, QStringLiteral("center"), QString());
        x += c.Larghezza;
    }
    p.setcolor(QStringLiteral("both"), QStringLiteral("rgb"), 0, 0, 0, 0);
    p.setfont(font, 8);
}

void Disegna_Tabella(StatoDocumento& s, ElementoPdf& e)
{
    PdfLib& p = *s.pdf;
    Recordset& rs = G().Rs_Secondario;
    s.Y_Corrente = e.y;

    QList<ColonnaTabella> colonne;
    QString selezione;
    QString domanda;
    rs.Open(kRisposteDomanda.arg(e.DIPENDE_DA_DOMANDA), G().Connessione);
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
        colonne << c;
        selezione = rs.Testo(QStringLiteral("SELEZIONE_X_PDF"));
        domanda = rs.Testo(QStringLiteral("TESTO_DOMANDA_PDF"));
    }
    rs.Close();
    if (colonne.isEmpty())
        return;

    // The question line.
    p.set_text_pos(e.left, e.y);
    p.show(QString());
    p.continue_text(QString());
    Imposta_Font(s, e.nome_font, e.dim_font, s.Font_Corrente, s.Altezza_Riga);
    controlla(s, e.nome_font, e.dim_font);
    p.set_text_pos(e.left, s.Y_Corrente);
    p.show(domanda);
    p.continue_text(QString());
    s.Pagina_Vuota = false;

    s.Y_Corrente = Arrotonda(p.get_value(QStringLiteral("texty"), 0) - 2 * s.Altezza_Riga);
    Imposta_Font(s, e.nome_font2, e.dim_font2, s.Font_Corrente, s.Altezza_Riga);
    Intestazione_Tabella(s, colonne, s.Y_Corrente, s.Font_Corrente, s.Numero_Pagina, s.Bozza);
    s.Y_Corrente -= 20;
    if (selezione.isEmpty())
        return;

    rs.Open(selezione, G().Connessione);
    // Fields beyond the columns have no place in the table.
    const int campi = qMin(rs.FieldCount(), int(colonne.size()));
    auto casella = [&](int j) { return colonne[j].Tipo_Colonna == u"1"; };
    for (; !rs.Eof(); rs.MoveNext()) {
        const double x0 = 50;
        int extra = 0;
        int h = 0; // not reset between fields: a field that fits adds the height of the one before
        for (int j = 0; j < campi; ++j) {
            const ColonnaTabella& c = colonne[j];
            QString cella;
            QString allineamento = QStringLiteral("justify");
            if (casella(j)) {
                cella = siNo(rs.HasField(c.Campo) ? rs.Valore(c.Campo) : rs.Valore(j));
                allineamento = QStringLiteral("center");
            } else {
                cella = rs.Testo(j);
            }
            int avanzo = p.show_boxed(cella, x0 + 2, s.Y_Corrente, c.Larghezza - 4, 20, allineamento,
                                      QStringLiteral("blind"));
            for (int k = 0; avanzo != 0 && k <= 10;) {
                ++k;
                h = s.Altezza_Riga * k;
                avanzo = p.show_boxed(cella, x0 + 2, s.Y_Corrente - h, c.Larghezza - 4, h + 20,
                                      QStringLiteral("justify"), QStringLiteral("blind"));
            }
            extra += h;
        }

        // The record goes whole on a new page, under a repeated header.
        if (extra + 20 > s.Y_Corrente - 25) {
            Chiudi_Pagina(s, s.Numero_Pagina);
            Nuova_Pagina(s, s.Bozza, s.Y_Corrente);
            Imposta_Font(s, e.nome_font2, e.dim_font2, s.Font_Corrente, s.Altezza_Riga);
            s.Y_Corrente = 800;
            Intestazione_Tabella(s, colonne, s.Y_Corrente, s.Font_Corrente, s.Numero_Pagina, s.Bozza);
            s.Y_Corrente -= 20;
            ++s.Numero_Pagina;
        }

        double x = x0;
        for (int j = 0; j < campi; ++j) {
            const ColonnaTabella& c = colonne[j];
            const QString cella = casella(j) ? siNo(rs.Valore(j)) : QStringLiteral(" ") + rs.Testo(j);
            p.show_boxed(cella, x + 2, s.Y_Corrente - extra, c.Larghezza - 4, extra + 20,
                         casella(j) ? QStringLiteral("center") : QStringLiteral("justify"), QString());
            p.rect(x, s.Y_Corrente - extra, c.Larghezza, extra + 20);
            p.stroke();
            s.Pagina_Vuota = false;
            x += c.Larghezza;
        }
        s.Y_Corrente = s.Y_Corrente - 20 - extra;
    }
    rs.Close();
    p.continue_text(QString());
}

void Disegna_Tutte_Risposte(StatoDocumento& s, ElementoPdf& e)
{
    PdfLib& p = *s.pdf;
    Recordset& rs = G().Rs_Secondario;
    QString dichiarazioni;
    if (!apriRisposte(kRisposteDomanda, e))
        return;

    Usa_Font(s, e.nome_font, e.dim_font);
    p.set_text_pos(e.left, e.y);
    p.show(QString());
    p.continue_text(QString());
    controlla(s, e.nome_font, e.dim_font);
    scrivi(s, rs.Testo(QStringLiteral("TESTO_DOMANDA_PDF")), e.nome_font, e.dim_font);
    p.continue_text(QString());
    s.Pagina_Vuota = false;
    s.Y_Corrente = testoY(s);

    // The answers are indented under the question.
    p.set_text_pos(e.left + 50, s.Y_Corrente);
    Usa_Font(s, e.nome_font2, e.dim_font2);

    const QString cartella = G().Percorso_Applicazione;
    for (; !rs.Eof(); rs.MoveNext()) {
        const int tipo = rs.Intero(QStringLiteral("TIPO"));
        const bool scelta = rs.Booleano(QStringLiteral("RISPOSTA_SELEZIONATA"));
        if (scelta)
            dichiarazioni += kCrLf + rs.Testo(QStringLiteral("RISPOSTA_WARNING"));
        const QString testo =
            rs.Testo(QStringLiteral("CAPTION_RISPOSTA")) + QLatin1Char(' ') + rs.Testo(QStringLiteral("TESTO_RISPOSTA"));
        s.Y_Corrente = testoY(s);
        controlla(s, e.nome_font2, e.dim_font2);
        if (tipo == 2 || tipo == 3) {
            p.continue_text(QString());
            scrivi(s, testo, e.nome_font2, e.dim_font2);
            p.continue_text(QString());
        } else if (tipo == 1 || tipo == 4) {
            const QString nome = QString::fromLatin1(scelta ? Immagine_Casella_Segnata : Immagine_Casella_Vuota);
            const QString percorso = Trova_File(cartella, nome);
            const int immagine = percorso.isEmpty() ? -1 : p.open_image_file(QStringLiteral("gif"), percorso, QString(), 0);
            double w = 0;
            double h = 0;
            s.Y_Corrente = testoY(s);
            // Without its picture the answer still prints, without the box.
            if (immagine > 0) {
                w = p.get_value(QStringLiteral("imagewidth"), immagine);
                h = p.get_value(QStringLiteral("imageheight"), immagine);
                p.place_image(immagine, e.left, s.Y_Corrente - h, 1);
                p.close_image(immagine);
            }
            p.set_text_pos(e.left + w, s.Y_Corrente - h);
            scrivi(s, testo, e.nome_font2, e.dim_font2);
        }
    }
    scriviDichiarazioni(s, e, dichiarazioni);
    rs.Close();
}

void Disegna_Risposte_Scelte(StatoDocumento& s, ElementoPdf& e)
{
    PdfLib& p = *s.pdf;
    Recordset& rs = G().Rs_Secondario;
    QString dichiarazioni;
    if (!apriRisposte(kRisposteScelte, e))
        return;

    Usa_Font(s, e.nome_font, e.dim_font);
    p.set_text_pos(e.left, e.y);
    p.show(QString());
    s.Y_Corrente = testoY(s);
    controlla(s, e.nome_font, e.dim_font);
    scrivi(s, rs.Testo(QStringLiteral("TESTO_DOMANDA_PDF")), e.nome_font, e.dim_font);
    p.continue_text(QString());
    s.Y_Corrente = testoY(s);
    p.set_text_pos(e.left, s.Y_Corrente);

    Usa_Font(s, e.nome_font2, e.dim_font2);
    s.Y_Corrente = testoY(s);
    const double xRisposta = p.get_value(QStringLiteral("textx"), 0) + 10;
    for (; !rs.Eof(); rs.MoveNext()) {
        const int tipo = rs.Intero(QStringLiteral("TIPO"));
        QString testo = rs.Testo(QStringLiteral("TESTO_RISPOSTE_PDF"));
        const QString risposta = rs.Testo(QStringLiteral("TESTO_RISPOSTA"));
        if (testo.contains(QStringLiteral("{RISPOSTA}")))
            testo.replace(QStringLiteral("{RISPOSTA}"), risposta);
        else
            testo += QLatin1Char(' ') + risposta;
        if (rs.Booleano(QStringLiteral("RISPOSTA_SELEZIONATA")))
            dichiarazioni += kCrLf + rs.Testo(QStringLiteral("RISPOSTA_WARNING"));
        s.Y_Corrente = testoY(s);
        controlla(s, e.nome_font2, e.dim_font2);
        p.set_text_pos(xRisposta, s.Y_Corrente);
        if (tipo >= 1 && tipo <= 4) {
            p.continue_text(QString());
            scrivi(s, testo, e.nome_font2, e.dim_font2);
            s.Pagina_Vuota = false;
        }
    }
    scriviDichiarazioni(s, e, dichiarazioni);
    rs.Close();
}
