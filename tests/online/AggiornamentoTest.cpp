/*
 * Tests the questionnaire update against local HTTP servers. Aggiornamento asks the user, posts a
 * form to the address in G().Indirizzo_Aggiornamento and reads the tagged answer. It then
 * downloads the offered package into "aggiornamenti", snapshots Q.LYT, runs the package and
 * confirms the new version from the database. Each operation ends asynchronously: the helpers
 * start it and spin the event loop until it ends, for at most 60 seconds. The fake UI queues the
 * user's answers and records messages, progress and the byte count at which Cancel is pressed.
 * Network times and package limits are process-wide settings that each test sets and restores.
 */
#include "PeerHttp.h"
#include "TempiProva.h"

#include "FakeUi.h"
#include "TempAppFolder.h"
#include "data/Module1.h"
#include "online/Aggiornamento.h"
#include "online/CodiceUtente.h"
#include "online/RichiestaHttp.h"
#include "system/Mod_Registry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <optional>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Messages are compared exactly, including their CR LF line breaks.
const QString Connessione_Assente = QStringLiteral("Errore: verificare la disponibilità della connessione Internet");
const QString Errore_Trasmissione =
    QStringLiteral("Errore nella trasmissione dati:\r\nVerificare la disponibilità della connessione Internet\r\n");
const QString Reindirizzamento = QStringLiteral("Reindirizzamento verso un altro indirizzo rifiutato.");
const QString Impossibile = QStringLiteral("Impossibile verificare gli aggiornamenti");
const QString Nessuno = QStringLiteral("Nessun aggiornamento disponibile");
const QString Non_Scaricato = QStringLiteral("Aggiornamento non scaricato correttamente");
const QString Niente_Cambiato = QStringLiteral("Il questionario non è stato modificato.");
const QString Avvenuto = QStringLiteral("Aggiornamento avvenuto correttamente");
const QString Non_Avvenuto = QStringLiteral("Aggiornamento non avvenuto correttamente");
// The snapshot name carries the version SetUp stores, so this text holds only for that starting
// version.
const QString Ripristinato = QStringLiteral(
    "Aggiornamento non avvenuto correttamente\r\nIl questionario e le risposte sono stati riportati com'erano prima "
    "dell'aggiornamento (copia di sicurezza Q.LYT.20261201.bak).");
const QString Rifiutato_Pacchetto = QStringLiteral("Aggiornamento rifiutato, il pacchetto non è stato scaricato:\r\n");
const QString Motivo_Indirizzo = QStringLiteral(
    "Un pacchetto si scarica solo su una connessione protetta (https://) dal server del servizio di aggiornamento, "
    "indicato dalla variabile generale URL_AGG del file Q.LYT.");
const QString Motivo_Nome = QStringLiteral(
    "Il nome del file non è ammesso: non può indicare una cartella né coincidere con un file della cartella del programma.");
// The date shown is the offered version 20270115 written as day/month/year.
const QString Domanda_Scarica = QStringLiteral(
    "ATTENZIONE\r\nE' stato rilevato un aggiornamento del DPS alla data 15/01/2027\r\nSi desidera scaricare ora l' aggiornamento?");

// The refusal for a service address: nothing is sent, plain HTTP is accepted only towards this
// computer, and the user is told which variable to correct.
QString Servizio_Rifiutato(const QString& indirizzo)
{
    return QStringLiteral("Indirizzo del servizio rifiutato, nessun dato è stato inviato:\r\n") + indirizzo
        + QStringLiteral("\r\nI dati viaggiano solo su una connessione protetta (https://); http:// è ammesso solo "
                         "verso questo computer.\r\nCorreggere l'indirizzo nella variabile generale URL_AGG del file Q.LYT.");
}

// Every file under the folder with its content, to show that nothing was touched.
std::map<QString, QByteArray> Contenuti(const QString& cartella)
{
    std::map<QString, QByteArray> contenuti;
    // Hidden files are included. Files are keyed by full path, so any added, removed or changed
    // file makes two snapshots differ.
    QDirIterator it(cartella, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // An unreadable file gets a placeholder, so it still appears in the comparison.
        contenuti[file.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<illeggibile>");
    }
    return contenuti;
}

// The text of one answer, read straight from the file.
std::string Risposta_101(const QString& database)
{
    // Reads the file directly and read-only through SQLite, not through the program's connection,
    // so it sees what is on disk. Any failed step, including a missing row, leaves
    // "<illeggibile>".
    sqlite3* db = nullptr;
    std::string testo = "<illeggibile>";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(database).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "SELECT TESTO_RISPOSTA FROM RISPOSTE WHERE RISPOSTA_ID = 101", -1, &st, nullptr) == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW)
        testo = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    // Finalizing a null statement and closing a null handle do nothing in SQLite, so both run on
    // every path.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return testo;
}

