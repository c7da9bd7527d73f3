// The whole program on real widgets: start-up on a fresh copy of the application folder and a
// fresh settings store, the bundled questionnaire answered through clicks and typing, "Crea DPS",
// the PDF checked with qpdf and pdftotext, the read-only window, and a second start that stays
// read-only. Every message box is answered the way a cautious user would (No, else OK).
#include "app/FrmMain.h"
#include "app/Main.h"
#include "app/WidgetUi.h"
#include "data/Module1.h"
#include "online/FrmMandaDati.h"
#include "questionnaire/FrmHelp.h"
#include "system/Mod_Registry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString kStudio = QStringLiteral("Studio Medico Vozud Rossi");

// Answers every modal window as it appears: a question No (Sì when it starts with one of
// `si`), a message OK, a declaration confirmed. Remembers what the message boxes said, what
// it answered, which questions had No as their default, and every profile window that came
// up (only a "Sì" to the profile offer opens one).
class Risponditore : public QObject {
public:
    QStringList messaggi;
    QStringList risposte;   // "Sì", "No" or "OK", one per message box
    QStringList predefinitoNo;
    QStringList si;
    int profili = 0;

    Risponditore()
    {
        connect(&m_timer, &QTimer::timeout, this, &Risponditore::rispondi);
        m_timer.start(20);
    }

private:
    void rispondi()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            messaggi << box->text();
            QAbstractButton* no = box->button(QMessageBox::No);
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            ASSERT_TRUE(no || ok) << "a box with neither No nor OK: " << box->text().toStdString();
            if (no && box->defaultButton() == no)
                predefinitoNo << box->text();
            const bool conSi = std::any_of(si.begin(), si.end(), [box](const QString& s) { return box->text().startsWith(s); });
            if (conSi && box->button(QMessageBox::Yes)) {
                risposte << QStringLiteral("Sì");
                box->button(QMessageBox::Yes)->click();
                return;
            }
            risposte << (no ? QStringLiteral("No") : QStringLiteral("OK"));
            (no ? no : ok)->click();
        } else if (w && w->objectName() == QLatin1String("FrmWarning")) {
            w->findChild<QPushButton*>(QStringLiteral("Command1"))->click(); // the declaration is confirmed
        } else if (w && (qobject_cast<FrmHelp*>(w) || qobject_cast<FrmMandaDati*>(w))) {
            profili += qobject_cast<FrmMandaDati*>(w) ? 1 : 0;
            w->close();
        }
    }

    QTimer m_timer;
};

