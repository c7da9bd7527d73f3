// The main window as a doctor works in it: nothing typed is lost on closing, the keyboard
// follows what is shown, the window grows and keeps its size.
#include "app/FrmMain.h"
#include "controller/MisureFinestra.h"
#include "controller/Zoom.h"
#include "data/Database.h"
#include "data/Module1.h"
#include "data/Recordset.h"
#include "system/Mod_Registry.h"

#include "FinestraProva.h"
#include "LetturaSql.h"
#include "TrovaWidget.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString Fuoco()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

void Tasto(Qt::Key tasto, Qt::KeyboardModifiers modifiche = Qt::NoModifier)
{
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), tasto, modifiche);
}

class Lavoro : public FinestraProva {
protected:
    // The main window, shown and active, on the questionnaire section opened with the keyboard.
    std::unique_ptr<FrmMain> Avvia()
    {
        auto w = std::make_unique<FrmMain>();
        EXPECT_TRUE(w->Carica());
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        QCoreApplication::processEvents();
        auto* questionario = Trova<QWidget>(w.get(), "PictureCommand_1");
        questionario->setFocus(Qt::TabFocusReason);
        QTest::keyClick(questionario, Qt::Key_Return);
        return w;
    }
    static QString Contatore(FrmMain& w) { return Trova<QLabel>(&w, "LabelContatore")->text(); }
};