// The caller of an update operation: starts it, waits for its end in the program's loop
// and shows its message, as the main window's controller does.
void Esegui(const std::function<void(Aggiornamento&)>& avvio)
{
    Aggiornamento aggiornamento;
    // Connected before the operation starts, so an end signalled during avvio is not missed. An
    // empty message shows nothing.
    QObject::connect(&aggiornamento, &Aggiornamento::concluso, [](const QString& messaggio, int icona) {
        if (!messaggio.isEmpty())
            ui().MsgBox(messaggio, icona);
    });
    avvio(aggiornamento);
    QDeadlineTimer limite(60000);
    while (aggiornamento.In_Corso() && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_FALSE(aggiornamento.In_Corso()) << "the update did not end";
}

void chiedi_aggiornamento()
{
    Esegui([](Aggiornamento& a) { a.Chiedi(); });
}

void Controlla_aggiornamento()
{
    Esegui([](Aggiornamento& a) { a.Controlla(); });
}

void Installa_Aggiornamento(const QString& indirizzo, const QString& dimensione, const QString& versione)
{
    Esegui([&](Aggiornamento& a) { a.Installa(indirizzo, dimensione, versione); });
}

Esito Scarica_Aggiornamento(const QString& indirizzo, qint64 massimo)
{
    Aggiornamento aggiornamento;
    std::optional<Esito> scaricato;
    // Only the download step runs here. The result arrives through the scaricato signal, and a
    // download that never signals within 60 seconds gives a failure "non concluso".
    QObject::connect(&aggiornamento, &Aggiornamento::scaricato, [&](const Esito& esito) { scaricato = esito; });
    aggiornamento.Scarica(indirizzo, massimo);
    QDeadlineTimer limite(60000);
    while (!scaricato && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return scaricato.value_or(Esito::Fallito(QStringLiteral("non concluso")));
}

const std::string Servizio = "/cd/aggiornamento.asp";
// The offer writes the package address in lower case, but the peer serves and the tests look for
// this upper-case path and the saved file AGGIORNA.SH. The tests expect the address to be
// upper-cased on its way to the request and the disk.
const std::string Pacchetto = "/PACCHETTI/AGGIORNA.SH";

class AggiornamentoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Assicura_Applicazione(); }

    void SetUp() override
    {
        // The starting version appears in the form body and in the snapshot name
        // Q.LYT.20261201.bak.
        G().Versione_Questionario = QStringLiteral("20261201");
        G().Indirizzo_Aggiornamento = peer.Indirizzo(QString::fromStdString(Servizio));
        // An empty stored code, so the form carries no code unless a test writes one.
        Scrivi_Registro(Chiave_Applicazione(), Nome_Valore_Codice(), QString());
        Tempi_Rete() = Tempi_Prova();
    }
    // Restores the default network times so later suites do not inherit the short test ones.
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
        // Packages run from the folder of updates, inside the application folder.
        std::string s = "#!/bin/sh\nd=$(dirname \"$0\")/..\necho run >> \"$d/eseguito.log\"\n"
                        "n=$(wc -l < \"$d/eseguito.log\")\n";
        // The special values replace the version update: delete Q.LYT, half-write it and hang, or
        // spoil it and leave a journal beside it.
        if (nuovaVersione == "rimuovi")
            s += "rm \"$d/Q.LYT\"\n";
        else if (nuovaVersione == "dorme") // half-way through its work, then hung
            s += "printf 'mezzo' > \"$d/Q.LYT\"\nsleep 60\n";
        else if (nuovaVersione == "rompi")
            s += "printf 'non un database' > \"$d/Q.LYT\"\nprintf x > \"$d/Q.LYT-journal\"\n";
        else if (!nuovaVersione.empty())
            s += std::string("'") + VELAR_SQLITE3 + "' \"$d/Q.LYT\" \"UPDATE VARIABILI_GENERALI SET VALORE='"
                + nuovaVersione + "' WHERE NOME='VERSIONE_QUESTIONARIO'\"\n";
        // cut takes the nth code. For "26 26 0", run 1 exits 26, run 2 exits 26 and run 3 exits 0.
        // A missing field gives an empty c, which exits 0.
        return s + "c=$(echo '" + codici + "' | cut -d' ' -f\"$n\")\nexit ${c:-0}\n";
    }

    int esecuzioni() const
    {
        // Counts runs in the fixture's own folder. A missing log means no run.
        QFile log(app.file(QStringLiteral("eseguito.log")));
        return log.open(QIODevice::ReadOnly) ? log.readAll().count('\n') : 0;
    }

    ScopedFakeUi ui;
    TempAppFolder app;
    PeerHttp peer;
    // A second loopback server. Redirects point at it, and it must never receive a request.
    PeerHttp altro{"127.0.0.2"};   // a second server that nothing may reach
};

