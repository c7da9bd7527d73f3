/*
 * Tests the submission of the user's profile: first the URL encoding and XML element rules, then
 * whole submissions against the loopback peer that the ServizioDatiProva fixture starts and
 * scripts to accept every form. Invia_Dati runs the export, starts an InvioProfilo on its list and
 * pumps the event loop until concluso arrives, so each test checks both the forms the peer
 * recorded and the messages the fake Ui collected. Tests that need other answers build their own
 * PeerHttp and point Indirizzo_Invio_Dati at it.
 */
#include "ServizioDatiProva.h"

#include "FakeUi.h"
#include "TempAppFolder.h"
#include "data/Connessione.h"
#include "data/Database.h"
#include "data/Module1.h"
#include "data/Recordset.h"
#include "online/CodiceUtente.h"
#include "online/InvioProfilo.h"
#include "online/Profilo.h"
#include "online/RichiestaHttp.h"
#include "system/Mod_Registry.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

const std::string Servizio = "/cd/dati.asp";
const QString Salvato = QStringLiteral("Profilo salvato correttamente");
const QString Connessione_Assente = QStringLiteral("Errore: verificare la disponibilità della connessione Internet");
const QString Errore_Trasmissione =
    QStringLiteral("Errore nella trasmissione dati:\r\nVerificare la disponibilità della connessione Internet\r\n");
const QString Reindirizzamento = QStringLiteral("Reindirizzamento verso un altro indirizzo rifiutato.");

// The profile exported and posted whole, its outcome shown as the profile window shows it.
// True when it was sent, or there was nothing to send.
bool Invia_Dati()
{
    // When the export fails, Mostra reports it and nothing is posted; the result is false.
    if (!Esporta_Dati_XML().Mostra())
        return false;
    const QList<RecordEsportazione> lista = Lista_Esportazione();
    InvioProfilo invio;
    std::optional<bool> inviato;
    // concluso arrives later, from the event loop, so the outcome is kept in an optional that
    // Attendi polls.
    QObject::connect(&invio, &InvioProfilo::concluso, [&](const Esito& esito) {
        inviato = esito.Mostra();
        // The success message appears only when forms were actually sent: an empty list counts as
        // success yet stays silent.
        if (*inviato && !lista.isEmpty())
            ui().MsgBox(QStringLiteral("Profilo salvato correttamente"), Ui::vbInformation);
    });
    invio.Avvia(lista);
    Attendi([&] { return inviato.has_value(); });
    // If concluso never comes within Attendi's minute, the submission counts as failed.
    return inviato.value_or(false);
}

TEST(CodificaUrl, EncodesAllButLettersAndDigits)
{
    // Letters and digits pass unchanged, a space becomes '+', anything else becomes %XX of one
    // byte per character; a character with no such byte becomes %3F once per code point, so the
    // emoji's two UTF-16 units give a single %3F.
    const std::pair<QString, QString> casi[] = {
        {"Abc019XYZ", "Abc019XYZ"},
        {"a b", "a+b"},
        {"1,5", "1%2C5"},
        {"3.14", "3%2E14"},
        {"riga\r\nriga", "riga%0D%0Ariga"},
        {"-7", "%2D7"},
        {"100%", "100%25"},
        {"<a&b>]]>", "%3Ca%26b%3E%5D%5D%3E"},
        {QString::fromUtf8("città"), "citt%E0"},
        {QString::fromUtf8("€ È"), "%80+%C8"},
        {QString::fromUtf8("日本"), "%3F%3F"},
        {QString::fromUtf8("😀"), "%3F"},
        {"", ""},
    };
    for (const auto& [testo, atteso] : casi)
        EXPECT_EQ(Codifica_URL(testo), atteso) << testo.toStdString();
}

