// The document read as the person who signs it: every typed word on the page inside
// the margins, boxes beside their labels, headings with what follows them, an index
// whose numbers are the chapters' pages, bookmarks and document information.
#include "document/CreazioneDocumento.h"

#include "PagineDocumento.h"
#include "ProvaDocumento.h"
#include "StrumentiPdf.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// Words' coordinates are measured down from the top of the page, while placed images report y up
// from the bottom; this height turns one into the other, as the box test does.
constexpr double kAltezzaPagina = 842;
// With tops measured from the top, a word whose top is at 817 or lower belongs to the footer,
// which paroleDelTesto leaves out.
constexpr double kPiede = 842 - 25; // the footer hangs under y 25

// Words are concatenated without separators in the margin test, so expected texts are compared
// with every whitespace character removed.
QString senzaSpazi(QString t)
{
    return t.remove(QRegularExpression(QStringLiteral("\\s")));
}

// The words of a page above the footer, line by line, left to right.
QList<Parola> paroleDelTesto(const QString& pdf, int pagina)
{
    QList<Parola> parole;
    for (const Parola& p : paroleDellaPagina(pdf, pagina))
        if (p.yMin < kPiede)
            parole << p;
    // A word goes first when its top is more than 2 points higher; tops within 2 points count as
    // one line and are ordered by x, so tops 100 and 101.5 compare by left edge, and the stable
    // sort keeps the extraction order on ties.
    std::stable_sort(parole.begin(), parole.end(), [](const Parola& a, const Parola& b) {
        return a.yMin < b.yMin - 2 || (a.yMin < b.yMin + 2 && a.xMin < b.xMin);
    });
    return parole;
}

// The texts of the lines of a page, top to bottom (words whose tops are within 2 points make a line).
QStringList righeDellaPagina(const QString& pdf, int pagina)
{
    QStringList righe;
    // Starting far above the page makes the first word always open a line.
    double y = -100;
    for (const Parola& p : paroleDelTesto(pdf, pagina)) {
        // y stays at the top of the word that opened the line, so tops 100, 101.5 and 103 give two
        // lines: 103 is more than 2 below 100 though within 2 of 101.5.
        if (p.yMin > y + 2) {
            righe << QString();
            y = p.yMin;
        }
        // Words of a line are joined by one space; the first word of a line gets none.
        righe.last() += (righe.last().isEmpty() ? QString() : QStringLiteral(" ")) + p.testo;
    }
    return righe;
}

// Builds "seme1 seme2 ..." until it reaches the length, cuts it there and trims: lungo("via", 10)
// grows to "via1 via2 " and returns "via1 via2", nine characters. The texts hold only letters,
// digits and spaces, so they fit inside the single-quoted SQL literals used below.
QString lungo(const QString& seme, int caratteri)
{
    QString t;
    for (int i = 1; t.size() < caratteri; ++i)
        t += seme + QString::number(i) + QLatin1Char(' ');
    return t.left(caratteri).trimmed();
}

class Impaginazione : public ProvaDocumento {
protected:
    // Filler lines that bring the text down the first page.
    static QString riempitivo(int righe)
    {
        // righe - 1 lines ending in CRLF plus one without a break give exactly righe lines and no
        // empty last line.
        return elemento({.pagina = 1, .ordine = 1, .tipo = 10,
                         .testo = QStringLiteral("riempitivo\r\n").repeated(righe - 1) + "riempitivo", .top = -1});
    }
    // The page where a text first appears, from page `da`; 0 when it is nowhere.
    int paginaDi(const QString& testo, int pagine, int da = 1)
    {
        // Pages are numbered from 1; each page's text is read again on every call, and the first
        // page from `da` that holds the text wins.
        for (int i = da; i <= pagine; ++i)
            if (testoPagina(file, i).contains(testo))
                return i;
        return 0;
    }
};

