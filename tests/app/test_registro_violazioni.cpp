// The window "Registro violazioni" driven as the holder uses it: a breach typed in, the three
// questions answered, the countdown read, and what is saved is what the printed register holds.
#include "app/FrmMain.h"
#include "app/RegistroViolazioniWindow.h"
#include "data/Database.h"
#include "data/Module1.h"
#include "data/Recordset.h"

#include "FinestraProva.h"
#include "LetturaSql.h"
#include "TrovaWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Fixture for the breach-register window; its tests read back saved rows through Righe_Sql, which
// joins each row's columns with "|".
class RegistroFinestra : public FinestraProva {
protected:
    // Runs the base set-up first and only then switches the test application to the bundled
    // database, so the window below loads from that database.
    void SetUp() override
    {
        FinestraProva::SetUp();
        app.useBundledDatabase();
    }
};

TEST_F(RegistroFinestra, UnaViolazioneAnnotataHaIlSuoTermineEVaNelRegistroStampato)
{
    RegistroViolazioniWindow w;
    QDateTime ora(QDate(2026, 12, 14), QTime(17, 10));
    // The window reads "now" through this clock. It captures ora by reference, so assigning ora
    // later in the test moves the window's clock too.
    w.Imposta_Orologio([&ora] { return ora; });
    ASSERT_TRUE(w.Carica());
    w.show();
    auto* lista = Trova<QListWidget>(&w, "ListaViolazioni");
    EXPECT_EQ(lista->count(), 0);
    // Worked deadline: discovered 13/12 at 10:30, plus 72 hours, gives 16/12 at 10:30. From the
    // clock's 14/12 at 17:10 that leaves 48 hours minus 6 h 40 min, which is 41 h 20 min.
    Trova<QDateTimeEdit>(&w, "TestoScoperta")->setDateTime(QDateTime(QDate(2026, 12, 13), QTime(10, 30)));
    EXPECT_EQ(Trova<QLabel>(&w, "LabelTermine")->text(),
              "Termine per la notifica al Garante: 16/12/2026 alle 10:30 (72 ore dalla scoperta), mancano 41 ore e 20 minuti.");
    QTest::keyClicks(Trova<QPlainTextEdit>(&w, "TestoDescrizione"), "Rubato il portatile della segreteria");
    QTest::keyClicks(Trova<QPlainTextEdit>(&w, "TestoDatiPersone"), "Agenda di circa 300 pazienti");
    auto* rischio = Trova<QComboBox>(&w, "ComboRischio");
    auto* elevato = Trova<QComboBox>(&w, "ComboRischioElevato");
    auto* esenzione = Trova<QComboBox>(&w, "ComboEsenzione");
    auto* garante = Trova<QPushButton>(&w, "CommandGarante");
    auto* interessati = Trova<QPushButton>(&w, "CommandInteressati");
    // Each question opens only after the answer that leads to it.
    EXPECT_FALSE(elevato->isEnabled());
    EXPECT_FALSE(garante->isEnabled());
    // Index 1 of the risk question unlocks the elevated-risk question and the Garante button, but
    // not yet the exemption question, which waits for the elevated answer.
    rischio->setCurrentIndex(1);
    EXPECT_TRUE(elevato->isEnabled());
    EXPECT_FALSE(esenzione->isEnabled());
    EXPECT_TRUE(garante->isEnabled());
    elevato->setCurrentIndex(1);
    EXPECT_TRUE(esenzione->isEnabled());
    EXPECT_TRUE(interessati->isEnabled());
    // Index 1 of the exemption turns off the notice to the people concerned, and index 2 turns it
    // back on, so the button follows the latest choice.
    esenzione->setCurrentIndex(1); // encrypted data: nobody need be told
    EXPECT_FALSE(interessati->isEnabled());
    esenzione->setCurrentIndex(2);
    EXPECT_TRUE(interessati->isEnabled());

    // The first save of a new breach inserts a row and announces the Garante deadline in a
    // message.
    QTest::mouseClick(Trova<QPushButton>(&w, "CommandSalvaViolazione"), Qt::LeftButton);
    EXPECT_EQ(fake.lastMessage(), "La violazione è annotata nel registro.\r\n\r\nVa notificata al Garante entro il "
                                  "16/12/2026 alle 10:30.");
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->item(0)->text(), "13/12/2026 alle 10:30 · Rubato il portatile della segreteria\nDa notificare al Garante "
                                      "(termine per la notifica: 16/12/2026 alle 10:30, mancano 41 ore e 20 minuti)");
    EXPECT_EQ(Righe_Sql("SELECT SCOPERTA, TERMINE, RISCHIO, RISCHIO_ELEVATO, ESENZIONE, NOTIFICA, COMUNICAZIONE "
                    "FROM REGISTRO_VIOLAZIONI"),
              QStringList{"2026-12-13 10:30|2026-12-16 10:30|1|1|0|Da notificare. Termine: 16/12/2026 alle 10:30.|"
                          "Da fare senza ingiustificato ritardo."});

    // Later, notified: the same row changes, and the countdown gives way to the date.
    ora = QDateTime(QDate(2026, 12, 15), QTime(9, 0));
    Trova<QCheckBox>(&w, "CheckNotificata")->setChecked(true);
    Trova<QDateEdit>(&w, "DataNotificata")->setDate(QDate(2026, 12, 15));
    EXPECT_EQ(Trova<QLabel>(&w, "LabelTermine")->text(), "Notificata al Garante il 15/12/2026 (termine: 16/12/2026 alle 10:30).");
    // The message count is taken before the second save. An unchanged count, together with
    // COUNT(*) staying 1, shows that the save updated the same row and reported nothing.
    const int messaggi = int(fake.messages.size());
    QTest::mouseClick(Trova<QPushButton>(&w, "CommandSalvaViolazione"), Qt::LeftButton);
    EXPECT_EQ(fake.messages.size(), messaggi); // an update announces nothing
    EXPECT_EQ(Righe_Sql("SELECT COUNT(*), NOTIFICATA_IL, NOTIFICA FROM REGISTRO_VIOLAZIONI"),
              QStringList{"1|2026-12-15|Notificata il 15/12/2026. Termine: 16/12/2026 alle 10:30."});

    // The drafted text for the Garante, in its own window, names the office of the answers.
    bool visto = false;
    // A zero-delay timer is queued before the click. The dialog's own modal loop runs it, so the
    // lambda finds the dialog, checks its text and closes it. Without it, mouseClick would not
    // return.
    QTimer::singleShot(0, [&] {
        auto* testo = Trova<QPlainTextEdit>(QApplication::activeModalWidget(), "TestoRedattoArea");
        visto = testo->toPlainText().contains("Natura della violazione (che cosa è successo): Rubato il portatile");
        QApplication::activeModalWidget()->close();
    });
    QTest::mouseClick(garante, Qt::LeftButton);
    EXPECT_TRUE(visto);
}

