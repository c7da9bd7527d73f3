#include "PeerHttp.h"

#include "FakeUi.h"
#include "TempAppFolder.h"
#include "data/Module1.h"
#include "online/Aggiornamento.h"
#include "online/CodiceUtente.h"
#include "online/RichiestaHttp.h"
#include "system/Mod_Registry.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

const QString Connessione_Assente = QStringLiteral("Errore: verificare la disponibilità della connessione Internet");
const QString Errore_Trasmissione =
    QStringLiteral("Errore nella trasmissione dati:\r\nVerificare la disponibilità della connessione Internet\r\n");
const QString Impossibile = QStringLiteral("Impossibile verificare gli aggiornamenti");
const QString Nessuno = QStringLiteral("Nessun aggiornamento disponibile");
const QString Non_Scaricato = QStringLiteral("Aggiornamento non scaricato correttamente");
const QString Avvenuto = QStringLiteral("Aggiornamento avvenuto correttamente");
const QString Non_Avvenuto = QStringLiteral("Aggiornamento non avvenuto correttamente");
const QString Domanda_Scarica = QStringLiteral(
    "ATTENZIONE\r\nE' stato rilevato un aggiornamento del DPS alla data 15/01/2027\r\nSi desidera scaricare ora l' aggiornamento?");

const std::string Servizio = "/cd/aggiornamento.asp";
const std::string Pacchetto = "/PACCHETTI/AGGIORNA.SH";

class AggiornamentoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Assicura_Applicazione(); }

    void SetUp() override
    {
        G().Versione_Questionario = QStringLiteral("20261201");
        G().Indirizzo_Aggiornamento = peer.Indirizzo(QString::fromStdString(Servizio));
        Scrivi_Registro(Chiave_Applicazione(), Nome_Valore_Codice(), QString());
        Tempi_Rete() = {1000, 1000};
    }
    void TearDown() override { Tempi_Rete() = {}; }

    QStringList testi() const
    {
        QStringList t;
        for (const FakeUi::Message& m : ui.messages)
            t << m.text;
        return t;
    }

    // An update answer offering our package, tags written in lower case.
    std::string offerta(const std::string& versione, qint64 dimensione, const std::string& extra = {}) const
    {
        return "<esito>ok</esito><url>http://127.0.0.1:" + std::to_string(peer.Porta())
            + "/pacchetti/aggiorna.sh</url><dimensione>" + std::to_string(dimensione)
            + "</dimensione><versione>" + versione + "</versione>" + extra;
    }

    // A package that records each run, updates the questionnaire version when asked,
    // and exits with the codes given, one per run (0 after the last).
    std::string script(const std::string& codici, const std::string& nuovaVersione) const
    {
        std::string s = "#!/bin/sh\nd=$(dirname \"$0\")\necho run >> \"$d/eseguito.log\"\n"
                        "n=$(wc -l < \"$d/eseguito.log\")\n";
        if (nuovaVersione == "rimuovi")
            s += "rm \"$d/Q.LYT\"\n";
        else if (!nuovaVersione.empty())
            s += std::string("'") + VELAR_SQLITE3 + "' \"$d/Q.LYT\" \"UPDATE VARIABILI_GENERALI SET VALORE='"
                + nuovaVersione + "' WHERE NOME='VERSIONE_QUESTIONARIO'\"\n";
        return s + "c=$(echo '" + codici + "' | cut -d' ' -f\"$n\")\nexit ${c:-0}\n";
    }

    int esecuzioni() const
    {
        QFile log(app.file(QStringLiteral("eseguito.log")));
        return log.open(QIODevice::ReadOnly) ? log.readAll().count('\n') : 0;
    }

    ScopedFakeUi ui;
    TempAppFolder app;
    PeerHttp peer;
};

