// The main window for the keyboard and for tired eyes: the picture menu reached and used with
// keys, named for a screen reader; the size of the window kept in the settings store.
#include "app/FrmMain.h"
#include "app/Immagini.h"
#include "controller/Impostazioni.h"
#include "controller/Zoom.h"
#include "data/Module1.h"
#include "system/Mod_Registry.h"

#include "FinestraProva.h"
#include "TrovaWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Vista : public FinestraProva {};

// The pictures drawn by the build, read in place (normal density) or unpacked (double), are
// what their SVG draws: same pixels, rows and format, at either density.
TEST(Immagini, OgniImmagineEQuellaDelSuoSvg)
{
    Applicazione_Test();
    Immagini::Immagine(QStringLiteral("splash"), QSize(1, 1)); // the resources registered
    for (const char* nome : {"sfondo", "splash", "menu_0", "menu_1_evidenziato", "spunta", "about"}) {
        QSvgRenderer svg(QStringLiteral(":/immagini/%1.svg").arg(QLatin1String(nome)));
        ASSERT_TRUE(svg.isValid()) << nome;
        for (const qreal densita : {1.0, 2.0}) {
            const QSize misura = svg.defaultSize();
            QImage attesa(misura * densita, QImage::Format_ARGB32_Premultiplied);
            attesa.fill(Qt::transparent);
            QPainter painter(&attesa);
            svg.render(&painter);
            painter.end();
            const QPixmap letta = Immagini::Immagine(QString::fromLatin1(nome), misura, densita);
            EXPECT_EQ(letta.devicePixelRatio(), densita) << nome;
            EXPECT_TRUE(letta.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == attesa)
                << nome << " at " << densita;
        }
    }
}

TEST_F(Vista, IlMenuSiUsaDallaTastiera)
{
    FrmMain w;
    ASSERT_TRUE(w.Carica());
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* documentazione = Trova<QWidget>(&w, "PictureCommand_0");
    EXPECT_EQ(documentazione->accessibleName(), "Documentazione");
    documentazione->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "PictureCommand_1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(Trova<QWidget>(&w, "PictureQuestionario")->isVisible());
    documentazione->setFocus(Qt::TabFocusReason);
    QTest::keyClick(documentazione, Qt::Key_Space);
    EXPECT_TRUE(Trova<QWidget>(&w, "PictureDoc")->isVisible());
    EXPECT_FALSE(Trova<QWidget>(&w, "PictureQuestionario")->isVisible());
}

TEST_F(Vista, LaDimensioneSceltaValeDalProssimoAvvio)
{
    FrmMain w;
    ASSERT_TRUE(w.Carica());
    w.show();
    auto* scelta = Trova<QComboBox>(&w, "ComboZoom");
    EXPECT_EQ(scelta->currentText(), "100 %");
    scelta->setFocus();
    // The test screen (800 x 600) has no room for the window at 125 %: the choice is lowered.
    QTest::keyClick(scelta, Qt::Key_Down);
    EXPECT_EQ(Leggi_Registro(Chiave_Applicazione(), "Dimensione_Finestra"), "100");
    EXPECT_EQ(scelta->currentText(), "100 %");
    EXPECT_EQ(fake.lastMessage(), QString::fromUtf8("Al 125 % la finestra non entra in questo schermo. "
                                                    "La finestra sarà mostrata al 100 % dal prossimo avvio del programma."));

    // At the start a size that does not fit the screen is lowered to one that does, and kept.
    struct Caso {
        int percento;
        QSize schermo;
        const char* scala;
        int ridottoDa;
    };
    const QSize finestra(700, 480);
    for (const Caso& c : {Caso{150, QSize(1280, 1024), "1.5", 0}, Caso{200, QSize(1280, 1024), "1.5", 200},
                          Caso{200, QSize(1920, 1040), "2", 0}, Caso{125, QSize(800, 600), "", 125}}) {
        qunsetenv("QT_SCALE_FACTOR");
        ASSERT_TRUE(Zoom::Imposta(c.percento));
        Zoom::Applica_All_Avvio(finestra, [&c] { return c.schermo; });
        EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), c.scala) << c.percento;
        EXPECT_EQ(Zoom::Ridotto_Da(), c.ridottoDa) << c.percento;
        EXPECT_EQ(Zoom::Impostato(), c.ridottoDa ? Zoom::Adatta(c.percento, finestra, c.schermo) : c.percento);
    }
    qunsetenv("QT_SCALE_FACTOR");

    // What the store holds is taken only when it is a size offered.
    for (const char* valore : {"300", "abc", "", "-150"}) {
        ASSERT_TRUE(Scrivi_Registro(Chiave_Applicazione(), "Dimensione_Finestra", valore));
        EXPECT_EQ(Zoom::Impostato(), 100) << valore;
    }
    EXPECT_FALSE(Zoom::Imposta(175));
}

} // namespace
