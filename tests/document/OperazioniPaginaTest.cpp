/*
 * Exercises the page operations of one writing pass: rounding, line height against the bottom
 * margin, text written at its CRLF breaks, page breaks, footers that carry the page total, the
 * draft mark and the edges of a pass. The UnPassaggio fixture binds a Passaggio to a session and
 * global values, and its helpers follow the order the pass needs: inizia starts the pass and opens
 * the file, paginaConFont opens a page and sets the font, scrivi writes at the current position,
 * and finisci ends the pass, checks the file with qpdf and returns its text.
 */
#include "document/OperazioniPagina.h"

#include "data/Module1.h"
#include "data/Sessione.h"

#include "PagineDocumento.h"
#include "StrumentiPdf.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Arrotonda, HalvesGoToTheEvenNeighbour)
{
    // Halves go to the even integer, positive or negative; values a hair off a half or off an
    // integer round to the nearest.
    const std::pair<double, int> casi[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2},
                                           {2.5001, 3}, {14.000000000000002, 14}, {13.9, 14}};
    for (const auto& [v, atteso] : casi)
        EXPECT_EQ(Arrotonda(v), atteso) << v;
}

TEST(Altezza, LineHeightAndTheBottomMarginOfTheWorkedExample)
{
    // capheight .7, ascender .9, descender -.2 at 10 points.
    const double h = Altezza_Font(10, 0.7, 0.9, -0.2);
    // Worked sum: 10 x 0.7 = 7 for the cap height plus 9 - 2 = 7 for ascender and descender, 14 in
    // all.
    EXPECT_EQ(Arrotonda(10 * 0.7 + (10 * 0.9 + 10 * -0.2)), 14);
    // The room a line needs is met from y 39 upward and missed at 38.
    EXPECT_FALSE(Riga_Entra(h, 38));
    EXPECT_TRUE(Riga_Entra(h, 39));
    EXPECT_TRUE(Riga_Entra(h, 40));
}

class UnPassaggio : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The file lives in the temporary directory and goes with it when the test ends.
    QString file = dir.filePath(QStringLiteral("VELAR_20240101.PDF"));
    // Members are built in declaration order, so the session and values exist before the pass
    // declared after them takes them.
    Sessione sessione{QString()};
    Valori_Globali valori;
    ::Passaggio s{sessione, valori};
    int font = 0;
    int dim = 10;
    QString nome = QStringLiteral("Arial");

    void inizia(bool bozza = false)
    {
        Inizia_Passaggio(s, bozza);
        ASSERT_EQ(s.pdf->open_file(file), 1);
    }
    void paginaConFont()
    {
        Nuova_Pagina(s, s.Bozza, s.Y_Corrente);
        ++s.Numero_Pagina;
        // Sets the font and gives back the line height in Altezza_Riga, 14 for Arial 10 as the
        // first test checks.
        Imposta_Font(s, nome, dim, font, s.Altezza_Riga);
    }
    // The library's current text baseline.
    double y() { return s.pdf->get_value(QStringLiteral("texty"), 0); }
    void scrivi(const QString& testo)
    {
        Scrivi_Testo_Righe(s, testo, font, s.Y_Corrente, s.Numero_Pagina, nome, dim, s.Bozza);
    }
    QString finisci()
    {
        QString errore;
        EXPECT_TRUE(Fine_Passaggio(s, &errore)) << errore.toStdString();
        EXPECT_EQ(controlloQpdf(file), QString());
        return testoDelPdf(file);
    }
};

TEST_F(UnPassaggio, TextIsWrittenLineByLineAtItsCrLfBreaks)
{
    struct Caso {
        const char* testo;
        int righe;
        const char* letto;
    };
    // Only CRLF breaks a line: a lone LF is dropped ("sei\nsette" reads "seisette"), a trailing
    // CRLF adds an empty last line, and an empty text writes none.
    const Caso casi[] = {
        {"uno\r\ndue\r\ntre", 3, "tre"},
        {"quattro\r\ncinque\r\n", 3, "cinque"},
        {"sei\nsette", 1, "seisette"},
        {"otto\r\n   nove  \n ", 2, "nove"},
        {"", 0, ""},
    };
    inizia();
    paginaConFont();
    EXPECT_EQ(s.Altezza_Riga, 14);
    for (const Caso& c : casi) {
        s.pdf->set_text_pos(50, 700);
        scrivi(QString::fromLatin1(c.testo));
        // Each line moves the text 10 points, the font size: three lines from 700 leave it at 670.
        EXPECT_EQ(y(), 700 - 10 * c.righe) << c.testo;
        // Y_Corrente stays on the last line written, so three lines give 680 and an empty text
        // leaves 700.
        EXPECT_EQ(s.Y_Corrente, 700 - 10 * (c.righe == 0 ? 0 : c.righe - 1)) << c.testo;
    }
    EXPECT_FALSE(s.Pagina_Vuota);
    const QString testo = finisci();
    for (const Caso& c : casi)
        EXPECT_TRUE(testo.contains(QString::fromLatin1(c.letto))) << c.letto;
}

