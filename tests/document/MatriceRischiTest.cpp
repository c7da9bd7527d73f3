// The risk matrix element: the scale and the band of each cell, the threats in their cells, the
// colours on the page, and a matrix that does not fit going to the next page.
#include "document/CreazioneDocumento.h"
#include "document/MatriceRischi.h"

#include "PagineDocumento.h"
#include "ProvaDocumento.h"
#include "StrumentiPdf.h"

#include <QImage>
#include <QProcess>

namespace {

// Columns in the order of T_FASCE below: minimum and maximum score, red, green, blue, name; the
// bands cover 1 to 16 without gaps.
const QList<FasciaRischio> kFasce = {
    {1, 3, 0, 200, 0, QStringLiteral("Basso")},
    {4, 6, 255, 255, 0, QStringLiteral("Medio")},
    {7, 9, 255, 128, 0, QStringLiteral("Alto")},
    {10, 16, 200, 0, 0, QStringLiteral("Molto alto")},
};

TEST(MatriceRischi, ScaleBandsAndCells)
{
    // In every unclamped case the side squared is the top band's maximum: 16 gives 4, 9 gives 3,
    // 25 gives 5; 1 and 400 are held to 2 and 10.
    EXPECT_EQ(Scala_Matrice(kFasce), 4);
    EXPECT_EQ(Scala_Matrice({{1, 9, 0, 0, 0, {}}}), 3);
    EXPECT_EQ(Scala_Matrice({{1, 25, 0, 0, 0, {}}}), 5);
    EXPECT_EQ(Scala_Matrice({}), 4) << "no bands: the usual 4 x 4";
    EXPECT_EQ(Scala_Matrice({{1, 1, 0, 0, 0, {}}}), 2) << "never smaller than 2";
    EXPECT_EQ(Scala_Matrice({{1, 400, 0, 0, 0, {}}}), 10) << "never larger than 10";

    const struct {
        int punteggio;
        const char* fascia;
    } casi[] = {{1, "Basso"}, {3, "Basso"}, {4, "Medio"}, {6, "Medio"}, {8, "Alto"}, {9, "Alto"}, {12, "Molto alto"},
                {16, "Molto alto"}, {0, ""}, {17, ""}};
    // Both ends of a band are inclusive (3 is Basso, 4 is Medio); a score outside every band gets
    // a null pointer, read here as an empty name.
    for (const auto& c : casi) {
        const FasciaRischio* f = Fascia_Di(kFasce, c.punteggio);
        EXPECT_EQ(f ? f->nome : QString(), QString::fromUtf8(c.fascia)) << c.punteggio;
    }

    // Each point is number, likelihood, impact; a cell lists the numbers of its points in list
    // order, joined by ", ".
    const QList<PuntoRischio> punti = {{"1", 2, 3}, {"2", 4, 4}, {"3", 2, 3}, {"8", 2, 3}};
    EXPECT_EQ(Numeri_Nella_Cella(punti, 2, 3), "1, 3, 8");
    EXPECT_EQ(Numeri_Nella_Cella(punti, 4, 4), "2");
    EXPECT_EQ(Numeri_Nella_Cella(punti, 3, 2), "") << "likelihood and impact are not swapped";
}

class MatriceNelDocumento : public ProvaDocumento {
protected:
    MatriceNelDocumento()
    {
        // Four points: 2 and 3 share cell 4,4, and 4 lies at 9,9, outside the 4 x 4 scale the
        // bands give.
        app.exec(QStringLiteral(
            "CREATE TABLE T_FASCE (MINIMO INTEGER, MASSIMO INTEGER, R INTEGER, G INTEGER, B INTEGER, NOME TEXT);"
            "INSERT INTO T_FASCE VALUES (1, 3, 0, 200, 0, 'Basso'), (4, 6, 255, 255, 0, 'Medio'),"
            " (7, 9, 255, 128, 0, 'Alto'), (10, 16, 200, 0, 0, 'Molto alto');"
            "CREATE TABLE T_PUNTI (N INTEGER, P INTEGER, I INTEGER);"
            "INSERT INTO T_PUNTI VALUES (1, 1, 1), (2, 4, 4), (3, 4, 4), (4, 9, 9);"));
    }

