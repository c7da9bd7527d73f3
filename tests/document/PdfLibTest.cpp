/*
 * Google Test checks for PdfLib and the helpers it builds on: mapping Windows font names to
 * bundled files and standard fonts, WinAnsi and UTF-8 encoding with per-character byte offsets,
 * breaking over-long words with a hyphen, boxed text, the current text position, images and the
 * handling of failed calls. The PdfLibTest fixture opens prova.pdf in a fresh temporary directory
 * before each test, and chiudiBene closes it and demands a clean qpdf check. Most tests write a
 * page, close the document, then read it back through the text, info and structure readers to see
 * that what was typed comes out unchanged.
 */
#include "document/ImpaginaTesto.h"
#include "document/MappaFont.h"
#include "document/PdfLib.h"
#include "document/RisorsePdf.h"
#include "document/Utf8Pdf.h"
#include "document/WinAnsi.h"

#include "PagineDocumento.h"
#include "StrumentiPdf.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, so dir exists before file asks it for a path, and pdf is
// ready to open that path in SetUp.
class PdfLibTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("prova.pdf"));
    PdfLib pdf;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // open_file returns -1 on failure; the other tests expect 1 for success.
        ASSERT_NE(pdf.open_file(file), -1);
    }
    int arial()
    {
        // The handle for the sans regular font; tests compare it with later lookups to check
        // caching.
        return pdf.findfont(QStringLiteral("Arial"), QStringLiteral("winansi"), 0);
    }
    void chiudiBene()
    {
        // close() reports failure as false, and errore() carries the reason into the test output.
        ASSERT_TRUE(pdf.close()) << pdf.errore().toStdString();
        // An empty string from controlloQpdf means qpdf found nothing wrong with the written file.
        EXPECT_EQ(controlloQpdf(file), QString());
    }
};

TEST(MappaFont, WindowsNamesMapToTheLiberationFilesAndStandardFonts)
{
    struct Caso {
        const char* nome;
        const char* file;
        const char* standard;
    };
    // Both "Arial Bold" and "Arial,Bold" styles are accepted, case does not matter, Verdana and
    // Tahoma go to the sans family, and unknown or empty names fall back to sans regular and
    // Helvetica.
    const Caso casi[] = {
        {"Arial", "LiberationSans-Regular.ttf", "Helvetica"},
        {"Arial Bold", "LiberationSans-Bold.ttf", "Helvetica-Bold"},
        {"Arial,Bold", "LiberationSans-Bold.ttf", "Helvetica-Bold"},
        {"Arial Bold Italic", "LiberationSans-BoldItalic.ttf", "Helvetica-BoldOblique"},
        {"Verdana", "LiberationSans-Regular.ttf", "Helvetica"},
        {"Tahoma,Italic", "LiberationSans-Italic.ttf", "Helvetica-Oblique"},
        {"Times New Roman", "LiberationSerif-Regular.ttf", "Times-Roman"},
        {"times new roman,bold", "LiberationSerif-Bold.ttf", "Times-Bold"},
        {"Times New Roman Italic", "LiberationSerif-Italic.ttf", "Times-Italic"},
        {"Courier New", "LiberationMono-Regular.ttf", "Courier"},
        {"Courier New Bold Italic", "LiberationMono-BoldItalic.ttf", "Courier-BoldOblique"},
        {"Wingdings", "LiberationSans-Regular.ttf", "Helvetica"},
        {"", "LiberationSans-Regular.ttf", "Helvetica"},
    };
    for (const Caso& c : casi) {
        const FontMappato m = mappaFont(QString::fromLatin1(c.nome));
        EXPECT_EQ(m.file, QString::fromLatin1(c.file)) << c.nome;
        EXPECT_EQ(m.standard, QString::fromLatin1(c.standard)) << c.nome;
    }
}

