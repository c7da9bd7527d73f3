/*
 * Layout tests for the document engine: each builds page and element rows through the fixture's
 * SQL helpers, makes the PDF and reads its text and picture count back. Text is checked by order
 * of appearance rather than by position, through inOrdine. Beyond the image-type table, the tests
 * cover conditions and page flow, pictures found by name, answer lists, a table spilling onto a
 * second page, and an element kind added through a registry of its own.
 */
#include "document/CreazioneDocumento.h"
#include "document/ElementoImmagine.h"
#include "document/Passaggio.h"
#include "document/RegistroElementi.h"

#include "PagineDocumento.h"
#include "ProvaDocumento.h"
#include "StrumentiPdf.h"

// Only the whole ending counts: "tiff" is known but "tif" and "aiff" are not, ".Jpg" matches as
// JPG, and ".bmp" gives no type but sets the flag.
TEST(TipoImmagine, ChosenByTheUpperCasedEnding)
{
    struct Caso {
        const char* nome;
        const char* tipo;
        bool bmp;
    };
    const Caso casi[] = {
        {"logo.jpeg", "jpeg", false}, {"logo.Jpg", "jpeg", false}, {"logo.xpeg", "", false},
        {"logo.png", "png", false},   {"logo.GIF", "gif", false},  {"logo.tiff", "tiff", false},
        {"logo.tif", "", false},      {"logo.aiff", "", false},    {"logo.bmp", "", true},
        {"logo", "", false},
    };
    for (const Caso& c : casi) {
        bool bmp = false;
        EXPECT_EQ(Tipo_Immagine(QString::fromLatin1(c.nome), &bmp), QString::fromLatin1(c.tipo)) << c.nome;
        EXPECT_EQ(bmp, c.bmp) << c.nome;
    }
}

class ElementiDocumento : public ProvaDocumento {
protected:
    // The texts appear on the page in this order.
    void inOrdine(int pagina, const QStringList& testi)
    {
        const QString t = testoPagina(file, pagina);
        qsizetype da = 0;
        for (const QString& s : testi) {
            // Each text is searched from just past the previous match, so a repeated text such as
            // "riga", "riga" needs two separate occurrences; a missing one fails but leaves the
            // start where it was, so the rest are still checked.
            const qsizetype i = t.indexOf(s, da);
            EXPECT_GE(i, 0) << "page " << pagina << ": \"" << s.toStdString() << "\" missing or out of order in\n"
                            << t.toStdString();
            if (i >= 0)
                da = i + s.size();
        }
    }
};

