// The questionnaire section on real widgets: mirroring, input fed back, a walk to the closing page.
#include "FixtureQuestionario.h"

#include "questionnaire/FrmHelp.h"
#include "questionnaire/FrmWarning.h"
#include "questionnaire/MisuraTesto.h"
#include "questionnaire/QuestionarioView.h"
#include "system/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>
#include <QTextEdit>
#include <QTimer>
#include <QtTest/QTest>

#include "VistaProva.h"

namespace {

class QuestionarioViewTest : public FixtureQuestionario {
public:
    QuestionarioViewTest()
    {
        mostraConVista();
        view = Apri_Vista(q);
    }
    template <typename T>
    T* widget(const QString& name)
    {
        T* w = view->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void clic(const QString& name)
    {
        QTest::mouseClick(widget<QPushButton>(name), Qt::LeftButton);
    }
    QString contatore() { return widget<QLabel>("LabelContatore")->text(); }

    std::unique_ptr<QuestionarioView> view;
};

TEST_F(QuestionarioViewTest, MirrorsTheArraysAndFeedsInputBack)
{
    q.Mostra_Domanda(3, true);
    auto* check = widget<QCheckBox>("Check1_3");
    auto* text = widget<QLineEdit>("Text1_3");
    EXPECT_TRUE(check->isVisible());
    EXPECT_EQ(check->text(), "Altri strumenti");
    EXPECT_TRUE(text->isVisible());
    EXPECT_FALSE(text->isEnabled());
    EXPECT_FALSE(widget<QLineEdit>("Text1_1")->isVisible());
    EXPECT_EQ(contatore(), "Domanda 3 di 7");

    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
    EXPECT_EQ(f.Check1(3).Value, 1);
    EXPECT_TRUE(text->isEnabled());
    EXPECT_TRUE(text->hasFocus());
    QTest::keyClicks(text, "ecografo");
    EXPECT_EQ(f.Text1(3).Text, "ecografo");
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
    EXPECT_EQ(f.Text1(3).Text, "");
    EXPECT_EQ(text->text(), "");

    // Options: one group; choosing one clears the other's text.
    q.Mostra_Domanda(2, true);
    auto* altro = widget<QRadioButton>("Option1_4");
    QTest::mouseClick(altro, Qt::LeftButton, {}, QPoint(5, altro->height() / 2));
    QTest::keyClicks(widget<QLineEdit>("Text1_4"), "veterinaria");
    auto* primo = widget<QRadioButton>("Option1_1");
    QTest::mouseClick(primo, Qt::LeftButton, {}, QPoint(5, primo->height() / 2));
    EXPECT_EQ(f.Option1(1).Value, 1);
    EXPECT_EQ(f.Option1(4).Value, 0);
    EXPECT_FALSE(altro->isChecked());
    EXPECT_EQ(f.Text1(4).Text, "");

    // The help button shows the explanation.
    QTest::mouseClick(widget<QWidget>("Command4"), Qt::LeftButton);
    EXPECT_EQ(fake.helps, QStringList({"Scegliere una sola risposta."}));
}

TEST_F(QuestionarioViewTest, ScrollBarMovesTheWindow)
{
    app.exec("INSERT INTO DOMANDE (DOMANDA_ID, NUMERO, Testo_Domanda, Domanda_Back, Domanda_Next) "
             "VALUES (50, 7, 'Molte risposte', 1, -1)");
    for (int i = 1; i <= 12; ++i)
        app.exec(QStringLiteral("INSERT INTO RISPOSTE (RISPOSTA_ID, DOMANDA_ID, TIPO, CAPTION_RISPOSTA) "
                                "VALUES (%1, 50, 1, 'Voce %1')").arg(5000 + i));
    q.Mostra_Domanda(50, true);
    auto* bar = widget<QScrollBar>("VScroll1");
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), 3);
    EXPECT_FALSE(widget<QCheckBox>("Check1_12")->isVisible());
    bar->setValue(2);
    EXPECT_FALSE(widget<QCheckBox>("Check1_1")->isVisible());
    EXPECT_TRUE(widget<QCheckBox>("Check1_12")->isVisible());

