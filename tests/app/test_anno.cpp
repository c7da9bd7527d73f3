// The doctor's year on the real main window: resume after a restart, a new revision after
// the final document, the yearly reminder.
#include "app/FrmMain.h"
#include "controller/Impostazioni.h"
#include "controller/Revisione.h"
#include "controller/StatoEsecuzione.h"
#include "data/Module1.h"
#include "system/Mod_Registry.h"

#include "FinestraProva.h"
#include "TrovaWidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void Clicca(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
}

QByteArray Contenuto(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Anno : public FinestraProva {
protected:
    // A loaded, shown main window on the questionnaire section, as after a start.
    std::unique_ptr<FrmMain> Avvia(QDate oggi = QDate(2026, 3, 7))
    {
        auto w = std::make_unique<FrmMain>();
        w->Controllo_Principale().Anno().Oggi = [oggi] { return oggi; };
        EXPECT_TRUE(w->Carica());
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        // The reminder is queued behind the load; the window may be exposed without any
        // event having been processed, so deliver it here rather than by chance.
        QCoreApplication::processEvents();
        Clicca(Trova<QWidget>(w.get(), "PictureCommand_1"));
        return w;
    }
    static QString Contatore(FrmMain& w) { return Trova<QLabel>(&w, "LabelContatore")->text(); }
    QString Documento() const { return app.file("VELAR_" + G().Versione_Questionario + ".PDF"); }
    QString Archivio(const QString& coda) const
    {
        return app.file("VELAR_" + G().Versione_Questionario + "_" + coda + ".PDF");
    }
};

TEST_F(Anno, RiprendeDoveEraRimastoDopoIlRiavvio)
{
    {
        auto w = Avvia();
        EXPECT_EQ(Contatore(*w), "Domanda 1 di 7");
        QTest::keyClicks(Trova<QLineEdit>(w.get(), "Text1_1"), "Studio Gialli");
        QTest::keyClicks(Trova<QLineEdit>(w.get(), "Text1_4"), "2");
        Clicca(Trova<QPushButton>(w.get(), "Command1_2"));
        Clicca(Trova<QRadioButton>(w.get(), "Option1_2"));
        Clicca(Trova<QPushButton>(w.get(), "Command1_2"));
        EXPECT_EQ(Contatore(*w), "Domanda 3 di 7");
        w->close();
    }
    auto w = Avvia();
    EXPECT_EQ(Contatore(*w), "Domanda 3 di 7");
    // "|<" still goes to the first question, with its answers.
    Clicca(Trova<QPushButton>(w.get(), "Command1_0"));
    EXPECT_EQ(Contatore(*w), "Domanda 1 di 7");
    EXPECT_EQ(Trova<QLineEdit>(w.get(), "Text1_1")->text(), "Studio Gialli");
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastMessage().toStdString();
}

// The place reached is in the settings a moment later with the window still open: a program
// that ends badly resumes there as well.
TEST_F(Anno, IlPostoRaggiuntoEScrittoSenzaAttendereLaChiusura)
{
    auto w = Avvia();
    QTest::keyClicks(Trova<QLineEdit>(w.get(), "Text1_1"), "Studio Gialli");
    QTest::keyClicks(Trova<QLineEdit>(w.get(), "Text1_4"), "2");
    Clicca(Trova<QPushButton>(w.get(), "Command1_2"));
    ASSERT_EQ(Contatore(*w), "Domanda 2 di 7");
    const QString nome = G().Versione_Questionario + "_DOMANDA";
    EXPECT_TRUE(QTest::qWaitFor([&] { return Leggi_Registro(Chiave_Applicazione(), nome) == "2"; }, 5000))
        << Leggi_Registro(Chiave_Applicazione(), nome).toStdString();
    EXPECT_EQ(Contatore(*w), "Domanda 2 di 7");
}

TEST_F(Anno, SenzaUnPostoRicordatoRiprendeDallaPrimaDomandaSenzaRisposta)
{
    // Questions 1 and 2 answered elsewhere; a remembered place off the answered path is not taken.
    app.exec("UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 1 WHERE DOMANDA_ID IN (1, 2)");
    auto w = Avvia();
    EXPECT_EQ(Contatore(*w), "Domanda 3 di 7");
    w->close();
    ASSERT_TRUE(Scrivi_Registro(Chiave_Applicazione(), G().Versione_Questionario + "_DOMANDA", "6"));
    w = Avvia();
    EXPECT_EQ(Contatore(*w), "Domanda 3 di 7");
}

TEST_F(Anno, RiprendeOltreLeDomandeLasciateFuoriDallaLoroCondizione)
{
    // Questions 4 and 6 are left out by their condition (answer 302 not chosen): the place
    // remembered after them is still on the answered path and is taken.
    app.exec("UPDATE DOMANDE SET DIPENDE_DA_RISPOSTA = 302, CONDIZIONE = 0 WHERE DOMANDA_ID = 6;"
             "UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 1 WHERE DOMANDA_ID IN (1, 2, 3, 5)");
    ASSERT_TRUE(Scrivi_Registro(Chiave_Applicazione(), G().Versione_Questionario + "_DOMANDA", "7"));
    auto w = Avvia();
    EXPECT_EQ(w->Motore().Domanda_Corrente, 7);
    EXPECT_EQ(Contatore(*w), "Domanda 7 di 7");
}

TEST_F(Anno, RipresaAUnaDomandaATabellaNeMostraLaGriglia)
{
    for (const char* nome : {"prova_postazioni.json", "prova_incaricati.json"})
        QFile::copy(TempAppFolder::sourceDir() + "/tests/fixtures/qlyt/" + nome, app.file(nome));
    app.exec("UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1 WHERE RISPOSTA_ID = 302;"
             "UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 1 WHERE DOMANDA_ID IN (1, 2, 3, 4)");
    ASSERT_TRUE(Scrivi_Registro(Chiave_Applicazione(), G().Versione_Questionario + "_DOMANDA", "20"));
    auto w = Avvia();
    EXPECT_EQ(w->Motore().Domanda_Corrente, 20);
    EXPECT_TRUE(Trova<QWidget>(w.get(), "GridEX1")->isVisible());
}

// Two revisions in a year: each final document is archived under its date beside the other,
// never replaced; the marker goes, the answers stay but the dates of the edition, which are
// proposed again from the day, and a new final document can be made.
TEST_F(Anno, NuovaRevisioneConservaIlDocumentoELeRisposte)
{
    app.exec("UPDATE RISPOSTE SET TESTO_RISPOSTA = 'Studio Gialli', RISPOSTA_SELEZIONATA = 1 WHERE RISPOSTA_ID = 101;"
             "UPDATE RISPOSTE SET TESTO_RISPOSTA = '15/01/2025', RISPOSTA_SELEZIONATA = 1 WHERE RISPOSTA_ID = 103;"
             "UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 1 WHERE DOMANDA_ID = 1");
    auto w = Avvia();
    ControlloPrincipale& c = w->Controllo_Principale();
    fake.answers << Ui::vbYes << Ui::vbNo << Ui::vbNo;
    c.Command6_Click(0); // "Crea DPS": final confirmed, profile and folder offers answered No
    ASSERT_TRUE(Questionario_Eseguito());
    ASSERT_EQ(Revisione::Data_Documento(), QDate::currentDate()) << "the marker records the document's date";
    const QByteArray primo = Contenuto(Documento());
    ASSERT_FALSE(primo.isEmpty());
    auto* revisione = Trova<QPushButton>(w.get(), "Command6_1");
    ASSERT_TRUE(revisione->isVisible());
    EXPECT_EQ(revisione->text(), "Nuova revisione");

    // Declined: nothing changes.
    fake.messages.clear();
    fake.answers.enqueue(Ui::vbNo);
    Clicca(revisione);
    EXPECT_TRUE(Questionario_Eseguito());
    EXPECT_EQ(Contenuto(Documento()), primo);

    const QString data = QDate::currentDate().toString("yyyyMMdd");
    fake.answers.enqueue(Ui::vbYes);
    Clicca(revisione);
    EXPECT_FALSE(Questionario_Eseguito());
    EXPECT_EQ(Contenuto(Archivio(data)), primo);
    EXPECT_FALSE(QFile::exists(Documento()));
    EXPECT_TRUE(fake.lastMessage().contains(QDir::toNativeSeparators(Archivio(data)))) << fake.lastMessage().toStdString();
    EXPECT_FALSE(Trova<QLabel>(w.get(), "ImageCheck_1")->isVisible());
    EXPECT_EQ(Contatore(*w), "Domanda 1 di 7");
    EXPECT_TRUE(Trova<QPushButton>(w.get(), "Command1_2")->isVisible());
    EXPECT_FALSE(revisione->isVisible());
    EXPECT_EQ(Trova<QLineEdit>(w.get(), "Text1_1")->text(), "Studio Gialli") << "answers kept";
    EXPECT_EQ(Trova<QLineEdit>(w.get(), "Text1_3")->text(), QDate::currentDate().toString("dd/MM/yyyy"))
        << "last edition's date proposed again as today's";

    // The second revision's archive lies beside the first, which stays as it was.
    fake.answers << Ui::vbYes << Ui::vbNo << Ui::vbNo; // final, the profile, the folder
    c.Command6_Click(0);
    ASSERT_TRUE(Questionario_Eseguito());
    const QByteArray secondo = Contenuto(Documento());
    fake.answers.enqueue(Ui::vbYes);
    Clicca(revisione);
    EXPECT_EQ(Contenuto(Archivio(data)), primo);
    EXPECT_EQ(Contenuto(Archivio(data + "_2")), secondo);
    EXPECT_FALSE(Questionario_Eseguito());
}

// The reminder at start, with "today" given: a year after the final document, or once the
// review date of the answers has passed.
TEST_F(Anno, PromemoriaAnnualeConUnaDataData)
{
    struct Caso {
        const char* nome;
        QDate oggi;
        const char* revisione;   // the review date answered, or nullptr
        const char* messaggio;   // part of the reminder, or nullptr for none
    };
    const Caso casi[] = {
        {"un giorno prima dell'anno", QDate(2026, 1, 14), nullptr, nullptr},
        {"compiuto l'anno", QDate(2026, 1, 15), nullptr, "Il DPS definitivo è del 15/01/2025"},
        {"revisione prevista passata", QDate(2025, 7, 1), "30/06/2025", "(30/06/2025) è passata"},
        {"revisione prevista oggi", QDate(2025, 6, 30), "30/06/2025", nullptr},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        QFile::remove(Percorso_Archivio_Registro());
        QFile documento(Documento());
        ASSERT_TRUE(documento.open(QIODevice::WriteOnly));
        documento.write("%PDF-1.4 finale");
        documento.close();
        ASSERT_TRUE(Scrivi_Registro(Chiave_Applicazione(), G().Versione_Questionario, "Eseguito"));
        ASSERT_TRUE(Scrivi_Registro(Chiave_Applicazione(), G().Versione_Questionario + "_DATA", "20250115"));
        app.exec(QStringLiteral("UPDATE RISPOSTE SET VALORE_DEFAULT = 'SCADENZA_REVISIONE_DPS', TESTO_RISPOSTA = '%1', "
                                "RISPOSTA_SELEZIONATA = %2 WHERE RISPOSTA_ID = 103")
                     .arg(caso.revisione ? caso.revisione : "", caso.revisione ? "1" : "0"));
        fake.messages.clear();
        fake.answers.enqueue(Ui::vbYes);
        auto w = Avvia(caso.oggi);
        if (!caso.messaggio) {
            EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastMessage().toStdString();
            EXPECT_TRUE(Questionario_Eseguito());
            fake.answers.clear();
            continue;
        }
        ASSERT_GE(fake.messages.size(), 2);
        EXPECT_TRUE(fake.messages[0].text.contains(QString::fromUtf8(caso.messaggio))) << fake.messages[0].text.toStdString();
        EXPECT_EQ(fake.messages[0].buttonsAndIcon, int(Ui::vbYesNo) | Ui::vbQuestion);
        // Yes: the new revision, the archive named by the document's date.
        EXPECT_FALSE(Questionario_Eseguito());
        EXPECT_EQ(Contenuto(Archivio("20250115")), "%PDF-1.4 finale");
        EXPECT_EQ(Contatore(*w), "Domanda 1 di 7");
        QFile::remove(Archivio("20250115"));
    }
}

} // namespace