// Four page rows make four sheets: page 2 loses its only element and joins page 3, while page 4's
// ninety-one lines fill sheets 3 and 4.
TEST_F(ElementiDocumento, TextElementsConditionsAndPageFlow)
{
    // Question 1 and answer 101 are made selected with a text, for the elements' conditions and
    // the {RISPOSTA} placeholder to read.
    app.exec(QStringLiteral("UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 1 WHERE DOMANDA_ID = 1;"
                            "UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1, TESTO_RISPOSTA = 'Ambulatorio Rossi' "
                            "WHERE RISPOSTA_ID = 101;"));
    const QString sql = pagina(1, 1) + pagina(2, 2) + pagina(3, 3) + pagina(4, 4)
        + elemento({.pagina = 1, .ordine = 1, .tipo = 0, .testo = "Titolo", .top = 100, .height = 0})
        + elemento({.pagina = 1, .ordine = 2, .tipo = 2, .testo = "Studio {RISPOSTA}.", .top = 150, .risposta = 101,
                    .rispostaSelezionata = true})
        + elemento({.pagina = 1, .ordine = 3, .tipo = 2, .testo = "Senza segnaposto", .top = 170, .risposta = 101,
                    .rispostaSelezionata = true})
        + elemento({.pagina = 1, .ordine = 4, .tipo = 0, .testo = "Resta {RISPOSTA} com'e", .top = 190})
        + elemento({.pagina = 1, .ordine = 5, .tipo = 0, .testo = "Esclusa dalla risposta", .top = 210,
                    .domanda = 1, .risposta = 101, .domandaSelezionata = true, .rispostaSelezionata = false})
        + elemento({.pagina = 1, .ordine = 6, .tipo = 0, .testo = "Domanda inesistente", .top = 230, .domanda = 77,
                    .domandaSelezionata = true})
        + elemento({.pagina = 1, .ordine = 7, .tipo = 10, .testo = "riga uno\r\nriga due", .top = 0})
        + elemento({.pagina = 1, .ordine = 8, .tipo = 7, .testo = "in linea"})
        + elemento({.pagina = 1, .ordine = 9, .tipo = 3, .risposta = 101, .rispostaSelezionata = true})
        + elemento({.pagina = 1, .ordine = 10, .tipo = 8})
        + elemento({.pagina = 1, .ordine = 11, .tipo = 9, .testo = "dalla riga corrente", .top = 700})
        // A page whose only element is left out shares its sheet with the next one.
        + elemento({.pagina = 2, .ordine = 1, .tipo = 0, .testo = "Mai", .domanda = 77})
        + elemento({.pagina = 3, .ordine = 1, .tipo = 0, .testo = "Terza", .top = 100})
        // Lines written one under the other run over the bottom margin onto a new page.
        + elemento({.pagina = 4, .ordine = 1, .tipo = 10, .testo = QStringLiteral("riga\r\n").repeated(90) + "ultima",
                    .top = -1});
    ASSERT_EQ(crea(sql), 4) << fake.lastMessage().toStdString();
    EXPECT_EQ(numeroPagine(file), 4);
    // "Resta {RISPOSTA} com'e" has no answer tied to it, so its placeholder is printed as written.
    inOrdine(1, {"Titolo", "Studio Ambulatorio Rossi.", "Ambulatorio Rossi", "Resta {RISPOSTA} com'e", "riga uno",
                 "riga due in linea Ambulatorio Rossi", "dalla riga corrente", "Pagina 1 di 4"});
    // Three elements are left out: one tied to answer 101 but with no placeholder, one asking for
    // that answer not to be selected, and one naming question 77, which the questionnaire lacks.
    const QString uno = testoPagina(file, 1);
    EXPECT_FALSE(uno.contains("Senza segnaposto"));
    EXPECT_FALSE(uno.contains("Esclusa"));
    EXPECT_FALSE(uno.contains("inesistente"));
    inOrdine(2, {"Terza", "Pagina 2 di 4"});
    EXPECT_FALSE(testoPagina(file, 2).contains("Mai"));
    inOrdine(3, {"riga", "riga", "Pagina 3 di 4"});
    inOrdine(4, {"riga", "ultima", "Pagina 4 di 4"});
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastMessage().toStdString(); // success is announced by the caller
}

TEST_F(ElementiDocumento, ImagesFoundWithoutRegardToCase)
{
    // The fixture's GIF is copied under names whose case and ending differ from what the elements
    // ask for; vuota.png is an empty file and manca.png is never made.
    QFile::copy(app.file("pdf_chekkato.gif"), app.file("Logo.Gif"));
    QFile::copy(app.file("pdf_chekkato.gif"), app.file("altro.xpeg"));
    QFile::copy(app.file("pdf_chekkato.gif"), app.file("vecchio.bmp"));
    QFile(app.file("vuota.png")).open(QIODevice::WriteOnly);
    const QString sql = pagina(1, 1)
        + elemento({.pagina = 1, .ordine = 1, .tipo = 12, .testo = "LOGO.GIF", .top = -700})
        + elemento({.pagina = 1, .ordine = 2, .tipo = 11, .testo = "logo.gif"})
        + elemento({.pagina = 1, .ordine = 3, .tipo = 10, .testo = "sotto l'immagine"})
        + elemento({.pagina = 1, .ordine = 4, .tipo = 12, .testo = "altro.xpeg", .top = -600})
        + elemento({.pagina = 1, .ordine = 5, .tipo = 12, .testo = "vecchio.bmp", .top = -600})
        + elemento({.pagina = 1, .ordine = 6, .tipo = 12, .testo = "vuota.png", .top = -600})
        + elemento({.pagina = 1, .ordine = 7, .tipo = 12, .testo = "manca.png", .top = -600});
    ASSERT_EQ(crea(sql), 1);
    // Two pictures are expected, so both elements naming Logo.Gif, in upper and lower case, find
    // it; the other files add none and the page is still made.
    EXPECT_EQ(immaginiPagina(file, 1), 2);
    EXPECT_TRUE(testoPagina(file, 1).contains("sotto l'immagine"));
    // Once: the document is laid out in one pass.
    int bmp = 0;
    for (const FakeUi::Message& m : fake.messages)
        bmp += m.text == u"Formato BMP non supportato" && m.buttonsAndIcon == Ui::vbCritical;
    EXPECT_EQ(bmp, 1);
}

