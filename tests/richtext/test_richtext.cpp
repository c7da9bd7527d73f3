/*
 * Checks RichText::Carica_Rtf and Carica_File_Rtf against RTF written by three programs under
 * tests/richtext/fixtures, small hand-written inputs, damaged and cut files, non-RTF bytes and the
 * .lyt texts under appdata. Every load in a test goes into the fixture's one QTextDocument, and
 * the tests expect each load to replace what the previous one left. The helpers find a block or a
 * single text run by its content, so that its text, character format, block format or list can be
 * compared. Paths rest on VELAR_SOURCE_DIR, and a QGuiApplication is made once per suite when none
 * exists yet.
 */
#include "richtext/RichText.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace {

// An unset VELAR_SOURCE_DIR gives an empty root, so the path starts at '/' and the open in fixture
// fails with the file's name.
QString sourcePath(const QString& relative)
{
    return qEnvironmentVariable("VELAR_SOURCE_DIR") + QLatin1Char('/') + relative;
}

// A failed open is recorded, but the test goes on with the empty array that readAll gives on a
// closed file.
QByteArray fixture(const QString& name)
{
    QFile f(sourcePath(QStringLiteral("tests/richtext/fixtures/") + name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

// The block that holds text, or an invalid block.
QTextBlock blockWith(const QTextDocument& doc, const QString& text)
{
    // Blocks are searched in document order and the first block containing the text wins, so a
    // short fragment such as "tre" must not occur in an earlier block.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text().contains(text))
            return b;
    return {};
}

// The format of the run that holds the whole of text; a run split in two fails the test.
QTextCharFormat formatOf(const QTextDocument& doc, const QString& text)
{
    // A fragment is a run of one character format within one block. Text found inside a single
    // fragment therefore has one format throughout, while text split over two fragments matches
    // none.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat();
    // ADD_FAILURE lets the test go on, so the caller's checks then run on a default format with no
    // properties set.
    ADD_FAILURE() << "no single run holds: " << text.toStdString();
    return {};
}

// Runs of blanks are skipped, so a bold space alone does not count as a bold heading.
bool hasBoldRun(const QTextDocument& doc)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontWeight() >= QFont::Bold && !it.fragment().text().trimmed().isEmpty())
                return true;
    return false;
}

class RichTextTest : public ::testing::Test {
protected:
    // Qt keeps argc and argv for the application's whole life, so they are static, and the
    // application is never deleted. An application already made in the same binary is reused as it
    // is.
    static void SetUpTestSuite()
    {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "test_richtext";
            static char* argv[] = {name, nullptr};
            new QGuiApplication(argc, argv);
        }
    }

    // The text as read, with no-break spaces and line breaks kept.
    QString load(const QByteArray& rtf)
    {
        // The tests that feed non-RTF bytes call Carica_Rtf directly, because for them it returns
        // false.
        EXPECT_TRUE(RichText::Carica_Rtf(rtf, &doc));
        // toPlainText would turn no-break spaces into plain spaces and U+2028 into newlines, which
        // would hide what the cases check. Only the separator between blocks becomes '\n', so the
        // expected strings stay readable.
        return doc.toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }

    // gtest builds a new fixture for each test, so this document starts empty in every test and is
    // shared by all the loads within it.
    QTextDocument doc;
};