TEST_F(PdfLibTest, MappedFontsHaveArialLikeMetricsAndAreCachedPerDocument)
{
    const int f = arial();
    ASSERT_GT(f, 0);
    // A second lookup of the same name, and Helvetica, which maps to the same file, must return
    // the same handle within one document.
    EXPECT_EQ(arial(), f);
    EXPECT_EQ(pdf.findfont(QStringLiteral("Helvetica"), QStringLiteral("winansi"), 0), f);
    EXPECT_NE(pdf.findfont(QStringLiteral("Arial Bold"), QStringLiteral("winansi"), 0), f);
    // The font's own figures (cap height .688, ascender .905, descender -.212).
    EXPECT_NEAR(pdf.get_value(QStringLiteral("capheight"), f), 0.688, 0.002);
    EXPECT_NEAR(pdf.get_value(QStringLiteral("ascender"), f), 0.905, 0.002);
    EXPECT_NEAR(pdf.get_value(QStringLiteral("descender"), f), -0.212, 0.002);
    // Metric compatible with Arial: H 722, e 556, l 222, l 222, o 556 thousandths.
    EXPECT_NEAR(pdf.stringwidth(QStringLiteral("Hello"), f, 10), 22.78, 1e-9);
    // Each of à, è and € is 556 thousandths wide, so three of them at size 10 are 16.68 points.
    EXPECT_NEAR(pdf.stringwidth(QStringLiteral("àè€"), f, 10), 5.56 * 3, 1e-9);
    // fallito() stays false as long as no call so far has failed.
    EXPECT_FALSE(pdf.fallito());
}

TEST_F(PdfLibTest, AccentsAndEuroComeBackFromEveryFontAndFromTheStandardFallback)
{
    const QString prova = QStringLiteral("àèéìòù € Perché");
    const char* nomi[] = {"Arial", "Arial Bold", "Times New Roman Italic", "Courier New", "Verdana", "Tahoma,Bold"};
    pdf.begin_page(595, 842);
    double y = 800;
    for (const char* n : nomi) {
        pdf.setfont(pdf.findfont(QString::fromLatin1(n), QStringLiteral("winansi"), 0), 12);
        pdf.set_text_pos(50, y -= 20);
        pdf.show(QString::fromLatin1(n) + u' ' + prova);
    }
    PdfLib standard;
    const QString altro = dir.filePath(QStringLiteral("standard.pdf"));
    ASSERT_EQ(standard.open_file(altro), 1);
    // Pointing the font folder at a directory that does not exist makes this second document fall
    // back to standard Helvetica, whose ascender is about .718 rather than the bundled font's
    // .905.
    standard.imposta_cartella_font(dir.filePath(QStringLiteral("nessuna")));
    standard.begin_page(595, 842);
    const int helv = standard.findfont(QStringLiteral("Arial"), QStringLiteral("winansi"), 0);
    EXPECT_NEAR(standard.get_value(QStringLiteral("ascender"), helv), 0.718, 0.01);
    standard.setfont(helv, 12);
    standard.set_text_pos(50, 700);
    standard.show(prova);
    standard.end_page();
    // The second document is closed while the first still has a page open, showing that two PdfLib
    // objects keep separate state.
    ASSERT_TRUE(standard.close()) << standard.errore().toStdString();
    pdf.end_page();
    chiudiBene();

    const QString testo = testoDelPdf(file);
    for (const char* n : nomi)
        EXPECT_TRUE(testo.contains(QString::fromLatin1(n) + u' ' + prova)) << testo.toStdString();
    EXPECT_TRUE(testoDelPdf(altro).contains(prova));
    EXPECT_EQ(controlloQpdf(altro), QString());
}