TEST_F(ElementiDocumento, AnswersWithBoxesChosenAnswersAndDeclarations)
{
    // Answers 301 and 303 are chosen, each with a declaration; 303 also gets a text and a document
    // wording holding the placeholder.
    app.exec(QStringLiteral(
        "UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1 WHERE RISPOSTA_ID IN (301, 303);"
        "UPDATE RISPOSTE SET TESTO_RISPOSTA = 'ecografo' WHERE RISPOSTA_ID = 303;"
        "UPDATE RISPOSTE SET RISPOSTA_WARNING = 'Prima dichiarazione.' WHERE RISPOSTA_ID = 301;"
        "UPDATE RISPOSTE SET RISPOSTA_WARNING = 'Seconda dichiarazione.' WHERE RISPOSTA_ID = 303;"
        "UPDATE RISPOSTE SET TESTO_RISPOSTE_PDF = 'Anche {RISPOSTA}, a volte' WHERE RISPOSTA_ID = 303;"));
    // The first element lists every answer of question 3, the second only the chosen ones in their
    // document wording, and the third names question 5, where nothing is chosen.
    const QString sql = pagina(1, 1)
        + elemento({.pagina = 1, .ordine = 1, .tipo = 5, .font = "Arial Bold", .font2 = "Times New Roman",
                    .top = 100, .domanda = 3})
        + elemento({.pagina = 1, .ordine = 2, .tipo = 6, .font = "Arial Bold", .font2 = "Times New Roman",
                    .top = 0, .domanda = 3})
        + elemento({.pagina = 1, .ordine = 3, .tipo = 6, .testo = "", .top = 0, .domanda = 5}); // nothing chosen
    ASSERT_EQ(crea(sql), 1);
    // Three boxes: ticked, empty, ticked (the two pictures are stored once each).
    EXPECT_GE(immaginiPagina(file, 1), 2);
    // Each list is followed by the declarations of its chosen answers, in answer order.
    inOrdine(1, {"Strumenti di trattamento", "Archivi cartacei", "Computer", "Altri strumenti ecografo",
                 "Prima dichiarazione.", "Seconda dichiarazione.", "Strumenti di trattamento", "Archivi cartacei",
                 "Anche ecografo, a volte", "Prima dichiarazione.", "Seconda dichiarazione."});
    const QString t = testoPagina(file, 1);
    EXPECT_EQ(t.count("Computer"), 1); // listed with all answers, left out with the chosen ones
    EXPECT_FALSE(t.contains("Copie di sicurezza"));
}

TEST_F(ElementiDocumento, TableRowsRunOntoANewPageUnderARepeatedHeader)
{
    // Sixty rows of list T are added, enough to run past the first page from a top of 300.
    QString righe;
    for (int i = 1; i <= 60; ++i)
        righe += QStringLiteral("INSERT INTO ELENCHI (ELENCO, VALORE) VALUES ('T', 'voce %1');").arg(i, 2, 10,
                                                                                                    QLatin1Char('0'));
    // The seven value rows of the questionnaire come first: ids 8 to 12 read "NO".
    app.exec(righe + QStringLiteral(
        "UPDATE DOMANDE SET SELEZIONE_X_PDF = 'SELECT VALORE, ELENCO, ID > 12 AS ATTIVO FROM ELENCHI "
        "WHERE ELENCO = ''T'' ORDER BY ID', TESTO_DOMANDA_PDF = 'Tabella di prova' WHERE DOMANDA_ID = 4;"
        "UPDATE RISPOSTE SET TESTO_RISPOSTE_PDF = 'Intestazione ' || RISPOSTA_ID, WIDHT_PDF = 120 WHERE DOMANDA_ID = 4;"
        "UPDATE RISPOSTE SET TIPO = 1, CAPTION_RISPOSTA = ' ATTIVO ' WHERE RISPOSTA_ID = 403;"));
    // Answer 403 has TIPO 1 and a caption padded around ATTIVO; the rows are then expected to read
    // NO and SÌ in that column rather than 0 and 1.
    const QString sql = pagina(1, 1)
        + elemento({.pagina = 1, .ordine = 1, .tipo = 4, .font = "Arial Bold", .font2 = "Arial", .dim2 = 10,
                    .top = 300, .domanda = 4});
    ASSERT_EQ(crea(sql), 2) << fake.lastMessage().toStdString();
    inOrdine(1, {"Tabella di prova", "Intestazione 401", "Intestazione 402", "Intestazione 403", "voce 01", "T",
                 "NO", "voce 06", "SÌ"});
    // Page 2 opens with the three headings again before the remaining rows.
    inOrdine(2, {"Intestazione 401", "Intestazione 402", "Intestazione 403", "voce 60", "Pagina 2 di 2"});
    const QString tutto = testoPagina(file, 1) + testoPagina(file, 2);
    // The zero padding keeps each text unique: unpadded, "voce 1" would also be counted inside
    // "voce 10" to "voce 19", so each row is checked to be printed exactly once across the two
    // pages.
    for (int i = 1; i <= 60; ++i)
        EXPECT_EQ(tutto.count(QStringLiteral("voce %1").arg(i, 2, 10, QLatin1Char('0'))), 1) << i;
}