TEST_F(Impaginazione, EveryTypedWordReachesThePageInsideTheMargins)
{
    // Each length serves a case in casi below: a 239-character answer, a 240-character address
    // read both after its caption and after "Luogo:", a 300-character line and a 10000-character
    // paragraph.
    const QString nota = lungo(QStringLiteral("nota"), 239);
    const QString indirizzo = lungo(QStringLiteral("via"), 240);
    const QString riga = lungo(QStringLiteral("riga"), 300);
    const QString paragrafo = lungo(QStringLiteral("paragrafo"), 10000);
    // 81 characters with no space, so it cannot be broken at a word boundary; it ends the table
    // cell's text.
    const QString parolona = QStringLiteral("Parolalunghissimasenzaspazi").repeated(3);
    const QString cella = lungo(QStringLiteral("cella"), 180) + QLatin1Char(' ') + parolona;
    // All questions are selected; answers 101 and 102 carry the long texts and the first
    // workstation's note carries the long cell.
    app.exec(QStringLiteral("UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 1;"
                            "UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1, TESTO_RISPOSTA = '%1' WHERE RISPOSTA_ID = 101;"
                            "UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1, TESTO_RISPOSTA = '%2' WHERE RISPOSTA_ID = 102;"
                            "INSERT INTO POSTAZIONI (NOME_PC, SISTEMA_OPERATIVO, ANTIVIRUS, NOTE) VALUES "
                            "('PC-1', 'Linux', 1, '%3'), ('PC-2', 'Windows', 0, 'breve');")
                 .arg(nota, indirizzo, cella));
    // Four template pages; page 2 puts the "Luogo:" text just before answer 102, which is what the
    // "inline answer after a text" case reads back.
    const QString sql = pagina(1, 1) + pagina(2, 2) + pagina(3, 3) + pagina(4, 4)
        + elemento({.pagina = 1, .ordine = 1, .tipo = 6, .font = "Arial Bold", .font2 = "Arial", .top = 100,
                    .domanda = 1, .domandaSelezionata = true})
        + elemento({.pagina = 1, .ordine = 2, .tipo = 5, .font = "Arial Bold", .font2 = "Times New Roman", .dim2 = 12,
                    .domanda = 1, .domandaSelezionata = true})
        + elemento({.pagina = 2, .ordine = 1, .tipo = 7, .testo = "Luogo:", .top = -1})
        + elemento({.pagina = 2, .ordine = 2, .tipo = 3, .risposta = 102, .rispostaSelezionata = true})
        + elemento({.pagina = 2, .ordine = 3, .tipo = 10, .testo = riga})
        + elemento({.pagina = 3, .ordine = 1, .tipo = 9, .testo = paragrafo, .font = "Times New Roman", .width = 495})
        + elemento({.pagina = 4, .ordine = 1, .tipo = 4, .font = "Arial Bold", .font2 = "Arial", .top = 100,
                    .domanda = 20, .domandaSelezionata = true});
    const int pagine = crea(sql);
    // The 10000-character paragraph alone runs past a page, so four template pages must give at
    // least five.
    ASSERT_GE(pagine, 5) << fake.lastMessage().toStdString();

    QString tutto;
    for (int i = 1; i <= pagine; ++i) {
        // Only a page that holds this heading gets the table's wider right limit.
        const bool tabella = testoPagina(file, i).contains(QStringLiteral("Computer dello studio"));
        for (const Parola& p : paroleDelTesto(file, i)) {
            // No separators: the comparison at the end ignores where lines were broken.
            tutto += p.testo;
            // The table's columns of this questionnaire end at 550; everything else at the margin.
            EXPECT_LE(p.xMax, (tabella ? 550 : 545) + 0.5) << "page " << i << ": " << p.testo.toStdString();
            // The left margin holds on every page, table or not.
            EXPECT_GE(p.xMin, 50 - 0.5) << "page " << i << ": " << p.testo.toStdString();
        }
        if (tabella) { // the notes column runs from 350 to 550
            for (const Parola& p : paroleDelTesto(file, i))
                if (p.xMin >= 350 && p.yMin > 150) {
                    EXPECT_LE(p.xMax, 550 - 3) << p.testo.toStdString();
                }
        }
    }
    const struct {
        const char* caso;
        QString testo;
    } casi[] = {
        {"chosen answer of 239 characters", nota},
        {"text answer with its caption", QStringLiteral("Indirizzo ") + indirizzo},
        {"inline answer after a text", QStringLiteral("Luogo: ") + indirizzo},
        {"a line longer than the page", riga},
        {"a paragraph longer than a page", paragrafo},
        {"a table cell with a word wider than the cell", cella},
    };
    // A word cut at the end of a line carries a hyphen there; the texts themselves hold none.
    tutto.remove(QLatin1Char('-'));
    // Each expected text, whitespace removed, must appear whole in the concatenation, so no
    // character is lost to wrapping, to a page break or to a cell too narrow for a word.
    for (const auto& c : casi)
        EXPECT_TRUE(tutto.contains(senzaSpazi(c.testo))) << c.caso;
}