// The fonts' encoding: a blank for a tab, controls dropped, '?' for what it cannot hold
// (a surrogate pair once); the bytes of any piece are a slice of the whole text's.
TEST(WinAnsi, ControlsDropUnknownsTurnToQuestionMarksAndAPieceIsASliceOfTheWhole)
{
    const struct {
        QString testo;
        QByteArray atteso;
    } casi[] = {
        {QStringLiteral("a\tb"), "a b"},
        {QStringLiteral("x") + QChar(1) + u'\r' + u'\n' + QChar(0x7F) + u'y', "xy"},
        {QStringLiteral("città € \u2019") + QChar(0x85), "citt\xE0 \x80 \x92?"},
        {QStringLiteral("a漢b") + QString::fromUcs4(U"\U0001F600") + u'c', "a?b?c"},
        {QString(), ""},
    };
    for (const auto& c : casi) {
        QList<qsizetype> inizi;
        const QByteArray tutto = inWinAnsi(c.testo, &inizi);
        EXPECT_EQ(tutto, c.atteso) << c.testo.toStdString();
        EXPECT_EQ(inWinAnsi(c.testo), tutto);
        // inizi holds one byte offset per UTF-16 unit plus the end offset, so every character
        // boundary, and the end of the text, can be looked up.
        ASSERT_EQ(inizi.size(), c.testo.size() + 1);
        // Every pair of boundaries is tried, including splits inside a surrogate pair, and the
        // slice of the whole encoding must match encoding the piece alone.
        for (qsizetype da = 0; da <= c.testo.size(); ++da)
            for (qsizetype a = da; a <= c.testo.size(); ++a)
                EXPECT_EQ(tutto.mid(inizi[da], inizi[a] - inizi[da]), inWinAnsi(c.testo.mid(da, a - da)))
                    << c.testo.toStdString() << " " << da << "-" << a;
    }
}

// The embedded fonts take UTF-8: the same rules as Windows-1252 (a blank for a tab, controls
// dropped, one '?' for a character beyond the fonts' codes) and pieces that are slices.
TEST(Utf8Pdf, EveryCharacterOfTheFontsPlaneIsKeptAndAPieceIsASliceOfTheWhole)
{
    const struct {
        QString testo;
        QByteArray atteso;
    } casi[] = {
        {QStringLiteral("Ș\tŁ"), "\xC8\x98 \xC5\x81"},
        {QStringLiteral("x") + QChar(1) + u'\r' + u'\n' + QChar(0x7F) + QChar(0x85) + u'y', "xy"},
        {QStringLiteral("Łódź €"), QStringLiteral("Łódź €").toUtf8()},
        {QStringLiteral("a") + QString::fromUcs4(U"\U0001F600") + u'b', "a?b"},
        {QString(), ""},
    };
    for (const auto& c : casi) {
        QList<qsizetype> inizi;
        const QByteArray tutto = inUtf8Pdf(c.testo, &inizi);
        EXPECT_EQ(tutto, c.atteso) << c.testo.toStdString();
        ASSERT_EQ(inizi.size(), c.testo.size() + 1);
        for (qsizetype da = 0; da <= c.testo.size(); ++da)
            for (qsizetype a = da; a <= c.testo.size(); ++a) {
                // Splits that would start or end at a low surrogate are skipped, because they
                // would cut a pair in two.
                if ((da == c.testo.size() || !c.testo[da].isLowSurrogate())
                    && (a == c.testo.size() || !c.testo[a].isLowSurrogate())) { // no pair split
                    EXPECT_EQ(tutto.mid(inizi[da], inizi[a] - inizi[da]), inUtf8Pdf(c.testo.mid(da, a - da)))
                        << c.testo.toStdString() << " " << da << "-" << a;
                }
            }
    }
}

// A word wider than the line is cut between characters, each piece but the last ending in a
// hyphen that fits in the line; joined again without them, the pieces are the word.
TEST(ACapo, AWordWiderThanTheLineIsCutWithAHyphen)
{
    // With every character 10 points wide a line of 60 holds six characters, or five plus a
    // hyphen.
    const auto misura = [](const QString& t) { return 10.0 * t.size(); }; // every character 10 points
    const struct {
        const char* testo;
        double primaRiga;
        double larghezza;
        QStringList righe;
    } casi[] = {
        {"abcdefghijklmn", 60, 60, {"abcde-", "fghij-", "klmn"}},
        {"abc-defghij", 60, 60, {"abc-d-", "efghij"}},
        {"uno abcdefghij", 60, 60, {"uno", "abcde-", "fghij"}},
        {"abcdefghij", 30, 60, {"", "abcde-", "fghij"}},
        {"abcdef", 60, 60, {"abcdef"}},
    };
    for (const auto& c : casi) {
        const QStringList righe = aCapo(QString::fromLatin1(c.testo), c.primaRiga, c.larghezza, misura);
        EXPECT_EQ(righe, c.righe) << c.testo;
        for (const QString& riga : righe)
            EXPECT_LE(misura(riga), c.larghezza) << c.testo;
    }
}