TEST_F(UnPassaggio, TheBottomMarginBreaksToANewPageAtTheSameLeftEdge)
{
    inizia();
    // The total is set before the break so each footer can read "Pagina n di 2".
    s.Totale_Pagine = 2;
    paginaConFont();
    // Arial 10 needs 13.8 points: from y 39 it fits, from 38 it does not.
    s.pdf->set_text_pos(80, 49);
    // Writing one line from 49 leaves the text at 39, where a line still fits.
    scrivi(QStringLiteral("prima"));
    EXPECT_EQ(s.Numero_Pagina, 1);
    EXPECT_EQ(y(), 39);
    s.pdf->continue_text(QStringLiteral("seconda"));
    EXPECT_EQ(y(), 29);
    // From 29 a line no longer fits, so the check opens page 2 at the top, y 780, and keeps x 80.
    s.Y_Corrente = 29;
    Controlla_Fine_Pagina(s, font, s.Y_Corrente, s.Numero_Pagina, nome, dim, false);
    EXPECT_EQ(s.Numero_Pagina, 2);
    EXPECT_EQ(s.Y_Corrente, 780);
    EXPECT_EQ(y(), 780);
    EXPECT_EQ(s.pdf->get_value(QStringLiteral("textx"), 0), 80);
    scrivi(QStringLiteral("terza"));
    EXPECT_EQ(s.pdf->pagine(), 2);
    const QStringList pagine = finisci().split(u'\f');
    ASSERT_GE(pagine.size(), 2);
    EXPECT_TRUE(pagine[0].contains(QStringLiteral("seconda")));
    EXPECT_TRUE(pagine[0].contains(QStringLiteral("Pagina 1 di 2")));
    EXPECT_TRUE(pagine[1].contains(QStringLiteral("terza")));
    EXPECT_TRUE(pagine[1].contains(QStringLiteral("Pagina 2 di 2")));
}

// A counting pass, then the drawing pass with the total in every footer.
// 77 lines fit on the first page, 75 on the others: 480 lines take 7 pages.
TEST_F(UnPassaggio, FootersCarryTheTotalOfTheCountingPass)
{
    QString lungo;
    for (int i = 1; i <= 480; ++i)
        lungo += QStringLiteral("Riga numero %1 con lettere accentate: àèéìòù €\r\n").arg(i);
    // Pass 0 counts the pages and ends; pass 1 redraws the same text with that total known, and
    // finisci ends it.
    for (int passo = 0; passo < 2; ++passo) {
        inizia(true);
        paginaConFont();
        scrivi(lungo);
        if (passo == 0) {
            ASSERT_TRUE(Fine_Passaggio(s));
            s.Totale_Pagine = s.Numero_Pagina;
        }
    }
    // 77 + 5 x 75 = 452 lines fill six pages, so the last 28 of the 480 go on page 7.
    ASSERT_EQ(s.Totale_Pagine, 7);
    const QStringList pagine = finisci().split(u'\f');
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(pagine[n - 1].contains(QStringLiteral("Pagina %1 di 7").arg(n)));
        // A draft carries three marks on every page.
        EXPECT_EQ(pagine[n - 1].count(QStringLiteral("BOZZA")), 3);
    }
    EXPECT_TRUE(pagine[6].contains(QStringLiteral("Riga numero 480 con lettere accentate: àèéìòù €")));
}

