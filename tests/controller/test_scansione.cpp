// The inventory scanner run by the program: in the background at load when the report is
// missing or a month old, on request from "Rileva questo computer"; the report is read when
// it ends.
#include "controller/ControlloPrincipale.h"
#include "controller/Impostazioni.h"
#include "data/Database.h"
#include "data/Module1.h"
#include "inventory/Inventario.h"
#include "system/Mod_Registry.h"

#include "FakeUi.h"
#include "PeerHttp.h"
#include "TempAppFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <csignal>

namespace {

class Scansione : public ::testing::Test {
protected:
    // The scanner ends through the event loop: the program's own application object, never destroyed.
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char nome[] = "test_scansione";
        static char* argv[] = {nome, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }
    void SetUp() override
    {
        QFile::remove(Percorso_Archivio_Registro());
        ASSERT_TRUE(Leggi_Impostazioni());
        // A scanner that takes its time, then writes a small report into the folder it is given.
        QFile script(strumenti.filePath("scanner"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nsleep 0.3\nprintf '[SISTEMA]\\r\\nNOME=Ambulatorio\\r\\n' > \"$1/INFOSCAN.INI\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        controllo.Scansione().Programma = script.fileName();
    }
    void TearDown() override { QFile::remove(Percorso_Archivio_Registro()); }

    QString Rapporto() const { return app.file(File_Inventario); }
    void Rapporto_Vecchio(int giorni)
    {
        QFile f(Rapporto());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[SISTEMA]\r\nNOME=Vecchio\r\n");
        f.flush(); // written first, so that closing leaves the date alone
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-giorni), QFileDevice::FileModificationTime));
    }

    TempAppFolder app{true};
    ScopedFakeUi fake;
    QTemporaryDir strumenti;
    ControlloPrincipale controllo;
};

TEST_F(Scansione, SenzaRapportoPartePerContoSuoENonFaAspettareLaFinestra)
{
    QSignalSpy finita(&controllo.Scansione(), &ScansioneComputer::finita);
    ASSERT_TRUE(controllo.Carica());
    EXPECT_TRUE(controllo.Scansione().In_Corso()) << "the load has returned while the scanner works";
    EXPECT_FALSE(QFile::exists(Rapporto()));
    ASSERT_TRUE(finita.wait(5000));
    EXPECT_TRUE(finita.first().first().toBool());
    EXPECT_TRUE(G().Inventario_Disponibile) << "the report is read when the scanner ends";
    EXPECT_TRUE(fake.messages.isEmpty()) << "started at load, it ends in silence";
}

// The scan ends while the update check offered at load waits for the service: its report
// is read (database work) from the program's own loop once the load has returned, never
// inside the load's step, and with no database operation under way.
TEST_F(Scansione, FinisceMentreIlControlloAggiornamentiAttendeSenzaRientrare)
{
    PeerHttp servizio;
    servizio.Imposta("/cd/aggiornamento.asp", {{200, "<ESITO>OK</ESITO><URL>HTTPS://X/P</URL><DIMENSIONE>1</DIMENSIONE>"
                                                     "<VERSIONE>20000101</VERSIONE>", 1500}});
    G().Indirizzo_Aggiornamento = servizio.Indirizzo("/cd/aggiornamento.asp");
    fake.answers.enqueue(Ui::vbYes); // check for updates

    bool inCarica = false;
    int letture = 0;
    bool rientrata = false;
    QObject::connect(&controllo, &ControlloPrincipale::scansioneInCorso, [&](bool inCorso) {
        if (inCorso)
            return;
        ++letture;
        rientrata = inCarica || Operazione_In_Corso();
    });
    QSignalSpy concluso(&controllo.Aggiornamento_Questionario(), &Aggiornamento::concluso);
    inCarica = true;
    ASSERT_TRUE(controllo.Carica());
    inCarica = false;
    EXPECT_TRUE(controllo.Aggiornamento_Questionario().In_Corso()) << "the load has returned while the check waits";
    EXPECT_EQ(letture, 0);

    ASSERT_TRUE(concluso.wait(10000));
    EXPECT_EQ(letture, 1) << "the scan ended while the check waited";
    EXPECT_FALSE(rientrata);
    EXPECT_TRUE(G().Inventario_Disponibile);
    EXPECT_EQ(fake.lastMessage(), "Nessun aggiornamento disponibile");
    EXPECT_EQ(servizio.Ricevute().size(), 1u);
}