TEST_F(RichTextTest, LibreOfficeDocument)
{
    // The expected text has no bullet or number characters: these must come back as list
    // formatting, unlike the Pandoc file below.
    EXPECT_EQ(load(fixture("libreoffice.rtf")),
              QString::fromUtf8("Sicurezza dei dati\n"
                                "Testo normale con parola in grassetto, corsivo e sottolineato.\n"
                                "Lettere accentate: àèéìòù ÀÈ, simbolo dell'euro €.\n"
                                "primo punto\nsecondo punto\nuno\ndue\ntre\n"
                                "Allineato a destra\nParagrafo giustificato."));

    const QTextCharFormat title = formatOf(doc, "Sicurezza dei dati");
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(title.fontPointSize(), 16.0);
    EXPECT_EQ(blockWith(doc, "Sicurezza").blockFormat().alignment(), Qt::AlignHCenter);

    EXPECT_EQ(formatOf(doc, "parola in grassetto").fontWeight(), QFont::Bold);
    EXPECT_EQ(formatOf(doc, "Testo normale con").fontWeight(), QFont::Normal);
    EXPECT_TRUE(formatOf(doc, "corsivo").fontItalic());
    EXPECT_FALSE(formatOf(doc, "corsivo").fontUnderline());
    EXPECT_TRUE(formatOf(doc, "sottolineato").fontUnderline());
    EXPECT_EQ(blockWith(doc, "Allineato").blockFormat().alignment(), Qt::AlignRight);
    EXPECT_EQ(blockWith(doc, "giustificato").blockFormat().alignment(), Qt::AlignJustify);

    // Bullets and numbers become lists, numbered as the writer numbered them.
    QTextList* bullets = blockWith(doc, "primo punto").textList();
    ASSERT_NE(bullets, nullptr);
    EXPECT_EQ(bullets->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(blockWith(doc, "secondo punto").textList(), bullets);
    QTextList* numbers = blockWith(doc, "tre").textList();
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(numbers->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(numbers->count(), 3);
    // itemText is the label Qt draws for the block, so "3." proves that the third item of a
    // three-item decimal list is numbered in sequence.
    EXPECT_EQ(numbers->itemText(blockWith(doc, "tre")), "3.");
    EXPECT_EQ(blockWith(doc, "Allineato").textList(), nullptr);
}

TEST_F(RichTextTest, PandocDocument)
{
    const QString text = load(fixture("pandoc.rtf"));
    // Here the markers stay in the text, each with its tab, and no list is checked. The
    // indentation instead comes back as block margins.
    EXPECT_EQ(text, QString::fromUtf8("Titolo principale\n"
                                      "Testo grassetto e corsivo con lettere accentate: àèéìòù, e il prezzo è 10 €.\n"
                                      "•\tprimo punto\n•\tsecondo punto\n1.\tuno\n2.\tdue\nFine del testo."));
    const QTextCharFormat heading = formatOf(doc, "Titolo principale");
    EXPECT_EQ(heading.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(heading.fontPointSize(), 18.0);
    EXPECT_EQ(formatOf(doc, "grassetto").fontWeight(), QFont::Bold);
    EXPECT_EQ(formatOf(doc, " e ").fontWeight(), QFont::Normal);
    EXPECT_TRUE(formatOf(doc, "corsivo").fontItalic());
    EXPECT_EQ(formatOf(doc, "Fine").fontFamilies().toStringList(), QStringList{"Helvetica"});
    EXPECT_DOUBLE_EQ(blockWith(doc, "primo").blockFormat().leftMargin(), 24.0); // \li360
    EXPECT_DOUBLE_EQ(blockWith(doc, "primo").blockFormat().textIndent(), -24.0);
}

TEST_F(RichTextTest, OlderWordDocument)
{
    const QString text = load(fixture("word97.rtf"));
    // Both euro signs must read as the same character, whatever way the file encodes each one.
    EXPECT_EQ(text, QString::fromUtf8("Titolo\nPrezzo: 10€, città rosso sottolineato.\n"
                                      "voce uno\nvoce due\nUnicode: € fine"));
    EXPECT_EQ(formatOf(doc, "Titolo").fontFamilies().toStringList(), QStringList{"Arial"});
    EXPECT_DOUBLE_EQ(formatOf(doc, "Titolo").fontPointSize(), 14.0);
    EXPECT_EQ(formatOf(doc, "rosso").foreground().color(), QColor(255, 0, 0));
    QTextList* list = blockWith(doc, "voce uno").textList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(blockWith(doc, "voce due").textList(), list);
    EXPECT_EQ(blockWith(doc, "Unicode").textList(), nullptr);
}

// Small inputs and the plain text each must give.
TEST_F(RichTextTest, TextOfControlWordsAndSymbols)
{
    const struct {
        const char* rtf;
        const char* text;
    } cases[] = {
        {R"({\rtf1 a\{b\}c\\d})", "a{b}c\\d"},
        {R"({\rtf1 a\~b\_c\-d})", "a\u00A0b\u2011c\u00ADd"},
        {R"({\rtf1 uno\line due\tab tre\par quattro})", "uno\u2028due\ttre\nquattro"},
        {R"({\rtf1 \'e0\'e8\'e9\'ec\'f2\'f9 \'80})", "àèéìòù €"},
        {R"({\rtf1\ansi\ansicpg1250 \'e8\'9a})", "čš"},
        {R"({\rtf1{\fonttbl{\f1\fcharset238 X;}}\f1 \'e8})", "č"},
        {R"({\rtf1 \u8364?\u-3913?!})", "€•!"},
        {R"({\rtf1 \uc0\u8364 x})", "€x"},
        {R"({\rtf1 \uc1 a{\uc2\u233 xy}b\u233\'e9c})", "aébéc"},
        {R"({\rtf1 \emdash\endash\lquote\rquote\ldblquote\rdblquote\bullet})", "—–‘’“”•"},
        {R"({\rtf1 vis{\v nascosto}ibile})", "visibile"},
        {R"({\rtf1 a{\*\ignoto b{c}}d{\*\pn\pnlvlblt{\pntxtb x}}e})", "ade"},
        {R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})", "link"},
        {"{\\rtf1 a\\bin4 }{}}b}", "ab"},
        {"{\\rtf1 uno\\\r\ndue}", "uno\ndue"},
        {R"({\rtf1 fine}dopo la fine)", "fine"},
        {R"({\rtf1 a\par\par b\par})", "a\n\nb"},
        {R"({\rtf1 \trowd\cellx100\cellx200 c1\cell c2\cell\row dopo})", "c1\tc2\t\ndopo"},
    };
    // Each case is compared exactly, so a pass also shows that the previous case's text was
    // replaced. The failing source is printed.
    for (const auto& c : cases)
        EXPECT_EQ(load(c.rtf), QString::fromUtf8(c.text)) << c.rtf;
}

TEST_F(RichTextTest, FormattingFollowsGroupsAndResets)
{
    // Worked scale: \fs20 is 10 pt, because \fs counts half-points. \li1440 gives 96 and \ri720
    // gives 48; \sb300 gives 20 and \sa150 gives 10, so twips are divided by 15. What
    // {\b\i\fs40\f1\cf1 b} sets ends at its brace, while \b, \b0, \plain and \pard last until the
    // next change.
    load(R"({\rtf1\deff0{\fonttbl{\f0 Arial;}{\f1\fmodern Courier New;}}{\colortbl;\red0\green0\blue255;})"
         R"(\fs20 a{\b\i\fs40\f1\cf1 b}c\b d\b0 e\b f\plain g\strike h\strike0\super i\nosupersub {\b\u233?x\'e8y})"
         R"(\pard\qc\li1440\ri720\sb300\sa150 centro\par\pard fuori})");
    EXPECT_DOUBLE_EQ(formatOf(doc, "a").fontPointSize(), 10.0);
    const QTextCharFormat b = formatOf(doc, "b");
    EXPECT_EQ(b.fontWeight(), QFont::Bold);
    EXPECT_TRUE(b.fontItalic());
    EXPECT_DOUBLE_EQ(b.fontPointSize(), 20.0);
    EXPECT_EQ(b.fontFamilies().toStringList(), QStringList{"Courier New"});
    EXPECT_EQ(b.foreground().color(), QColor(0, 0, 255));
    const QTextCharFormat c = formatOf(doc, "c");
    EXPECT_EQ(c.fontWeight(), QFont::Normal);
    EXPECT_DOUBLE_EQ(c.fontPointSize(), 10.0);
    EXPECT_EQ(c.fontFamilies().toStringList(), QStringList{"Arial"});
    // When the group closes, the colour must be removed, not set to black, so the property must be
    // absent.
    EXPECT_FALSE(c.hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(formatOf(doc, "d").fontWeight(), QFont::Bold);
    EXPECT_EQ(formatOf(doc, "e").fontWeight(), QFont::Normal);
    const QTextCharFormat g = formatOf(doc, "g");
    EXPECT_EQ(g.fontWeight(), QFont::Normal); // \plain
    // \plain drops the earlier \fs20 as well, leaving 12 pt rather than 10.
    EXPECT_DOUBLE_EQ(g.fontPointSize(), 12.0);
    EXPECT_TRUE(formatOf(doc, "h").fontStrikeOut());
    EXPECT_EQ(formatOf(doc, "i").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(formatOf(doc, QString::fromUtf8("éxèy")).fontWeight(), QFont::Bold); // one run

    const QTextBlockFormat centred = blockWith(doc, "centro").blockFormat();
    EXPECT_EQ(centred.alignment(), Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(centred.leftMargin(), 96.0);
    EXPECT_DOUBLE_EQ(centred.rightMargin(), 48.0);
    EXPECT_DOUBLE_EQ(centred.topMargin(), 20.0);
    EXPECT_DOUBLE_EQ(centred.bottomMargin(), 10.0);
    // \pard must undo the centring and the indents of the paragraph before it.
    const QTextBlockFormat after = blockWith(doc, "fuori").blockFormat();
    EXPECT_EQ(after.alignment(), Qt::AlignLeft);
    EXPECT_DOUBLE_EQ(after.leftMargin(), 0.0);
}

TEST_F(RichTextTest, ListMarkersDecideTheListStyle)
{
    // The marker before the tab picks the style: a) gives lower alpha, ii. gives lower roman and o
    // gives a circle. Paragraphs with the same \ls number, such as alfa and beta, share one list.
    load(R"({\rtf1 {\listtext a)\tab}\ls1 alfa\par {\listtext b)\tab}\ls1 beta\par)"
         R"(\pard{\listtext ii.\tab}\ls2 romano\par\pard{\listtext o\tab}\ls3 cerchio\par)"
         R"(\pard{\listtext \tab}\ls4 senza segno\par\pard{\listtext 7.\tab}vecchio\par})");
    QTextList* alpha = blockWith(doc, "alfa").textList();
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->format().style(), QTextListFormat::ListLowerAlpha);
    // The label b) shows that beta is numbered on from alfa within the same list.
    EXPECT_EQ(alpha->itemText(blockWith(doc, "beta")), "b)");
    ASSERT_NE(blockWith(doc, "romano").textList(), nullptr);
    EXPECT_EQ(blockWith(doc, "romano").textList()->format().style(), QTextListFormat::ListLowerRoman);
    ASSERT_NE(blockWith(doc, "cerchio").textList(), nullptr);
    EXPECT_EQ(blockWith(doc, "cerchio").textList()->format().style(), QTextListFormat::ListCircle);
    // An empty marker is no list; a marker without a list stays as written.
    EXPECT_EQ(blockWith(doc, "senza segno").textList(), nullptr);
    EXPECT_EQ(blockWith(doc, "vecchio").text(), "7.\tvecchio");
}

// Broken files made from good ones: never a crash, the readable text shown.
TEST_F(RichTextTest, BrokenInputShowsWhatIsReadable)
{
    const QByteArray good = fixture("pandoc.rtf");
    QByteArray noisy = good;
    QRandomGenerator noise(42);
    // From the first "Testo" on, eight random bytes are inserted every 40 bytes. The title before
    // that point stays intact, and that title is what the case looks for. The fixed seed makes the
    // damage the same in every run.
    for (qsizetype at = good.indexOf("Testo"); at < noisy.size(); at += 40)
        for (int i = 0; i < 8; ++i)
            noisy.insert(at + i, char(noise.bounded(256)));
    QByteArray deep = "{\\rtf1 prima";
    // There are 100000 nested groups, and the text inside the nesting and the text after it must
    // both still be read.
    deep += QByteArray(100000, '{') + "profondo" + QByteArray(100000, '}') + " dopo}";

    // A case passes when the load succeeds and its readable text appears somewhere in the plain
    // text. "truncated in a word" keeps the good file up to four characters into "grassetto", so
    // its text ends at "gras", followed by a bare \b.
    const struct {
        const char* name;
        QByteArray rtf;
        const char* readable;
    } cases[] = {
        {"unclosed group", "{\\rtf1 {\\b grassetto {\\i aperto", "grassetto aperto"},
        {"extra closing braces", "{\\rtf1 testo}}}} altro", "testo"},
        {"truncated in a word", good.left(good.indexOf("grassetto") + 4) + "\\b", "Testo gras"},
        {"truncated in an escape", "{\\rtf1 citt\\'e", "citt"},
        {"truncated after a backslash", "{\\rtf1 fine\\", "fine"},
        {"binary noise", noisy, "Titolo principale"},
        {"deep nesting", deep, "prima" "profondo" " dopo"},
        {"huge parameters", "{\\rtf1\\fs99999999999\\li-99999999999\\uc99999 x\\u99999999 y}", "x"},
        {"bin longer than the file", "{\\rtf1 a\\bin999999 {b}", "a"},
        {"header only", "{\\rtf", ""},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(RichText::Carica_Rtf(c.rtf, &doc)) << c.name;
        EXPECT_TRUE(doc.toPlainText().contains(QString::fromUtf8(c.readable))) << c.name << ": "
                                                                              << doc.toPlainText().toStdString();
    }

    // A flood of paragraphs is read up to a limit, from its start.
    QByteArray flood = "{\\rtf1 ";
    // From 150000 paragraphs, the document must keep more than 1000 blocks but no more than
    // 100001, and its first block must still read "x".
    for (int i = 0; i < 150000; ++i)
        flood += "x\\par ";
    EXPECT_TRUE(RichText::Carica_Rtf(flood, &doc));
    EXPECT_GT(doc.blockCount(), 1000);
    EXPECT_LE(doc.blockCount(), 100001);
    EXPECT_EQ(doc.begin().text(), "x");

    // Every cut of a real file and random damage to it read without harm.
    const QByteArray word = fixture("word97.rtf");
    // Every prefix is loaded, from the empty one to the whole file. The results are not checked:
    // each load only has to return.
    for (qsizetype n = 0; n <= word.size(); ++n)
        RichText::Carica_Rtf(word.left(n), &doc);
    const QByteArray lo = fixture("libreoffice.rtf");
    QRandomGenerator rng(7);
    for (int round = 0; round < 300; ++round) {
        QByteArray damaged = lo;
        for (int i = 0; i < 20; ++i)
            damaged[rng.bounded(int(damaged.size()))] = "{}\\'*0a;\x80\xff"[rng.bounded(11)];
        RichText::Carica_Rtf(damaged, &doc);
    }
}

TEST_F(RichTextTest, NonRtfIsShownAsPlainText)
{
    // Non-RTF input returns false but is still shown. Empty input leaves the document empty; valid
    // UTF-8 is read as UTF-8; other bytes are read in the Windows code page, so \xe0 and \x80 give
    // à and €. "{\rt" is no RTF header and is shown as typed, while a BOM and blanks before {\rtf1
    // are skipped.
    EXPECT_FALSE(RichText::Carica_Rtf("", &doc));
    EXPECT_TRUE(doc.isEmpty());
    EXPECT_FALSE(RichText::Carica_Rtf(QString::fromUtf8("perché\nno").toUtf8(), &doc));
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf8("perché\nno"));
    EXPECT_FALSE(RichText::Carica_Rtf("citt\xe0 \x80", &doc)); // not UTF-8: the Windows code page
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf8("città €"));
    EXPECT_FALSE(RichText::Carica_Rtf("{\\rt", &doc));
    EXPECT_EQ(doc.toPlainText(), "{\\rt");
    EXPECT_TRUE(RichText::Carica_Rtf("\xEF\xBB\xBF \r\n{\\rtf1 ok}", &doc));
    EXPECT_EQ(doc.toPlainText(), "ok");
}

TEST_F(RichTextTest, LoadsFilesAndRefusesMissingOnes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Old text is put in first, so the emptiness check proves that the failed load cleared the
    // document.
    doc.setPlainText("vecchio");
    EXPECT_FALSE(RichText::Carica_File_Rtf(dir.filePath("manca.lyt"), &doc));
    EXPECT_TRUE(doc.isEmpty());
    EXPECT_TRUE(RichText::Carica_File_Rtf(sourcePath("tests/richtext/fixtures/word97.rtf"), &doc));
    EXPECT_TRUE(doc.toPlainText().startsWith("Titolo"));
    EXPECT_FALSE(RichText::Carica_File_Rtf(dir.path(), &doc)); // a folder is no file
}

TEST_F(RichTextTest, ShippedTextsReadWithBoldHeadings)
{
    // Each text must read as RTF, give more than 200 characters, contain bold text and show no
    // backslash, since a backslash would be a control word leaked into the text.
    for (const char* name : {"D.lyt", "C.lyt", "P.lyt"}) {
        QFile f(sourcePath(QStringLiteral("appdata/") + name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        EXPECT_TRUE(RichText::Carica_Rtf(f.readAll(), &doc)) << name;
        EXPECT_GT(doc.toPlainText().trimmed().size(), 200) << name;
        EXPECT_TRUE(hasBoldRun(doc)) << name;
        EXPECT_FALSE(doc.toPlainText().contains('\\')) << name; // no control word shown as text
    }
}

} // namespace
