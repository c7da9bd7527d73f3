// The splash and the main window, driven with real clicks on the offscreen platform.
#include "app/FrmMain.h"
#include "app/Main.h"
#include "app/WidgetUi.h"
#include "app/frmSplash.h"
#include "controller/Impostazioni.h"
#include "data/Module1.h"
#include "system/Mod_Registry.h"

#include "ApplicazioneTest.h"
#include "FakeUi.h"
#include "TempAppFolder.h"
#include "TrovaWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The fixture the window tests share: the test application, no settings store, start-up settings
// read, and a scripted Ui (fake) whose shown messages, queued answers and opened paths the tests
// inspect. Removing the store at teardown lets the next test start from defaults.
class Finestre : public ::testing::Test {
protected:
    void SetUp() override
    {
        Applicazione_Test();
        QFile::remove(Percorso_Archivio_Registro());
        ASSERT_TRUE(Leggi_Impostazioni());
        // The offer is made only when a real service is configured; nothing is asked of it here.
        G().Indirizzo_Aggiornamento = QStringLiteral("https://127.0.0.1/cd/aggiornamento.asp");
    }
    void TearDown() override { QFile::remove(Percorso_Archivio_Registro()); }

    // Writes the marker under the questionnaire's version name; the tests pass "Eseguito",
    // "ESEGUITO" or an empty text to see how the window reads each.
    void Segna_Eseguito(const QString& testo)
    {
        ASSERT_TRUE(Scrivi_Registro(Chiave_Applicazione(), G().Versione_Questionario, testo));
    }

    // The load ends by offering the update check (answered No): take that question off the record.
    void Togli_Offerta_Aggiornamento()
    {
        // The offer must be the first message and a Yes/No question; dropping it leaves only the
        // messages the test itself causes. As an ASSERT in a void helper, a failure ends this
        // helper, not the test.
        ASSERT_FALSE(fake.messages.isEmpty());
        EXPECT_TRUE(fake.messages[0].text.contains(QStringLiteral("verificare la disponibilità di un aggiornamento")));
        EXPECT_EQ(fake.messages[0].buttonsAndIcon, int(Ui::vbYesNo) | Ui::vbQuestion);
        fake.messages.removeFirst();
    }

    // A loaded, shown main window.
    std::unique_ptr<FrmMain> Apri()
    {
        auto w = std::make_unique<FrmMain>();
        // The offer is asked during Carica, so its No is queued before the load.
        fake.answers.enqueue(Ui::vbNo); // the update offer
        EXPECT_TRUE(w->Carica());
        Togli_Offerta_Aggiornamento();
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }

    static void Clicca(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    static QList<bool> Evidenziati(FrmMain& w)
    {
        // The "evidenziato" property of the three menu entries, in menu order; an unset property
        // reads false.
        QList<bool> stato;
        for (const char* nome : {"PictureCommand_0", "PictureCommand_1", "PictureCommand_2"})
            stato << Trova<QWidget>(&w, nome)->property("evidenziato").toBool();
        return stato;
    }

    static QList<bool> Spunte(FrmMain& w)
    {
        QList<bool> stato;
        for (const char* nome : {"ImageCheck_0", "ImageCheck_1", "ImageCheck_2"})
            stato << Trova<QLabel>(&w, nome)->isVisible();
        return stato;
    }

    TempAppFolder app{true};
    ScopedFakeUi fake;
};

TEST_F(Finestre, LoSplashSiChiudeDaSoloPoiAppareLaFinestra)
{
    QElapsedTimer tempo;
    tempo.start();
    // Avvia runs the whole start, splash and then main window; the checks below expect the main
    // window visible once it returns.
    ASSERT_TRUE(Avvia());
    // A timer may fire up to 5 % early.
    EXPECT_GE(Millisecondi_Dall_Avvio(), 950) << "the splash stays until a second after the launch";
    // With the 5 % allowed, one second becomes 950 ms and the half second 475 ms, the latter
    // measured from just before Avvia.
    EXPECT_GE(tempo.elapsed(), 475) << "and never shows for less than half a second";
    EXPECT_FALSE(G().Splash_Iniziale);

    FrmMain* finestra = nullptr;
    // Avvia hands no window back, so the main window is looked for among the top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<FrmMain*>(w))
            finestra = f;
    ASSERT_NE(finestra, nullptr);
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("VELAR Vozud"));
    EXPECT_TRUE(finestra->windowFlags() & Qt::WindowMaximizeButtonHint) << "the window grows";
    EXPECT_EQ(finestra->minimumSize(), QSize(687, 432));
    EXPECT_FALSE(finestra->windowIcon().isNull());
    EXPECT_EQ(Trova<QWidget>(finestra, "PictureMain")->geometry(), QRect(176, 28, 501, 377));
    EXPECT_TRUE(Trova<QWidget>(finestra, "PictureDoc")->isVisible()) << "opens on the documentation";
    EXPECT_EQ(Evidenziati(*finestra), (QList<bool>{false, false, false}));
    finestra->close();
    // Deferred deletions are run so that what close scheduled is destroyed before the connection's
    // state is read, which must then be 0.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(G().Connessione.State(), 0);
    // The shipped update address is a placeholder: start-up offers no check.
    EXPECT_TRUE(fake.messages.isEmpty());
}