TEST_F(Scansione, UnRapportoDiUnMeseVieneRifatto)
{
    for (const auto& [giorni, rifatto] : {std::pair{10, false}, std::pair{29, false}, std::pair{31, true}}) {
        SCOPED_TRACE(giorni);
        Rapporto_Vecchio(giorni);
        EXPECT_EQ(ScansioneComputer::Da_Rifare(), rifatto);
    }
    QFile::remove(Rapporto());
    EXPECT_TRUE(ScansioneComputer::Da_Rifare());
}

// The report read at load goes into the window's document when it is first asked for; once asked,
// a later scan's report replaces it there at once.
TEST_F(Scansione, IlRapportoVaNelDocumentoChiestoERestaAggiornato)
{
    const auto scrivi = [](const QString& file, const QByteArray& contenuto) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    };
    scrivi(Rapporto(), "[SistemaOperativo]\r\nNome=Vecchio\r\n");
    scrivi(strumenti.filePath("nuovo"), "#!/bin/sh\nprintf '[SistemaOperativo]\\r\\nNome=Ambulatorio\\r\\n' > \"$1/INFOSCAN.INI\"\n");
    QFile(strumenti.filePath("nuovo")).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    controllo.Scansione().Programma = strumenti.filePath("nuovo");
    G().Inventario_Disponibile = Verifica_Inventario(); // as the settings read it at start
    ASSERT_TRUE(controllo.Carica());
    const auto testo = [] { return QString(Testo_Inventario()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); };
    const QString vecchio = testo();
    ASSERT_TRUE(vecchio.contains(QStringLiteral("Vecchio")));
    QTextDocument& documento = controllo.Rapporto_Inventario();
    EXPECT_EQ(documento.toPlainText(), vecchio);

    QSignalSpy finita(&controllo.Scansione(), &ScansioneComputer::finita);
    controllo.Rileva_Computer();
    ASSERT_TRUE(finita.wait(5000));
    EXPECT_TRUE(documento.toPlainText().contains(QStringLiteral("Ambulatorio")));
    EXPECT_EQ(documento.toPlainText(), testo());
}

TEST_F(Scansione, RilevaQuestoComputerDiceComeEAndata)
{
    Rapporto_Vecchio(1);
    QSignalSpy finita(&controllo.Scansione(), &ScansioneComputer::finita);
    controllo.Rileva_Computer();
    ASSERT_TRUE(finita.wait(5000));
    EXPECT_TRUE(fake.lastMessage().startsWith("Rilevazione di questo computer completata"));
    QFile f(Rapporto());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Ambulatorio"));

    // Without the scanner: a clear word, nothing else.
    controllo.Scansione().Programma = strumenti.filePath("mancante");
    controllo.Rileva_Computer();
    QCoreApplication::processEvents();
    if (finita.size() < 2) {
        ASSERT_TRUE(finita.wait(5000));
    }
    EXPECT_TRUE(fake.lastMessage().startsWith("Impossibile rilevare i dati di questo computer"));
}

// A scanner that hangs: a second request says one is at work; at its time limit it is stopped
// and that is said; one still at work when the program ends is stopped too, never left behind.
TEST_F(Scansione, UnoScannerBloccatoVieneFermatoENonSiAccumula)
{
    Rapporto_Vecchio(1);
    QFile script(strumenti.filePath("bloccato"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho $$ > \"$1/scanner.pid\"\nexec sleep 60\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto pid = [this] {
        QFile f(app.file("scanner.pid"));
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toInt() : 0;
    };
    const auto vivo = [](int p) { return p > 0 && ::kill(p, 0) == 0; };

    controllo.Scansione().Programma = script.fileName();
    controllo.Scansione().Limite_Ms = 1500;
    QSignalSpy finita(&controllo.Scansione(), &ScansioneComputer::finita);
    controllo.Rileva_Computer();
    QTRY_VERIFY_WITH_TIMEOUT(pid() > 0, 5000);
    controllo.Rileva_Computer();
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.lastMessage().startsWith("La rilevazione di questo computer è già in corso"));
    ASSERT_TRUE(finita.wait(5000));
    EXPECT_FALSE(finita.first().first().toBool());
    EXPECT_TRUE(controllo.Scansione().Scaduta());
    EXPECT_FALSE(vivo(pid()));
    ASSERT_EQ(fake.messages.size(), 2);
    EXPECT_TRUE(fake.lastMessage().contains("non ha finito in tempo")) << fake.lastMessage().toStdString();

    // At the program's end.
    QFile::remove(app.file("scanner.pid"));
    {
        ScansioneComputer altra;
        altra.Programma = script.fileName();
        ASSERT_TRUE(altra.Avvia());
        QTRY_VERIFY_WITH_TIMEOUT(pid() > 0, 5000);
        ASSERT_TRUE(vivo(pid()));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!vivo(pid()), 5000);
}

} // namespace
