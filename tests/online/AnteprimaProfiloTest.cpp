// The profile window shows what will be sent before anything is: the preview equals what
// the data service receives, and the inventory stays behind unless the user asks.
#include "ServizioDatiProva.h"

#include "ApplicazioneTest.h"

#include "online/AnteprimaProfilo.h"
#include "online/FrmMandaDati.h"
#include "online/Profilo.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class AnteprimaProfiloTest : public ServizioDatiProva {
protected:
    static void SetUpTestSuite() { Applicazione_Test(); }

    void SetUp() override
    {
        ServizioDatiProva::SetUp();
        // The shipped export list: questions, selected answers, inventory.
        app.exec("UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 1 WHERE DOMANDA_ID IN (1, 2);"
                 "UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1, TESTO_RISPOSTA = 'Studio Rossi, via Po 3 - Città'"
                 " WHERE RISPOSTA_ID = 101;"
                 "UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1 WHERE RISPOSTA_ID = 202;"
                 "INSERT INTO INVENTORY (SEZIONE, INDICATORE, VALORE) VALUES"
                 " ('RETE', 'IP', '192.168.1.20'), ('RETE', 'MAC', '00:11:22:33:44:55');");
    }

    // Collects the bodies the peer recorded for Servizio, in the order peer.Ricevute returns them,
    // as byte arrays so they compare directly with what AnteprimaProfilo::Corpi lists.
    QList<QByteArray> Ricevuti() const
    {
        QList<QByteArray> corpi;
        for (const auto& r : peer.Ricevute(Servizio))
            corpi << QByteArray::fromStdString(r.corpo);
        return corpi;
    }

};

// Builds the expected preview separately from the window, then checks that the window shows it,
// sends nothing until Invia and then sends exactly the bodies without inventory.
TEST_F(AnteprimaProfiloTest, WhatIsShownIsWhatThePeerReceivesAndTheInventoryStaysBehind)
{
    AnteprimaProfilo atteso;
    ASSERT_TRUE(atteso.Prepara());
    // Inventory rows must be found, or the later check that the inventory stays behind would pass
    // without testing anything.
    ASSERT_TRUE(atteso.Ha_Inventario());

    FrmMandaDati finestra;
    finestra.show();
    EXPECT_EQ(finestra.Command1->text(), "Invia");
    // The checkbox appears because the seeded INVENTORY rows exist, but it starts unchecked.
    EXPECT_TRUE(finestra.CheckInventario->isVisible());
    EXPECT_FALSE(finestra.CheckInventario->isChecked()) << "the inventory goes only when asked for";
    const QString leggibile = finestra.TestoLeggibile->toPlainText();
    // The studio name holds an accented letter, so the expected text is built with fromUtf8 to
    // match the readable box.
    EXPECT_TRUE(leggibile.contains(QString::fromUtf8("Denominazione dello studio: Studio Rossi, via Po 3 - Città")))
        << leggibile.toStdString();
    EXPECT_TRUE(leggibile.contains("Pediatria di libera scelta"));
    EXPECT_TRUE(leggibile.contains("Domanda 1"));
    // The seeded IP must stay out of the readable text while the inventory box is unchecked.
    EXPECT_FALSE(leggibile.contains("192.168.1.20"));
    // The exact forms, line breaks shown as the box shows them.
    for (const QByteArray& corpo : atteso.Corpi(false))
        EXPECT_TRUE(finestra.TestoEsatto->toPlainText().contains(QString::fromUtf8(corpo).replace("\r\n", "\n")));
    EXPECT_TRUE(peer.Ricevute().empty()) << "nothing leaves before Invia";

    QTest::mouseClick(finestra.Command1, Qt::LeftButton);
    // The window hiding marks the end of sending; the peer is read only after that.
    Attendi([&] { return !finestra.isVisible(); });
    // Equality of lists also checks order: the bodies must arrive in the order Corpi(false) gives
    // them.
    EXPECT_EQ(Ricevuti(), atteso.Corpi(false));
    ASSERT_EQ(Ricevuti().size(), 2);
    EXPECT_TRUE(Ricevuti().last().startsWith("mandaemail=yes&")) << "the last one sent asks for the mail";
    EXPECT_FALSE(Ricevuti().join().contains("INVENTORY"));
    EXPECT_FALSE(finestra.isVisible());
}