// Names in Romanian, Polish and Greek come back from the page as typed, justified or not, in
// every font; the document information keeps them too.
TEST_F(PdfLibTest, NamesInEveryAlphabetComeBackAsTyped)
{
    const QString nomi = QStringLiteral("Ștefania Popescu-Łukasiewicz, Łódź, Θεσσαλονίκη, SÌ");
    pdf.begin_page(595, 842);
    double y = 800;
    for (const char* n : {"Arial", "Arial Bold", "Times New Roman Italic", "Courier New"}) {
        pdf.setfont(pdf.findfont(QString::fromLatin1(n), QStringLiteral("winansi"), 0), 11);
        pdf.set_text_pos(50, y -= 20);
        pdf.show(nomi);
    }
    pdf.setfont(arial(), 10);
    const QString lungo = (nomi + QLatin1Char(' ')).repeated(4);
    // A return of 0 means the whole text fitted in the box.
    EXPECT_EQ(pdf.show_boxed(lungo, 50, 400, 300, 200, QStringLiteral("justify"), QString()), 0);
    pdf.set_info(QStringLiteral("Title"), QStringLiteral("Documento – Θεσσαλονίκη"));
    pdf.set_info(QStringLiteral("Author"), QStringLiteral("Ștefania Popescu-Łukasiewicz"));
    // add_bookmark returns a handle greater than 0 on success.
    EXPECT_GT(pdf.add_bookmark(QStringLiteral("Łódź"), 0, 1), 0);
    pdf.end_page();
    chiudiBene();
    const QString testo = testoDelPdf(file).simplified();
    // simplified() collapses the line breaks and the stretched justification spaces into single
    // blanks, so a name wrapped across box lines still counts: four from show plus four from the
    // box.
    EXPECT_EQ(testo.count(nomi), 4 + 4) << testo.toStdString();
    const QString info = informazioniPdf(file);
    // The label padding reproduces pdfinfo's fixed-width column layout.
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           Documento – Θεσσαλονίκη\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Author:          Ștefania Popescu-Łukasiewicz\n"))) << info.toStdString();
}