TEST_F(Impaginazione, CheckBoxesAreCentredOnTheirLabelsLine)
{
    // Answers 301 and 303 are chosen and answer 303 gets a 200-character text.
    app.exec(QStringLiteral("UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 1;"
                            "UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1 WHERE RISPOSTA_ID IN (301, 303);"
                            "UPDATE RISPOSTE SET TESTO_RISPOSTA = '%1' WHERE RISPOSTA_ID = 303;")
                 .arg(lungo(QStringLiteral("ecografo"), 200)));
    // The same question is laid out with its second font at 8, 10 and 14 points, and the document
    // is built again for each size.
    for (int dim : {8, 10, 14}) {
        const QString sql = pagina(1, 1)
            + elemento({.pagina = 1, .ordine = 1, .tipo = 5, .font = "Arial Bold", .font2 = "Arial", .dim2 = dim,
                        .top = 100, .left = 60, .domanda = 3, .domandaSelezionata = true});
        ASSERT_EQ(crea(sql), 1) << dim;
        const QList<ImmaginePosta> caselle = immaginiPoste(file, 1);
        const QList<Parola> parole = paroleDelTesto(file, 1);
        const QStringList etichette = {QStringLiteral("Archivi"), QStringLiteral("Computer"), QStringLiteral("Altri")};
        // Box i is paired with label i, so the boxes must come back in the order of the labels.
        ASSERT_EQ(caselle.size(), etichette.size()) << dim;
        for (int i = 0; i < caselle.size(); ++i) {
            const auto etichetta = std::find_if(parole.begin(), parole.end(),
                                                [&](const Parola& p) { return p.testo == etichette[i]; });
            ASSERT_NE(etichetta, parole.end()) << etichette[i].toStdString();
            const ImmaginePosta& c = caselle[i];
            // Image y runs up from the bottom: a box at y 700 with height 10 has its centre 705
            // up, that is 842 - 705 = 137 from the top, which must lie between the label's top and
            // bottom.
            const double centro = kAltezzaPagina - (c.y + c.altezza / 2);
            EXPECT_GE(centro, etichetta->yMin) << dim << " " << etichette[i].toStdString();
            EXPECT_LE(centro, etichetta->yMax) << dim << " " << etichette[i].toStdString();
            // The box sits at the element's left edge of 60.
            EXPECT_DOUBLE_EQ(c.x, 60);
            // The label follows the box after a small gap.
            EXPECT_GE(etichetta->xMin - (c.x + c.larghezza), 2) << etichette[i].toStdString();
            EXPECT_LE(etichetta->xMin - (c.x + c.larghezza), 8) << etichette[i].toStdString();
        }
    }
}

// The pages' texts of the document in one reading, and the last line of a page above its footer.
QStringList pagineDi(const QString& pdf)
{
    // Page texts are separated by form feeds, so index 0 holds page 1.
    return testoDelPdf(pdf).split(QLatin1Char('\f'));
}