    // The wheel over the answers (an answer passes it on to its area) scrolls back up.
    QWidget* area = widget<QWidget>("Picture1");
    const QPoint punto = area->rect().center();
    QWheelEvent rotella(punto, area->mapToGlobal(punto), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    QApplication::sendEvent(area, &rotella);
    EXPECT_EQ(bar->value(), 1) << "one page of the bar a turn, as the bar itself scrolls";
    EXPECT_TRUE(widget<QCheckBox>("Check1_2")->isVisible());
}

TEST_F(QuestionarioViewTest, WalkToTheClosingPageAndBack)
{
    QFile::copy(TempAppFolder::sourceDir() + "/appdata/C.lyt", app.file("C.lyt"));
    (void)q.Conta_Domande();
    q.Mostra_Domanda(1, true);
    QList<bool> evidenziata;
    QObject::connect(view.get(), &QuestionarioView::fineEvidenziata, [&](bool on) { evidenziata << on; });

    // Question 1: the required name is missing.
    clic("Command1_2");
    EXPECT_EQ(fake.lastMessage(), "E' necessario inserire una risposta");
    EXPECT_EQ(contatore(), "Domanda 1 di 7");
    EXPECT_TRUE(widget<QLineEdit>("Text1_1")->hasFocus());
    // The refused field stays marked until it is changed.
    EXPECT_TRUE(widget<QLineEdit>("Text1_1")->property("segnalato").toBool());
    EXPECT_FALSE(widget<QLineEdit>("Text1_2")->property("segnalato").toBool());
    QTest::keyClicks(widget<QLineEdit>("Text1_1"), "Studio Bianchi");
    EXPECT_FALSE(widget<QLineEdit>("Text1_1")->property("segnalato").toBool());
    QTest::keyClicks(widget<QLineEdit>("Text1_4"), "3");
    clic("Command1_2");
    EXPECT_EQ(contatore(), "Domanda 2 di 7");

    auto* medicina = widget<QRadioButton>("Option1_1");
    QTest::mouseClick(medicina, Qt::LeftButton, {}, QPoint(5, medicina->height() / 2));
    clic("Command1_2");
    EXPECT_EQ(contatore(), "Domanda 3 di 7");
    auto* carta = widget<QCheckBox>("Check1_1");
    QTest::mouseClick(carta, Qt::LeftButton, {}, QPoint(5, carta->height() / 2));
    clic("Command1_2");
    EXPECT_EQ(contatore(), "Domanda 5 di 7");   // no computer: question 4 skipped

    // "<" stores nothing and goes back; ">" again.
    clic("Command1_1");
    EXPECT_EQ(contatore(), "Domanda 3 di 7");
    EXPECT_TRUE(widget<QCheckBox>("Check1_1")->isChecked());
    clic("Command1_2");

    // The declaration answer: confirm in the real dialog, which jumps to question 7.
    fake.warningAnswers.enqueue(true);
    auto* nessuna = widget<QRadioButton>("Option1_3");
    QTest::mouseClick(nessuna, Qt::LeftButton, {}, QPoint(5, nessuna->height() / 2));
    clic("Command1_2");
    EXPECT_EQ(contatore(), "Domanda 7 di 7");

    clic("Command1_2");
    auto* riepilogo = widget<QTextEdit>("RichTextBox2");
    EXPECT_TRUE(riepilogo->isVisible());
    EXPECT_FALSE(riepilogo->toPlainText().isEmpty());
    EXPECT_TRUE(widget<QPushButton>("Command6_0")->isVisible());
    EXPECT_TRUE(widget<QPushButton>("Command6_4")->isVisible());
    EXPECT_FALSE(widget<QPushButton>("Command1_2")->isEnabled());
    EXPECT_EQ(evidenziata, QList<bool>({true}));

    // Nothing copied from the closing page stays on the clipboard.
    riepilogo->setFocus();
    riepilogo->selectAll();
    QTest::keyClick(riepilogo, Qt::Key_C, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());

    // "<" uncovers the last question as it was; ">" returns to the summary; "|<" to question 1.
    clic("Command1_1");
    EXPECT_FALSE(riepilogo->isVisible());
    EXPECT_FALSE(widget<QPushButton>("Command6_0")->isVisible());
    EXPECT_TRUE(widget<QPushButton>("Command1_2")->isEnabled());
    clic("Command1_2");
    EXPECT_TRUE(riepilogo->isVisible());
    clic("Command1_0");
    EXPECT_FALSE(riepilogo->isVisible());
    EXPECT_EQ(contatore(), "Domanda 1 di 7");
    EXPECT_EQ(widget<QLineEdit>("Text1_1")->text(), "Studio Bianchi");
    EXPECT_EQ(evidenziata, QList<bool>({true, false, true, false}));
    EXPECT_EQ(fake.busyDepth, 0);
}

// Hidden, the view lets the engine move on and shows where it stands once shown again: the
// page and its answers, which take input, with the main window told once.
TEST_F(QuestionarioViewTest, AHiddenViewShowsTheEnginesPageWhenShownAgain)
{
    q.Mostra_Domanda(3, true);
    EXPECT_TRUE(widget<QCheckBox>("Check1_3")->isVisible());
    int aggiornata = 0;
    QObject::connect(view.get(), &QuestionarioView::aggiornata, [&] { ++aggiornata; });

    view->hide();
    q.Mostra_Domanda(2, true);
    q.Mostra_Domanda(1, true);
    view->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));

    EXPECT_EQ(aggiornata, 1);
    EXPECT_EQ(contatore(), "Domanda 1 di 7");
    EXPECT_FALSE(widget<QCheckBox>("Check1_3")->isVisible());
    EXPECT_TRUE(widget<QLineEdit>("Text1_1")->isVisible());
    QTest::keyClicks(widget<QLineEdit>("Text1_1"), "Studio Verdi");
    EXPECT_EQ(f.Text1(1).Text, "Studio Verdi");
}

