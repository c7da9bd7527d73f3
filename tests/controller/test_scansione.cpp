// The inventory scanner run by the program: in the background at load when the report is
// missing or a month old, on request from "Rileva questo computer"; the report is read when
// it ends.
#include "controller/ControlloPrincipale.h"
#include "controller/Impostazioni.h"
#include "data/Module1.h"
#include "inventory/Inventario.h"
#include "system/Mod_Registry.h"

#include "FakeUi.h"
#include "TempAppFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

} // namespace