TEST(ElementoXml, BareNumbersAndBooleansOtherwiseCdata)
{
    // The Italian words for true and false, in any case, become True and False; digits alone and
    // 1E5 stay bare, as do the English TRUE and false as written; anything else is URL-encoded
    // inside CDATA, so a ]]> in the value cannot end the section early. An empty value gives an
    // empty element.
    const std::pair<QString, QString> casi[] = {
        {"", "<C/>"},
        {"VERO", "<C>True</C>"},
        {"vero", "<C>True</C>"},
        {"FALSO", "<C>False</C>"},
        {"Falso", "<C>False</C>"},
        {"TRUE", "<C>TRUE</C>"},
        {"false", "<C>false</C>"},
        {"altro", "<C><![CDATA[altro]]></C>"},
        {"42", "<C>42</C>"},
        {"007", "<C>007</C>"},
        {"1E5", "<C>1E5</C>"},
        {"3.5", "<C><![CDATA[3%2E5]]></C>"},
        {"3,5", "<C><![CDATA[3%2C5]]></C>"},
        {"-7", "<C><![CDATA[%2D7]]></C>"},
        {"vero falso", "<C><![CDATA[vero+falso]]></C>"},
        {"x]]>y", "<C><![CDATA[x%5D%5D%3Ey]]></C>"},
    };
    for (const auto& [valore, atteso] : casi)
        EXPECT_EQ(Elemento_XML("C", valore), atteso) << valore.toStdString();
}

class ProfiloTest : public ServizioDatiProva {
protected:
    // Three small tables of known content.
    void treTabelle()
    {
        // Question 1 is selected and answer 101 gets a text with spaces and a comma, while 102
        // comes out empty, so the rows exercise booleans, CDATA encoding and empty values; VUOTA
        // matches no row.
        app.exec("DELETE FROM ESPORTAZIONE;"
                 "UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 1 WHERE NUMERO = 1;"
                 "UPDATE RISPOSTE SET TESTO_RISPOSTA = 'Studio Rossi, via Po 3' WHERE RISPOSTA_ID = 101;"
                 "INSERT INTO ESPORTAZIONE (ID, TABELLA, SELEZIONE_CAMPI) VALUES"
                 " (1, 'DOMANDE', 'SELECT NUMERO, DOMANDA_SELEZIONATA FROM DOMANDE WHERE NUMERO <= 2 ORDER BY NUMERO'),"
                 " (2, 'RISPOSTE', 'SELECT RISPOSTA_ID, TESTO_RISPOSTA FROM RISPOSTE WHERE RISPOSTA_ID IN (101, 102)'),"
                 " (3, 'VUOTA', 'SELECT VALORE FROM INVENTORY WHERE 1 = 0');");
    }
};

TEST_F(ProfiloTest, XmlOfAQuery)
{
    ASSERT_TRUE(Apri_Database());
    Recordset righe;
    // NULL and the empty string both give a self-closing element; each row sits on its own line
    // between CRLFs, and an empty result still gives the enclosing element.
    G().Connessione.Execute("SELECT 12 AS N, NULL AS VUOTO, 'a b' AS T, '' AS E", &righe);
    EXPECT_EQ(Dati_XML(righe), "<T>\r\n<R><N>12</N><VUOTO/><T><![CDATA[a+b]]></T><E/></R>\r\n</T>");
    G().Connessione.Execute("SELECT VALORE FROM INVENTORY WHERE 1 = 0", &righe);
    EXPECT_EQ(Dati_XML(righe), "<T>\r\n</T>");
    Chiudi_Database();
}