TEST_F(AggiornamentoTest, AsksFirstAndSendsTheFormAsWritten)
{
    peer.Imposta(Servizio, {{200, "<ESITO>OK</ESITO>"}});
    // Answering No to the first question ends the check before anything is sent.
    ui.answers.enqueue(Ui::vbNo);
    chiedi_aggiornamento();
    ASSERT_EQ(ui.messages.size(), 1);
    // Compared byte for byte, including the double space the message holds.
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
    // The body has fixed fields in a fixed order. The hyphen in "AB-12" is sent as %2D.
    EXPECT_EQ(ricevute[0].corpo, "marchio=nuvo&codice=AB%2D12&versione=20261201&sw=1.0.Vozud");

    // The code cannot add fields of its own.
    ASSERT_TRUE(Scrivi_Registro(Chiave_Applicazione(), Nome_Valore_Codice(), QStringLiteral("X&versione=99999999")));
    Controlla_aggiornamento();
    EXPECT_EQ(peer.Ricevute().back().corpo, "marchio=nuvo&codice=X%26versione%3D99999999&versione=20261201&sw=1.0.Vozud");
    // The answer has no package address, so the check ends with Impossibile.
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
        QString indirizzo;      // the service's address when not the peer's
        int totaleMs = 0;       // a short overall deadline, the silence time-out long
    };
    // A valid address and size, so each case below varies only the part it names.
    const std::string buona = "<URL>HTTPS://X/P.EXE</URL><DIMENSIONE>10</DIMENSIONE>";
    const std::string altrove = altro.Indirizzo(QString::fromStdString(Servizio)).toStdString();
    const QString invalido = QStringLiteral("http://example.invalid/");
    // The second server answers with a full offer, so following the redirect would reach an offer.
    altro.Imposta(Servizio, {{200, offerta("20270115", 10)}});
    peer.Imposta("/cd/spostato.asp", {{200, "<ESITO>KO</ESITO>"}});
    const Caso casi[] = {
        {"refused", {}, {Connessione_Assente}, true},
        {"time-out", {200, "<ESITO>OK</ESITO>", 2000}, {Connessione_Assente}},
        {"one byte a second past the deadline", {200, "<ESITO>OK</ESITO>", 0, false, "", 1000}, {Connessione_Assente}, false, {}, 1500},
        {"closed connection", {200, "", 0, true}, {Errore_Trasmissione + "Il servizio ha chiuso la connessione prima di completare la risposta."}},
        {"302 to another address", {302, "", 0, false, altrove}, {Errore_Trasmissione + Reindirizzamento}},
        {"307 to another address", {307, "", 0, false, altrove}, {Errore_Trasmissione + Reindirizzamento}},
        {"302 on the same server", {302, "", 0, false, peer.Indirizzo("/cd/spostato.asp").toStdString()}, {Impossibile}},
        {"plain HTTP to another host", {}, {Servizio_Rifiutato(invalido)}, false, invalido},
        {"not a web address", {}, {Servizio_Rifiutato("file:///etc/passwd")}, false, "file:///etc/passwd"},
        {"server error", {500, "<ESITO>OK</ESITO>"}, {Impossibile + ": il servizio ha risposto 500 Internal Server Error.\r\n" + Niente_Cambiato}},
        {"not found", {404, ""}, {Impossibile + ": il servizio ha risposto 404 Not Found.\r\n" + Niente_Cambiato}},
        {"status text other than OK", {201, offerta("20270115", 10)}, {Impossibile + ": il servizio ha risposto 201 Created.\r\n" + Niente_Cambiato}},
        {"empty answer", {200, ""}, {Impossibile + ": il servizio ha dato una risposta vuota.\r\n" + Niente_Cambiato}},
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
        // The test times depend on whether this answer is delayed.
        Tempi_Rete() = Tempi_Prova(c.risposta.ritardoMs > 0);
        if (c.portaChiusa)
            G().Indirizzo_Aggiornamento = QStringLiteral("http://127.0.0.1:%1/cd/aggiornamento.asp").arg(PeerHttp::Porta_Chiusa());
        if (!c.indirizzo.isEmpty())
            G().Indirizzo_Aggiornamento = c.indirizzo;
        // Two long time-outs and a short overall deadline, so only the overall deadline can stop
        // the trickle.
        if (c.totaleMs > 0)
            Tempi_Rete() = {10000, 10000, c.totaleMs};
        const size_t prima = peer.Ricevute().size();
        // Only a newer version leads to the download question; answering No declines it.
        if (c.attesi == QStringList{Domanda_Scarica})
            ui.answers.enqueue(Ui::vbNo);
        Controlla_aggiornamento();
        // Address and times are restored before the checks, so a failed ASSERT cannot leave them
        // changed for the next case.
        G().Indirizzo_Aggiornamento = peer.Indirizzo(QString::fromStdString(Servizio));
        Tempi_Rete() = Tempi_Prova();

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
            const bool errore = ui.messages[0].text.startsWith("Errore") || ui.messages[0].text.startsWith("Indirizzo");
            // The mask keeps the icon part of the flags. Messages starting "Errore" or "Indirizzo"
            // are critical, and the others are informative.
            EXPECT_EQ(ui.messages[0].buttonsAndIcon & 0x70, errore ? Ui::vbCritical : Ui::vbInformation);
        }
        if (!c.indirizzo.isEmpty()) {
            // A refused service address sends nothing to the peer.
            EXPECT_EQ(peer.Ricevute().size(), prima);
        }
        // No case reaches the package, the other server, or the stored version.
        EXPECT_TRUE(peer.Ricevute(Pacchetto).empty());
        EXPECT_TRUE(altro.Ricevute().empty());
        EXPECT_EQ(G().Versione_Questionario, QStringLiteral("20261201"));
    }
}