// Six words of equal width in a box two words wide, Arial 10 (leading 10).
TEST_F(PdfLibTest, ShowBoxedLeavesOverWhatDoesNotFitAndEndsAtItsLastLine)
{
    pdf.begin_page(595, 842);
    const int f = arial();
    pdf.setfont(f, 10);
    const double asc = 10 * pdf.get_value(QStringLiteral("ascender"), f);
    const double desc = -10 * pdf.get_value(QStringLiteral("descender"), f);
    const double parola = pdf.stringwidth(QStringLiteral("parola"), f, 10);
    const double due = pdf.stringwidth(QStringLiteral("parola parola"), f, 10) + 0.5;
    const QString sei = QStringLiteral("parola parola parola parola parola parola");
    // Height of n lines: the ascender of the first, 10 points of leading for each further line and
    // the descender of the last, plus 0.01 of slack.
    const auto altezza = [&](int righe) { return asc + (righe - 1) * 10 + desc + 0.01; };

    struct Caso {
        QString testo;
        double larghezza;
        double altezza;
        const char* modo;
        int avanzo;
        int righe; // 0: nothing drawn
    };
    // avanzo is the number of characters left undrawn. With two words per line, a two-line box
    // leaves "parola parola" (13); just under two lines allows one line and leaves 27; a box only
    // the ascender tall fits no line, so all 41 remain. Both "\r\n" and a lone "\r" end a line,
    // trailing blanks and blank lines are not counted as left over, and empty text draws nothing.
    const Caso casi[] = {
        {sei, due, altezza(3), "justify", 0, 3},
        {sei, due, altezza(3), "left", 0, 3},
        {sei, due, altezza(2), "center", 13, 2},
        {sei, due, altezza(2) - 0.02, "right", 27, 1},
        {sei, due, asc, "justify", int(sei.size()), 0},
        {QStringLiteral("parola\r\nparola"), 500, altezza(2), "left", 0, 2},
        {QStringLiteral("parola\nparola\rparola"), 500, altezza(2), "left", 6, 2},
        // Cut inside, each piece but the last keeps room for its hyphen: four lines, not three.
        {QStringLiteral("parolaparolaparola"), parola + 0.5, altezza(3), "left", 4, 3},
        {QStringLiteral("parolaparolaparola"), parola + 0.5, altezza(4), "left", 0, 4},
        {QStringLiteral("parola parola   "), parola + 0.5, altezza(1), "left", 9, 1},
        {QStringLiteral("parola\r\n   \r\n"), 500, altezza(1), "left", 0, 1},
        {QString(), 500, altezza(1), "left", 0, 0},
    };
    const double x = 100;
    const double yBox = 300;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo.toStdString() + " " + c.modo);
        const QString modo = QString::fromLatin1(c.modo);
        // A sentinel position: a blind pass, or a box that draws nothing, must leave texty at 7.
        pdf.set_text_pos(7, 7);
        // "blind" measures without drawing and must return the same leftover count as the real
        // pass that follows.
        EXPECT_EQ(pdf.show_boxed(c.testo, x, yBox, c.larghezza, c.altezza, modo, QStringLiteral("blind")), c.avanzo);
        EXPECT_EQ(pdf.get_value(QStringLiteral("texty"), 0), 7);
        EXPECT_EQ(pdf.show_boxed(c.testo, x, yBox, c.larghezza, c.altezza, modo, QString()), c.avanzo);
        const double yUltima = c.righe == 0 ? 7 : yBox + c.altezza - asc - (c.righe - 1) * 10;
        EXPECT_NEAR(pdf.get_value(QStringLiteral("texty"), 0), yUltima, 1e-6);
    }
    // Where the last line ends says how it was aligned.
    pdf.show_boxed(QStringLiteral("parola"), x, yBox, 200, 20, QStringLiteral("right"), QString());
    // Right alignment ends the last line at the box's right edge.
    EXPECT_NEAR(pdf.get_value(QStringLiteral("textx"), 0), x + 200, 1e-3);
    pdf.show_boxed(QStringLiteral("parola"), x, yBox, 200, 20, QStringLiteral("center"), QString());
    // A centred line of width parola ends half that width past the box's middle.
    EXPECT_NEAR(pdf.get_value(QStringLiteral("textx"), 0), x + 100 + parola / 2, 1e-3);
    pdf.show_boxed(sei, x, yBox, due, altezza(3), QStringLiteral("justify"), QString());
    EXPECT_NEAR(pdf.get_value(QStringLiteral("textx"), 0), x + pdf.stringwidth(QStringLiteral("parola parola"), f, 10),
                1e-3) << "the last line of a paragraph is not stretched";
    pdf.end_page();
    chiudiBene();
}

TEST_F(PdfLibTest, TextPositionFollowsShowAndContinueText)
{
    pdf.begin_page(595, 842);
    const int f = arial();
    pdf.setfont(f, 12);
    pdf.set_text_pos(50, 700);
    pdf.show(QStringLiteral("Hello"));
    // show advances textx by the string's width at the current size.
    EXPECT_NEAR(pdf.get_value(QStringLiteral("textx"), 0), 50 + pdf.stringwidth(QStringLiteral("Hello"), f, 12), 1e-9);
    pdf.continue_text(QStringLiteral("World"));
    pdf.continue_text(QString());
    // Each continue_text, even with empty text, moves down one leading of 12 points, so two calls
    // give 700 - 24.
    EXPECT_EQ(pdf.get_value(QStringLiteral("texty"), 0), 700 - 2 * 12) << "the leading is the font size";
    // continue_text returns to the x set by set_text_pos, not to where the previous text ended.
    EXPECT_EQ(pdf.get_value(QStringLiteral("textx"), 0), 50);
    pdf.end_page();
    chiudiBene();
}