QString Testo_Pdf(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_app.isValid() && m_casa.isValid());
        // A fresh settings store and data folder: nothing of the user's is read or written.
        qputenv("HOME", m_casa.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (m_casa.path() + "/config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_casa.path() + "/data").toLocal8Bit());
        const QDir costruita(qEnvironmentVariable("VELAR_APP_DIR"));
        for (const QFileInfo& f : costruita.entryInfoList(QDir::Files)) {
            if (!f.isExecutable() && !f.fileName().startsWith(QLatin1String("VELAR_"))) {
                ASSERT_TRUE(QFile::copy(f.filePath(), QDir(m_app.path()).filePath(f.fileName())));
            }
        }
        static int argc = 1;
        static char nome[] = "velar-vozud";
        static char* argv[] = {nome, nullptr};
        if (!qApp) {
            new QApplication(argc, argv);
            Imposta_Nomi_Applicazione();
        }
        setUi(&m_ui);
    }

    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setUi(nullptr);
        Azzera_Globali();
    }

    // The program's own start on the copied folder; the main window it shows.
    FrmMain* avvia()
    {
        Azzera_Globali();
        G().Percorso_Applicazione = QDir(m_app.path()).absolutePath() + QLatin1Char('/');
        if (!Avvia())
            return nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<FrmMain*>(w); f && f->isVisible())
                return f;
        return nullptr;
    }

    template <typename T>
    QList<T*> visibili(QWidget* dentro, const QString& prefisso)
    {
        QList<T*> esito;
        for (T* w : dentro->findChildren<T*>(QRegularExpression(QLatin1Char('^') + prefisso + QStringLiteral("_\\d+$"))))
            if (w->isVisible() && w->isEnabled())
                esito << w;
        return esito;
    }

    // A value every limit of the bundled questionnaire admits, by the answer's format code.
    static QString Valore(int formato, int domanda)
    {
        switch (formato) {
        case 2: return QStringLiteral("2");
        case 3: return QStringLiteral("2");
        case 4: return QStringLiteral("10/01/2026");
        default: return domanda == 1 ? kStudio : QStringLiteral("Risposta %1 di prova").arg(domanda);
        }
    }

    // Answers the question on screen through its widgets: the first option, the first box where
    // one is required, every empty text, every empty list, one row in an empty grid.
    void rispondi(FrmMain* f, int domanda)
    {
        FormQuestionario& form = f->Motore().Form();
        const auto opzioni = visibili<QRadioButton>(f, QStringLiteral("Option1"));
        if (!opzioni.isEmpty() && std::none_of(opzioni.begin(), opzioni.end(), [](auto* o) { return o->isChecked(); }))
            QTest::mouseClick(opzioni.first(), Qt::LeftButton, {}, QPoint(5, opzioni.first()->height() / 2));
        const auto caselle = visibili<QCheckBox>(f, QStringLiteral("Check1"));
        if (!caselle.isEmpty() && form.Min_Risp.Text.toInt() > 0
            && std::none_of(caselle.begin(), caselle.end(), [](auto* c) { return c->isChecked(); }))
            QTest::mouseClick(caselle.first(), Qt::LeftButton, {}, QPoint(5, caselle.first()->height() / 2));
        for (QLineEdit* t : visibili<QLineEdit>(f, QStringLiteral("Text1"))) {
            const int i = t->objectName().section(QLatin1Char('_'), 1).toInt();
            if (t->text().isEmpty() && !t->isReadOnly()) {
                QTest::mouseClick(t, Qt::LeftButton);
                QTest::keyClicks(t, Valore(form.LabelFormato(i).Caption.toInt(), domanda));
            }
        }
        for (QComboBox* c : visibili<QComboBox>(f, QStringLiteral("Combo1"))) {
            if (c->currentText().isEmpty() && c->count() > 0) {
                c->setFocus();
                QTest::keyClick(c, Qt::Key_Down);
                if (c->currentText().isEmpty())
                    QTest::keyClicks(c, c->itemText(0));
            }
        }
        auto* griglia = f->findChild<QAbstractItemView*>(QStringLiteral("GridEX1"));
        if (griglia && griglia->isVisible()) {
            // Rows the answers added may still lack a name; an empty grid gets one row.
            for (int riga = 0; riga < griglia->model()->rowCount() - 1; ++riga)
                riga_griglia(griglia, riga, true);
            if (griglia->model()->rowCount() <= 1)
                riga_griglia(griglia, griglia->model()->rowCount() - 1, false);
        }
    }

    // Fills a line of a grid cell by cell (only its empty text cells when asked): typing opens
    // a text or list editor, a cell that opens none is a check box and takes a Space.
    void riga_griglia(QAbstractItemView* griglia, int riga, bool soloVuote)
    {
        QAbstractItemModel* m = griglia->model();
        for (int c = 0; c < m->columnCount(); ++c) {
            const QVariant attuale = m->index(riga, c).data();
            if (soloVuote && (!attuale.toString().isEmpty() || !(m->flags(m->index(riga, c)) & Qt::ItemIsEditable)))
                continue;
            griglia->setFocus();
            griglia->setCurrentIndex(m->index(riga, c));
            // A date column takes a date; other text columns a word.
            const QString intestazione = m->headerData(c, Qt::Horizontal).toString();
            const bool data = intestazione == QLatin1String("Data") || intestazione.startsWith(QLatin1String("Scoperta"));
            QTest::keyClicks(griglia, data ? QStringLiteral("1") : QStringLiteral("P"));
            QWidget* editor = QApplication::focusWidget();
            if (auto* lista = qobject_cast<QComboBox*>(editor)) {
                // The staff row is an assistant: a second doctor would not fit the default reason for no DPO.
                const int assistente = lista->findText(QStringLiteral("Assistente di studio"));
                if (lista->count() > 0)
                    lista->setCurrentIndex(assistente >= 0 ? assistente : lista->count() > 1 ? 1 : 0);
                else
                    QTest::keyClicks(lista, QStringLiteral("rova"));
                QTest::keyClick(lista, Qt::Key_Return);
            } else if (qobject_cast<QLineEdit*>(editor) || qobject_cast<QPlainTextEdit*>(editor)) {
                // A text cell: a one-line field or the box of a few lines; Enter writes either.
                QTest::keyClicks(editor, data ? QStringLiteral("0/01/2026") : QStringLiteral("rova %1").arg(c + 1));
                QTest::keyClick(editor, Qt::Key_Return);
            } else {
                QTest::keyClick(griglia, Qt::Key_Space);
            }
            QCoreApplication::processEvents();
        }
    }

    QTemporaryDir m_app;
    QTemporaryDir m_casa;
    WidgetUi m_ui;
};