TEST_F(Lavoro, ChiudereConRisposteNonSalvateChiedeSeSalvarle)
{
    const QString domanda = QStringLiteral("Salvare le risposte di questa domanda?");
    struct Caso {
        const char* nome;
        bool conFine;         // "Fine" rather than the window's close button
        const char* addetti;  // the required number of people, typed or left empty
        int risposta;
        bool chiusa;
        const char* salvato;  // the name stored for the practice
    };
    const Caso casi[] = {
        {"Annulla resta", false, "2", Ui::vbCancel, false, ""},
        {"No scarta", true, "2", Ui::vbNo, true, ""},
        {"Sì salva", false, "2", Ui::vbYes, true, "Studio Bianchi"},
        {"Sì con un controllo che rifiuta resta", true, "", Ui::vbYes, false, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        app.exec("UPDATE RISPOSTE SET TESTO_RISPOSTA = NULL, RISPOSTA_SELEZIONATA = 0 WHERE DOMANDA_ID = 1;"
                 "UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 0");
        auto w = Avvia();
        ASSERT_EQ(Fuoco(), "Text1_1") << "the question opens at its first answer";
        QTest::keyClicks(QApplication::focusWidget(), "Studio Bianchi");
        QTest::keyClicks(Trova<QLineEdit>(w.get(), "Text1_4"), c.addetti);
        fake.answers.enqueue(c.risposta);
        const bool chiusa = c.conFine ? (QTest::keyClick(Trova<QWidget>(w.get(), "PictureCommand_2"), Qt::Key_Return),
                                         !w->isVisible())
                                      : w->close();
        ASSERT_FALSE(fake.messages.isEmpty());
        EXPECT_EQ(fake.messages.first().text, domanda);
        EXPECT_EQ(fake.messages.first().buttonsAndIcon, int(Ui::vbYesNoCancel) | Ui::vbQuestion);
        EXPECT_EQ(chiusa, c.chiusa);
        EXPECT_EQ(fake.messages.size(), c.risposta == Ui::vbYes && !c.chiusa ? 2 : 1)
            << "a refused check says why, once";
        if (!chiusa) {
            EXPECT_EQ(Trova<QLineEdit>(w.get(), "Text1_1")->text(), "Studio Bianchi") << "what was typed stays";
            // Asked again, No lets it go.
            fake.messages.clear();
            fake.answers.enqueue(Ui::vbNo);
            EXPECT_TRUE(w->close());
        }
        EXPECT_EQ(Valore_Sql("SELECT TESTO_RISPOSTA FROM RISPOSTE WHERE RISPOSTA_ID = 101"), c.salvato);
        fake.messages.clear();
    }

    // Nothing changed: no question.
    auto w = Avvia();
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastMessage().toStdString();
}

// Under the content area, the title the document carries; the area's frame and the title
// follow the window as it grows, instead of staying where the design size puts them.
TEST_F(Lavoro, IlTitoloDelDocumentoEIlBordoSeguonoLArea)
{
    app.exec("INSERT INTO VARIABILI_GENERALI (NOME, VALORE) VALUES ('PDF_TITOLO', 'Documento sulla protezione dei dati')");
    auto w = Avvia();
    auto* titolo = Trova<QLabel>(w.get(), "LabelTitolo");
    auto* area = Trova<QWidget>(w.get(), "PictureMain");
    EXPECT_EQ(titolo->text(), "Documento sulla protezione dei dati");
    const QColor bordo(0x3d, 0x6c, 0xb0);
    for (const QSize& aggiunta : {QSize(0, 0), QSize(150, 200)}) {
        w->resize(w->minimumSize() + aggiunta);
        QCoreApplication::processEvents();
        const QRect a = area->geometry();
        EXPECT_TRUE(titolo->isVisible());
        EXPECT_EQ(titolo->geometry().top(), a.bottom() + 7) << "under the area";
        EXPECT_LE(titolo->geometry().bottom(), w->height() - 1) << "inside the window";
        EXPECT_GE(titolo->width(), titolo->fontMetrics().horizontalAdvance(titolo->text()));
        const QImage immagine = w->grab().toImage();
        const qreal d = immagine.devicePixelRatio();
        auto colore = [&](int x, int y) { return immagine.pixelColor(QPoint(qRound(x * d), qRound(y * d))); };
        EXPECT_EQ(colore(a.x() - 3, a.bottom() - 5), bordo) << "left edge, at the bottom of the area";
        EXPECT_EQ(colore(a.right() + 3, a.bottom() - 5), bordo) << "right edge";
        EXPECT_EQ(colore(a.right() - 5, a.bottom() + 4), bordo) << "bottom edge, at the right of the area";
        EXPECT_EQ(colore(a.right() - 5, a.y() - 3), bordo) << "top edge";
    }
}

TEST_F(Lavoro, LaFinestraCresceEConservaLeSueMisure)
{
    QSize spiegazione;
    {
        auto w = Avvia();
        EXPECT_EQ(w->size(), w->minimumSize());
        spiegazione = Trova<QPlainTextEdit>(w.get(), "TestoDomanda")->size();
        w->resize(w->minimumSize() + QSize(90, 120));
        QCoreApplication::processEvents();
        // The explanation and the answers take the room; the buttons follow the bottom edge.
        EXPECT_EQ(Trova<QPlainTextEdit>(w.get(), "TestoDomanda")->size(), spiegazione + QSize(90, 40));
        auto* avanti = Trova<QPushButton>(w.get(), "Command1_2");
        EXPECT_EQ(w->height() - avanti->mapTo(w.get(), QPoint(0, avanti->height())).y(), 35);
        EXPECT_TRUE(w->close());
    }
    const auto misure = MisureFinestra::Salvate();
    ASSERT_TRUE(misure.has_value());
    auto w = Avvia();
    EXPECT_EQ(w->size(), w->minimumSize() + QSize(90, 120)) << "kept for the next start";
    EXPECT_EQ(Trova<QPlainTextEdit>(w.get(), "TestoDomanda")->size(), spiegazione + QSize(90, 40));

    // A damaged value is no size.
    for (const char* valore : {"", "10,20", "a,b,0", "-5,300,0", "99999,300,0"}) {
        ASSERT_TRUE(Scrivi_Registro(Chiave_Applicazione(), "Misure_Finestra", valore));
        EXPECT_FALSE(MisureFinestra::Salvate().has_value()) << valore;
    }
}

// A question whose last option has its own field: Tab walks what is shown in reading order, an
// option group is one stop (its chosen option), the arrows choose, and the chosen option's
// field is reached. Round the window Tab goes by the menu, never into a trap.
TEST_F(Lavoro, LaTastieraSegueLOrdineMostrato)
{
    app.exec("UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 1 WHERE DOMANDA_ID = 1");
    ASSERT_TRUE(Scrivi_Registro(Chiave_Applicazione(), G().Versione_Questionario + "_DOMANDA", "2"));
    G().Indirizzo_Sito = QStringLiteral("https://www.example.org/");
    auto w = Avvia();
    const FormQuestionario& f = w->Motore().Form();
    ASSERT_EQ(Contatore(*w), "Domanda 2 di 7");
    EXPECT_EQ(Fuoco(), "Option1_1") << "the question opens at its first answer";

    auto giro = [](int passi, Qt::KeyboardModifiers modifiche = Qt::NoModifier) {
        QStringList fuochi;
        for (int k = 0; k < passi; ++k) {
            Tasto(Qt::Key_Tab, modifiche);
            fuochi << Fuoco();
        }
        return fuochi;
    };
    // No option chosen: the group is one stop, the field of "Altro" is off.
    EXPECT_EQ(giro(12), QStringList({"Command1_0", "Command1_1", "Command1_2", "Image1", "PictureCommand_0",
                                     "PictureCommand_1", "PictureCommand_2", "ComboZoom", "Image2", "TestoDomanda",
                                     "Command4", "Option1_1"}));

    // The arrows choose; choosing "Altro (specificare)" opens its field and goes into it.
    Tasto(Qt::Key_Down);
    EXPECT_EQ(Fuoco(), "Option1_2");
    EXPECT_EQ(f.Option1(2).Value, 1);
    Tasto(Qt::Key_Down);
    Tasto(Qt::Key_Down);
    EXPECT_EQ(f.Option1(4).Value, 1);
    EXPECT_EQ(f.Option1(3).Value, 0);
    EXPECT_EQ(Fuoco(), "Text1_4");
    QTest::keyClicks(QApplication::focusWidget(), "Fisioterapia");
    EXPECT_EQ(f.Text1(4).Text, "Fisioterapia");
    EXPECT_EQ(giro(1), QStringList({"Command1_0"}));
    EXPECT_EQ(giro(4, Qt::ShiftModifier), QStringList({"Text1_4", "Option1_4", "Command4", "TestoDomanda"}));

    // The logo opens the site with Enter only: Space there must not leave the program.
    Trova<QWidget>(w.get(), "Image1")->setFocus(Qt::TabFocusReason);
    Tasto(Qt::Key_Space);
    EXPECT_TRUE(fake.opened.isEmpty());
    Tasto(Qt::Key_Return);
    EXPECT_EQ(fake.opened, QStringList({"https://www.example.org/"}));

    fake.answers.enqueue(Ui::vbNo); // the changed question, on closing
    EXPECT_TRUE(w->close());
}

} // namespace