TEST_F(PdfLibTest, TheFourImageTypesArePlacedAtTheirPixelSize)
{
    // Qt writes no GIF: that one is a fixture, the others are made here.
    QImage img(30, 20, QImage::Format_ARGB32);
    img.fill(QColor(200, 30, 30, 128));
    const QString gif = qEnvironmentVariable("VELAR_SOURCE_DIR") + QStringLiteral("/tests/document/fixtures/casella_segnata.gif");
    struct Caso {
        const char* tipo;
        QString percorso;
        int larghezza;
        int altezza;
    };
    // The GIF fixture is 12×12; the other three formats are made from the same 30×20
    // half-transparent image.
    QList<Caso> casi = {{"gif", gif, 12, 12}};
    for (const char* t : {"jpeg", "png", "tiff"}) {
        const QString percorso = dir.filePath(QStringLiteral("img.") + QString::fromLatin1(t));
        ASSERT_TRUE(img.save(percorso, t)) << t;
        casi.append({t, percorso, 30, 20});
    }
    pdf.begin_page(595, 842);
    double x = 50;
    for (const Caso& c : casi) {
        const int h = pdf.open_image_file(QString::fromLatin1(c.tipo), c.percorso, QString(), 0);
        ASSERT_GT(h, 0) << c.tipo;
        EXPECT_EQ(pdf.get_value(QStringLiteral("imagewidth"), h), c.larghezza) << c.tipo;
        EXPECT_EQ(pdf.get_value(QStringLiteral("imageheight"), h), c.altezza) << c.tipo;
        // Scale 1 places the image at its pixel size in points, each one 40 points to the right of
        // the previous.
        pdf.place_image(h, x += 40, 700, 1);
        pdf.close_image(h);
    }
    pdf.end_page();
    chiudiBene();
}

// PNG pictures are decoded apart from the other formats: to the very pixels Qt gives.
TEST(RisorsePdf, PngPicturesDecodeToThePixelsAndTransparencyQtReads)
{
    QTemporaryDir dir;
    QImage sfumata(16, 9, QImage::Format_ARGB32);
    for (int y = 0; y < sfumata.height(); ++y)
        for (int x = 0; x < sfumata.width(); ++x)
            sfumata.setPixelColor(x, y, QColor(x * 16, y * 28, 255 - x * 8, (x * y * 7) % 256));
    QImage tavolozza = sfumata.convertToFormat(QImage::Format_Indexed8);
    QImage grigia = sfumata.convertToFormat(QImage::Format_Grayscale8);
    QImage opaca = sfumata.convertToFormat(QImage::Format_RGB32);
    const struct {
        const char* nome;
        const QImage& img;
        bool trasparente;
    } casi[] = {{"sfumata", sfumata, true}, {"tavolozza", tavolozza, true}, {"grigia", grigia, false},
                {"opaca", opaca, false}};
    RisorsePdf risorse;
    for (const auto& c : casi) {
        const QString file = dir.filePath(QString::fromLatin1(c.nome) + QStringLiteral(".png"));
        ASSERT_TRUE(c.img.save(file, "png")) << c.nome;
        const QImage qt = QImage(file, "png").convertToFormat(QImage::Format_RGBA8888);
        QByteArray colori, trasparenza;
        for (int y = 0; y < qt.height(); ++y)
            for (int x = 0; x < qt.width(); ++x) {
                const uchar* p = qt.constScanLine(y) + 4 * x;
                // Expected colours are RGB triples from Qt's RGBA8888 reading, so even the
                // greyscale image must come back as three bytes per pixel.
                colori.append(reinterpret_cast<const char*>(p), 3);
                trasparenza.append(char(p[3]));
            }
        const auto letta = risorse.immagine(QStringLiteral("png"), file);
        ASSERT_TRUE(letta) << c.nome;
        EXPECT_EQ(letta->larghezza, 16) << c.nome;
        EXPECT_EQ(letta->altezza, 9) << c.nome;
        EXPECT_EQ(letta->colori, colori) << c.nome;
        // For images without alpha the decoder must leave trasparenza empty instead of filling it
        // with opaque bytes.
        EXPECT_EQ(letta->trasparenza, c.trasparente ? trasparenza : QByteArray()) << c.nome;
    }
}