TEST_F(ProfiloTest, PostsOneFormPerTableAndOnlyTheLastAsksForTheMail)
{
    treTabelle();
    EXPECT_TRUE(Invia_Dati());
    const auto ricevute = peer.Ricevute(Servizio);
    // One POST per export row, arriving in the order of the export list.
    ASSERT_EQ(ricevute.size(), 3u);
    for (const auto& r : ricevute) {
        EXPECT_EQ(r.metodo, "POST");
        EXPECT_EQ(r.tipo, "application/x-www-form-urlencoded");
    }
    // The dati field carries the XML as it is, CRLFs included; only the values inside it are
    // encoded. mandaemail is no for every table but the last, which asks for it even though its
    // table is empty.
    EXPECT_EQ(ricevute[0].corpo,
              "mandaemail=no&versione=20261201&codice=C7&tabella=DOMANDE&dati=<T>\r\n"
              "<R><NUMERO>1</NUMERO><DOMANDA_SELEZIONATA>True</DOMANDA_SELEZIONATA></R>\r\n"
              "<R><NUMERO>2</NUMERO><DOMANDA_SELEZIONATA>False</DOMANDA_SELEZIONATA></R>\r\n</T>");
    EXPECT_EQ(ricevute[1].corpo,
              "mandaemail=no&versione=20261201&codice=C7&tabella=RISPOSTE&dati=<T>\r\n"
              "<R><RISPOSTA_ID>101</RISPOSTA_ID><TESTO_RISPOSTA><![CDATA[Studio+Rossi%2C+via+Po+3]]></TESTO_RISPOSTA></R>\r\n"
              "<R><RISPOSTA_ID>102</RISPOSTA_ID><TESTO_RISPOSTA/></R>\r\n</T>");
    EXPECT_EQ(ricevute[2].corpo, "mandaemail=yes&versione=20261201&codice=C7&tabella=VUOTA&dati=<T>\r\n</T>");
    // One message for the whole submission, not one per form.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.lastMessage(), Salvato);
    EXPECT_EQ(ui.messages[0].buttonsAndIcon, Ui::vbInformation);
    EXPECT_EQ(G().Connessione.State(), 0);
}

// Every value of the form is encoded: a user's code or a table name cannot add fields.
TEST_F(ProfiloTest, NoValueAddsAFieldOfItsOwn)
{
    treTabelle();
    // Both the table name and the user's code carry & and =, which, left raw, would add fields to
    // the form.
    app.exec("UPDATE ESPORTAZIONE SET TABELLA = 'DOMANDE&mandaemail=yes' WHERE ID = 1");
    ASSERT_TRUE(Scrivi_Registro(Chiave_Applicazione(), Nome_Valore_Codice(), QStringLiteral("C7&tabella=UTENTI")));
    EXPECT_TRUE(Invia_Dati());
    const auto ricevute = peer.Ricevute(Servizio);
    ASSERT_EQ(ricevute.size(), 3u);
    // rfind from position 0 checks that the body begins with this text, where & and = come through
    // as %26 and %3D.
    EXPECT_EQ(ricevute[0].corpo.rfind("mandaemail=no&versione=20261201&codice=C7%26tabella%3DUTENTI"
                                      "&tabella=DOMANDE%26mandaemail%3Dyes&dati=<T>\r\n", 0), 0u)
        << ricevute[0].corpo;
    // Four & in each body means exactly five fields, mandaemail, versione, codice, tabella and
    // dati, so no value split off a field of its own.
    for (const auto& r : ricevute)
        EXPECT_EQ(std::count(r.corpo.begin(), r.corpo.end(), '&'), 4) << r.corpo;
}

// A redirect to the same server, which the rules allow, delivers every form exactly once.
TEST_F(ProfiloTest, ARedirectOnTheSameServerDeliversEachFormOnce)
{
    treTabelle();
    const std::string nuovo = "/cd/nuovo.asp";
    // 307 and 308 keep the method and body, so the redirected request is again a POST carrying the
    // same form.
    for (const int stato : {307, 308}) {
        SCOPED_TRACE(stato);
        PeerHttp servizio;
        // A single scripted answer repeats, so every post to Servizio is redirected to nuovo on
        // the same host and port.
        servizio.Imposta(Servizio, {{stato, "", 0, false, servizio.Indirizzo(QString::fromStdString(nuovo)).toStdString()}});
        servizio.Imposta(nuovo, {{200, "grazie"}});
        G().Indirizzo_Invio_Dati = servizio.Indirizzo(QString::fromStdString(Servizio));
        // After round n each path has recorded 3n forms, so across ten rounds no form was lost or
        // sent twice.
        for (int invio = 1; invio <= 10; ++invio) {
            SCOPED_TRACE(invio);
            ui.messages.clear();
            EXPECT_TRUE(Invia_Dati()) << ui.lastMessage().toStdString();
            EXPECT_EQ(ui.lastMessage(), Salvato);
            EXPECT_EQ(servizio.Ricevute(nuovo).size(), size_t(3 * invio));
            EXPECT_EQ(servizio.Ricevute(Servizio).size(), size_t(3 * invio));
        }
        const auto arrivati = servizio.Ricevute(nuovo);
        // Each form reaches the new address with the same body it was first posted with, in the
        // same order.
        for (size_t i = 0; i < arrivati.size(); ++i)
            EXPECT_EQ(arrivati[i].corpo, servizio.Ricevute(Servizio)[i].corpo);
    }
}