// Key events only, each to whatever has the focus: Tab in the order shown, Space for boxes,
// arrows in option groups and lists, Enter for ">".
TEST_F(QuestionarioViewTest, KeyboardAloneWalksToTheClosingPage)
{
    for (const char* nome : {"prova_postazioni.json", "prova_incaricati.json"})
        QFile::copy(TempAppFolder::sourceDir() + "/tests/fixtures/qlyt/" + nome, app.file(nome));
    QFile::copy(TempAppFolder::sourceDir() + "/appdata/C.lyt", app.file("C.lyt"));
    (void)q.Conta_Domande();
    q.Mostra_Domanda(1, true);
    view->Aggiorna();
    auto fuoco = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
    auto tasto = [](Qt::Key k) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), k);
    };
    // One key at a time to the focus, as a keyboard does: the first key may open an editor.
    auto scrivi = [](const QString& t) {
        for (const QChar c : t)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    };

    // Question 1: four fields, each named for a screen reader by its caption.
    EXPECT_EQ(fuoco(), "Text1_1");
    EXPECT_EQ(widget<QLineEdit>("Text1_1")->accessibleName(), "Denominazione dello studio");
    scrivi("Studio Verdi");
    tasto(Qt::Key_Tab);
    EXPECT_EQ(fuoco(), "Text1_2");
    tasto(Qt::Key_Tab);
    tasto(Qt::Key_Tab);
    EXPECT_EQ(fuoco(), "Text1_4");
    scrivi("2");
    tasto(Qt::Key_Return);
    EXPECT_EQ(contatore(), "Domanda 2 di 7");

    // Question 2: options; Space picks the focused one.
    EXPECT_EQ(fuoco(), "Option1_1");
    tasto(Qt::Key_Space);
    EXPECT_EQ(f.Option1(1).Value, 1);
    tasto(Qt::Key_Return);
    EXPECT_EQ(contatore(), "Domanda 3 di 7");

    // Question 3: Tab to "Computer", Space ticks it.
    EXPECT_EQ(fuoco(), "Check1_1");
    tasto(Qt::Key_Tab);
    EXPECT_EQ(fuoco(), "Check1_2");
    tasto(Qt::Key_Space);
    EXPECT_EQ(f.Check1(2).Value, 1);
    tasto(Qt::Key_Return);
    EXPECT_EQ(contatore(), "Domanda 4 di 7");

    // Question 4: lists take the arrows.
    EXPECT_EQ(fuoco(), "Combo1_1");
    tasto(Qt::Key_Down);
    EXPECT_EQ(f.Combo1(1).Text, "Linux") << "from an empty answer the arrow takes the first item";
    tasto(Qt::Key_Tab);
    tasto(Qt::Key_Tab);
    EXPECT_EQ(fuoco(), "Text1_3");
    scrivi("1");
    tasto(Qt::Key_Return);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastMessage().toStdString();

    // The two grids: the arrows move between cells, typing opens a text cell, F2 a list,
    // Enter writes the cell, and Enter outside an editor goes on.
    auto* griglia = widget<QTableView>("GridEX1");
    auto cella = [&](const QString& testo, bool elenco, bool destra = true) {
        if (destra)
            tasto(Qt::Key_Right);
        if (elenco) {
            tasto(Qt::Key_F2);
            tasto(Qt::Key_Down);
        } else {
            scrivi(testo);
        }
        tasto(Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(fuoco(), "GridEX1");
    };
    EXPECT_EQ(fuoco(), "GridEX1");
    EXPECT_EQ(griglia->currentIndex().column(), 0);
    cella("Ambulatorio", false);
    cella(QString(), true);
    EXPECT_EQ(griglia->currentIndex().column(), 2);
    tasto(Qt::Key_Return);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastMessage().toStdString();

    EXPECT_EQ(fuoco(), "GridEX1");
    EXPECT_EQ(griglia->currentIndex().column(), 0);
    cella("Anna Neri", false, false);
    cella(QString(), true);
    tasto(Qt::Key_Return);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastMessage().toStdString();
    EXPECT_EQ(valore("SELECT NOME_PC FROM POSTAZIONI"), QStringLiteral("Ambulatorio"));
    EXPECT_EQ(valore("SELECT NOMINATIVO FROM PERSONALE_INCARICATO"), QStringLiteral("Anna Neri"));
    EXPECT_EQ(contatore(), "Domanda 5 di 7");

    // Question 5: the arrow moves to the next option, Space picks it.
    tasto(Qt::Key_Down);
    EXPECT_EQ(fuoco(), "Option1_2");
    tasto(Qt::Key_Space);
    EXPECT_EQ(f.Option1(2).Value, 1);
    tasto(Qt::Key_Return);
    tasto(Qt::Key_Space);
    tasto(Qt::Key_Return);
    EXPECT_EQ(contatore(), "Domanda 7 di 7");
    tasto(Qt::Key_Return);

    // The closing page: Tab reaches the document buttons, left to right.
    EXPECT_TRUE(widget<QTextEdit>("RichTextBox2")->isVisible());
    EXPECT_EQ(fuoco(), "RichTextBox2");
    QStringList giro;
    for (int k = 0; k < 4; ++k) {
        tasto(Qt::Key_Tab);
        giro << fuoco();
    }
    EXPECT_EQ(giro, QStringList({"Command1_0", "Command1_1", "Command6_4", "Command6_0"}));
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastMessage().toStdString();
}