// The whole installation: download, snapshot, runs, confirmation from the database;
// a package that leaves no good questionnaire is undone from the snapshot.
TEST_F(AggiornamentoTest, InstallsOrRefusesThePackage)
{
    struct Caso {
        const char* nome;
        std::string codici;        // exit codes of the runs
        std::string scrive;        // version the package writes ("" = none, "rimuovi" deletes Q.LYT, "rompi" spoils it)
        int scarto = 0;            // announced size minus the real one
        std::string impronta;      // "" none, "giusta", or a wrong digest
        QStringList attesi;        // messages after the download question
        int esecuzioni;
        bool pacchettoRimasto;
        int durataMs = 60000;      // how long a run may last
    };
    // The stop reason is followed by the restore sentence taken from Ripristinato, everything
    // after its first line.
    const auto fermato = [](const QString& motivo) {
        return "Aggiornamento non avvenuto correttamente\r\n" + motivo + Ripristinato.mid(Ripristinato.indexOf("\r\n"));
    };
    // Exit code 26 asks for another run and any other code ends the loop. Success is decided by
    // the version written in the database. A size off by one byte, or a wrong digest, means the
    // package never runs and is not kept.
    const Caso casi[] = {
        {"runs again on 26", "26 26 0", "20270115", 0, "", {Avvenuto}, 3, true},
        {"version unchanged", "0", "", 0, "", {Ripristinato}, 1, true},
        {"other exit code ends the loop", "3 26", "20270115", 0, "", {Avvenuto}, 1, true},
        {"one byte more announced", "0", "20270115", 1, "", {Non_Scaricato}, 0, false},
        {"one byte less announced", "0", "20270115", -1, "", {Non_Scaricato}, 0, false},
        {"matching digest", "0", "20270115", 0, "giusta", {Avvenuto}, 1, true},
        {"digest mismatch", "0", "20270115", 0, std::string(64, 'a'), {Non_Scaricato}, 0, false},
        {"database gone after the run", "0", "rimuovi", 0, "", {Ripristinato}, 1, true},
        {"database spoilt, journal left", "0", "rompi", 0, "", {Ripristinato}, 1, true},
        {"asks to run again for ever", "26 26 26 26 26 26 26 26 26", "20270115", 0, "",
         {fermato("Il pacchetto di aggiornamento ha chiesto di essere eseguito più di 5 volte ed è stato fermato.")}, 5, true},
        {"never ends", "0", "dorme", 0, "",
         {fermato("Il pacchetto di aggiornamento non è terminato entro 2 secondi ed è stato fermato.")}, 1, true, 1500},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TempAppFolder cartella;
        // Answer 101 is set so it can be checked in the snapshot and after any restore.
        cartella.exec("UPDATE RISPOSTE SET TESTO_RISPOSTA = 'Studio Rossi' WHERE RISPOSTA_ID = 101");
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
        // The announced size is the script's length plus scarto, so a non-zero scarto makes it
        // wrong.
        peer.Imposta(Servizio, {{200, offerta("20270115", qint64(pacchetto.size()) + c.scarto, extra)}});
        peer.Imposta(Pacchetto, {{200, pacchetto}});
        ui.answers.enqueue(Ui::vbYes);
        // The run time limit is set just for this case and reset before the checks.
        Limiti_Pacchetto().durataMs = c.durataMs;

        Controlla_aggiornamento();
        Limiti_Pacchetto() = {};

        ASSERT_GE(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].text, Domanda_Scarica);
        const QStringList dopo = testi().mid(1);
        ASSERT_EQ(dopo, c.attesi);
        QFile log(cartella.file("eseguito.log"));
        EXPECT_EQ(log.open(QIODevice::ReadOnly) ? log.readAll().count('\n') : 0, c.esecuzioni);
        const QFileInfo file(cartella.file("aggiornamenti/AGGIORNA.SH"));
        EXPECT_EQ(file.exists(), c.pacchettoRimasto);
        if (c.pacchettoRimasto) {
            // The mask covers the owner, group and other bits. The package kept is readable,
            // writable and runnable by its owner only.
            EXPECT_EQ(file.permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        // A package that ran left a snapshot of the questionnaire as it was; the answers survive whatever it did.
        EXPECT_EQ(QFile::exists(cartella.file("Q.LYT.20261201.bak")), c.esecuzioni > 0);
        if (c.esecuzioni > 0) {
            EXPECT_EQ(Risposta_101(cartella.file("Q.LYT.20261201.bak")), "Studio Rossi");
        }
        EXPECT_EQ(Risposta_101(cartella.dbPath()), "Studio Rossi");
        // No journal is left, even after the package left one beside a spoilt file.
        EXPECT_FALSE(QFile::exists(cartella.file("Q.LYT-journal")));
        // The version moves only when the update succeeded.
        EXPECT_EQ(G().Versione_Questionario,
                  QString::fromLatin1(dopo[0] == Avvenuto ? "20270115" : "20261201"));
    }
}

// Snapshots are "Q.LYT.<versione>.bak"; the three of the highest versions stay and
// nothing else in the folder is touched.
TEST_F(AggiornamentoTest, KeepsTheLastThreeSnapshots)
{
    // Three dated snapshots, plus two names that are not Q.LYT.<version>.bak and must not be
    // touched.
    for (const char* nome : {"Q.LYT.20240101.bak", "Q.LYT.20250101.bak", "Q.LYT.20260101.bak", "Q.LYT.bak", "Q.LYT.2026.bak.old"}) {
        QFile file(app.file(nome));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("vecchia");
    }
    // Each update snapshots the version it replaces and lets the oldest go.
    const std::pair<std::string, QStringList> aggiornamenti[] = {
        {"20270115", {"Q.LYT.20250101.bak", "Q.LYT.2026.bak.old", "Q.LYT.20260101.bak", "Q.LYT.20261201.bak", "Q.LYT.bak"}},
        {"20280115", {"Q.LYT.2026.bak.old", "Q.LYT.20260101.bak", "Q.LYT.20261201.bak", "Q.LYT.20270115.bak", "Q.LYT.bak"}},
    };
    for (const auto& [versione, attese] : aggiornamenti) {
        const std::string pacchetto = script("0", versione);
        peer.Imposta(Servizio, {{200, offerta(versione, qint64(pacchetto.size()))}});
        peer.Imposta(Pacchetto, {{200, pacchetto}});
        ui.answers.enqueue(Ui::vbYes);
        Controlla_aggiornamento();
        EXPECT_EQ(ui.lastMessage(), Avvenuto);
        QStringList copie = QDir(app.path()).entryList({"Q.LYT.*"}, QDir::Files);
        copie.sort();
        EXPECT_EQ(copie, attese);
    }
}

// A package named like a file of the program, in any letter case, is refused before
// anything is fetched: every file of the application folder stays as it was. Only
// the package's own file is ever removed.
TEST_F(AggiornamentoTest, PackageNamedLikeAnApplicationFileTouchesNothing)
{
    // Files named like the program's own, to check they are never overwritten.
    for (const char* nome : {"D.lyt", "velar-vozud"}) {
        QFile file(app.file(nome));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("contenuto di ") + nome);
    }
    // The running test binary's own name is also refused as a package name.
    const QString programma = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const std::map<QString, QByteArray> prima = Contenuti(app.path());
    const std::string contenuto = script("0", "20270115");
    const QString destra = QString::number(contenuto.size());
    const QString sbagliata = QString::number(contenuto.size() + 1);
    for (const QString& nome : {QStringLiteral("Q.LYT"), QStringLiteral("q.lyt"), QStringLiteral("D.lyt"),
                                QStringLiteral("D.LYT"), QStringLiteral("velar-vozud"), programma}) {
        // With either size the name is refused before any fetch, so the size check is never
        // reached.
        for (const QString& dimensione : {destra, sbagliata}) {
            SCOPED_TRACE((nome + " " + dimensione).toStdString());
            ui.messages.clear();
            const QString indirizzo = peer.Indirizzo("/pacchetti/" + nome);
            peer.Imposta("/pacchetti/" + nome.toStdString(), {{200, contenuto}});
            Installa_Aggiornamento(indirizzo, dimensione, QStringLiteral("20270115"));
            EXPECT_EQ(testi(), QStringList{Rifiutato_Pacchetto + indirizzo + "\r\n" + Motivo_Nome});
            EXPECT_EQ(Contenuti(app.path()), prima);
        }
    }
    // No request of any kind reached the peer.
    EXPECT_TRUE(peer.Ricevute().empty());

    // A wrong size removes the package downloaded into its own folder, nothing else.
    peer.Imposta(Pacchetto, {{200, contenuto}});
    ui.messages.clear();
    Installa_Aggiornamento(peer.Indirizzo(QString::fromStdString(Pacchetto)), sbagliata, QStringLiteral("20270115"));
    EXPECT_EQ(testi(), QStringList{Non_Scaricato});
    EXPECT_EQ(Contenuti(app.path()), prima);
    EXPECT_EQ(esecuzioni(), 0);
}