TEST_F(EndToEnd, AnswerEverythingCreateTheDpsAndStayReadOnly)
{
    Risponditore risponditore;
    FrmMain* f = avvia();
    ASSERT_NE(f, nullptr) << risponditore.messaggi.join(" / ").toStdString();
    // The shipped update address is a placeholder: no offer to contact it.
    for (const QString& messaggio : risponditore.messaggi)
        EXPECT_FALSE(messaggio.contains(QStringLiteral("aggiornamento"))) << messaggio.toStdString();

    QTest::mouseClick(f->findChild<QWidget*>(QStringLiteral("PictureCommand_1")), Qt::LeftButton);
    Questionario& q = f->Motore();
    auto* avanti = f->findChild<QPushButton*>(QStringLiteral("Command1_2"));
    ASSERT_NE(avanti, nullptr);
    ASSERT_TRUE(avanti->isVisible());

    // Pictures of every answered screen for a look by eye: VELAR_SCREENSHOT_DIR=/tmp ctest -L e2e
    const QString cartellaFoto = qEnvironmentVariable("VELAR_SCREENSHOT_DIR");
    int passi = 0;
    while (!q.Riepilogo_Visibile() && passi++ < 200) {
        const int domanda = q.Domanda_Corrente;
        rispondi(f, domanda);
        if (!cartellaFoto.isEmpty())
            f->grab().save(cartellaFoto + QStringLiteral("/domanda_%1.png").arg(domanda, 2, 10, QLatin1Char('0')));
        risponditore.messaggi.clear();
        QTest::mouseClick(avanti, Qt::LeftButton);
        QTest::qWait(30); // a declaration or a message box is answered on the next tick
        ASSERT_TRUE(q.Domanda_Corrente != domanda || q.Riepilogo_Visibile())
            << "question " << domanda << " not accepted: " << risponditore.messaggi.join(" / ").toStdString();
    }
    ASSERT_TRUE(q.Riepilogo_Visibile());
    if (!cartellaFoto.isEmpty())
        f->grab().save(cartellaFoto + QStringLiteral("/riepilogo.png"));

    risponditore.messaggi.clear();
    auto* crea = f->findChild<QPushButton*>(QStringLiteral("Command6_0"));
    ASSERT_NE(crea, nullptr);
    EXPECT_EQ(crea->text(), "Crea DPS");
    risponditore.risposte.clear();
    const QString pdf = G().Percorso_Applicazione + QStringLiteral("VELAR_") + G().Versione_Questionario + QStringLiteral(".PDF");
    // The question before the answers become read-only; No (its default) makes nothing.
    const QString definitivo = QStringLiteral("Creare il documento DPS definitivo?");
    QTest::mouseClick(crea, Qt::LeftButton);
    QTest::qWait(50);
    ASSERT_EQ(risponditore.messaggi.size(), 1) << risponditore.messaggi.join(" / ").toStdString();
    EXPECT_TRUE(risponditore.messaggi[0].startsWith(definitivo));
    EXPECT_TRUE(risponditore.messaggi[0].contains(QStringLiteral("\"Nuova revisione\"")));
    EXPECT_EQ(risponditore.predefinitoNo, risponditore.messaggi);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(crea->text(), "Crea DPS");

    risponditore.messaggi.clear();
    risponditore.risposte.clear();
    risponditore.si << definitivo;
    QTest::mouseClick(crea, Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_TRUE(risponditore.messaggi.join('\n').contains(QStringLiteral("Documento DPS creato correttamente")));
    // The profile and folder offers were both answered No (a missing viewer is only told, OK),
    // and No is what the program heard.
    EXPECT_EQ(risponditore.risposte.count(QStringLiteral("Sì")), 1);
    EXPECT_EQ(risponditore.risposte.count(QStringLiteral("No")), 2) << risponditore.messaggi.join(" / ").toStdString();
    EXPECT_EQ(risponditore.profili, 0) << "a Sì would have opened the profile window";

    // The document: sound, with its title page, every chapter, the typed answers, numbered pages.
    ASSERT_TRUE(QFileInfo(pdf).size() > 0) << pdf.toStdString();
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    ASSERT_TRUE(qpdf.waitForFinished(60000));
    EXPECT_EQ(qpdf.exitCode(), 0) << qpdf.readAllStandardOutput().toStdString();
    const QStringList fogli = Testo_Pdf(pdf).split(QLatin1Char('\f'));
    const QString testo = fogli.join(QLatin1Char(' ')).simplified();
    ASSERT_GT(fogli.size(), 5);
    EXPECT_TRUE(fogli.first().simplified().contains(kStudio)) << "title page";
    EXPECT_TRUE(testo.contains(QStringLiteral("Risposta 3 di prova")));
    const QRegularExpressionMatch totale = QRegularExpression(QStringLiteral("Pagina 1 di (\\d+)")).match(testo);
    ASSERT_TRUE(totale.hasMatch());
    const int pagine = totale.captured(1).toInt();
    EXPECT_EQ(pagine, fogli.size() - 1); // pdftotext ends every page with a form feed
    for (int n = 1; n <= pagine; ++n)
        EXPECT_TRUE(fogli.value(n - 1).contains(QStringLiteral("Pagina %1 di %2").arg(n).arg(pagine))) << "page " << n;
    // Every chapter of the index opens the page the index gives for it.
    const int indice = int(std::find_if(fogli.begin(), fogli.end(), [](const QString& f) {
                                 return f.contains(QStringLiteral("Indice"));
                             }) - fogli.begin());
    ASSERT_LT(indice, fogli.size());
    const QRegularExpression voce(QStringLiteral("^\\s*(\\d+\\.\\s+\\S.*?)[\\s.]*\\s(\\d+)\\s*$"),
                                  QRegularExpression::MultilineOption);
    int capitoli = 0;
    for (auto it = voce.globalMatch(fogli[indice]); it.hasNext(); ++capitoli) {
        const auto m = it.next();
        const QString capitolo = m.captured(1).simplified();
        const QString foglio = fogli.value(m.captured(2).toInt() - 1);
        EXPECT_EQ(foglio.trimmed().section(QLatin1Char('\n'), 0, 0).simplified(), capitolo)
            << "chapter " << capitolo.toStdString() << " on page " << m.captured(2).toStdString();
    }
    EXPECT_GE(capitoli, 8);

    // Executed: the marker is stored and the window offers only to view the document.
    EXPECT_EQ(Leggi_Registro(Chiave_Applicazione(), G().Versione_Questionario), "Eseguito");
    EXPECT_EQ(crea->text(), "Visualizza DPS");
    EXPECT_FALSE(avanti->isVisible() && avanti->isEnabled());

    // A second start reads the marker: still read-only.
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    risponditore.messaggi.clear();
    f = avvia();
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->findChild<QWidget*>(QStringLiteral("PictureCommand_1")), Qt::LeftButton);
    crea = f->findChild<QPushButton*>(QStringLiteral("Command6_0"));
    avanti = f->findChild<QPushButton*>(QStringLiteral("Command1_2"));
    EXPECT_EQ(crea->text(), "Visualizza DPS");
    EXPECT_TRUE(crea->isVisible());
    EXPECT_FALSE(avanti->isVisible() && avanti->isEnabled());
}

} // namespace