// The read-only notice right after the document was made (the closing page was on screen)
// and after a restart (it never was) looks the same; "Visualizza DPS" fits its button.
TEST_F(QuestionarioViewTest, AnAnswerLongerThanItsFieldShowsItsBeginningWhenShownAgain)
{
    q.Mostra_Domanda(1, true);
    QTest::keyClicks(widget<QLineEdit>("Text1_1"), "Studio Bianchi");
    const QString indirizzo = "Via dei Mille 120, scala B, interno 4, presso il poliambulatorio comunale";
    QTest::keyClicks(widget<QLineEdit>("Text1_2"), indirizzo);
    QTest::keyClicks(widget<QLineEdit>("Text1_4"), "3");
    clic("Command1_2");
    ASSERT_EQ(contatore(), "Domanda 2 di 7");
    clic("Command1_1");
    ASSERT_EQ(contatore(), "Domanda 1 di 7");

    auto* campo = widget<QLineEdit>("Text1_2");
    ASSERT_EQ(campo->text(), indirizzo);
    ASSERT_LT(campo->width(), campo->fontMetrics().horizontalAdvance(indirizzo));
    EXPECT_FALSE(campo->hasFocus());
    EXPECT_EQ(campo->cursorPosition(), 0);
}

// The closing page and the read-only notice cover the question: nothing stays beneath them
// for a fractional zoom to let through at their edges; "<" brings the question back.
TEST_F(QuestionarioViewTest, NothingStaysUnderTheClosingPage)
{
    QFile::copy(TempAppFolder::sourceDir() + "/appdata/C.lyt", app.file("C.lyt"));
    q.Mostra_Domanda(1, true);
    auto* riepilogo = widget<QTextEdit>("RichTextBox2");
    auto sotto = [&] {
        QStringList nomi;
        for (QWidget* c : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c != riepilogo && c->isVisible() && c->geometry().intersects(riepilogo->geometry()))
                nomi << c->objectName();
        return nomi.join(' ').toStdString();
    };
    ASSERT_NE(sotto().find("TestoSezione"), std::string::npos) << "the question lies where the box will be";

    q.Compila_Riepilogo();
    ASSERT_TRUE(riepilogo->isVisible());
    EXPECT_EQ(sotto(), "");

    q.Command1_Click(1);
    EXPECT_FALSE(riepilogo->isVisible());
    EXPECT_TRUE(widget<QLabel>("TestoSezione")->isVisible());
    EXPECT_TRUE(widget<QWidget>("Picture1")->isVisible());
    EXPECT_TRUE(widget<QLineEdit>("Text1_1")->isVisible());

    q.Compila_Riepilogo();
    q.disabilita_modifica_questionario();
    ASSERT_TRUE(riepilogo->isVisible());
    EXPECT_EQ(sotto(), "");
}