// Nothing that is not the service's own package over HTTPS (or loopback HTTP) and
// a plain file name reaches the disk or runs; the user is told that it was refused.
TEST_F(AggiornamentoTest, RefusesUnsafePackagesWithoutRunning)
{
    // Upper-case scheme, to show scheme case does not matter for the loopback address.
    const QString locale = QStringLiteral("HTTP://127.0.0.1:%1").arg(peer.Porta());
    const QString servizio = QStringLiteral("https://servizi.velar.example/cd/aggiornamento.asp");
    struct Caso {
        QString servizio;
        QString pacchetto;
        QString motivo;
    };
    // The cases cover plain HTTP to the service's host, a plain-HTTP service, another host, FTP, a
    // bare name, a host other than the service's own, "..", backslashes, an empty last segment and
    // a tab.
    const Caso casi[] = {
        {servizio, "HTTP://SERVIZI.VELAR.EXAMPLE/CD/AGGIORNA.SH", Motivo_Indirizzo},
        {"http://example.invalid/", "http://example.invalid/AGGIORNA.SH", Motivo_Indirizzo},
        {servizio, "HTTPS://ALTRO.EXAMPLE/CD/AGGIORNA.SH", Motivo_Indirizzo},
        {servizio, "FTP://SERVIZI.VELAR.EXAMPLE/AGGIORNA.SH", Motivo_Indirizzo},
        {servizio, "AGGIORNA.SH", Motivo_Indirizzo},
        {"http://localhost/cd/aggiornamento.asp", locale + "/CD/AGGIORNA.SH", Motivo_Indirizzo},
        {peer.Indirizzo("/cd/aggiornamento.asp"), locale + "/PACCHETTI/..", Motivo_Nome},
        {peer.Indirizzo("/cd/aggiornamento.asp"), locale + "/PACCHETTI/..\\..\\AGGIORNA.SH", Motivo_Indirizzo},
        {peer.Indirizzo("/cd/aggiornamento.asp"), locale + "/PACCHETTI/", Motivo_Nome},
        {peer.Indirizzo("/cd/aggiornamento.asp"), locale + "/PACCHETTI/AGG\tIORNA.SH", Motivo_Indirizzo},
    };
    peer.Imposta(Pacchetto, {{200, script("0", "20270115")}});
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.pacchetto.toStdString());
        ui.messages.clear();
        G().Indirizzo_Aggiornamento = c.servizio;
        Installa_Aggiornamento(c.pacchetto, QStringLiteral("10"), QStringLiteral("20270115"));
        EXPECT_EQ(testi(), QStringList{Rifiutato_Pacchetto + c.pacchetto + "\r\n" + c.motivo});
        // Exactly critical: the refusal flags carry no buttons.
        EXPECT_EQ(ui.messages[0].buttonsAndIcon, Ui::vbCritical);
        EXPECT_EQ(esecuzioni(), 0);
    }
    EXPECT_TRUE(peer.Ricevute().empty());
    // Only Q.LYT remains, so not even the updates folder was created.
    EXPECT_EQ(QDir(app.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"Q.LYT"});
}