TEST_F(PdfLibTest, BrokenOrMissingImagesGiveAFailureHandleAndTheDocumentGoesOn)
{
    QImage img(30, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    const QString buona = dir.filePath(QStringLiteral("buona.jpg"));
    ASSERT_TRUE(img.save(buona, "jpeg"));
    QFile b(buona);
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    const QByteArray jpeg = b.readAll();

    const auto scrivi = [&](const char* nome, const QByteArray& dati) {
        const QString p = dir.filePath(QString::fromLatin1(nome));
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
        return p;
    };
    // Each case pairs a type with a file: missing, empty, junk after a format header, a truncated
    // JPEG, a PNG signature followed by JPEG data, and a good JPEG offered as the unsupported type
    // "bmp".
    const QString casi[][2] = {
        {QStringLiteral("png"), dir.filePath(QStringLiteral("manca.png"))},
        {QStringLiteral("png"), scrivi("vuota.png", QByteArray())},
        {QStringLiteral("gif"), scrivi("rumore.gif", QByteArray("GIF89a\x01\x00 not an image", 21))},
        {QStringLiteral("tiff"), scrivi("rumore.tif", QByteArray("II*\0garbage", 11))},
        {QStringLiteral("jpeg"), scrivi("troncata.jpg", jpeg.left(20))},
        {QStringLiteral("png"), scrivi("jpeg.png", QByteArray("\x89PNG\r\n\x1a\n", 8) + jpeg)},
        {QStringLiteral("bmp"), buona},
    };
    pdf.begin_page(595, 842);
    for (const auto& c : casi)
        EXPECT_EQ(pdf.open_image_file(c[0], c[1], QString(), 0), -1) << c[1].toStdString();
    // Unlike the calls in the next test, a failed image open does not mark the document as failed.
    EXPECT_FALSE(pdf.fallito()) << pdf.errore().toStdString();
    pdf.end_page();
    chiudiBene();
}

TEST_F(PdfLibTest, AFailingCallSpoilsThePassAndKeepsTheEarlierDocument)
{
    // A good document first.
    pdf.begin_page(595, 842);
    pdf.end_page();
    chiudiBene();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray buono = f.readAll();
    f.close();

    // Each pass reopens the same path, makes one wrong call, and must fail at close, keep the
    // earlier file byte for byte and leave no other file in the directory.
    const auto fallisce = [&](const char* perche, const std::function<void()>& passo) {
        SCOPED_TRACE(perche);
        ASSERT_EQ(pdf.open_file(file), 1);
        pdf.begin_page(595, 842);
        passo();
        EXPECT_FALSE(pdf.close());
        EXPECT_TRUE(pdf.fallito());
        EXPECT_FALSE(pdf.errore().isEmpty());
        QFile g(file);
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        EXPECT_EQ(g.readAll(), buono);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("prova.pdf")});
    };
    fallisce("text outside a page", [&] { pdf.end_page(); pdf.show(QStringLiteral("x")); });
    fallisce("page left open", [] {});
    fallisce("unknown mode", [&] { pdf.show_boxed(QStringLiteral("x"), 0, 0, 9, 9, QStringLiteral("fill"), QString()); pdf.end_page(); });
    fallisce("stroke without a path", [&] { pdf.stroke(); pdf.end_page(); });
    fallisce("bad font handle", [&] { pdf.setfont(99, 10); pdf.end_page(); });
    fallisce("nested page", [&] { pdf.begin_page(595, 842); pdf.end_page(); });
    // Handle 1 was never opened in this pass, so placing it is a failing call.
    fallisce("closed image", [&] { pdf.place_image(1, 0, 0, 1); pdf.end_page(); });
    // Nothing to write: no page at all.
    ASSERT_EQ(pdf.open_file(file), 1);
    EXPECT_FALSE(pdf.close());
}

TEST_F(PdfLibTest, OpenFileFailsWhereNothingCanBeWritten)
{
    PdfLib altro;
    // A missing parent directory and a path that is itself a directory both fail to open.
    EXPECT_EQ(altro.open_file(dir.filePath(QStringLiteral("manca/doc.pdf"))), -1);
    EXPECT_EQ(altro.open_file(dir.path()), -1);
    // pdf already holds prova.pdf from SetUp, so a second open on it fails.
    EXPECT_EQ(pdf.open_file(dir.filePath(QStringLiteral("secondo.pdf"))), -1) << "one file at a time";
}

} // namespace
