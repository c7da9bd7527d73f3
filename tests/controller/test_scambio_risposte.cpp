// "Importa risposte…" and "Esporta risposte…" once the file is chosen: the questions asked,
// the refusal of an executed questionnaire, the report, the engine back at question 1.
#include "FakeUi.h"
#include "TempAppFolder.h"

#include "controller/ScambioRisposte.h"
#include "controller/StatoEsecuzione.h"
#include "data/Database.h"
#include "data/Module1.h"
#include "data/StatoApplicazione.h"
#include "document/CreazioneDocumento.h"
#include "questionnaire/Questionario.h"
#include "system/Mod_Registry.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh application folder that uses the bundled database, a fake UI that records
// messages and supplies queued answers, and a questionnaire engine built on Sessione_Programma()
// and G().
class ScambioRisposteTest : public ::testing::Test {
protected:
    // The file at Percorso_Archivio_Registro() is removed before and after every test. Anything a
    // test leaves there, such as an execution recorded in the second test, is gone before the next
    // test starts.
    ScambioRisposteTest()
    {
        QFile::remove(Percorso_Archivio_Registro());
        app.useBundledDatabase();
    }
    ~ScambioRisposteTest() override { QFile::remove(Percorso_Archivio_Registro()); }

    static QString fixture() { return TempAppFolder::sourceDir() + QStringLiteral("/tests/fixtures/risposte/medico_singolo.json"); }
    // The SHA-256 of the whole database file. Equal hashes before and after a refused import show
    // the file was not changed by a single byte. A failed open is reported but still hashes empty
    // contents.
    QByteArray impronta() const
    {
        QFile f(app.dbPath());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    // Members are built in declaration order, so motore is created after the folder and the fake
    // UI exist. The constructor body, including useBundledDatabase(), runs only after all three
    // members are built.
    TempAppFolder app{true};
    ScopedFakeUi fake;
    Questionario motore{Sessione_Programma(), G()};
};

TEST_F(ScambioRisposteTest, ImportaDopoLaConfermaEMostraIlRapporto)
{
    // The engine is moved to question 5 first, so the later check that Domanda_Corrente is 1 shows
    // the import reset it.
    motore.Mostra_Domanda(5, true);
    const QByteArray prima = impronta();
    // The fake UI gives its queued answers to the next questions asked. Here vbNo declines the
    // replacement prompt, so Importa returns false and the hash stays the same.
    fake.answers << Ui::vbNo;
    EXPECT_FALSE(ScambioRisposte::Importa(motore, fixture()));
    EXPECT_TRUE(fake.lastMessage().contains(QStringLiteral("Le risposte attuali del questionario saranno sostituite")));
    EXPECT_EQ(impronta(), prima) << "declined: nothing changes";

    fake.answers << Ui::vbYes;
    EXPECT_TRUE(ScambioRisposte::Importa(motore, fixture()));
    EXPECT_TRUE(fake.lastMessage().startsWith(QStringLiteral("Risposte importate: "))) << fake.lastMessage().toStdString();
    EXPECT_EQ(fake.messages.last().buttonsAndIcon, int(Ui::vbInformation));
    EXPECT_EQ(motore.Domanda_Corrente, 1);
    EXPECT_EQ(motore.Form().Text1(1).Text, QStringLiteral("Studio medico dott. Mario Rossi"));
}

// The import is refused in two ways: a JSON whose "formato" is not that of an answers file, and a
// questionnaire already recorded as executed. Each refusal gives its own message.
TEST_F(ScambioRisposteTest, UnFileIllegibileOUnQuestionarioEseguitoNonCambianoNulla)
{
    QTemporaryDir dir;
    const QString rotto = dir.filePath(QStringLiteral("rotto.json"));
    QFile f(rotto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{ \"formato\": \"altro\" }");
    f.close();
    const QByteArray prima = impronta();
    EXPECT_FALSE(ScambioRisposte::Importa(motore, rotto));
    EXPECT_TRUE(fake.lastMessage().startsWith(QStringLiteral("Il file non è un file di risposte"))) << fake.lastMessage().toStdString();

    // A document file holding only a PDF header line is written before Registra_Esecuzione() is
    // called. The import that follows is refused with "risulta già eseguito".
    QFile documento(File_Documento(G(), false));
    ASSERT_TRUE(documento.open(QIODevice::WriteOnly));
    documento.write("%PDF-1.4\n");
    documento.close();
    ASSERT_TRUE(Registra_Esecuzione());
    EXPECT_FALSE(ScambioRisposte::Importa(motore, fixture()));
    EXPECT_TRUE(fake.lastMessage().contains(QStringLiteral("risulta già eseguito"))) << fake.lastMessage().toStdString();
    EXPECT_EQ(impronta(), prima);

    // Reading the answers of an executed questionnaire is allowed.
    EXPECT_TRUE(ScambioRisposte::Esporta(dir.filePath(QStringLiteral("uscita.json"))));
    EXPECT_TRUE(fake.lastMessage().startsWith(QStringLiteral("Le risposte sono state salvate nel file:")));
    // The "manca" subfolder was never created, so writing fails and Esporta returns false with a
    // message.
    EXPECT_FALSE(ScambioRisposte::Esporta(dir.filePath(QStringLiteral("manca/uscita.json"))));
    EXPECT_TRUE(fake.lastMessage().startsWith(QStringLiteral("Impossibile scrivere il file di risposte")));
}

} // namespace