// While the update address is the shipped placeholder nobody answers there: no offer.
TEST_F(AggiornamentoTest, NoOfferUntilARealServiceIsConfigured)
{
    // Placeholder hosts, in any letter case or with a port, give no question. Other hosts lead to
    // the question, which is answered No.
    const std::pair<QString, bool> casi[] = {
        {"https://servizi.velar.example/cd/aggiornamento.asp", false},
        {"https://SERVIZI.VELAR.EXAMPLE:8443/cd/aggiornamento.asp", false},
        {"https://example/cd/aggiornamento.asp", false},
        {"https://servizi.velar.it/cd/aggiornamento.asp", true},
        {"https://example.org/cd/aggiornamento.asp", true},
    };
    for (const auto& [indirizzo, offerta] : casi) {
        SCOPED_TRACE(indirizzo.toStdString());
        ui.messages.clear();
        G().Indirizzo_Aggiornamento = indirizzo;
        if (offerta)
            ui.answers.enqueue(Ui::vbNo);
        chiedi_aggiornamento();
        EXPECT_EQ(ui.messages.size(), offerta ? 1 : 0);
    }
}

TEST_F(AggiornamentoTest, FileNameIsTheLastSegment)
{
    const std::pair<QString, QString> casi[] = {
        {"HTTPS://HOST/CD/PACCHETTO.EXE", "PACCHETTO.EXE"},
        {"PACCHETTO.EXE", "PACCHETTO.EXE"},
        {"HTTPS://HOST/CD/", ""},
        {"", ""},
    };
    // The name is the text after the last '/': the whole string when there is none, and empty
    // after a trailing slash.
    for (const auto& [indirizzo, nome] : casi)
        EXPECT_EQ(Nome_File_Da_URL(indirizzo), nome) << indirizzo.toStdString();
}

