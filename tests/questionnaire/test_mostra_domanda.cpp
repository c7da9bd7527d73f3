// Showing a question: its texts, answers, layout and scrolling, conditions and skipping.
#include "FixtureQuestionario.h"

#include "data/ErroreDatabase.h"

namespace {

class MostraDomandaTest : public FixtureQuestionario {
protected:
    // Question 50 with n text answers (ids 5001..), reached from nowhere.
    void domandaConRisposte(int n)
    {
        app.exec("INSERT INTO DOMANDE (DOMANDA_ID, NUMERO, Testo_Domanda, Domanda_Back, Domanda_Next) "
                 "VALUES (50, 7, 'Molte risposte', 1, -1)");
        for (int i = 1; i <= n; ++i)
            app.exec(QStringLiteral("INSERT INTO RISPOSTE (RISPOSTA_ID, DOMANDA_ID, TIPO, CAPTION_RISPOSTA) "
                                    "VALUES (%1, 50, 1, 'Voce %2')")
                         .arg(5000 + i)
                         .arg(i));
    }
};

TEST_F(MostraDomandaTest, ConditionTable)
{
    struct Caso {
        int tipo;
        bool sel;
        const char* testo;
        int formato;
        int condizione;
        const char* valore;
        bool atteso;
    };
    const Caso casi[] = {
        {2, true, "10", 2, 1, "9", true},       // numbers: 10 > 9
        {2, true, "10", 0, 1, "9", false},      // texts: "10" sorts before "9"
        {3, true, "10", 3, 2, "9,5", false},    // 10 < 9 is false (leading number of 9,5 is 9)
        {2, true, "abc", 1, 3, "abc", true},
        {2, true, "abc", 1, 3, "ABC", false},   // case-sensitive
        {2, false, "10", 2, 1, "9", false},     // not selected: no comparison
        {2, true, "x", 5, 3, "x", false},       // unknown format hides
        {4, true, "", 1, 0, "", true},
        {4, false, "", 1, 0, "", false},
        {4, false, "", 1, 4, "", true},
        {4, true, "", 1, 4, "", false},
        {1, true, "abc", 1, 3, "abc", true},    // a check box with codes 1-3 compares like text
        {3, true, "a", 1, 7, "a", false},       // unknown code
        {5, true, "a", 1, 0, "a", false},       // unknown type
    };
    for (const Caso& c : casi) {
        app.exec(QStringLiteral("DELETE FROM RISPOSTE WHERE RISPOSTA_ID = 900;"
                                "INSERT INTO RISPOSTE (RISPOSTA_ID, DOMANDA_ID, TIPO, RISPOSTA_SELEZIONATA, "
                                "TESTO_RISPOSTA, FORMATO) VALUES (900, 99, %1, %2, '%3', %4)")
                     .arg(c.tipo)
                     .arg(c.sel ? 1 : 0)
                     .arg(QString::fromUtf8(c.testo))
                     .arg(c.formato));
        ASSERT_TRUE(sessione.Apri());
        EXPECT_EQ(Questionario::Verifica_Condizione(sessione.Connessione(), 900, c.condizione, QString::fromUtf8(c.valore)), c.atteso)
            << "tipo " << c.tipo << " cond " << c.condizione << " formato " << c.formato << " testo " << c.testo;
        sessione.Chiudi();
    }
    ASSERT_TRUE(sessione.Apri());
    EXPECT_FALSE(Questionario::Verifica_Condizione(sessione.Connessione(), 12345, 0, QString()));  // no such answer
    sessione.Chiudi();
}

TEST_F(MostraDomandaTest, PlaceholderRules)
{
    app.exec("INSERT INTO VARIABILI_GENERALI (NOME, VALORE) VALUES ('NOME_TITOLARE', 'Dott. Rossi');"
             "INSERT INTO INVENTORY (SEZIONE, INDICATORE, VALORE) VALUES ('CPU', 'Modello', 'Intel')");
    const std::pair<const char*, const char*> casi[] = {
        {"Nessun segnaposto.", "Nessun segnaposto."},
        {"A {NOME_TITOLARE} e {NOME_TITOLARE}.", "A Dott. Rossi e Dott. Rossi."},
        {"{NOME_TITOLARE} poi {NOME_PRODOTTO}", "Dott. Rossi poi {NOME_PRODOTTO}"},
        {"} prima {NOME_TITOLARE}", "} prima {NOME_TITOLARE}"},
        {"Processore {CPU|Modello}.", "Processore Intel."},
        {"Ignoto: [{NON_ESISTE}]", "Ignoto: []"},
    };
    ASSERT_TRUE(sessione.Apri());
    for (const auto& [testo, atteso] : casi)
        EXPECT_EQ(Questionario::Sostituisci_Segnaposto(sessione.Connessione(), valori, QString::fromUtf8(testo)), QString::fromUtf8(atteso));
    sessione.Chiudi();
}

// A count that cannot be read comes back to the caller, which shows it; nothing is shown here.
TEST_F(MostraDomandaTest, ACountThatFailsIsReturned)
{
    app.exec("ALTER TABLE DOMANDE RENAME COLUMN NUMERO TO NUMERO_ALTRO");
    const Esito esito = q.Conta_Domande();
    EXPECT_FALSE(esito);
    EXPECT_TRUE(esito.Messaggio().startsWith("Errore nel conteggio delle domande:\r\n"));
    EXPECT_EQ(esito.Icona(), int(Ui::vbCritical));
    EXPECT_EQ(sessione.Connessione().State(), 0);
}

TEST_F(MostraDomandaTest, FirstQuestionShowsTextsCounterAndAnswers)
{
    EXPECT_TRUE(q.Conta_Domande());
    EXPECT_EQ(q.Numero_Domande, 7);
    q.Mostra_Domanda(1, true);

    EXPECT_EQ(f.Testo_Sezione_superiore.Text, "Lo studio");
    EXPECT_EQ(f.Testo_Sezione_superiore.ToolTipText, "Lo studio");
    EXPECT_EQ(f.TestoSezione.Caption, "Indicare i dati dello studio medico.");
    EXPECT_TRUE(f.TestoDomanda.Text.endsWith("fornito da VELAR Vozud."));
    EXPECT_EQ(f.LabelContatore.Caption, "Domanda 1 di 7");
    EXPECT_EQ(q.Domanda_Corrente, 1);
    EXPECT_EQ(q.Domanda_Successiva, 2);
    EXPECT_EQ(f.Check1.UBound(), 4);
    EXPECT_FALSE(f.Picture2.Visible);
    EXPECT_FALSE(f.VScroll1.Visible);
    EXPECT_TRUE(fake.messages.isEmpty());

    // Rows one below the other, under the template.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(f.Text1(i).Top, 375 + 315 * (i - 1));
    EXPECT_EQ(f.Text1(3).Text, "07/03/2026");  // "{DATA}"
    EXPECT_EQ(f.Text1(3).Width, 1500);
    EXPECT_EQ(f.Text1(1).Width, 2295);
    EXPECT_EQ(f.LabelTipo(4).Tag, "104");
    EXPECT_EQ(f.Text1(2).ToolTipText, "Via, numero civico e comune");
    // Aligned on the widest caption: "Persone che lavorano nello studio" (33 characters).
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(f.Text1(i).Left, 120 + 3300 + 500);
}

// What an answer will declare is read under that answer before ">" asks to confirm it: once
// however often the question is shown, with its line breaks, inside the answer area, and the
// next answer starts below it. The explanation stays the question's own.
TEST_F(MostraDomandaTest, ADeclarationIsReadUnderItsAnswerBeforeItIsChosen)
{
    app.exec("UPDATE RISPOSTE SET RISPOSTA_WARNING = 'Il titolare:' || char(13, 10) || 'copie entro trenta "
             "giorni, ogni volta su un disco diverso tenuto fuori studio. ' WHERE RISPOSTA_ID = 503");
    app.exec("INSERT INTO RISPOSTE (RISPOSTA_ID, DOMANDA_ID, TIPO, CAPTION_RISPOSTA) VALUES (504, 5, 4, 'Altro')");
    q.Pannello().Interlinea = [] { return 200; };
    for (int volta = 0; volta < 2; ++volta) {
        q.Mostra_Domanda(5, true);
        EXPECT_EQ(f.TestoDomanda.Text, QStringLiteral("Le misure minime chiedono almeno una copia alla settimana."));
        ASSERT_EQ(f.LabelDichiarazione.UBound(), 3) << "only the answer that carries one";
        EXPECT_FALSE(f.LabelDichiarazione.Esiste(1) || f.LabelDichiarazione.Esiste(2));
        const Controllo& d = f.LabelDichiarazione(3);
        EXPECT_TRUE(d.Visible);
        EXPECT_EQ(d.Caption, QStringLiteral("Se selezionata, sul DPS verrà dichiarato:"));
        EXPECT_EQ(d.Text, QStringLiteral("Il titolare:\ncopie entro trenta giorni, ogni volta su un disco diverso "
                                         "tenuto fuori studio."));
        // Under its option, indented past the button, to the answer area's right margin.
        EXPECT_EQ(d.Top, f.Option1(3).Top + f.Option1(3).Height);
        EXPECT_GT(d.Left, f.Option1(3).Left);
        EXPECT_LE(d.Left + d.Width, f.VScroll1.Left);
        // At 100 twips a character, about 60 to a line: the caption with the first line, the second in two.
        EXPECT_EQ(d.Height, 3 * 200 + 315 / 3);
        EXPECT_LE(d.Top + d.Height, f.Picture1.Height) << "in sight without scrolling";
        EXPECT_EQ(f.Option1(4).Top, d.Top + d.Height) << "the next answer below it";
        EXPECT_FALSE(f.VScroll1.Visible);
    }
    // Wider, the same text takes fewer lines and the rows below follow; back, as it was.
    const int prima = f.LabelDichiarazione(3).Height;
    q.Posiziona_Controlli(7475 + 3000, 5155);
    EXPECT_EQ(f.LabelDichiarazione(3).Height, 2 * 200 + 315 / 3);
    EXPECT_EQ(f.Option1(4).Top, f.LabelDichiarazione(3).Top + f.LabelDichiarazione(3).Height);
    q.Posiziona_Controlli(7475, 5155);
    EXPECT_EQ(f.LabelDichiarazione(3).Height, prima);
    EXPECT_EQ(f.Option1(4).Top, f.LabelDichiarazione(3).Top + prima);

    q.Mostra_Domanda(6, true);
    EXPECT_EQ(f.TestoDomanda.Text, QStringLiteral("Indicare dove si trovano i supporti.")) << "no declaration, nothing added";
    EXPECT_EQ(f.LabelDichiarazione.UBound(), 0) << "the last question's declaration goes with it";
}

// A declaration near the area's foot is never shown cut: its row waits for the scroll bar,
// which brings it whole into sight.
TEST_F(MostraDomandaTest, ADeclarationAtTheFootIsScrolledToNotCut)
{
    q.Pannello().Interlinea = [] { return 200; };
    domandaConRisposte(9);
    app.exec(QStringLiteral("UPDATE RISPOSTE SET RISPOSTA_WARNING = '%1' WHERE RISPOSTA_ID = 5009")
                 .arg(QStringLiteral("dichiaro ").repeated(14).trimmed()));
    q.Mostra_Domanda(50, true);
    const Controllo& d = f.LabelDichiarazione(9);
    ASSERT_EQ(d.Height, 3 * 200 + 315 / 3);
    EXPECT_TRUE(f.VScroll1.Visible);
    EXPECT_EQ(righeVisibili(), QList<int>({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(d.Visible);
    q.VScroll1_Change(2);
    EXPECT_EQ(righeVisibili().last(), 9);
    EXPECT_TRUE(d.Visible);
    EXPECT_LE(d.Top + d.Height, f.Picture1.Height);
}

// A long explanation takes the room its answers leave free, as far as its text needs, and
// gives it back to the next question; answers that fill the area leave it as designed.
TEST_F(MostraDomandaTest, ALongExplanationTakesTheRoomTheAnswersLeave)
{
    q.Pannello().Interlinea = [] { return 200; };
    const QString lunga = QStringLiteral("spiegazione ").repeated(25).trimmed(); // 5 lines of about 63 characters
    app.exec(QStringLiteral("UPDATE DOMANDE SET Spiegazione_Domanda = '%1' WHERE DOMANDA_ID IN (5, 50)").arg(lunga));
    domandaConRisposte(11);
    app.exec(QStringLiteral("UPDATE DOMANDE SET Spiegazione_Domanda = '%1' WHERE DOMANDA_ID = 50").arg(lunga));
    const int altezza = f.TestoDomanda.Height, sopra = f.Picture1.Top, area = f.Picture1.Height;

    q.Mostra_Domanda(5, true);
    EXPECT_EQ(f.TestoDomanda.Height, 5 * 200 + 75);
    const int presa = f.TestoDomanda.Height - altezza;
    EXPECT_EQ(f.Picture1.Top, sopra + presa);
    EXPECT_EQ(f.Picture1.Height, area - presa);
    EXPECT_LE(f.Option1(3).Top + f.Option1(3).Height, f.Picture1.Height) << "the answers still in sight";
    EXPECT_FALSE(f.VScroll1.Visible);

    for (int domanda : {6, 50, 5, 6}) {
        q.Mostra_Domanda(domanda, true);
        if (domanda == 5)
            continue;
        EXPECT_EQ(f.TestoDomanda.Height, altezza) << domanda;
        EXPECT_EQ(f.Picture1.Top, sopra) << domanda;
        EXPECT_EQ(f.Picture1.Height, area) << domanda;
    }
}

TEST_F(MostraDomandaTest, AnswerControlsPerType)
{
    ASSERT_TRUE(sessione.Apri());
    PannelloRisposte& p = q.Pannello();
    auto carica = [&](int i, DatiRisposta r) {
        r.Risposta_id = 700 + i;
        p.Carica_Risposta(i, 120, 60 + 315 * i, r);
    };
    DatiRisposta check{.Tipo = 1, .Caption_risposta = "Box", .Risposta_Selezionata = true, .Prevede_Input = true,
                       .Obbligatoria = true, .Testo_Risposta = "scritto", .RISPOSTA_HELP = "aiuto"};
    carica(1, check);
    check.Risposta_Selezionata = false;
    check.Testo_Risposta = "vecchio";
    carica(2, check);
    carica(3, {.Tipo = 2, .Caption_risposta = "Nome", .WIDHT_EXE = 4000});
    carica(4, {.Tipo = 3, .Caption_risposta = "SO", .Testo_Risposta = "Altro",
               .Origine_dati = "SELECT VALORE FROM ELENCHI WHERE ELENCO = 'SO' ORDER BY ID"});
    carica(5, {.Tipo = 3, .Caption_risposta = "Vuoto", .Testo_Risposta = "mio",
               .Origine_dati = "SELECT VALORE FROM ELENCHI WHERE ELENCO = 'NESSUNO'"});
    carica(6, {.Tipo = 4, .Caption_risposta = "Altro", .Prevede_Input = true, .Obbligatoria = true});
    carica(7, {.Tipo = 4, .Caption_risposta = "Sì", .Obbligatoria = true});
    carica(8, {.Tipo = 9, .Caption_risposta = "Ignoto"});
    sessione.Chiudi();

    // Check box: the caption sets the widths; the text box follows the tick.
    EXPECT_TRUE(f.Check1(1).Visible);
    EXPECT_EQ(f.Check1(1).Width, 300 + 500);
    EXPECT_TRUE(f.Text1(1).Visible && f.Text1(1).Enabled);
    EXPECT_EQ(f.Text1(1).Left, 120 + 300 + 500);
    EXPECT_EQ(f.Text1(1).Text, "scritto");
    EXPECT_EQ(f.LabelVisualizza_textbox(1).Caption, "True");
    EXPECT_EQ(f.LabelNecessaria(1).Caption, "True");
    EXPECT_FALSE(f.LabelNecessaria(1).Visible);
    EXPECT_EQ(f.Combo1(1).ToolTipText, "aiuto");
    EXPECT_EQ(f.LabelVisualizza_textbox(1).ToolTipText, "");
    EXPECT_TRUE(f.Text1(2).Visible);
    EXPECT_FALSE(f.Text1(2).Enabled);
    EXPECT_EQ(f.Check1(2).Value, 0);
    // Text answer.
    EXPECT_TRUE(f.LabelDomanda(3).Visible && f.Text1(3).Visible && f.Text1(3).Enabled);
    EXPECT_FALSE(f.Check1(3).Visible || f.Combo1(3).Visible || f.Option1(3).Visible);
    EXPECT_EQ(f.Text1(3).Width, 4000);
    EXPECT_EQ(f.Combo1(3).Width, 4000);
    EXPECT_EQ(f.LabelDomanda(3).Width, 400 + 500);
    // List answers: filled from their statement, or empty with the answer's text.
    EXPECT_TRUE(f.Combo1(4).Visible && f.LabelDomanda(4).Visible);
    EXPECT_FALSE(f.Text1(4).Visible);
    EXPECT_EQ(f.Combo1(4).Lista, QStringList({"Linux", "Windows", "macOS", "Altro"}));
    EXPECT_EQ(f.Combo1(4).Text, "Altro");
    EXPECT_EQ(f.Combo1(4).Left, 120 + 200 + 500);
    EXPECT_TRUE(f.Combo1(5).Lista.isEmpty());
    EXPECT_EQ(f.Combo1(5).Text, "mio");
    // Options: a required one with a text box needs its text only when chosen.
    EXPECT_EQ(f.LabelNecessaria(6).Caption, "Se selezionato");
    EXPECT_TRUE(f.Text1(6).Visible);
    EXPECT_FALSE(f.Text1(6).Enabled);
    EXPECT_EQ(f.LabelNecessaria(7).Caption, "True");
    EXPECT_FALSE(f.Text1(7).Visible);
    // Unknown type: nothing shows, the tags are still there.
    for (ArrayControlli* a : {&f.Check1, &f.Text1, &f.LabelDomanda, &f.Combo1, &f.Option1})
        EXPECT_FALSE((*a)(8).Visible);
    EXPECT_EQ(f.LabelFormato(8).Tag, "708");

    p.resetta_controlli();
    EXPECT_EQ(f.Check1.UBound(), 0);
    EXPECT_EQ(f.LabelFormato.UBound(), 0);
    EXPECT_TRUE(f.Check1.Esiste(0));
}

TEST_F(MostraDomandaTest, DefaultsReplaceUnselectedTexts)
{
    ASSERT_TRUE(sessione.Apri());
    PannelloRisposte& p = q.Pannello();
    const DatiRisposta data{.Testo_Risposta = "01/01/2020", .VALORE_DEFAULT = "{DATA}"};
    EXPECT_EQ(p.Valore_Predefinito(data), "07/03/2026");
    DatiRisposta salvata = data;
    salvata.Risposta_Selezionata = true;
    EXPECT_EQ(p.Valore_Predefinito(salvata), "01/01/2020");
    EXPECT_EQ(p.Valore_Predefinito({.Testo_Risposta = "vecchio", .VALORE_DEFAULT = "NOME_PRODOTTO"}), "VELAR Vozud");
    EXPECT_EQ(p.Valore_Predefinito({.Testo_Risposta = "vecchio", .VALORE_DEFAULT = "NON_ESISTE"}), "");
    EXPECT_EQ(p.Valore_Predefinito({.Testo_Risposta = "vecchio", .VALORE_DEFAULT = "{data}"}), "");

    // Two options, the second chosen: the first one's default text is cleared and disabled.
    p.Carica_Risposta(1, 120, 375, {.Risposta_id = 1, .Tipo = 4, .Caption_risposta = "A", .Prevede_Input = true,
                                    .VALORE_DEFAULT = "NOME_PRODOTTO"});
    EXPECT_EQ(f.Text1(1).Text, "VELAR Vozud");
    p.Carica_Risposta(2, 120, 690, {.Risposta_id = 2, .Tipo = 4, .Caption_risposta = "B",
                                    .Risposta_Selezionata = true, .Prevede_Input = true});
    sessione.Chiudi();
    EXPECT_EQ(f.Text1(1).Text, "");
    EXPECT_FALSE(f.Text1(1).Enabled);
    EXPECT_TRUE(f.Text1(2).Enabled);
    EXPECT_EQ(f.Option1(2).Value, 1);
}

TEST_F(MostraDomandaTest, FailingListStatementIsReportedOnceAndTheQuestionShows)
{
    app.exec("UPDATE RISPOSTE SET Origine_dati = 'SELECT X FROM NON_ESISTE' WHERE RISPOSTA_ID = 401");
    app.exec("UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1 WHERE RISPOSTA_ID = 302");
    q.Mostra_Domanda(4, true);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.lastMessage().startsWith("Impossibile caricare l'elenco della risposta 'Sistema operativo'"));
    EXPECT_EQ(fake.messages[0].buttonsAndIcon, Ui::vbCritical);
    EXPECT_TRUE(f.Combo1(1).Lista.isEmpty());
    EXPECT_EQ(f.Combo1(2).Lista.size(), 3);
    EXPECT_EQ(f.LabelContatore.Caption, "Domanda 4 di 7");
}

TEST_F(MostraDomandaTest, ScrollingWindowOverManyAnswers)
{
    struct Caso {
        int risposte;
        int passi;
        int righe;
        bool barra;
    };
    for (const Caso& c : {Caso{11, 1, 10, false}, Caso{12, 2, 10, true}, Caso{25, 15, 10, true}}) {
        app.exec("DELETE FROM RISPOSTE WHERE DOMANDA_ID = 50; DELETE FROM DOMANDE WHERE DOMANDA_ID = 50");
        domandaConRisposte(c.risposte);
        q.Mostra_Domanda(50, true);
        EXPECT_EQ(q.Pannello().Passi_Scorrimento, c.passi) << c.risposte;
        EXPECT_EQ(q.Pannello().Righe_Pannello, c.righe) << c.risposte;
        EXPECT_EQ(f.VScroll1.Visible, c.barra) << c.risposte;
        if (c.barra) {
            EXPECT_EQ(f.VScroll1.Min, 1);
            EXPECT_EQ(f.VScroll1.Max, c.passi + 1);
            EXPECT_EQ(f.VScroll1.Value, 1);
        }
        QList<int> attese;
        for (int i = 1; i <= qMin(11, c.risposte); ++i)
            attese << i;
        EXPECT_EQ(righeVisibili(), attese) << c.risposte;
    }

    // 25 answers: position 15 shows 15 to 25 packed from the first row.
    q.VScroll1_Change(15);
    EXPECT_EQ(righeVisibili().first(), 15);
    EXPECT_EQ(righeVisibili().last(), 25);
    EXPECT_EQ(f.Check1(15).Top, 375);
    EXPECT_EQ(f.Check1(25).Top, 375 + 315 * 10);

    // 12 answers: 2 shows 2..12; 3 shows 3..12 with the last row empty; ticks survive.
    app.exec("DELETE FROM RISPOSTE WHERE DOMANDA_ID = 50 AND RISPOSTA_ID > 5012");
    q.Mostra_Domanda(50, true);
    f.Check1(1).Value = 1;
    q.VScroll1_Change(3);
    EXPECT_EQ(righeVisibili(), QList<int>({3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    q.VScroll1_Change(2);
    EXPECT_EQ(righeVisibili().size(), 11);
    EXPECT_EQ(righeVisibili().first(), 2);
    q.VScroll1_Change(1);
    EXPECT_EQ(f.Check1(1).Value, 1);
    EXPECT_TRUE(f.Check1(1).Visible);
}

// A window made taller gives the answers more rows (two thirds of the added height, the other
// third to the explanation); the bar keeps its place while it can and goes when all fit.
TEST_F(MostraDomandaTest, ALargerAreaShowsMoreRowsAndTheBarFollows)
{
    domandaConRisposte(25);
    q.Mostra_Domanda(50, true);
    q.VScroll1_Change(5);
    const int spiegazione = f.TestoDomanda.Height;
    const int pulsanti = f.Command1[2].Top;
    const int documento = f.Command6[0].Left;

    struct Caso {
        int altezzaAggiunta;
        bool barra;
        int massimo;
        int prima;
        int ultima;
    };
    // 60 + 315 n must stay within the area: 3735 holds 11 rows, 4735 holds 14, 7935 all 25.
    for (const Caso& c : {Caso{1500, true, 13, 5, 18}, Caso{6300, false, 0, 1, 25}, Caso{0, true, 16, 1, 11}}) {
        q.Posiziona_Controlli(7475 + 300, 5155 + c.altezzaAggiunta);
        EXPECT_EQ(f.Picture1.Height, 3735 + c.altezzaAggiunta - c.altezzaAggiunta / 3) << c.altezzaAggiunta;
        EXPECT_EQ(f.TestoDomanda.Height, spiegazione + c.altezzaAggiunta / 3);
        EXPECT_EQ(f.Command1[2].Top, pulsanti + c.altezzaAggiunta);
        EXPECT_EQ(f.Command6[0].Left, documento + 300);
        EXPECT_EQ(f.VScroll1.Visible, c.barra) << c.altezzaAggiunta;
        if (c.barra) {
            EXPECT_EQ(f.VScroll1.Max, c.massimo) << c.altezzaAggiunta;
        }
        ASSERT_FALSE(righeVisibili().isEmpty());
        EXPECT_EQ(righeVisibili().first(), c.prima) << c.altezzaAggiunta;
        EXPECT_EQ(righeVisibili().last(), c.ultima) << c.altezzaAggiunta;
        EXPECT_EQ(f.Check1(c.prima).Top, 375) << "packed from the first row";
    }
}

TEST_F(MostraDomandaTest, ConditionalSkipForwardAndBack)
{
    // "Computer" not ticked: question 4 is skipped going forward and marked not answered.
    app.exec("UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 1 WHERE DOMANDA_ID IN (1, 2, 3, 4)");
    q.Mostra_Domanda(4, true);
    EXPECT_EQ(q.Domanda_Corrente, 5);
    EXPECT_EQ(f.LabelContatore.Caption, "Domanda 5 di 7");
    EXPECT_EQ(f.TestoSezione.Caption, "Con quale frequenza sono fatte le copie di sicurezza dei dati?");
    EXPECT_EQ(selezionata(4), "False");

    // Back from 5: 4 is off the path, so 3 shows.
    q.Mostra_Domanda(q.Domanda_Precedente, false);
    EXPECT_EQ(q.Domanda_Corrente, 3);

    // Back over a chain of unanswered questions down to question 1, which always shows.
    app.exec("UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 0");
    q.Mostra_Domanda(3, false);
    EXPECT_EQ(q.Domanda_Corrente, 1);
    EXPECT_EQ(f.Check1.UBound(), 4);
}

TEST_F(MostraDomandaTest, SkipCycleEndsWithAMessage)
{
    // 2 -> 3 -> 2, both hidden by an answer that does not exist.
    app.exec("UPDATE DOMANDE SET DIPENDE_DA_RISPOSTA = 9999 WHERE DOMANDA_ID IN (2, 3);"
             "UPDATE DOMANDE SET Domanda_Next = 2 WHERE DOMANDA_ID = 3");
    q.Mostra_Domanda(2, true);
    EXPECT_EQ(q.Domanda_Corrente, 3);
    EXPECT_EQ(f.LabelContatore.Caption, "Domanda 3 di 7");
    EXPECT_EQ(f.Check1.UBound(), 3);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.lastMessage().contains("ciclo"));
}

TEST_F(MostraDomandaTest, SkippingThePastLastQuestionOpensTheSummary)
{
    app.exec("UPDATE DOMANDE SET DIPENDE_DA_RISPOSTA = 9999 WHERE DOMANDA_ID = 7");
    q.Mostra_Domanda(7, true);
    EXPECT_EQ(q.Domanda_Successiva, -1);
    EXPECT_TRUE(q.Riepilogo_Visibile());
    EXPECT_TRUE(f.Command6[0].Visible && f.Command6[4].Visible);
    EXPECT_FALSE(f.Command1[2].Enabled);
    EXPECT_TRUE(q.Fine_Evidenziata);
}

TEST_F(MostraDomandaTest, UnknownIdKeepsThePreviousTexts)
{
    q.Mostra_Domanda(2, true);
    q.Mostra_Domanda(777, true);
    EXPECT_EQ(q.Domanda_Corrente, 777);
    EXPECT_EQ(q.Domanda_Successiva, 3);
    EXPECT_EQ(f.LabelContatore.Caption, "Domanda 2 di 7");
    EXPECT_EQ(f.Check1.UBound(), 0);
    EXPECT_FALSE(f.VScroll1.Visible);
}

} // namespace

namespace {

// The view follows the engine's announcements: one per operation called from outside, however
// many procedures it runs inside, and none for what changes no control.
TEST_F(MostraDomandaTest, EachOperationAnnouncesItsChangeOnce)
{
    int annunci = 0;
    QObject::connect(&q, &Questionario::cambiato, [&] { ++annunci; });
    (void)q.Conta_Domande();
    EXPECT_EQ(annunci, 0);
    q.Mostra_Domanda(3, true);
    EXPECT_EQ(annunci, 1);
    q.Command1_Click(0); // back to the first question: a nested Mostra_Domanda
    EXPECT_EQ(q.Domanda_Corrente, 1);
    EXPECT_EQ(annunci, 2);
    q.Esegui_Questionario(true); // the closing page, then read-only
    EXPECT_TRUE(q.Form().RichTextBox2.Visible);
    EXPECT_EQ(annunci, 3);
}

} // namespace