// The checks that fail are listed under the closing page, each with a button to its question;
// a blocking one keeps "Crea DPS" disabled, the draft stays possible.
TEST_F(QuestionarioViewTest, TheClosingPageListsWhatToReviewAndOpensItsQuestion)
{
    app.exec("CREATE TABLE CONTROLLI (CONTROLLO_ID INTEGER PRIMARY KEY, QUERY TEXT, MESSAGGIO TEXT, DOMANDA_ID INTEGER,"
             " BLOCCANTE BOOLEAN);"
             "INSERT INTO CONTROLLI VALUES (1, 'SELECT ''Paolo Bianchi'' UNION ALL SELECT ''Anna Conti''',"
             " 'Non autorizzati per iscritto: {ELENCO}.', 3, 1),"
             " (2, 'SELECT 1 WHERE 0', 'Mai mostrato.', 2, 1),"
             " (3, 'SELECT 1', 'Da valutare.', 5, 0);");
    q.Mostra_Domanda(1, true);
    q.Compila_Riepilogo();
    auto* elenco = widget<QWidget>("DaRivedere");
    ASSERT_TRUE(elenco->isVisible());
    QStringList testi;
    for (QLabel* l : elenco->findChildren<QLabel*>())
        testi << l->text();
    const QString tutto = testi.join('\n');
    EXPECT_TRUE(tutto.contains("Non autorizzati per iscritto: Paolo Bianchi, Anna Conti.")) << tutto.toStdString();
    EXPECT_TRUE(tutto.contains("Da valutare.")) << tutto.toStdString();
    EXPECT_FALSE(tutto.contains("Mai mostrato."));
    EXPECT_FALSE(widget<QPushButton>("Command6_0")->isEnabled()) << "Crea DPS waits for the blocking check";
    EXPECT_TRUE(widget<QPushButton>("Command6_4")->isEnabled()) << "Verifica DPS makes the draft";
    EXPECT_FALSE(elenco->geometry().intersects(widget<QTextEdit>("RichTextBox2")->geometry()));

    auto* vai = widget<QPushButton>("Rivedi_0");
    EXPECT_EQ(vai->text(), "Domanda 3");
    QTest::mouseClick(vai, Qt::LeftButton);
    EXPECT_EQ(q.Domanda_Corrente, 3);
    EXPECT_FALSE(widget<QTextEdit>("RichTextBox2")->isVisible());
    EXPECT_FALSE(elenco->isVisible());

    // With only a check to weigh, the final document can be made.
    app.exec("DELETE FROM CONTROLLI WHERE BLOCCANTE <> 0;");
    q.Compila_Riepilogo();
    EXPECT_TRUE(widget<QPushButton>("Command6_0")->isEnabled());
    EXPECT_TRUE(elenco->isVisible());
}

