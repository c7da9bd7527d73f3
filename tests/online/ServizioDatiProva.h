#pragma once

#include "PeerHttp.h"
#include "TempiProva.h"

#include "FakeUi.h"
#include "TempAppFolder.h"
#include "data/Module1.h"
#include "online/CodiceUtente.h"
#include "online/RichiestaHttp.h"
#include "system/Mod_Registry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

// Waits in the program's loop until `fatto`, at most a minute: the forms go while it turns.
inline void Attendi(const std::function<bool()>& fatto)
{
    QDeadlineTimer limite(60000);
    while (!fatto() && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(fatto()) << "still waiting after a minute";
}

// The data service played by a loopback peer that accepts every form, a questionnaire
// version and a user's code, short network deadlines.
class ServizioDatiProva : public ::testing::Test {
protected:
    inline static const std::string Servizio = "/cd/dati.asp";

    static void SetUpTestSuite() { Assicura_Applicazione(); }

    void SetUp() override
    {
        G().Versione_Questionario = QStringLiteral("20261201");
        G().Indirizzo_Invio_Dati = peer.Indirizzo(QString::fromStdString(Servizio));
        Scrivi_Registro(Chiave_Applicazione(), Nome_Valore_Codice(), QStringLiteral("C7"));
        Tempi_Rete() = Tempi_Prova();
        peer.Imposta(Servizio, {{200, "grazie"}});
    }
    void TearDown() override
    {
        Scrivi_Registro(Chiave_Applicazione(), Nome_Valore_Codice(), QString());
        Tempi_Rete() = {};
    }

    ScopedFakeUi ui;
    TempAppFolder app{true};
    PeerHttp peer;
};