QString ultimaRiga(const QString& pagina)
{
    // The footer: the running title, then "Pagina n di N".
    static const QRegularExpression piede(QStringLiteral("Pagina \\d+ di \\d+\\s*$"));
    QStringList righe = pagina.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Trailing blank lines go first, then a footer line, which ends in the page count even when
    // the running title precedes it on the same line; an empty string comes back when nothing else
    // is left.
    while (!righe.isEmpty() && (righe.last().trimmed().isEmpty() || righe.last().contains(piede)))
        righe.removeLast();
    return righe.isEmpty() ? QString() : righe.last().trimmed();
}

int paginaCon(const QStringList& pagine, const QString& testo)
{
    // Returns a 1-based page number, or 0 when no page holds the text; the first page that does
    // wins.
    for (int i = 0; i < pagine.size(); ++i)
        if (pagine[i].contains(testo))
            return i + 1;
    return 0;
}

// Wherever the text before it ends, a heading is never the last line of its page:
// filler lines push it down the page a line at a time.
TEST_F(Impaginazione, HeadingsNeverEndAPage)
{
    app.exec(QStringLiteral("UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 1;"
                            "UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1, TESTO_RISPOSTA = 'Studio Rossi' WHERE RISPOSTA_ID = 101;"
                            "INSERT INTO POSTAZIONI (NOME_PC, SISTEMA_OPERATIVO, ANTIVIRUS, NOTE) VALUES "
                            "('PC-1', 'Linux', 1, 'prima riga della tabella'), ('PC-2', 'Linux', 0, 'seconda');"));
    // The UPDATE flags every row with ordine 2, which here is only the heading; the paragraph sits
    // one element further, past the line feed the case's name speaks of.
    const QString conSuccessivo =
        elemento({.pagina = 1, .ordine = 2, .tipo = 10, .testo = "Capitolo di prova", .font = "Arial Bold"})
        + QStringLiteral("UPDATE pdf_dati SET con_successivo = 1 WHERE ordine = 2;")
        + elemento({.pagina = 1, .ordine = 3, .tipo = 8})
        + elemento({.pagina = 1, .ordine = 4, .tipo = 9, .testo = "Primo paragrafo del capitolo.", .width = 495});
    const struct {
        const char* caso;
        QString elementi;
        QString titolo;  // the heading
        QString seguito; // the first line that must stay with it
    } casi[] = {
        {"question of chosen answers",
         elemento({.pagina = 1, .ordine = 2, .tipo = 6, .font = "Arial Bold", .font2 = "Arial", .domanda = 1,
                   .domandaSelezionata = true}),
         "Dati dello studio", "Denominazione Studio Rossi"},
        {"table question, header and first row",
         elemento({.pagina = 1, .ordine = 2, .tipo = 4, .font = "Arial Bold", .font2 = "Arial", .domanda = 20,
                   .domandaSelezionata = true}),
         "Computer dello studio", "prima riga della tabella"},
        {"heading kept with next across a line feed", conSuccessivo, "Capitolo di prova",
         "Primo paragrafo del capitolo."},
    };
    // The filler, from 67 to 75 lines, moves the heading a line at a time across the end of page
    // 1; in every position the first line after it must be on the heading's page.
    for (const auto& c : casi) {
        bool spinto = false;
        for (int righe = 67; righe <= 75; ++righe) {
            modelli(pagina(1, 1) + riempitivo(righe) + c.elementi);
            ASSERT_GE(creaDocumento(false), 1) << c.caso;
            const QStringList pagine = pagineDi(file);
            const int qui = paginaCon(pagine, c.titolo);
            ASSERT_GT(qui, 0) << c.caso << " " << righe;
            EXPECT_EQ(paginaCon(pagine, c.seguito), qui) << c.caso << " with " << righe << " filler lines";
            // Records that at least one position really moved the heading to page 2 with page 1
            // ending on filler; without it the range could miss the page end and the check above
            // would prove nothing.
            spinto |= qui == 2 && ultimaRiga(pagine[0]) == QStringLiteral("riempitivo");
        }
        EXPECT_TRUE(spinto) << c.caso << ": never pushed to the next page";
    }
    // Without the flag (as an older questionnaire has it) the same heading can end a page.
    bool solo = false;
    // The replace turns the flag off in the same SQL; the loop stops at the first filler count
    // that leaves the heading as page 1's last line.
    for (int righe = 67; righe <= 75 && !solo; ++righe) {
        modelli(pagina(1, 1) + riempitivo(righe) + QString(conSuccessivo).replace("con_successivo = 1", "con_successivo = 0"));
        ASSERT_GE(creaDocumento(false), 1);
        solo = ultimaRiga(pagineDi(file)[0]) == QStringLiteral("Capitolo di prova");
    }
    EXPECT_TRUE(solo);
}