// A failed download says once what failed and that nothing changed; it leaves an earlier
// package as it was and nothing partial beside it. A redirect to another server reaches
// nothing there; a trickle ends at the overall limit or below the minimum rate.
TEST_F(AggiornamentoTest, FailedDownloadsSayWhyAndKeepTheEarlierFile)
{
    const QString indirizzo = peer.Indirizzo(QString::fromStdString(Pacchetto));
    const std::string altrove = altro.Indirizzo(QString::fromStdString(Pacchetto)).toStdString();
    altro.Imposta(Pacchetto, {{200, "nuovo pacco!"}});
    struct Caso {
        const char* nome;
        PeerHttp::Risposta risposta;
        QString motivo;        // the line between the first and the last; ending in "*" a prefix
        // The trickle cases change the later fields of the network times.
        TempiRete tempi = Tempi_Prova();
        qint64 annullaA = -1;  // the user presses Cancel after this many bytes
    };
    const QString lento = QStringLiteral("Errore nella trasmissione dati:\r\nVerificare la disponibilità della connessione "
                                         "Internet\r\n");
    const Caso casi[] = {
        {"not found", {404, "non trovato"}, "Il servizio ha risposto 404 Not Found."},
        {"time-out", {200, "troppo tardi", 2000}, Connessione_Assente, Tempi_Prova(true)},
        {"closed connection", {200, "", 0, true}, Errore_Trasmissione + "Il servizio ha chiuso la connessione prima di completare la risposta."},
        {"302 to another address", {302, "", 0, false, altrove}, Errore_Trasmissione + Reindirizzamento},
        {"307 to another address", {307, "", 0, false, altrove}, Errore_Trasmissione + Reindirizzamento},
        {"a byte now and then, past the overall limit", {200, "nuovo pacco!", 0, false, "", 300},
         lento + "Lo scaricamento non si è concluso nel tempo massimo di 2 secondi ed è stato interrotto.",
         {5000, 5000, 60000, 1500, 0, 0}},
        {"a byte now and then, below the minimum rate", {200, "nuovo pacco!", 0, false, "", 100},
         lento + "Lo scaricamento è stato interrotto perché troppo lento (meno di 1 KB al secondo).",
         {5000, 5000, 60000, 60000, 700, 1024}},
        {"cancelled", {200, "nuovo pacco!", 0, false, "", 100}, "Scaricamento annullato.", Tempi_Prova(), 0},
    };
    // The old package is rewritten before each case, so every case starts from "vecchio".
    QDir().mkpath(app.file("aggiornamenti"));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QFile vecchio(app.file("aggiornamenti/AGGIORNA.SH"));
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("vecchio");
        vecchio.close();
        peer.Imposta(Pacchetto, {c.risposta});
        Tempi_Rete() = c.tempi;
        ui.messages.clear();
        // Cancel is pressed after this many bytes; -1 restores "never" after the call.
        ui.cancelAt = c.annullaA;
        Installa_Aggiornamento(indirizzo, QStringLiteral("12"), QStringLiteral("20270115"));
        ui.cancelAt = -1;
        Tempi_Rete() = Tempi_Prova();
        ASSERT_EQ(ui.messages.size(), 1) << testi().join(" | ").toStdString();
        const QStringList righe = ui.lastMessage().split("\r\n");
        EXPECT_EQ(righe.first(), Non_Scaricato);
        EXPECT_EQ(righe.last(), Niente_Cambiato);
        // The middle lines hold the reason, between the fixed first and last lines.
        EXPECT_EQ(righe.mid(1, righe.size() - 2).join("\r\n"), c.motivo);
        // Cancelling is informative; every other failure is critical.
        EXPECT_EQ(ui.messages[0].buttonsAndIcon, c.annullaA >= 0 ? Ui::vbInformation : Ui::vbCritical);
        // The progress display is closed even when the download fails.
        EXPECT_GT(ui.progressEnded, 0);
        ASSERT_TRUE(vecchio.open(QIODevice::ReadOnly));
        EXPECT_EQ(vecchio.readAll(), "vecchio");
        vecchio.close();
        // Only the earlier package remains, with no partial or temporary file beside it.
        EXPECT_EQ(QDir(app.file("aggiornamenti")).entryList(QDir::Files), QStringList{"AGGIORNA.SH"});
        EXPECT_EQ(esecuzioni(), 0);
    }
    EXPECT_TRUE(altro.Ricevute().empty());
}