// One pass that does not know its total while it draws: every footer carries it all the same,
// and a draft's mark still goes on last, over the footer too.
TEST_F(UnPassaggio, FootersLeftForTheEndOfThePassCarryItsTotal)
{
    QString lungo;
    for (int i = 1; i <= 480; ++i)
        lungo += QStringLiteral("Riga numero %1\r\n").arg(i);
    inizia(true);
    // Footers are filled only when the pass ends, once Totale_Pagine is known.
    s.Numeri_Alla_Fine = true;
    paginaConFont();
    scrivi(lungo);
    const QStringList pagine = finisci().split(u'\f');
    EXPECT_EQ(s.Totale_Pagine, 7);
    ASSERT_GE(pagine.size(), 7);
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(pagine[n - 1].contains(QStringLiteral("Pagina %1 di 7").arg(n)));
        EXPECT_EQ(pagine[n - 1].count(QStringLiteral("BOZZA")), 3);
    }
    QProcess p;
    const QString qdf = dir.filePath(QStringLiteral("qdf.pdf"));
    // qpdf's QDF mode with object streams off writes uncompressed content streams, each headed by
    // a "%% Contents for page n" comment, which the search below relies on.
    p.start(QStringLiteral("qpdf"), {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), file, qdf});
    ASSERT_TRUE(p.waitForFinished(60000));
    QFile f(qdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const qsizetype inizio = pdf.indexOf("%% Contents for page " + QByteArray::number(n) + "\n");
        ASSERT_GE(inizio, 0);
        // The slice runs from the page's marker to the end of its first stream.
        const QByteArray flusso = pdf.mid(inizio, pdf.indexOf("endstream", inizio) - inizio);
        // " gs" switches to the translucent state used for the marks: what is drawn before it
        // belongs to the page, what comes after it to the marks.
        const qsizetype stato = flusso.indexOf(" gs");
        ASSERT_GT(stato, 0);
        EXPECT_GE(flusso.left(stato).count(" Tj"), 2) << "the page's lines and its footer first";
        EXPECT_EQ(flusso.mid(stato).count(" Tj"), 3) << "then the three marks, and nothing after them";
    }
}

// The footer lies between the margins: the running title from the left one, the page
// number up to the right one; a title too long for the room is shortened, never overlapping.
TEST_F(UnPassaggio, TheFooterStaysInsideTheMargins)
{
    const struct {
        QString titolo;
        const char* atteso; // the title as printed
    } casi[] = {
        {QStringLiteral("Documento sulla protezione dei dati personali"), "Documento sulla protezione dei dati personali"},
        {QStringLiteral("Documento ").repeated(20), "Documento Documento"},
        {QString(), ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.titolo.toStdString());
        inizia();
        paginaConFont();
        scrivi(QStringLiteral("testo"));
        s.Totale_Pagine = 7;
        s.Titolo_Documento = c.titolo;
        Scrivi_Pie_Pagina(s, 3);
        const int arial = s.pdf->findfont(QStringLiteral("Arial"), QStringLiteral("winansi"), 0);
        // After the footer the text position stands at the right margin, 545, where the page
        // number ends.
        EXPECT_NEAR(s.pdf->get_value(QStringLiteral("textx"), 0), 545, 1e-3);
        // The footer is set in 8-point Arial with the top of its ascender at y 25.
        EXPECT_NEAR(y(), 25 - 8 * s.pdf->get_value(QStringLiteral("ascender"), arial), 1e-3);
        s.pdf->end_page();
        const QString testo = finisci();
        EXPECT_TRUE(testo.contains(QStringLiteral("Pagina 3 di 7")));
        EXPECT_TRUE(testo.contains(QString::fromUtf8(c.atteso)));
        double fineTitolo = 0;
        double inizioPagina = 595;
        for (const Parola& p : paroleDellaPagina(file, 1)) {
            // Coordinates run from the top, so only the footer lies below 800.
            if (p.yMin < 800)
                continue; // the text above the footer
            EXPECT_GE(p.xMin, 50 - 0.5) << p.testo.toStdString();
            EXPECT_LE(p.xMax, 545 + 0.5) << p.testo.toStdString();
            // Words left of "Pagina", other than the number's 3, di and 7, belong to the title;
            // its last right edge must stay before "Pagina".
            if (p.testo == u"Pagina")
                inizioPagina = p.xMin;
            else if (p.xMin < inizioPagina && p.testo != u"3" && p.testo != u"di" && p.testo != u"7")
                fineTitolo = qMax(fineTitolo, p.xMax);
        }
        EXPECT_LT(fineTitolo, inizioPagina) << "title and page number apart";
    }
}