// The window loads behind the splash; a question of the load (here the update offer) waits for
// the splash to close and is asked over the main window, which the user then sees.
TEST_F(Finestre, LaDomandaDelCaricamentoAspettaLoSplashEVieneSopraLaFinestra)
{
    // The start takes the update address from the questionnaire's general variables, where the
    // shipped placeholder gives no offer (previous test); a real-looking one is written so the
    // load asks.
    app.exec(QStringLiteral("UPDATE VARIABILI_GENERALI SET VALORE = 'https://127.0.0.1/cd/aggiornamento.asp' "
                            "WHERE NOME = 'URL_AGG'"));
    // A FakeUi that, at every message box, records whether the splash had closed and whether a
    // main window was visible, then answers as FakeUi does.
    struct Testimone : FakeUi {
        QList<bool> splashChiuso, finestraVisibile;
        int MsgBox(const QString& prompt, int buttonsAndIcon, const QString& title) override
        {
            splashChiuso << !G().Splash_Iniziale;
            bool visibile = false;
            for (QWidget* w : QApplication::topLevelWidgets())
                visibile |= qobject_cast<FrmMain*>(w) && w->isVisible();
            finestraVisibile << visibile;
            return FakeUi::MsgBox(prompt, buttonsAndIcon, title);
        }
    } testimone;
    // The witness is installed only for Avvia; the fake goes back before any ASSERT, so a failure
    // cannot leave the process-wide Ui pointing at this local, which dies at the end of the test.
    setUi(&testimone);
    testimone.answers.enqueue(Ui::vbNo);
    const bool avviato = Avvia();
    setUi(&fake);
    ASSERT_TRUE(avviato);
    ASSERT_EQ(testimone.messages.size(), 1);
    EXPECT_TRUE(testimone.messages[0].text.contains(QStringLiteral("verificare la disponibilità di un aggiornamento")));
    EXPECT_EQ(testimone.splashChiuso, QList<bool>{true}) << "never asked over the splash";
    EXPECT_EQ(testimone.finestraVisibile, QList<bool>{true}) << "asked over the main window";
    // Every main window Avvia left is checked and closed, then deferred deletions run so none
    // outlives the test.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<FrmMain*>(w)) {
            EXPECT_TRUE(Trova<QWidget>(f, "PictureDoc")->isVisible()) << "the load went on after the answer";
            f->close();
        }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(Finestre, SplashInformativoAspettaChiudi)
{
    // With Splash_Iniziale false the splash is built as the About box rather than as the start-up
    // splash.
    G().Data_Questionario = QStringLiteral("01/12/2026");
    G().Splash_Iniziale = false;
    frmSplash about;
    EXPECT_EQ(Trova<QLabel>(&about, "Label4")->text(), QStringLiteral("Questionario DPS aggiornato al  01/12/2026"));
    EXPECT_EQ(Trova<QLabel>(&about, "Label5")->text(), QStringLiteral("Versione 1.0"));
    EXPECT_TRUE(Trova<QPushButton>(&about, "Command3")->isHidden());
    about.Modalita_Informazioni();
    bool chiuso = false;
    // 2500 ms is well past the second after which the start-up splash closes; the lambda runs
    // inside exec's loop, checks the box is still shown, then clicks Command3 to end exec.
    QTimer::singleShot(2500, &about, [&] {
        EXPECT_TRUE(about.isVisible()) << "ticks must not close the About box";
        Clicca(about.Command3);
        chiuso = true;
    });
    about.exec();
    // Still false if exec had returned before the timer, since the lambda would then never run.
    EXPECT_TRUE(chiuso);
}