TEST_F(AnteprimaProfiloTest, AskedForTheInventoryGoesTooAsShown)
{
    AnteprimaProfilo atteso;
    ASSERT_TRUE(atteso.Prepara());
    FrmMandaDati finestra;
    finestra.show();
    // The click lands near the left edge at mid-height, where the check indicator sits; checking
    // it must add the inventory lines to the readable text at once.
    QTest::mouseClick(finestra.CheckInventario, Qt::LeftButton, {}, QPoint(6, finestra.CheckInventario->height() / 2));
    ASSERT_TRUE(finestra.CheckInventario->isChecked());
    const QString leggibile = finestra.TestoLeggibile->toPlainText();
    EXPECT_TRUE(leggibile.contains("IP: 192.168.1.20")) << leggibile.toStdString();
    EXPECT_TRUE(leggibile.contains("MAC: 00:11:22:33:44:55"));
    EXPECT_TRUE(peer.Ricevute().empty());

    QTest::mouseClick(finestra.Command1, Qt::LeftButton);
    Attendi([&] { return !finestra.isVisible(); });
    // With the box checked the peer must get Corpi(true), three bodies here, the last being the
    // INVENTORY table.
    EXPECT_EQ(Ricevuti(), atteso.Corpi(true));
    ASSERT_EQ(Ricevuti().size(), 3);
    EXPECT_TRUE(Ricevuti().last().contains("&tabella=INVENTORY&"));
}

// Which questions have an answer reads plainly when one of the two lists is empty.
TEST_F(AnteprimaProfiloTest, AnEmptyListOfQuestionsSaysNone)
{
    // Each case sets every question's flag the same way, so one list is empty: all set to 1
    // expects the list without answers to read nessuna, all set to 0 expects the same of the list
    // with answers.
    const std::pair<const char*, const char*> casi[] = {
        {"UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 1", "Senza risposta: nessuna"},
        {"UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 0", "Con risposta: nessuna"},
    };
    for (const auto& [sql, atteso] : casi) {
        app.exec(sql);
        // A new window is built after each update so its text reflects that state.
        FrmMandaDati finestra;
        const QString leggibile = finestra.TestoLeggibile->toPlainText();
        EXPECT_TRUE(leggibile.contains(QLatin1String(atteso))) << leggibile.toStdString();
        // A line ending in "risposta" with nothing after it would be a caption without its list;
        // MultilineOption lets $ match at each line end.
        EXPECT_FALSE(leggibile.contains(QRegularExpression("risposta\\s*$", QRegularExpression::MultilineOption)))
            << "no caption stands alone: " << leggibile.toStdString();
    }
}

// An export that breaks comes back from the preview as its failure, and the window that
// asked for it says so once.
TEST_F(AnteprimaProfiloTest, ABrokenExportIsToldOnceByTheWindow)
{
    // Adds one more export entry whose query is meant to fail when Prepara runs the export list.
    app.exec("INSERT INTO ESPORTAZIONE (ID, TABELLA, SELEZIONE_CAMPI) VALUES (99, 'B', 'SELECT MANCA FROM NESSUNA')");
    AnteprimaProfilo anteprima;
    const Esito esito = anteprima.Prepara();
    EXPECT_FALSE(esito);
    EXPECT_TRUE(esito.Messaggio().startsWith(QStringLiteral("Errore nella trasmissione dati:\r\n")));
    // Preparing alone shows nothing to the user; the failure only comes back in the Esito.
    EXPECT_TRUE(ui.messages.isEmpty());
    // After a failure nothing is offered for sending, even with the inventory asked for.
    EXPECT_TRUE(anteprima.Da_Inviare(true).isEmpty());

    FrmMandaDati finestra;
    // Building the window shows the failure once, with the same text as the Esito and the critical
    // icon.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, esito.Messaggio());
    EXPECT_EQ(ui.messages[0].buttonsAndIcon, Ui::vbCritical);
    EXPECT_TRUE(peer.Ricevute().empty());
}