TEST_F(AggiornamentoTest, AsksFirstAndSendsTheFormAsWritten)
{
    peer.Imposta(Servizio, {{200, "<ESITO>OK</ESITO>"}});
    chiedi_aggiornamento();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("ATTENZIONE\r\nSi sta utilizzando una  versione DPS del 01/12/2026\r\n"
                             "Si desidera verificare la disponibilità di un aggiornamento?"));
    EXPECT_EQ(ui.messages[0].buttonsAndIcon, int(Ui::vbYesNo) | Ui::vbQuestion);
    EXPECT_TRUE(peer.Ricevute().empty());

    ASSERT_TRUE(Scrivi_Registro(Chiave_Applicazione(), Nome_Valore_Codice(), QStringLiteral("AB-12")));
    ui.answers.enqueue(Ui::vbYes);
    chiedi_aggiornamento();
    const auto ricevute = peer.Ricevute();
    ASSERT_EQ(ricevute.size(), 1u);
    EXPECT_EQ(ricevute[0].metodo, "POST");
    EXPECT_EQ(ricevute[0].percorso, Servizio);
    EXPECT_EQ(ricevute[0].tipo, "application/x-www-form-urlencoded");
    EXPECT_EQ(ricevute[0].corpo, "marchio=nuvo&codice=AB-12&versione=20261201&sw=1.0.Vozud");
    EXPECT_EQ(ui.lastMessage(), Impossibile);

    // A failed read of the stored code sends it empty.
    EXPECT_EQ(Scrivi_Registro(Chiave_Applicazione(), Nome_Valore_Codice(), QStringLiteral("Error")), true);
    Controlla_aggiornamento();
    EXPECT_EQ(peer.Ricevute().back().corpo, "marchio=nuvo&codice=&versione=20261201&sw=1.0.Vozud");
}