// A new kind is one class and one registration: a registry that adds it draws it where
// it stands, with what it measures kept with the heading before it; the program's own
// registry, which does not know it, draws nothing in its place and still makes the document.
TEST_F(ElementiDocumento, ANewKindIsOneClassAndOneRegistration)
{
    // Timbro takes no height of its own and answers Seguito with a pair, which is what moves the
    // heading marked con_successivo onto the second page with it.
    struct Timbro : ElementoDocumento {
        double Altezza_Propria(Passaggio&, const ElementoPdf&) const override { return 0; }
        Da_Tenere Seguito(Passaggio&, const ElementoPdf&) const override { return {700, true}; }
        void Disegna(Passaggio& s, ElementoPdf& e) const override
        {
            s.pdf->show_boxed(QStringLiteral("TIMBRO ") + e.testo, e.left, e.y, e.Width, 20, QStringLiteral("left"),
                              QString());
            // Drawing text marks the page as no longer empty.
            s.Pagina_Vuota = false;
        }
    };
    RegistroElementi registro;
    // The built-in kinds are registered first, so the plain text lines still draw; only kind 99 is
    // new.
    registro.Registra_Predefiniti();
    registro.Registra(99, std::make_unique<Timbro>());

    // A heading near the foot of the page, kept with the stamp that follows it.
    modelli(pagina(1, 1)
            + elemento({.pagina = 1, .ordine = 1, .tipo = 10, .testo = QStringLiteral("riga\r\n").repeated(40), .top = -1})
            + elemento({.pagina = 1, .ordine = 2, .tipo = 10, .testo = "Intestazione"})
            + elemento({.pagina = 1, .ordine = 3, .tipo = 99, .testo = "dello studio", .top = -400}));
    // Marks the heading, the element of order 2, as kept with the element after it.
    app.exec(QStringLiteral("UPDATE pdf_dati SET con_successivo = 1 WHERE ordine = 2"));
    RichiestaDocumento richiesta;
    // Points the request at this local registry, which outlives the call below.
    richiesta.Elementi = &registro;
    const EsitoDocumento fatto = Crea_Documento(sessione, valori, richiesta);
    ASSERT_TRUE(fatto) << fatto.Risultato.Messaggio().toStdString();
    EXPECT_EQ(fatto.Pagine, 2);
    EXPECT_FALSE(testoPagina(file, 1).contains("Intestazione")) << "kept with the stamp, on the next page";
    inOrdine(2, {"Intestazione", "TIMBRO dello studio"});

    // A default request uses the program's registry, which has no kind 99: the same rows give one
    // page and no stamp text.
    const EsitoDocumento senza = Crea_Documento(sessione, valori, RichiestaDocumento{});
    ASSERT_TRUE(senza);
    EXPECT_EQ(senza.Pagine, 1) << "nothing asks for room after the heading";
    EXPECT_FALSE(testoDelPdf(file).contains("TIMBRO"));
    EXPECT_TRUE(fake.messages.isEmpty());
}
