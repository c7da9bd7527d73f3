// The main window's load and menu, decided without a widget: what the window is told to show.
#include "controller/ControlloPrincipale.h"
#include "controller/Impostazioni.h"
#include "data/Module1.h"
#include "system/Mod_Registry.h"

#include "FakeUi.h"
#include "TempAppFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Tests ControlloPrincipale's load and menu without a window, recording the spunteCambiate and
// sezioneRichiesta signals and the fake UI's messages. Each test starts with the registry archive
// file removed, so a marker from an earlier run cannot turn the questionnaire read-only, and it is
// removed again afterwards. An update address is set so that the load makes its update offer,
// which tests answer from the fake's queue in prompt order. Members are built in declaration
// order, so the app folder and fake UI exist before the controller and before SetUp connects to
// it.
class Caricamento : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile::remove(Percorso_Archivio_Registro());
        ASSERT_TRUE(Leggi_Impostazioni());
        // The offer is made only when a real service is configured; nothing is asked of it here.
        G().Indirizzo_Aggiornamento = QStringLiteral("https://127.0.0.1/cd/aggiornamento.asp");
        QObject::connect(&controllo, &ControlloPrincipale::spunteCambiate, [this](bool d, bool q, bool f) {
            // Each emission replaces the three ticks, so only the latest state is checked.
            spunte = {d, q, f};
        });
        // Sections are appended, so the order of requests can be compared.
        QObject::connect(&controllo, &ControlloPrincipale::sezioneRichiesta, [this](int s) { sezioni << s; });
    }
    void TearDown() override { QFile::remove(Percorso_Archivio_Registro()); }

    TempAppFolder app{true};
    ScopedFakeUi fake;
    ControlloPrincipale controllo;
    QList<bool> spunte;
    QList<int> sezioni;
};

const QString kOfferta = QStringLiteral("verificare la disponibilità di un aggiornamento");

TEST_F(Caricamento, UnQuestionarioNuovoParteDallaPrimaDomandaSullaDocumentazione)
{
    fake.answers.enqueue(Ui::vbNo); // the update offer
    ASSERT_TRUE(controllo.Carica());
    // A new questionnaire has only the first of its three ticks set.
    EXPECT_EQ(spunte, (QList<bool>{true, false, false}));
    EXPECT_EQ(sezioni, QList<int>{ControlloPrincipale::Documentazione});
    EXPECT_EQ(controllo.Motore().Domanda_Corrente, 1);
    EXPECT_GT(controllo.Motore().Numero_Domande, 0);
    ASSERT_EQ(fake.messages.size(), 1) << "only the update offer, answered No";
    EXPECT_TRUE(fake.messages[0].text.contains(kOfferta));
    // A State() of 0 shows that the connection was closed after the load.
    EXPECT_EQ(G().Connessione.State(), 0) << "nothing stays open after the load";

    // The menu: the questionnaire section, then "Fine".
    controllo.PictureCommand_Click(ControlloPrincipale::Sezione_Questionario);
    controllo.PictureCommand_Click(ControlloPrincipale::Fine);
    EXPECT_EQ(sezioni, (QList<int>{ControlloPrincipale::Documentazione, ControlloPrincipale::Sezione_Questionario,
                                   ControlloPrincipale::Fine}));
    // Choosing Fine hides the questionnaire's grid.
    EXPECT_FALSE(controllo.Motore().Form().GridEX1.Visible);
}

TEST_F(Caricamento, UnQuestionarioEseguitoSiApreInSolaLettura)
{
    // The value "Eseguito" under the questionnaire version is the marker of an executed
    // questionnaire.
    ASSERT_TRUE(Scrivi_Registro(Chiave_Applicazione(), G().Versione_Questionario, QStringLiteral("Eseguito")));
    fake.answers.enqueue(Ui::vbNo); // the update offer
    ASSERT_TRUE(controllo.Carica());
    EXPECT_EQ(spunte, (QList<bool>{true, true, true}));
    const FormQuestionario& f = controllo.Motore().Form();
    EXPECT_EQ(f.Command6[0].Caption, QStringLiteral("Visualizza DPS"));
    EXPECT_FALSE(f.Command1[2].Visible);
    // In read-only mode no question is loaded, so Domanda_Corrente stays 0.
    EXPECT_EQ(controllo.Motore().Domanda_Corrente, 0) << "no question is read";

    // The marker removed meanwhile: the next activation takes the ticks off.
    ASSERT_TRUE(Scrivi_Registro(Chiave_Applicazione(), G().Versione_Questionario, QString()));
    controllo.Attivazione();
    EXPECT_EQ(spunte, (QList<bool>{true, false, false}));
}

TEST_F(Caricamento, QuestionarioSparitoFermaIlCaricamento)
{
    // With the database file gone, Carica fails, shows the load error as its second message,
    // requests no section and does not create the file again.
    ASSERT_TRUE(QFile::remove(app.dbPath()));
    EXPECT_FALSE(controllo.Carica());
    ASSERT_EQ(fake.messages.size(), 2);
    EXPECT_EQ(fake.messages[1].text, QStringLiteral("Errore nel caricamento del questionario"));
    EXPECT_TRUE(sezioni.isEmpty());
    EXPECT_FALSE(QFile::exists(app.dbPath()));
}

} // namespace