// A long answer is a box several rows high; its lines come back as the document writes them,
// and up to 2 000 characters pass whatever the limit of the other answers.
TEST_F(QuestionarioViewTest, ALongAnswerIsABoxOfSeveralLines)
{
    app.exec("UPDATE RISPOSTE SET FORMATO = 5 WHERE RISPOSTA_ID = 101;");
    q.Mostra_Domanda(1, true);
    auto* box = widget<QPlainTextEdit>("TestoLungo_1");
    ASSERT_TRUE(box->isVisible());
    EXPECT_FALSE(widget<QLineEdit>("Text1_1")->isVisible());
    EXPECT_GE(box->height(), 3 * widget<QLineEdit>("Text1_2")->height());
    EXPECT_GE(widget<QLineEdit>("Text1_2")->y(), box->y() + box->height()) << "the next answer starts below it";
    box->setFocus();
    QTest::keyClicks(box, "prima riga");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "seconda riga");
    EXPECT_EQ(f.Text1(1).Text, "prima riga\r\nseconda riga");

    const struct {
        int caratteri;
        bool accettata;
    } casi[] = {{2000, true}, {2001, false}};
    f.Text1(4).Text = "3"; // the other required answer
    for (const auto& c : casi) {
        f.Text1(1).Text = QString(c.caratteri, QLatin1Char('x'));
        fake.messages.clear();
        EXPECT_EQ(q.Verifica_Risposta(1), c.accettata) << c.caratteri << ": " << fake.lastMessage().toStdString();
        if (!c.accettata) {
            EXPECT_EQ(fake.lastMessage(), "Risposta troppo lunga: massimo caratteri consentiti: 2000");
        }
    }
}

// A declaration is read whole under its answer in the section's design size, measured with the
// window's own font: nothing cut, nothing under the answer below, and no stop for the Tab key.
TEST_F(QuestionarioViewTest, ADeclarationIsReadWholeUnderItsAnswer)
{
    const QString dichiarazione = QStringLiteral(
        "Il titolare dichiara che le informazioni di questo documento sono veritiere e si impegna a rivederlo almeno "
        "una volta all'anno e ogni volta che cambiano attività, strumenti, persone o fornitori.");
    app.exec(QStringLiteral("UPDATE RISPOSTE SET RISPOSTA_WARNING = '%1' WHERE RISPOSTA_ID IN (502, 503)")
                 .arg(QString(dichiarazione).replace(QLatin1Char('\''), QStringLiteral("''"))));
    q.Pannello().TextWidth = Misura_Font_Applicazione();
    q.Pannello().Interlinea = &Interlinea_Font_Applicazione;
    q.Mostra_Domanda(5, true);
    QWidget* area = widget<QWidget>("Picture1");
    for (int i : {2, 3}) {
        auto* label = widget<QLabel>(QStringLiteral("Dichiarazione_%1").arg(i));
        ASSERT_TRUE(label->isVisible()) << i;
        EXPECT_TRUE(label->text().contains(QStringLiteral("rivederlo almeno una volta all'anno").toHtmlEscaped()));
        EXPECT_TRUE(area->rect().contains(label->geometry())) << i << ": in sight without scrolling";
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << i << ": no line cut";
        EXPECT_GE(label->y(), widget<QRadioButton>(QStringLiteral("Option1_%1").arg(i))->geometry().bottom());
        EXPECT_FALSE(label->focusPolicy() & Qt::TabFocus);
    }
    EXPECT_GE(widget<QRadioButton>("Option1_3")->y(), widget<QLabel>("Dichiarazione_2")->geometry().bottom());
    EXPECT_FALSE(widget<QScrollBar>("VScroll1")->isVisible());
}