// The rows shipped with the questionnaire export and send as they are.
TEST_F(ProfiloTest, ShippedExportListIsSent)
{
    EXPECT_TRUE(Invia_Dati());
    const auto ricevute = peer.Ricevute(Servizio);
    ASSERT_EQ(ricevute.size(), 3u);
    for (size_t i = 0; i < ricevute.size(); ++i) {
        // Only the third and last form asks for the mail; every form carries the XML in dati.
        EXPECT_EQ(ricevute[i].corpo.rfind(i == 2 ? "mandaemail=yes&" : "mandaemail=no&", 0), 0u);
        EXPECT_NE(ricevute[i].corpo.find("&dati=<T>\r\n"), std::string::npos);
    }
    EXPECT_EQ(ui.lastMessage(), Salvato);
}

TEST_F(ProfiloTest, FailuresStopTheSubmission)
{
    // post is how many requests the peer must have recorded; messaggio is the single critical
    // message expected.
    struct Caso {
        const char* nome;
        std::vector<PeerHttp::Risposta> risposte;
        bool portaChiusa;
        size_t post;
        QString messaggio;     // "" none; ending in "*" a prefix
        QString indirizzo;     // the service's address when not the peer's
        int totaleMs = 0;      // a short overall deadline, the silence time-out long
    };
    // A second peer on another loopback address, so a redirect to it points at a different host;
    // it must never receive anything.
    PeerHttp altro("127.0.0.2");
    altro.Imposta(Servizio, {{200, "grazie"}});
    const std::string altrove = altro.Indirizzo(QString::fromStdString(Servizio)).toStdString();
    const QString invalido = QStringLiteral("http://example.invalid/");
    const QString rifiutato = QStringLiteral("Indirizzo del servizio rifiutato, nessun dato è stato inviato:\r\n") + invalido
        + QStringLiteral("\r\nI dati viaggiano solo su una connessione protetta (https://); http:// è ammesso solo "
                         "verso questo computer.\r\nCorreggere l'indirizzo nella variabile generale URL_INVIO_DATI del file Q.LYT.");
    const Caso casi[] = {
        {"second refused", {{200, "ok"}, {500, "errore"}}, false, 2,
         "Profilo non salvato: il servizio ha risposto 500 Internal Server Error.\r\nNulla è stato modificato: si può "
         "riprovare più tardi."},
        {"first not found", {{404, ""}}, false, 1, "Profilo non salvato: il servizio ha risposto 404 Not Found.*"},
        {"no connection", {}, true, 0, Connessione_Assente},
        {"time-out", {{200, "ok"}, {200, "ok", 2000}}, false, 2, Connessione_Assente},
        {"one byte a second past the deadline", {{200, "ok", 0, false, "", 1000}}, false, 1, Connessione_Assente, {}, 1500},
        {"closed connection", {{200, "", 0, true}}, false, 1, Errore_Trasmissione + "*"},
        {"302 to another address", {{302, "", 0, false, altrove}}, false, 1, Errore_Trasmissione + Reindirizzamento},
        {"307 to another address", {{200, "ok"}, {307, "", 0, false, altrove}}, false, 2, Errore_Trasmissione + Reindirizzamento},
        {"plain HTTP to another host", {}, false, 0, rifiutato, invalido},
    };
    treTabelle();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        PeerHttp servizio;
        servizio.Imposta(Servizio, c.risposte);
        // Any delayed answer selects the short 1000 ms silence time-outs: in the time-out row the
        // second answer waits 2000 ms, so the client gives up, yet the peer has already recorded
        // that post, hence 2.
        Tempi_Rete() = Tempi_Prova(std::any_of(c.risposte.begin(), c.risposte.end(),
                                                [](const PeerHttp::Risposta& r) { return r.ritardoMs > 0; }));
        // For no connection the address uses a loopback port with no listener, so nothing is
        // recorded.
        G().Indirizzo_Invio_Dati = c.portaChiusa
            ? QStringLiteral("http://127.0.0.1:%1/cd/dati.asp").arg(PeerHttp::Porta_Chiusa())
            : servizio.Indirizzo(QString::fromStdString(Servizio));
        if (!c.indirizzo.isEmpty())
            G().Indirizzo_Invio_Dati = c.indirizzo;
        // The dribbling peer sends a byte every 1000 ms and is never 10000 ms silent, so only the
        // 1500 ms overall deadline ends it.
        if (c.totaleMs > 0)
            Tempi_Rete() = {10000, 10000, c.totaleMs};
        ui.messages.clear();
        EXPECT_FALSE(Invia_Dati());
        // Restored at once, so the next row starts with the usual deadlines.
        Tempi_Rete() = Tempi_Prova();
        EXPECT_EQ(servizio.Ricevute().size(), c.post);
        if (c.messaggio.isEmpty()) {
            EXPECT_TRUE(ui.messages.isEmpty()) << ui.lastMessage().toStdString();
        } else {
            ASSERT_EQ(ui.messages.size(), 1);
            EXPECT_EQ(ui.messages[0].buttonsAndIcon, Ui::vbCritical);
            // A trailing * turns the rest into a prefix; chopped(1) drops it before comparing the
            // start.
            if (c.messaggio.endsWith('*'))
                EXPECT_TRUE(ui.lastMessage().startsWith(c.messaggio.chopped(1))) << ui.lastMessage().toStdString();
            else
                EXPECT_EQ(ui.lastMessage(), c.messaggio) << ui.lastMessage().toStdString();
        }
        // No recorded form asks for the mail: every failure stops the submission before the last
        // table is sent.
        for (const auto& r : servizio.Ricevute())
            EXPECT_EQ(r.corpo.rfind("mandaemail=no&", 0), 0u);
    }
    // The profile never went to the second server.
    EXPECT_TRUE(altro.Ricevute().empty());
}