    static QString matrice(int ordine, int left = 100, double width = 250)
    {
        // The element's text is four parts split by "|": the points query (number, likelihood,
        // impact), the bands query in the column order of kFasce, and the two axis captions.
        return elemento({.ordine = ordine, .tipo = 14,
                         .testo = QStringLiteral("SELECT N, P, I FROM T_PUNTI ORDER BY N|"
                                                 "SELECT MINIMO, MASSIMO, R, G, B, NOME FROM T_FASCE ORDER BY MINIMO|"
                                                 "Probabilità|Impatto"),
                         .font = QStringLiteral("Arial"), .dim = 9, .font2 = QStringLiteral("Arial Bold"), .dim2 = 10,
                         .left = left, .width = width});
    }

    // Pixels of each colour on page n rendered at one pixel a point.
    QHash<QRgb, int> colori(int n) const
    {
        QProcess pdftoppm;
        const QString radice = casa.filePath(QStringLiteral("pagina"));
        // At 72 dpi one pixel is one point; -singlefile writes radice.png with no page suffix.
        pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                                    QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"),
                                                    QString::number(n), QStringLiteral("-singlefile"), file, radice});
        EXPECT_TRUE(pdftoppm.waitForFinished(60000));
        const QImage img(radice + QStringLiteral(".png"));
        EXPECT_FALSE(img.isNull()) << "pdftoppm could not render page " << n;
        QHash<QRgb, int> conta;
        // The alpha byte is masked off so colours compare by RGB alone; callers mask qRgb the same
        // way.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                ++conta[img.pixel(x, y) & 0xFFFFFF];
        return conta;
    }
};

TEST_F(MatriceNelDocumento, CellsColouredByBandThreatsByNumberLegendBeside)
{
    modelli(pagina(1, 1) + matrice(10));
    ASSERT_EQ(creaDocumento(false), 1);
    EXPECT_EQ(controlloQpdf(file), QString());
    const QString t = testoPagina(file, 1);
    for (const char* testo : {"Probabilità", "Impatto", "Basso (1-3)", "Medio (4-6)", "Alto (7-9)", "Molto alto (10-16)",
                              "2, 3"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(testo))) << testo << " in\n" << t.toStdString();
    // Threat 4 sits at 9,9, beyond the scale, so no cell may list it.
    EXPECT_FALSE(t.contains(QStringLiteral("4,"))) << "a threat outside the scale is left out";

    // 5 cells score 1-3, 5 score 4-6, 3 score 7-9 and 3 score 10-16 (less lines, numbers and legend squares).
    const QHash<QRgb, int> c = colori(1);
    // A cell's score is likelihood times impact: on 4 x 4, 1-3 covers 1x1, 1x2, 2x1, 1x3, 3x1 and
    // 7-9 covers 3x3, 2x4, 4x2, hence the ratios 5/5 and 3/5 = 0.6.
    const int basso = c.value(qRgb(0, 200, 0) & 0xFFFFFF), medio = c.value(qRgb(255, 255, 0) & 0xFFFFFF);
    const int alto = c.value(qRgb(255, 128, 0) & 0xFFFFFF), moltoAlto = c.value(qRgb(200, 0, 0) & 0xFFFFFF);
    // More than 1000 green pixels shows the page really rendered with filled cells.
    ASSERT_GT(basso, 1000);
    EXPECT_NEAR(double(medio) / basso, 1.0, 0.1);
    EXPECT_NEAR(double(alto) / basso, 0.6, 0.1);
    EXPECT_NEAR(double(moltoAlto) / basso, 0.6, 0.1);
}