// Every answer of the service that ends the check, with what the user sees.
TEST_F(AggiornamentoTest, AnswersThatEndTheCheck)
{
    struct Caso {
        const char* nome;
        PeerHttp::Risposta risposta;
        QStringList attesi;     // messages; "*" ends a prefix
        bool portaChiusa = false;
    };
    const std::string buona = "<URL>HTTPS://X/P.EXE</URL><DIMENSIONE>10</DIMENSIONE>";
    const Caso casi[] = {
        {"refused", {}, {Connessione_Assente}, true},
        {"time-out", {200, "<ESITO>OK</ESITO>", 2000}, {Connessione_Assente}},
        {"closed connection", {200, "", 0, true}, {Errore_Trasmissione + "*"}},
        {"server error", {500, "<ESITO>OK</ESITO>"}, {}},
        {"not found", {404, ""}, {}},
        {"status text other than OK", {201, offerta("20270115", 10)}, {}},
        {"empty answer", {200, ""}, {}},
        {"outcome not OK", {200, "<ESITO>KO</ESITO>" + buona + "<VERSIONE>20270115</VERSIONE>"}, {Impossibile}},
        {"no address", {200, "<ESITO>OK</ESITO><DIMENSIONE>10</DIMENSIONE><VERSIONE>20270115</VERSIONE>"}, {Impossibile}},
        {"empty size", {200, "<ESITO>OK</ESITO><URL>HTTPS://X/P</URL><DIMENSIONE></DIMENSIONE><VERSIONE>20270115</VERSIONE>"}, {Impossibile}},
        {"closing tag first", {200, "<ESITO>OK</ESITO>" + buona + "</VERSIONE><VERSIONE>20270115"}, {Impossibile}},
        {"plain text", {200, "servizio in manutenzione"}, {Impossibile}},
        {"same version", {200, "<ESITO>OK</ESITO>" + buona + "<VERSIONE>20261201</VERSIONE>"}, {Nessuno}},
        {"older version", {200, "<ESITO>OK</ESITO>" + buona + "<VERSIONE>20260101</VERSIONE>"}, {Nessuno}},
        {"newer, declined", {200, offerta("20270115", 10)}, {Domanda_Scarica}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ui.messages.clear();
        peer.Imposta(Servizio, {c.risposta});
        if (c.portaChiusa)
            G().Indirizzo_Aggiornamento = QStringLiteral("http://127.0.0.1:%1/cd/aggiornamento.asp").arg(PeerHttp::Porta_Chiusa());
        Controlla_aggiornamento();
        G().Indirizzo_Aggiornamento = peer.Indirizzo(QString::fromStdString(Servizio));

        ASSERT_EQ(ui.messages.size(), c.attesi.size()) << testi().join(" | ").toStdString();
        for (int i = 0; i < c.attesi.size(); ++i) {
            const QString& atteso = c.attesi[i];
            if (atteso.endsWith('*'))
                EXPECT_TRUE(ui.messages[i].text.startsWith(atteso.chopped(1))
                            && ui.messages[i].text.size() > atteso.size())
                    << ui.messages[i].text.toStdString();
            else
                EXPECT_EQ(ui.messages[i].text, atteso);
        }
        if (!ui.messages.isEmpty() && ui.messages[0].text != Domanda_Scarica) {
            EXPECT_EQ(ui.messages[0].buttonsAndIcon & 0x70,
                      ui.messages[0].text.startsWith("Errore") ? Ui::vbCritical : Ui::vbInformation);
        }
        EXPECT_TRUE(peer.Ricevute(Pacchetto).empty());
        EXPECT_EQ(G().Versione_Questionario, QStringLiteral("20261201"));
    }
}

// The whole installation: download, checks, runs, confirmation from the database.
TEST_F(AggiornamentoTest, InstallsOrRefusesThePackage)
{
    struct Caso {
        const char* nome;
        std::string codici;        // exit codes of the runs
        std::string scrive;        // version the package writes ("" = none, "rimuovi" = deletes Q.LYT)
        int scarto = 0;            // announced size minus the real one
        std::string impronta;      // "" none, "giusta", or a wrong digest
        QStringList attesi;        // messages after the download question
        int esecuzioni;
        bool pacchettoRimasto;
    };
    const Caso casi[] = {
        {"runs again on 26", "26 26 0", "20270115", 0, "", {Avvenuto}, 3, true},
        {"version unchanged", "0", "", 0, "", {Non_Avvenuto}, 1, true},
        {"other exit code ends the loop", "3 26", "20270115", 0, "", {Avvenuto}, 1, true},
        {"one byte more announced", "0", "20270115", 1, "", {Non_Scaricato}, 0, false},
        {"one byte less announced", "0", "20270115", -1, "", {Non_Scaricato}, 0, false},
        {"matching digest", "0", "20270115", 0, "giusta", {Avvenuto}, 1, true},
        {"digest mismatch", "0", "20270115", 0, std::string(64, 'a'), {Non_Scaricato}, 0, false},
        {"database gone after the run", "0", "rimuovi", 0, "", {"*"}, 1, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TempAppFolder cartella;
        G().Versione_Questionario = QStringLiteral("20261201");
        G().Indirizzo_Aggiornamento = peer.Indirizzo(QString::fromStdString(Servizio));
        ui.messages.clear();
        const std::string pacchetto = script(c.codici, c.scrive);
        std::string extra;
        if (c.impronta == "giusta")
            extra = "<sha256>"
                + QCryptographicHash::hash(QByteArray::fromStdString(pacchetto), QCryptographicHash::Sha256).toHex().toStdString()
                + "</sha256>";
        else if (!c.impronta.empty())
            extra = "<SHA256>" + c.impronta + "</SHA256>";
        peer.Imposta(Servizio, {{200, offerta("20270115", qint64(pacchetto.size()) + c.scarto, extra)}});
        peer.Imposta(Pacchetto, {{200, pacchetto}});
        ui.answers.enqueue(Ui::vbYes);

        Controlla_aggiornamento();

        ASSERT_GE(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].text, Domanda_Scarica);
        const QStringList dopo = testi().mid(1);
        ASSERT_EQ(dopo.size(), c.attesi.size()) << testi().join(" | ").toStdString();
        if (c.attesi[0] != "*") {
            EXPECT_EQ(dopo[0], c.attesi[0]);
        }
        QFile log(cartella.file("eseguito.log"));
        EXPECT_EQ(log.open(QIODevice::ReadOnly) ? log.readAll().count('\n') : 0, c.esecuzioni);
        const QFileInfo file(cartella.file("AGGIORNA.SH"));
        EXPECT_EQ(file.exists(), c.pacchettoRimasto);
        if (c.pacchettoRimasto) {
            EXPECT_EQ(file.permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        EXPECT_EQ(G().Versione_Questionario,
                  QString::fromLatin1(dopo[0] == Avvenuto ? "20270115" : "20261201"));
    }
}

// Nothing that is not the service's own package over HTTPS (or loopback HTTP) and
// a plain file name reaches the disk or runs.
TEST_F(AggiornamentoTest, RefusesUnsafePackagesWithoutRunning)
{
    const QString locale = QStringLiteral("HTTP://127.0.0.1:%1").arg(peer.Porta());
    struct Caso {
        QString servizio;
        QString pacchetto;
    };
    const Caso casi[] = {
        {"https://servizi.velar.example/cd/aggiornamento.asp", "HTTP://SERVIZI.VELAR.EXAMPLE/CD/AGGIORNA.SH"},
        {"https://servizi.velar.example/cd/aggiornamento.asp", "HTTPS://ALTRO.EXAMPLE/CD/AGGIORNA.SH"},
        {"https://servizi.velar.example/cd/aggiornamento.asp", "FTP://SERVIZI.VELAR.EXAMPLE/AGGIORNA.SH"},
        {"https://servizi.velar.example/cd/aggiornamento.asp", "AGGIORNA.SH"},
        {"http://localhost/cd/aggiornamento.asp", locale + "/CD/AGGIORNA.SH"},
        {peer.Indirizzo("/cd/aggiornamento.asp"), locale + "/PACCHETTI/.."},
        {peer.Indirizzo("/cd/aggiornamento.asp"), locale + "/PACCHETTI/..\\..\\AGGIORNA.SH"},
        {peer.Indirizzo("/cd/aggiornamento.asp"), locale + "/PACCHETTI/"},
        {peer.Indirizzo("/cd/aggiornamento.asp"), locale + "/PACCHETTI/AGG\tIORNA.SH"},
    };
    peer.Imposta(Pacchetto, {{200, script("0", "20270115")}});
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.pacchetto.toStdString());
        ui.messages.clear();
        G().Indirizzo_Aggiornamento = c.servizio;
        Installa_Aggiornamento(c.pacchetto, QStringLiteral("10"), QStringLiteral("20270115"));
        EXPECT_EQ(testi(), QStringList{Non_Scaricato});
        EXPECT_EQ(esecuzioni(), 0);
    }
    EXPECT_TRUE(peer.Ricevute().empty());
    EXPECT_EQ(QDir(app.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Q.LYT"});
}

TEST_F(AggiornamentoTest, FileNameIsTheLastSegment)
{
    const std::pair<QString, QString> casi[] = {
        {"HTTPS://HOST/CD/PACCHETTO.EXE", "PACCHETTO.EXE"},
        {"PACCHETTO.EXE", "PACCHETTO.EXE"},
        {"HTTPS://HOST/CD/", ""},
        {"", ""},
    };
    for (const auto& [indirizzo, nome] : casi)
        EXPECT_EQ(Nome_File_Da_URL(indirizzo), nome) << indirizzo.toStdString();
}

// A failed download is silent and leaves an earlier package as it was.
TEST_F(AggiornamentoTest, FailedDownloadsKeepTheEarlierFile)
{
    const QString indirizzo = peer.Indirizzo(QString::fromStdString(Pacchetto));
    const std::vector<PeerHttp::Risposta> risposte[] = {
        {{404, "non trovato"}},
        {{200, "troppo tardi", 2000}},
        {{200, "", 0, true}},
    };
    for (const auto& r : risposte) {
        QFile vecchio(app.file("AGGIORNA.SH"));
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("vecchio");
        vecchio.close();
        peer.Imposta(Pacchetto, r);
        ui.messages.clear();
        EXPECT_FALSE(Scarica_Aggiornamento(indirizzo));
        Installa_Aggiornamento(indirizzo, QStringLiteral("12"), QStringLiteral("20270115"));
        EXPECT_TRUE(ui.messages.isEmpty()) << testi().join(" | ").toStdString();
        ASSERT_TRUE(vecchio.open(QIODevice::ReadOnly));
        EXPECT_EQ(vecchio.readAll(), "vecchio");
        vecchio.close();
        EXPECT_EQ(esecuzioni(), 0);
    }
}

} // namespace