TEST_F(Finestre, IlMenuCambiaSezioneEdEvidenziaUnaSolaVoce)
{
    auto w = Apri();
    Clicca(Trova<QWidget>(w.get(), "PictureCommand_1"));
    EXPECT_EQ(Evidenziati(*w), (QList<bool>{false, true, false}));
    EXPECT_TRUE(Trova<QWidget>(w.get(), "PictureQuestionario")->isVisible());
    EXPECT_FALSE(Trova<QWidget>(w.get(), "PictureDoc")->isVisible());
    EXPECT_FALSE(w->Motore().Form().GridEX1.Visible);

    Clicca(Trova<QWidget>(w.get(), "PictureCommand_0"));
    EXPECT_EQ(Evidenziati(*w), (QList<bool>{true, false, false}));
    EXPECT_TRUE(Trova<QWidget>(w.get(), "PictureDoc")->isVisible());
    EXPECT_FALSE(Trova<QWidget>(w.get(), "PictureQuestionario")->isVisible());
    auto* testo = Trova<QTextEdit>(w.get(), "RichTextBox1");
    EXPECT_FALSE(testo->toPlainText().isEmpty());
    EXPECT_EQ(testo->textCursor().position(), 0) << "the text opens at its beginning";

    Clicca(Trova<QWidget>(w.get(), "PictureCommand_2"));
    EXPECT_FALSE(w->isVisible()) << "\"Fine\" closes the window";
}

TEST_F(Finestre, LeSpunteSeguonoIlSegnoAdOgniAttivazione)
{
    auto w = Apri();
    EXPECT_EQ(Spunte(*w), (QList<bool>{true, false, false}));

    Segna_Eseguito(QStringLiteral("ESEGUITO"));
    // The activation event is sent straight to the window, so it re-reads the marker without real
    // focus; an upper-case "ESEGUITO" counts as done too.
    QEvent attiva(QEvent::WindowActivate);
    QApplication::sendEvent(w.get(), &attiva);
    EXPECT_EQ(Spunte(*w), (QList<bool>{true, true, true}));
    // The activation copies the marker into G().Stato_Esecuzioni[0] as well as into the check
    // marks.
    EXPECT_TRUE(G().Stato_Esecuzioni[0]);

    // An empty marker reads as not done: only the first check mark stays.
    Segna_Eseguito(QString());
    QApplication::sendEvent(w.get(), &attiva);
    EXPECT_EQ(Spunte(*w), (QList<bool>{true, false, false}));
}