TEST_F(RegistroFinestra, CioCheNonSiPuoSalvareLoDiceEResta)
{
    RegistroViolazioniWindow w;
    w.Imposta_Orologio([] { return QDateTime(QDate(2026, 12, 14), QTime(9, 0)); });
    ASSERT_TRUE(w.Carica());
    // Index 2 is the improbable-risk answer. A save with it is refused until a reason is written,
    // and what was typed stays in the window.
    Trova<QComboBox>(&w, "ComboRischio")->setCurrentIndex(2);
    QTest::keyClicks(Trova<QPlainTextEdit>(&w, "TestoDescrizione"), "Fax inviato al numero sbagliato");
    QTest::mouseClick(Trova<QPushButton>(&w, "CommandSalvaViolazione"), Qt::LeftButton);
    EXPECT_TRUE(fake.lastMessage().startsWith("Se la violazione non va notificata, scrivere perché"));
    EXPECT_EQ(Righe_Sql("SELECT COUNT(*) FROM REGISTRO_VIOLAZIONI"), QStringList{"0"});
    EXPECT_EQ(Trova<QPlainTextEdit>(&w, "TestoDescrizione")->toPlainText(), "Fax inviato al numero sbagliato");
    QTest::keyClicks(Trova<QLineEdit>(&w, "TestoMotivazione"), "Un solo foglio, senza dati sanitari, distrutto dal ricevente");
    // Once the reason is filled in, the same click saves. The stored notice text joins the fixed
    // phrase and the typed reason.
    QTest::mouseClick(Trova<QPushButton>(&w, "CommandSalvaViolazione"), Qt::LeftButton);
    EXPECT_EQ(Righe_Sql("SELECT NOTIFICA FROM REGISTRO_VIOLAZIONI"),
              QStringList{"Non notificata: rischio improbabile per le persone. Un solo foglio, senza dati sanitari, "
                          "distrutto dal ricevente"});
}