TEST_F(Impaginazione, IndexNumbersAreTheChaptersPagesAndEachChapterHasABookmark)
{
    // Only question 1 is selected.
    app.exec(QStringLiteral("UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 1 WHERE DOMANDA_ID = 1;"));
    // Each chapter is a heading at the top of its page, marked as an index entry of the given
    // level by the UPDATE on that page's first element; titles hold no apostrophes, so they fit in
    // the quoted literal.
    const auto capitolo = [](int pagina, const QString& titolo, int livello = 1, int domanda = 0) {
        return elemento({.pagina = pagina, .ordine = 1, .tipo = 0, .testo = titolo, .font = "Arial Bold", .dim = 14,
                         .top = 60, .domanda = domanda, .domandaSelezionata = true})
            + QStringLiteral("UPDATE pdf_dati SET voce_indice = '%1', livello_indice = %2 WHERE id_pagina_pdf = %3 "
                             "AND ordine = 1;")
                  .arg(titolo)
                  .arg(livello)
                  .arg(pagina);
    };
    // The index element starts at left 70 with a width of 455, so its right edge is 525, where the
    // page numbers must end.
    const QString sql = pagina(1, 1) + pagina(2, 2) + pagina(3, 3) + pagina(4, 4) + pagina(5, 5) + pagina(6, 6)
        + elemento({.pagina = 1, .ordine = 1, .tipo = 0, .testo = "Indice", .top = 60})
        + elemento({.pagina = 1, .ordine = 2, .tipo = 13, .font = "Arial", .dim = 11, .font2 = "Arial Italic",
                    .dim2 = 10, .top = 0, .left = 70, .width = 455})
        + capitolo(2, "Premessa")
        // Two sheets long: the next chapter starts on page 5.
        + elemento({.pagina = 2, .ordine = 2, .tipo = 10, .testo = QStringLiteral("testo\r\n").repeated(120) + "fine"})
        + capitolo(3, "Archivi del piano interrato", 2)
        + capitolo(4, "Mai stampato", 1, 77) // its condition names no question: not in the index
        + capitolo(5, "Trattamenti")
        + capitolo(6, "Firma");
    const int pagine = crea(sql);
    // Template page 2 fills two sheets, so Premessa spans pages 2-3, template page 3 prints as
    // page 4, template page 4 is not printed, and templates 5 and 6 keep their numbers: six pages
    // in all.
    ASSERT_EQ(pagine, 6) << fake.lastMessage().toStdString();

    const QStringList indice = righeDellaPagina(file, 1);
    const struct {
        const char* titolo;
        int pagina;
    } attese[] = {{"Premessa", 2}, {"Archivi del piano interrato", 4}, {"Trattamenti", 5}, {"Firma", 6}};
    for (const auto& a : attese) {
        const QString titolo = QString::fromUtf8(a.titolo);
        // The search starts at page 2 so the title's own line in the index does not count.
        EXPECT_EQ(paginaDi(titolo, pagine, 2), a.pagina) << a.titolo;
        const QStringList riga = indice.filter(titolo);
        // Each title must appear on exactly one index line.
        ASSERT_EQ(riga.size(), 1) << a.titolo;
        // Title, dotted leaders, the page number.
        const QRegularExpression forma(QStringLiteral("^%1 [. ]+ (\\d+)$").arg(QRegularExpression::escape(titolo)));
        const auto m = forma.match(riga.first());
        ASSERT_TRUE(m.hasMatch()) << riga.first().toStdString();
        EXPECT_EQ(m.captured(1).toInt(), a.pagina) << a.titolo;
    }
    EXPECT_TRUE(indice.filter(QStringLiteral("Mai stampato")).isEmpty());
    // The page numbers line up at the right edge.
    double destra = -1;
    for (const Parola& p : paroleDelTesto(file, 1))
        if (p.testo.toInt() > 0) {
            if (destra < 0)
                destra = p.xMax;
            EXPECT_NEAR(p.xMax, destra, 0.01);
        }
    EXPECT_NEAR(destra, 525, 0.01);

    const QJsonObject json = QJsonDocument::fromJson(jsonPdf(file).toUtf8()).object();
    const QJsonArray segnalibri = json.value(QStringLiteral("outlines")).toArray();
    // Only the level-1 chapters are top-level bookmarks; the level-2 section is nested under the
    // chapter before it, and the unprinted chapter has none.
    ASSERT_EQ(segnalibri.size(), 3);
    const char* capitoli[] = {"Premessa", "Trattamenti", "Firma"};
    const int paginaCapitoli[] = {2, 5, 6};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject s = segnalibri[i].toObject();
        EXPECT_EQ(s.value(QStringLiteral("title")).toString(), QString::fromUtf8(capitoli[i]));
        // destpageposfrom1 is the 1-based page the bookmark opens.
        EXPECT_EQ(s.value(QStringLiteral("destpageposfrom1")).toInt(), paginaCapitoli[i]);
    }
    const QJsonArray sezioni = segnalibri[0].toObject().value(QStringLiteral("kids")).toArray();
    ASSERT_EQ(sezioni.size(), 1);
    EXPECT_EQ(sezioni[0].toObject().value(QStringLiteral("title")).toString(), QStringLiteral("Archivi del piano interrato"));
    EXPECT_EQ(sezioni[0].toObject().value(QStringLiteral("destpageposfrom1")).toInt(), 4);
    // PageMode UseOutlines makes a viewer open with the bookmarks panel shown.
    EXPECT_TRUE(jsonPdf(file).contains(QStringLiteral("\"/PageMode\": \"/UseOutlines\"")));
}