TEST_F(Finestre, QuestionarioEseguitoMostraSoloVisualizzaDps)
{
    Segna_Eseguito(QStringLiteral("Eseguito"));
    // Marker and in-memory flag are both set, as a start after a finished questionnaire would have
    // them.
    G().Stato_Esecuzioni[0] = true;
    auto w = Apri();
    EXPECT_EQ(Spunte(*w), (QList<bool>{true, true, true}));
    EXPECT_TRUE(Trova<QWidget>(w.get(), "PictureDoc")->isVisible());

    auto* documento = Trova<QPushButton>(w.get(), "Command6_0");
    QRect prima;
    // Five openings of the section: the button must keep its text, its visibility and the geometry
    // of the first opening.
    for (int volta = 0; volta < 5; ++volta) {
        Clicca(Trova<QWidget>(w.get(), "PictureCommand_1"));
        EXPECT_EQ(documento->text(), QStringLiteral("Visualizza DPS"));
        EXPECT_TRUE(documento->isVisible());
        if (volta == 0)
            prima = documento->geometry();
        EXPECT_EQ(documento->geometry(), prima) << "opening " << volta + 1;
    }
    // The designed QRect(404, 348, 93, 21) has right() = 404 + 93 − 1 = 496, the only coordinate
    // held.
    EXPECT_EQ(prima.right(), QRect(404, 348, 93, 21).right()) << "grows to the left only";
    for (const char* nome : {"Command6_4", "Command1_0", "Command1_1", "Command1_2", "LabelContatore"})
        EXPECT_FALSE(Trova<QWidget>(w.get(), nome)->isVisible()) << nome;
    // The notice names the final document.
    EXPECT_EQ(w->Motore().Form().RichTextBox2.Text,
              QStringLiteral("IL QUESTIONARIO DEL ") + G().Data_Questionario + QStringLiteral(" RISULTA GIA' ESEGUITO")
                  + QStringLiteral("\n\nIl documento definitivo è il file\n") + app.file(QStringLiteral("VELAR_"))
                  + G().Versione_Questionario + QStringLiteral(".PDF"));
    EXPECT_TRUE(Trova<QPushButton>(w.get(), "Command6_1")->isVisible()) << "Nuova revisione";
    // "Documenti per lo studio…" whole inside the section, on no other button, with or without "Salva una copia…".
    for (bool copia : {false, true}) {
        // The model's Command6[2] visibility is toggled and cambiato emitted so the window lays
        // its buttons out again for each case.
        w->Motore().Form().Command6[2].Visible = copia;
        Q_EMIT w->Motore().cambiato();
        auto* kit = Trova<QPushButton>(w.get(), "CommandDocumentiStudio");
        ASSERT_TRUE(kit->isVisible()) << copia;
        // geometry() is in the parent's coordinates and rect() starts at 0,0, so containment means
        // the button lies wholly inside its parent.
        EXPECT_TRUE(kit->parentWidget()->rect().contains(kit->geometry())) << copia;
        for (int i = 0; i < 5; ++i) {
            auto* b = Trova<QPushButton>(w.get(), QStringLiteral("Command6_%1").arg(i).toUtf8().constData());
            if (b->isVisible()) {
                EXPECT_FALSE(b->geometry().intersects(kit->geometry())) << copia << " Command6_" << i;
            }
        }
    }

    // The document is gone: "Visualizza DPS" makes it again, offers the profile, then opens it.
    fake.answers.enqueue(Ui::vbNo);
    Clicca(documento);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.messages[0].text.startsWith(QStringLiteral("Documento DPS creato correttamente")));
    // vbDefaultButton2 makes No the default of the profile offer, answered No here from the queue.
    EXPECT_EQ(fake.messages[0].buttonsAndIcon, int(Ui::vbYesNo) | Ui::vbQuestion | Ui::vbDefaultButton2);
    EXPECT_EQ(fake.opened, QStringList{app.file(QStringLiteral("VELAR_") + G().Versione_Questionario + QStringLiteral(".PDF"))});
}

TEST_F(Finestre, QuestionarioSparitoPrimaDellaFinestraLaChiude)
{
    // With the questionnaire file gone Carica fails; of its two messages only the second, the
    // critical load error, is held to exact text.
    ASSERT_TRUE(QFile::remove(app.dbPath()));
    FrmMain w;
    EXPECT_FALSE(w.Carica());
    ASSERT_EQ(fake.messages.size(), 2);
    EXPECT_EQ(fake.messages[1].text, QStringLiteral("Errore nel caricamento del questionario"));
    EXPECT_EQ(fake.messages[1].buttonsAndIcon, int(Ui::vbCritical));
}

TEST_F(Finestre, FileMancantiNonDannoMessaggi)
{
    // The documentation text and TestoUnico.pdf are removed: the box stays empty and the Command3
    // click neither opens anything nor shows a message.
    QFile::remove(app.file(QStringLiteral("D.lyt")));
    QFile::remove(app.file(QStringLiteral("TestoUnico.pdf")));
    auto w = Apri();
    EXPECT_TRUE(Trova<QTextEdit>(w.get(), "RichTextBox1")->toPlainText().isEmpty());
    Clicca(Trova<QPushButton>(w.get(), "Command3"));
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_TRUE(fake.opened.isEmpty());
}

// The documentation's scroll bar shows only for a text longer than the box, from the first
// paint on: the shipped text, a one-line text, no text.
TEST_F(Finestre, LaBarraDellaDocumentazioneSoloSeIlTestoNonEntra)
{
    const QString testo = app.file(QStringLiteral("D.lyt"));
    // Three cases: "spedito" keeps the shipped D.lyt, a one-line RTF replaces it, and an empty
    // content only deletes it, since nothing is then written.
    for (const auto& [contenuto, barra] : {std::pair<QByteArray, bool>{"spedito", true},
                                           {"{\\rtf1\\ansi Una riga.\\par}", false},
                                           {"", false}}) {
        if (contenuto != "spedito") {
            QFile::remove(testo);
            if (!contenuto.isEmpty()) {
                QFile f(testo);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(contenuto);
            }
        }
        auto w = Apri();
        auto* box = Trova<QTextEdit>(w.get(), "RichTextBox1");
        // Read right after Apri, so the bar must already be right at the first paint rather than
        // after a later event.
        EXPECT_EQ(box->verticalScrollBar()->isVisible(), barra) << contenuto.constData();
        EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        // The bar follows the text afterwards too.
        box->setPlainText(QString(400, QLatin1Char('\n')));
        QCoreApplication::processEvents();
        EXPECT_TRUE(box->verticalScrollBar()->isVisible()) << contenuto.constData();
    }
}