TEST_F(ProfiloTest, NothingToSendOrNoDatabase)
{
    // An empty export list counts as success, with no message and no post.
    app.exec("DELETE FROM ESPORTAZIONE");
    EXPECT_TRUE(Invia_Dati());
    EXPECT_TRUE(ui.messages.isEmpty());

    // With the database file gone the export fails; its one message comes from the database, and
    // the peer sees nothing.
    QFile::remove(app.dbPath());
    EXPECT_FALSE(Invia_Dati());
    EXPECT_EQ(ui.messages.size(), 1);   // the database's own error
    EXPECT_TRUE(peer.Ricevute().empty());
}

TEST_F(ProfiloTest, BrokenQueryIsReportedAndClosesTheDatabase)
{
    // The first query is valid; the second names a table that does not exist.
    app.exec("DELETE FROM ESPORTAZIONE;"
             "INSERT INTO ESPORTAZIONE (ID, TABELLA, SELEZIONE_CAMPI) VALUES (1, 'A', 'SELECT NUMERO FROM DOMANDE'),"
             " (2, 'B', 'SELECT MANCA FROM NESSUNA_TABELLA')");
    EXPECT_FALSE(Invia_Dati());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.lastMessage().startsWith(Errore_Trasmissione));
    EXPECT_GT(ui.lastMessage().size(), Errore_Trasmissione.size());
    // Not even the valid first table is posted: the export fails before InvioProfilo starts.
    EXPECT_TRUE(peer.Ricevute().empty());
    EXPECT_EQ(G().Connessione.State(), 0);
}

} // namespace