// Where the package cannot be saved: said, and nothing fetched is run.
TEST_F(AggiornamentoTest, APackageThatCannotBeSavedIsSaid)
{
    // A name of about 300 characters, longer than the usual 255-byte file name limit.
    const std::string lungo = "/PACCHETTI/" + std::string(300, 'A') + ".SH";
    peer.Imposta(lungo, {{200, "x"}});
    Installa_Aggiornamento(peer.Indirizzo(QString::fromStdString(lungo)), QStringLiteral("1"), QStringLiteral("20270115"));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.lastMessage().contains("il nome del file è troppo lungo")) << ui.lastMessage().toStdString();
    EXPECT_TRUE(ui.lastMessage().endsWith(Niente_Cambiato));

    ui.messages.clear();
    ASSERT_TRUE(QDir(app.file("aggiornamenti")).removeRecursively());
    // A regular file takes the updates folder's name, so the folder cannot be created.
    QFile cartella(app.file("aggiornamenti"));
    ASSERT_TRUE(cartella.open(QIODevice::WriteOnly));
    cartella.close();
    peer.Imposta(Pacchetto, {{200, "x"}});
    Installa_Aggiornamento(peer.Indirizzo(QString::fromStdString(Pacchetto)), QStringLiteral("1"), QStringLiteral("20270115"));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.lastMessage().startsWith(Non_Scaricato + "\r\nLa cartella ")) << ui.lastMessage().toStdString();
    EXPECT_TRUE(ui.lastMessage().endsWith(Niente_Cambiato));
    // The file standing in for the folder is left as it was.
    EXPECT_TRUE(QFileInfo(app.file("aggiornamenti")).isFile());
    EXPECT_EQ(esecuzioni(), 0);
}

// The package reaches the disk as it arrives, with its progress shown against the announced length.
TEST_F(AggiornamentoTest, TheDownloadShowsItsProgress)
{
    const std::string pacchetto = script("0", "20270115");
    peer.Imposta(Pacchetto, {{200, pacchetto}});
    ASSERT_TRUE(Scarica_Aggiornamento(peer.Indirizzo(QString::fromStdString(Pacchetto)), qint64(pacchetto.size())));
    ASSERT_FALSE(ui.progress.isEmpty());
    const QString totale = QString::number(pacchetto.size());
    // The last progress step shows the announced length reached, as total/total.
    EXPECT_EQ(ui.progress.last(), "Scaricamento dell'aggiornamento del questionario... " + totale + "/" + totale)
        << ui.progress.join(" | ").toStdString();
    // Progress is ended exactly once, and the saved file matches the served package byte for byte.
    EXPECT_EQ(ui.progressEnded, 1);
    QFile file(app.file("aggiornamenti/AGGIORNA.SH"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), pacchetto);
}

} // namespace