TEST_F(MatriceNelDocumento, AxesNameTheirLevelsInWords)
{
    // Rows read "n - name" beside the grid; a column's name goes under its number, broken to the
    // column when it is wider; a statement that gives fewer names leaves the rest as numbers.
    app.exec(QStringLiteral("CREATE TABLE T_NOMI (ASSE TEXT, N INTEGER, NOME TEXT);"
                            "INSERT INTO T_NOMI VALUES ('P', 1, 'Improbabile'), ('P', 2, 'Poco probabile'),"
                            " ('P', 3, 'Probabile'), ('P', 4, 'Quasi certo'), ('I', 1, 'Limitato'),"
                            " ('I', 2, 'Significativo'), ('I', 3, 'Grave e duraturo per la persona');"));
    // Two more parts name the levels of each axis; impact gets three names for four levels, so its
    // last level stays a bare number.
    const QString testo = QStringLiteral("SELECT N, P, I FROM T_PUNTI ORDER BY N|"
                                         "SELECT MINIMO, MASSIMO, R, G, B, NOME FROM T_FASCE ORDER BY MINIMO|"
                                         "Probabilità|Impatto|SELECT NOME FROM T_NOMI WHERE ASSE = 'P' ORDER BY N|"
                                         "SELECT NOME FROM T_NOMI WHERE ASSE = 'I' ORDER BY N");
    modelli(pagina(1, 1)
            + elemento({.ordine = 10, .tipo = 14, .testo = testo, .font = QStringLiteral("Arial"), .dim = 9,
                        .font2 = QStringLiteral("Arial Bold"), .dim2 = 10, .left = 50, .width = 330})
            + elemento({.ordine = 20, .tipo = 10, .testo = QStringLiteral("Dopo la matrice")}));
    ASSERT_EQ(creaDocumento(false), 1);
    EXPECT_EQ(controlloQpdf(file), QString());
    const QString t = testoPagina(file, 1).simplified();
    // Only the start of the long impact name is checked, since it is broken to the column's width.
    for (const char* atteso : {"4 - Quasi certo", "1 - Improbabile", "Limitato", "Significativo", "Grave e duraturo", "Impatto"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(atteso))) << atteso << " in\n" << t.toStdString();
    EXPECT_GT(t.indexOf(QStringLiteral("Dopo la matrice")), t.indexOf(QStringLiteral("Impatto"))) << "text goes on under the axes";
    // A level with a name reads "n - name"; one past the end of the list reads as its number
    // alone.
    EXPECT_EQ(Etichetta_Livello({QStringLiteral("Limitato")}, 1), QStringLiteral("1 - Limitato"));
    EXPECT_EQ(Etichetta_Livello({QStringLiteral("Limitato")}, 2), QStringLiteral("2"));
}

TEST_F(MatriceNelDocumento, AMatrixThatDoesNotFitGoesToTheNextPageAndTextFollowsIt)
{
    QString righe;
    for (int i = 1; i <= 56; ++i) // down to about y 230: the matrix needs some 280 points
        righe += QStringLiteral("Riga %1\r\n").arg(i);
    modelli(pagina(1, 1) + elemento({.ordine = 5, .tipo = 10, .testo = righe}) + matrice(10)
            + elemento({.ordine = 20, .tipo = 10, .testo = QStringLiteral("Dopo la matrice")}));
    // The matrix moves whole to page 2, and the text after it follows it there, below the legend.
    ASSERT_EQ(creaDocumento(false), 2);
    EXPECT_EQ(controlloQpdf(file), QString());
    EXPECT_FALSE(testoPagina(file, 1).contains(QStringLiteral("Probabilità")));
    const QString seconda = testoPagina(file, 2);
    EXPECT_TRUE(seconda.contains(QStringLiteral("Probabilità")));
    EXPECT_GT(seconda.indexOf(QStringLiteral("Dopo la matrice")), seconda.indexOf(QStringLiteral("Molto alto")));
}

TEST_F(MatriceNelDocumento, WithoutItsSecondStatementNothingIsDrawn)
{
    // Only the points query is given, so no matrix is drawn while the rest of the page still
    // prints.
    modelli(pagina(1, 1) + elemento({.ordine = 1, .tipo = 0, .testo = QStringLiteral("Titolo"), .top = 60, .width = 495})
            + elemento({.ordine = 10, .tipo = 14, .testo = QStringLiteral("SELECT N, P, I FROM T_PUNTI")}));
    ASSERT_EQ(creaDocumento(false), 1);
    EXPECT_FALSE(testoPagina(file, 1).contains(QStringLiteral("Impatto")));
}

} // namespace