TEST_F(Finestre, LettoreMancanteDaIlMessaggioDiErrore)
{
    auto w = Apri();
    // The fake then reports each open as failed, as on a system with no PDF viewer.
    fake.openSucceeds = false;
    Clicca(Trova<QPushButton>(w.get(), "Command3"));
    ASSERT_EQ(fake.opened, QStringList{app.file(QStringLiteral("TestoUnico.pdf"))});
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.messages[0].text, Ui::Messaggio_Lettore_Mancante());
    EXPECT_TRUE(fake.messages[0].text.contains(QStringLiteral("Installare un lettore PDF")));
    EXPECT_FALSE(fake.messages[0].text.contains(QStringLiteral("CDROM")));
    EXPECT_EQ(fake.messages[0].buttonsAndIcon, int(Ui::vbCritical));

    // Image1 opens the site address; last() is used because the failed PDF open stays first in the
    // list.
    Clicca(Trova<QWidget>(w.get(), "Image1"));
    EXPECT_EQ(fake.opened.last(), G().Indirizzo_Sito);
}

} // namespace

namespace {

// The real WidgetUi: the zero-time timer runs inside MsgBox's modal loop, finds the box as the
// active modal widget, notes its title and icon, and clicks "&Sì".
TEST(WidgetUiTest, SiNoConTitoloDelProgrammaEClessidraAnnidata)
{
    Applicazione_Test();
    WidgetUi qt;
    QString titolo;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        titolo = box->windowTitle();
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral("&Sì"))
                b->click();
    });
    // An empty title is passed, so the box must show the application's title.
    EXPECT_EQ(qt.MsgBox(QStringLiteral("Procedere?"), int(Ui::vbYesNo) | Ui::vbQuestion, QString()), int(Ui::vbYes));
    EXPECT_EQ(titolo, QStringLiteral("VELAR Vozud"));

    // Two ons and one off leave a depth of one, so the wait cursor must still be set.
    qt.Clessidra(true);
    qt.Clessidra(true);
    qt.Clessidra(false);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    qt.Clessidra(false);
    qt.Clessidra(false); // one too many: must not pop a cursor it never pushed
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(WidgetUiTest, DocumentoOCartellaSenzaProgrammaPerIlSuoTipoNonRisultaAperto)
{
    // A desktop with xdg-utils but no PDF viewer nor file manager: xdg-mime names no program.
    Applicazione_Test();
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString domanda = cartella.filePath(QStringLiteral("domanda"));
    QFile xdgMime(cartella.filePath(QStringLiteral("xdg-mime")));
    ASSERT_TRUE(xdgMime.open(QIODevice::WriteOnly));
    // The fake xdg-mime writes its arguments to "domanda" and prints nothing, so a query for the
    // default program names none.
    xdgMime.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\n").arg(domanda).toUtf8());
    xdgMime.close();
    xdgMime.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile documento(cartella.filePath(QStringLiteral("dps.pdf")));
    ASSERT_TRUE(documento.open(QIODevice::WriteOnly));
    documento.write("%PDF-1.4\n%%EOF\n");
    documento.close();

    const struct {
        QString percorso;
        QByteArray tipo;
    } casi[] = {{documento.fileName(), "application/pdf"}, {cartella.path(), "inode/directory"}};
    // Only EXPECT is used until PATH is put back, so the loop always reaches the restoring line.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(cartella.path()) + ':' + path);
    for (const auto& caso : casi) {
        QFile::remove(domanda);
        EXPECT_FALSE(WidgetUi().Apri_Con_Desktop(caso.percorso)) << caso.tipo.constData();
        QFile chiesto(domanda);
        EXPECT_TRUE(chiesto.open(QIODevice::ReadOnly)) << caso.tipo.constData();
        // The query must be "query default application/pdf" for the file and "query default
        // inode/directory" for the folder.
        EXPECT_EQ(chiesto.readAll().trimmed(), "query default " + caso.tipo); // PATH is put back below
    }
    qputenv("PATH", path);
}

} // namespace