TEST_F(RegistroFinestra, UnaRichiestaSiAnnotaColSuoTermineDiUnMese)
{
    RegistroViolazioniWindow w;
    w.Imposta_Orologio([] { return QDateTime(QDate(2026, 12, 14), QTime(9, 0)); });
    ASSERT_TRUE(w.Carica());
    // Worked term: received 10/12/2026, one month later is 10/01/2027. From the clock's 14/12 that
    // is 17 days left in December plus 10, giving 27.
    Trova<QDateEdit>(&w, "DataRicevuta")->setDate(QDate(2026, 12, 10));
    QTest::keyClicks(Trova<QLineEdit>(&w, "TestoRichiedente"), "Anna Conti");
    Trova<QComboBox>(&w, "ComboDiritto")->setCurrentText("Copia della documentazione sanitaria");
    QTest::mouseClick(Trova<QPushButton>(&w, "CommandSalvaRichiesta"), Qt::LeftButton);
    // A saved request shows no message at all. Any message here would mean the save was refused.
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastMessage().toStdString();
    EXPECT_EQ(Trova<QListWidget>(&w, "ListaRichieste")->item(0)->text(),
              "10/12/2026 · Anna Conti · Copia della documentazione sanitaria\n"
              "Da rispondere entro il 10/01/2027 (mancano 27 giorni)");
    EXPECT_EQ(Righe_Sql("SELECT RICEVUTA, TERMINE, DIRITTO FROM REGISTRO_RICHIESTE"),
              QStringList{"2026-12-10|2027-01-10|Copia della documentazione sanitaria"});
}

// On a screen smaller than the window would like (a large zoom), it opens whole on the screen
// and its page scrolls to the buttons at its foot.
TEST_F(RegistroFinestra, StaTuttaSulloSchermo)
{
    RegistroViolazioniWindow w;
    ASSERT_TRUE(w.Carica());
    w.show();
    const QRect schermo = w.screen()->availableGeometry();
    // The check below only means something when the screen is narrower than the window's usual
    // width, so a larger test screen fails here first.
    ASSERT_LT(schermo.width(), 1000) << "the test screen must be smaller than the window's usual size";
    EXPECT_TRUE(schermo.contains(w.geometry())) << w.geometry().width() << "x" << w.geometry().height();
    auto* salva = Trova<QPushButton>(&w, "CommandSalvaViolazione");
    // The button lies in the scrolled page: its parent is the page, then the viewport, then the
    // area. The null check makes a different nesting fail instead of crash.
    auto* area = qobject_cast<QScrollArea*>(salva->parentWidget()->parentWidget()->parentWidget());
    ASSERT_NE(area, nullptr);
    area->ensureWidgetVisible(salva);
    EXPECT_FALSE(salva->visibleRegion().isEmpty()) << "the page scrolls to its buttons";
}

TEST_F(RegistroFinestra, SiApreDallaFinestraPrincipale)
{
    FrmMain main;
    ASSERT_TRUE(main.Carica());
    main.show();
    auto* pulsante = Trova<QPushButton>(&main, "CommandRegistroViolazioni");
    EXPECT_EQ(pulsante->text(), "Registro violazioni…");
    bool aperta = false;
    // Same zero-delay technique as above. The lambda records whether the modal window is the
    // register, by object name and title, and closes it so the click returns.
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        aperta = w && w->objectName() == "RegistroViolazioniWindow" && w->windowTitle() == "Registro violazioni";
        if (w)
            w->close();
    });
    QTest::mouseClick(pulsante, Qt::LeftButton);
    EXPECT_TRUE(aperta);
}

} // namespace