TEST_F(Impaginazione, DocumentInformationNamesTheOfficeAndTheVersions)
{
    // Names as they are typed, in Romanian, Polish and Greek: on the page, in a table cell,
    // justified, and in the document information.
    const QString studio = QStringLiteral("Studio Ștefania Popescu-Łukasiewicz – Łódź, Città Alta");
    const QString greco = QStringLiteral("Ιατρείο Παπαδόπουλος Αθήνα");
    // PDF_AUTORE holds answer id 101, and the author expected below is that answer's text; the
    // title and the workstation note carry the Greek text.
    app.exec(QStringLiteral("UPDATE RISPOSTE SET TESTO_RISPOSTA = '%1' WHERE RISPOSTA_ID = 101;"
                            "INSERT INTO VARIABILI_GENERALI (NOME, VALORE) VALUES ('PDF_AUTORE', '101'), "
                            "('PDF_TITOLO', 'Registro dei trattamenti – %2');"
                            "INSERT INTO POSTAZIONI (NOME_PC, SISTEMA_OPERATIVO, ANTIVIRUS, NOTE) VALUES ('PC-Łódź', 'Linux', 1, '%2');"
                            "UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 1 WHERE DOMANDA_ID = 20;")
                 .arg(studio, greco));
    // Six repetitions of both names, joined by spaces into one justified paragraph.
    const QString paragrafo = (studio + QLatin1Char(' ') + greco + QLatin1Char(' ')).repeated(6).trimmed();
    ASSERT_EQ(crea(pagina(1, 1) + elemento({.pagina = 1, .ordine = 1, .tipo = 0, .testo = "Titolo", .top = 100})
                   + elemento({.pagina = 1, .ordine = 2, .tipo = 9, .testo = paragrafo, .font = "Arial", .width = 495})
                   + elemento({.pagina = 1, .ordine = 3, .tipo = 4, .font = "Arial Bold", .font2 = "Arial", .top = 0,
                               .domanda = 20, .domandaSelezionata = true})),
              1) << fake.lastMessage().toStdString();
    // simplified() folds line breaks to single spaces, so names wrapped across lines still match
    // whole.
    const QString pagina1 = testoPagina(file, 1).simplified();
    EXPECT_EQ(pagina1.count(studio), 6) << pagina1.toStdString();
    EXPECT_EQ(pagina1.count(greco), 6 + 1 + 1) << "the paragraph, the table's cell, the running title: " << pagina1.toStdString();
    EXPECT_TRUE(pagina1.contains(QStringLiteral("PC-Łódź"))) << pagina1.toStdString();
    const QString info = informazioniPdf(file);
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           Registro dei trattamenti – ") + greco + u'\n')) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Author:          ") + studio + u'\n')) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Subject:         Misure di sicurezza per la protezione dei dati personali\n")))
        << info.toStdString();
    // The Creator line must carry a dotted version number and the questionnaire's identifier.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+VELAR Vozud \\d+\\.\\d+, questionario 20240101\n"))))
        << info.toStdString();
    // Captures month, day and year of the creation date; only the year is checked, against
    // today's.
    const QRegularExpression creato(QStringLiteral("CreationDate:\\s+\\S+ (\\S+) +(\\d+) [\\d:]+ (\\d{4})"));
    const auto m = creato.match(info);
    ASSERT_TRUE(m.hasMatch()) << info.toStdString();
    EXPECT_EQ(m.captured(3).toInt(), QDate::currentDate().year());
    // Without the variables: the default title, no author.
    app.exec(QStringLiteral("DELETE FROM VARIABILI_GENERALI WHERE NOME LIKE 'PDF_%';"));
    ASSERT_EQ(creaDocumento(false), 1);
    const QString predefinite = informazioniPdf(file);
    EXPECT_TRUE(predefinite.contains(QStringLiteral("Title:           Documento programmatico sulla sicurezza\n")));
    EXPECT_FALSE(predefinite.contains(QStringLiteral("Author:")));
}

TEST_F(Impaginazione, AQuestionnaireWithoutTheNewColumnsPrintsAsBefore)
{
    // Drops the three columns the other tests use for keep-with-next and the index; the document
    // must still build, with no bookmarks since nothing is marked as an index entry.
    app.exec(QStringLiteral("ALTER TABLE pdf_dati DROP COLUMN con_successivo;"
                            "ALTER TABLE pdf_dati DROP COLUMN voce_indice;"
                            "ALTER TABLE pdf_dati DROP COLUMN livello_indice;"));
    const QString sql = pagina(1, 1) + pagina(2, 2)
        + elemento({.pagina = 1, .ordine = 1, .tipo = 0, .testo = "Primo capitolo", .top = 60})
        + elemento({.pagina = 2, .ordine = 1, .tipo = 0, .testo = "Secondo capitolo", .top = 60});
    ASSERT_EQ(crea(sql), 2) << fake.lastMessage().toStdString();
    EXPECT_TRUE(testoPagina(file, 2).contains(QStringLiteral("Secondo capitolo")));
    const QJsonObject json = QJsonDocument::fromJson(jsonPdf(file).toUtf8()).object();
    EXPECT_TRUE(json.value(QStringLiteral("outlines")).toArray().isEmpty());
}

} // namespace