TEST_F(AnteprimaProfiloTest, WindowClosesOnlyWhenTheProfileIsSent)
{
    QFile testo(app.file("P.lyt"));
    ASSERT_TRUE(testo.open(QIODevice::WriteOnly));
    // The RTF escape \'e0 must come out as the accented a in "sarà" in RichTextBox1.
    testo.write("{\\rtf1\\ansi Il profilo dello studio sar\\'e0 inviato.}");
    testo.close();

    FrmMandaDati finestra;
    EXPECT_EQ(finestra.windowTitle(), QStringLiteral("Memorizzazione Profilo"));
    EXPECT_TRUE(finestra.RichTextBox1->toPlainText().contains(QString::fromUtf8("sarà inviato")));
    EXPECT_EQ(finestra.Command1->text(), "Invia");
    EXPECT_EQ(finestra.Command2->text(), "Annulla");
    finestra.show();

    // While the forms go nothing can be pressed again, nor the window closed.
    peer.Imposta(Servizio, {{500, "no", 300}});
    QTest::mouseClick(finestra.Command1, Qt::LeftButton);
    EXPECT_FALSE(finestra.Command1->isEnabled());
    // A close request while the form is being sent is refused, so the window is still visible
    // right after.
    finestra.close();
    EXPECT_TRUE(finestra.isVisible());
    Attendi([&] { return finestra.Command1->isEnabled(); });
    EXPECT_TRUE(finestra.isVisible());
    // Only one body reached the peer: after the refusal nothing more was sent and the button came
    // back.
    EXPECT_EQ(peer.Ricevute().size(), 1u);

    peer.Imposta(Servizio, {{200, "ok"}});
    QTest::mouseClick(finestra.Command1, Qt::LeftButton);
    Attendi([&] { return !finestra.isVisible(); });
    // A successful send accepts the dialog rather than just hiding it.
    EXPECT_EQ(finestra.result(), QDialog::Accepted);
    EXPECT_EQ(peer.Ricevute().size(), 3u); // the failed one, then the two of the profile
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Profilo salvato correttamente"));
}

TEST_F(AnteprimaProfiloTest, ShownModallyAndCancelled)
{
    bool chiusa = false;
    // The zero-delay timer runs once the modal loop started by Mostra handles events, so the
    // dialog is then the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* finestra = qobject_cast<FrmMandaDati*>(QApplication::activeModalWidget());
        ASSERT_NE(finestra, nullptr);
        QTest::mouseClick(finestra->Command2, Qt::LeftButton);
        chiusa = true;
    });
    FrmMandaDati::Mostra(nullptr);
    // The flag proves the callback ran before Mostra returned.
    EXPECT_TRUE(chiusa);
    EXPECT_TRUE(peer.Ricevute().empty());
}

TEST(AnteprimaProfilo, ValuesReadBackAsTheyWereTyped)
{
    // Each value tests one kind of text: an accented letter, URL-style escapes, a CRLF inside the
    // value, and XML-special characters including a CDATA end marker.
    for (const QString& testo : {QStringLiteral("Città, via Po 3"), QStringLiteral("a+b%20c"),
                                 QStringLiteral("riga\r\nriga"), QStringLiteral("<tag> & ]]>")}) {
        // One row R holding element V with the value and an empty element E; Righe must give back
        // one row of two name and value pairs.
        const auto righe = AnteprimaProfilo::Righe("<T>\r\n<R>" + Elemento_XML("V", testo) + "<E/></R>\r\n</T>");
        ASSERT_EQ(righe.size(), 1);
        ASSERT_EQ(righe[0].size(), 2);
        EXPECT_EQ(righe[0][0].second, testo);
        // An empty element reads back as its name paired with an empty QString.
        EXPECT_EQ(righe[0][1], std::make_pair(QStringLiteral("E"), QString()));
    }
}

} // namespace