// A draft's mark is drawn last on each page and see-through: nothing the page holds covers
// it, and it covers nothing.
TEST_F(UnPassaggio, TheDraftMarkLiesOverTheContentSeeThrough)
{
    inizia(true);
    paginaConFont();
    scrivi(QStringLiteral("contenuto della pagina"));
    s.Totale_Pagine = 1;
    const QString testo = finisci();
    EXPECT_EQ(testo.count(QStringLiteral("BOZZA")), 3);
    const QString qdf = dir.filePath(QStringLiteral("qdf.pdf"));
    QProcess p;
    p.start(QStringLiteral("qpdf"), {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), file, qdf});
    ASSERT_TRUE(p.waitForFinished(60000));
    QFile f(qdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    // /ca sets the fill alpha of a graphics state: 0.25 leaves the page visible through the marks.
    EXPECT_TRUE(pdf.contains("/ca 0.25")) << "a translucent graphics state";
    const qsizetype contenuto = pdf.indexOf(" Tj");
    const qsizetype stato = pdf.indexOf(" gs");
    ASSERT_GT(stato, 0);
    EXPECT_LT(contenuto, stato) << "the page's text comes first";
    EXPECT_EQ(pdf.mid(stato).count(" Tj"), 3) << "then the three marks, and nothing after them";
}

TEST_F(UnPassaggio, PassEdgesLeaveNoPageUnfinishedAndNoFooterOutsideAPage)
{
    // The blank flag of an earlier pass does not leak into the next one.
    s.Pagina_Vuota = true;
    inizia();
    EXPECT_FALSE(s.Pagina_Vuota);
    // No page begun: finishing draws nothing and is no library error.
    Chiudi_Pagina(s, s.Numero_Pagina);
    EXPECT_FALSE(s.pdf->fallito());
    QString errore;
    EXPECT_FALSE(Fine_Passaggio(s, &errore));
    // A pass that drew no page reports failure and writes no file.
    EXPECT_FALSE(QFile::exists(file));

    // A last page still blank is finished, footer included.
    inizia(true);
    paginaConFont();
    EXPECT_TRUE(s.Pagina_Vuota);
    Chiudi_Pagina(s, s.Numero_Pagina);
    EXPECT_TRUE(s.pdf->pagina_aperta()) << "a blank page stays open to be reused";
    s.Totale_Pagine = 1;
    EXPECT_TRUE(finisci().contains(QStringLiteral("Pagina 1 di 1")));
}

TEST_F(UnPassaggio, BreaksKeepAFontWhenTheCallerHasNoName)
{
    inizia();
    paginaConFont();
    s.pdf->setfont(font, 12);
    scrivi(QStringLiteral("su"));
    s.pdf->set_text_pos(60, 30);
    int senzaFont = 0;
    int dimZero = 0;
    // Empty name, zero handle and zero size: the break fills in the handle with the current font
    // and the size with 10, while the library keeps size 12.
    Controlla_Fine_Pagina(s, senzaFont, s.Y_Corrente, s.Numero_Pagina, QString(), dimZero, false);
    EXPECT_EQ(s.Numero_Pagina, 2);
    EXPECT_EQ(senzaFont, font);
    EXPECT_EQ(s.pdf->get_value(QStringLiteral("fontsize"), 0), 12);
    EXPECT_EQ(dimZero, 10);
    scrivi(QStringLiteral("giù"));
    s.Totale_Pagine = 2;
    EXPECT_TRUE(finisci().contains(QStringLiteral("giù")));
}

TEST_F(UnPassaggio, ABreakOnAPageStillBlankReusesIt)
{
    inizia();
    paginaConFont();
    s.pdf->set_text_pos(50, 30);
    // y 30 leaves no room for a line, but the page holds nothing yet, so the text goes back to 780
    // on the same page.
    Controlla_Fine_Pagina(s, font, s.Y_Corrente, s.Numero_Pagina, nome, dim, false);
    EXPECT_EQ(s.Numero_Pagina, 1);
    EXPECT_EQ(y(), 780);
    scrivi(QStringLiteral("riga"));
    s.Totale_Pagine = 1;
    finisci();
    // Ending the pass releases the library object.
    EXPECT_FALSE(s.pdf);
}

} // namespace
