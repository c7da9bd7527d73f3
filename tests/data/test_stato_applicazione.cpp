// The application state: one object, reset in place, owned by whoever installs it.
#include "data/Database.h"
#include "data/StatoApplicazione.h"

#include "TempAppFolder.h"

#include <gtest/gtest.h>

namespace {

struct MemoriaProva {
    int conteggio = 0;
    QStringList voci;
};

TEST(StatoApplicazione, UnAzzeramentoLasciaValidoOgniRiferimentoERiportaTuttoAlNuovo)
{
    TempAppFolder app;
    Module1& g = G();
    MemoriaProva& memoria = Stato_Applicazione().Parte<MemoriaProva>();
    g.Versione_Questionario = QStringLiteral("20240101");
    g.Stato_Esecuzioni[0] = true;
    g.Max_Len_Risposte = QStringLiteral("250");
    memoria.conteggio = 3;
    memoria.voci << QStringLiteral("a");
    ASSERT_TRUE(Apri_Database());

    Azzera_Globali();
    // The same objects, as new: whoever held them reads the reset values, never freed memory.
    EXPECT_EQ(&G(), &g);
    EXPECT_EQ(&Stato_Applicazione().Parte<MemoriaProva>(), &memoria);
    EXPECT_TRUE(g.Versione_Questionario.isEmpty());
    EXPECT_FALSE(g.Stato_Esecuzioni[0]);
    EXPECT_TRUE(g.Max_Len_Risposte.isEmpty());
    EXPECT_EQ(memoria.conteggio, 0);
    EXPECT_TRUE(memoria.voci.isEmpty());
    EXPECT_EQ(g.Connessione.State(), 0);
}

TEST(StatoApplicazione, UnOperazioneInCorsoNonSopravviveAllAzzeramento)
{
    {
        OperazioneDatabase esterna;
        EXPECT_TRUE(Operazione_In_Corso());
        Azzera_Globali();
        EXPECT_FALSE(Operazione_In_Corso());
    }
    // The guard that outlived the reset must not leave the count below zero.
    {
        OperazioneDatabase nuova;
        EXPECT_TRUE(Operazione_In_Corso());
    }
    EXPECT_FALSE(Operazione_In_Corso());
}

TEST(StatoApplicazione, LoStatoInstallatoValeFinoAQuandoResta)
{
    Azzera_Globali();
    G().Indirizzo_Sito = QStringLiteral("predefinito");
    {
        StatoApplicazione proprio;
        StatoInstallato installato(proprio);
        EXPECT_EQ(&G(), &proprio.Globali);
        EXPECT_TRUE(G().Indirizzo_Sito.isEmpty());
        G().Indirizzo_Sito = QStringLiteral("proprio");
        proprio.Parte<MemoriaProva>().conteggio = 7;
    }
    EXPECT_EQ(G().Indirizzo_Sito, QStringLiteral("predefinito"));
    EXPECT_EQ(Stato_Applicazione().Parte<MemoriaProva>().conteggio, 0);
    Azzera_Globali();
}

} // namespace