// Lines counted as adding word after word and measuring the line each time counts them, with the
// window's font and with measures whose whole lines are wider or narrower than their words' sum.
TEST_F(QuestionarioViewTest, AWrappedTextTakesTheLinesAddingWordByWordGives)
{
    const auto parola_per_parola = [](const MisuraTesto& w, const QString& testo, int larghezza) {
        int righe = 0;
        for (const QString& paragrafo : QString(testo).replace("\r\n", "\n").split('\n')) {
            ++righe;
            QString riga;
            for (const QString& parola : paragrafo.split(' ', Qt::SkipEmptyParts)) {
                const QString piu = riga.isEmpty() ? parola : riga + ' ' + parola;
                if (!riga.isEmpty() && w(piu) > larghezza) {
                    ++righe;
                    riga = parola;
                } else {
                    riga = piu;
                }
                while (w(riga) > larghezza && riga.size() > 1) {
                    qsizetype n = riga.size() - 1;
                    while (n > 1 && w(riga.left(n)) > larghezza)
                        --n;
                    ++righe;
                    riga = riga.mid(n);
                }
            }
        }
        return righe;
    };
    const QList<MisuraTesto> misure{
        Misura_Font_Applicazione(),
        [](const QString& t) { return int(t.size()) * 90 + 400; },
        [](const QString& t) { return int(t.size() * 100 + 40 * t.count(' ') * t.count(' ')); },
    };
    const QString lungo = QStringLiteral(
        "Il titolare dichiara che le informazioni di questo documento sono veritiere e si impegna a rivederlo almeno "
        "una volta all'anno e ogni volta che cambiano attività, strumenti, persone o fornitori.");
    const QStringList testi{
        "",
        "Una",
        lungo,
        lungo + "\r\n\r\nSecondo paragrafo,  con   spazi doppi e una parola lunghissima: "
            + QString("precipitevolissimevolmente").repeated(3) + " e la fine.",
        "https://www.esempio.it/una/pagina/molto/lunga/da/spezzare/in/piu/righe/anche/se/non/ha/spazi",
        "a b c d e f g h i j k l m n o p q r s t u v w x y z " + lungo.toUpper(),
    };
    for (int m = 0; m < misure.size(); ++m) {
        q.Pannello().TextWidth = misure[m];
        for (const QString& testo : testi)
            for (int larghezza : {0, 300, 1500, 2500, 4000, 7000})
                EXPECT_EQ(q.Pannello().Righe_A_Capo(testo, larghezza), parola_per_parola(misure[m], testo, qMax(1, larghezza)))
                    << "measure " << m << ", width " << larghezza << ": " << testo.left(30).toStdString();
    }
}

TEST_F(QuestionarioViewTest, ReadOnlyNoticeLooksTheSameWhateverCameBefore)
{
    QFile::copy(TempAppFolder::sourceDir() + "/appdata/C.lyt", app.file("C.lyt"));
    valori.Data_Questionario = "01/03/2026";
    auto* box = widget<QTextEdit>("RichTextBox2");
    q.Compila_Riepilogo();
    view->Aggiorna();
    ASSERT_FALSE(box->toPlainText().isEmpty());
    q.disabilita_modifica_questionario();
    view->Aggiorna();
    const QString dopoLaCreazione = box->toHtml();

    Questionario riavviato(sessione, valori);
    auto vista = Apri_Vista(riavviato);
    riavviato.Compila_Riepilogo();
    riavviato.disabilita_modifica_questionario();
    vista->Aggiorna();
    auto* nuovo = vista->findChild<QTextEdit*>("RichTextBox2");
    EXPECT_EQ(nuovo->toPlainText(), "IL QUESTIONARIO DEL 01/03/2026 RISULTA GIA' ESEGUITO");
    EXPECT_EQ(nuovo->toHtml(), dopoLaCreazione);

    auto* visualizza = vista->findChild<QPushButton*>("Command6_0");
    EXPECT_EQ(visualizza->text(), "Visualizza DPS");
    EXPECT_GE(visualizza->width(), visualizza->fontMetrics().horizontalAdvance("Visualizza DPS") + 16);
    EXPECT_EQ(visualizza->geometry().right() + 1, Twips(6060 + 1395)) << "the right edge stays";
}

TEST_F(QuestionarioViewTest, WarningDialogAnswers)
{
    for (const bool si : {true, false}) {
        bool visto = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<FrmWarning*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "AVVISO");
            EXPECT_EQ(dialog->Label1->text(), "'Risposta X'");
            EXPECT_EQ(dialog->Command1->text(), "&Si");
            visto = true;
            QTest::mouseClick(si ? dialog->Command1 : dialog->Command2, Qt::LeftButton);
        });
        EXPECT_EQ(FrmWarning::Chiedi("Dichiarazione", "Risposta X"), si);
        EXPECT_TRUE(visto);
    }
}

TEST(FrmHelpTest, LongTextWrapsWithoutAHorizontalBar)
{
    Applicazione_Test();
    FrmHelp help;
    help.Text1->setPlainText(QString("Le misure minime di sicurezza ").repeated(40) + QString("x").repeated(300));
    help.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    EXPECT_FALSE(help.Text1->horizontalScrollBar()->isVisible());
    EXPECT_EQ(help.Text1->horizontalScrollBar()->maximum(), 0) << "even a word longer than the box wraps";
    EXPECT_TRUE(help.Text1->verticalScrollBar()->isVisible());
    EXPECT_TRUE(help.Text1->isReadOnly());
}

} // namespace
