// The answers file read and written: what it holds, what it refuses with a reason, and that
// what it writes reads back the same.
#include "DiscoPieno.h"

#include "questionnaire/FileRisposte.h"

#include <QDir>
#include <QFile>

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(FileRisposte, LeggeRisposteERigheECosaNonConosce)
{
    // The keys that are no question number, "x" at the top and "nota" inside question 6, are
    // expected among the unknown keys rather than read as questions or answers.
    const QByteArray json = R"({ "formato": "velar-risposte/1", "versione_questionario": "20261212",
      "domande": {
        "1":  { "101": "Studio medico dott. Mario Rossi", "102": "Via Garibaldi 12" },
        "6":  { "601": false, "602": true, "nota": 1 },
        "12": { "righe": [ { "NOMINATIVO": "Laura Bianchi", "ACCESSO": true, "ORE": 12, "NOTE": null } ] },
        "30": { "chiave": "ATTIVITA", "righe": [ { "ATTIVITA": "Assistenza informatica", "SOGGETTO": "Rossi S.r.l." } ] },
        "40": {},
        "x": {} } })";
    FileRisposte f;
    QString errore;
    ASSERT_TRUE(f.Analizza(json, &errore)) << errore.toStdString();
    EXPECT_EQ(f.Versione_Questionario, "20261212");
    // Question keys come back as integers in ascending order, with the empty question 40 kept and
    // "x" left out.
    EXPECT_EQ(f.Domande.keys(), QList<int>({1, 6, 12, 30, 40}));
    EXPECT_EQ(f.Chiavi_Sconosciute, QStringList({"x"}));
    EXPECT_EQ(f.Domande[1].Risposte.value(101).toString(), "Studio medico dott. Mario Rossi");
    EXPECT_EQ(f.Domande[6].Risposte.value(601), QVariant(false));
    EXPECT_EQ(f.Domande[6].Risposte.value(602), QVariant(true));
    EXPECT_EQ(f.Domande[6].Sconosciute, QStringList({"nota"}));
    const FileRisposte::Domanda& tabella = f.Domande[12];
    // A question holding "righe" is read as a table; question 12 gives no "chiave", so its Chiave
    // stays empty.
    ASSERT_TRUE(tabella.Tabella);
    EXPECT_TRUE(tabella.Chiave.isEmpty());
    ASSERT_EQ(tabella.Righe.size(), 1);
    EXPECT_EQ(tabella.Righe[0].value("ACCESSO"), QVariant(true));
    // A number in a row cell is accepted and read as the text "12", and a null cell as an empty
    // string, while a number as an answer is refused in the next test.
    EXPECT_EQ(tabella.Righe[0].value("ORE").toString(), "12");
    EXPECT_EQ(tabella.Righe[0].value("NOTE").toString(), "");
    EXPECT_EQ(f.Domande[30].Chiave, "ATTIVITA");
    EXPECT_TRUE(f.Domande[40].Vuota());

    // Written and read again, it says the same.
    FileRisposte di_nuovo;
    // Testo() must produce what Analizza accepts; on failure the message prints the written text
    // to show what did not parse.
    ASSERT_TRUE(di_nuovo.Analizza(f.Testo(), &errore)) << errore.toStdString() << "\n" << f.Testo().toStdString();
    EXPECT_EQ(di_nuovo.Domande.keys(), f.Domande.keys());
    for (int id : f.Domande.keys()) {
        EXPECT_EQ(di_nuovo.Domande[id].Risposte, f.Domande[id].Risposte) << id;
        EXPECT_EQ(di_nuovo.Domande[id].Righe, f.Domande[id].Righe) << id;
        EXPECT_EQ(di_nuovo.Domande[id].Chiave, f.Domande[id].Chiave) << id;
        EXPECT_EQ(di_nuovo.Domande[id].Tabella, f.Domande[id].Tabella) << id;
    }
    // Questions in the order of their ids, one a line.
    const QByteArray testo = f.Testo();
    // This checks layout and order together: each question key starts a line indented by four
    // spaces, and "6" comes before "12", so keys are sorted as numbers, not as text where "12"
    // would come first.
    EXPECT_LT(testo.indexOf("\n    \"6\": "), testo.indexOf("\n    \"12\": "));
}

TEST(FileRisposte, RifiutaConUnMotivoCioCheNonELeggibile)
{
    const struct {
        const char* caso;
        QByteArray json;
        const char* motivo;
    } casi[] = {
        {"not JSON", "{ \"formato\": ", "non è un testo JSON valido"},
        {"another format", R"({"formato": "velar-risposte/2", "domande": {}})", "non è un file di risposte nel formato velar-risposte/1"},
        {"an array", R"([1, 2])", "non è un file di risposte"},
        {"no questions", R"({"formato": "velar-risposte/1"})", "non ha l'elenco \"domande\""},
        {"a question that is not an object", R"({"formato": "velar-risposte/1", "domande": {"3": true}})", "Domanda 3 del file"},
        {"an answer that is a number", R"({"formato": "velar-risposte/1", "domande": {"4": {"401": 2}}})",
         "la risposta 401 deve essere true, false o un testo"},
        {"rows that are no list", R"({"formato": "velar-risposte/1", "domande": {"12": {"righe": {}}}})", "\"righe\" deve essere"},
        {"a row that is no object", R"({"formato": "velar-risposte/1", "domande": {"12": {"righe": [1]}}})", "la riga 1 non è un oggetto"},
        {"a cell that is an object", R"({"formato": "velar-risposte/1", "domande": {"12": {"righe": [{"A": {}}]}}})", "il valore di \"A\""},
        {"a key without rows", R"({"formato": "velar-risposte/1", "domande": {"30": {"chiave": "CODICE"}}})", "vale solo insieme"},
        {"a key that is no column name", R"({"formato": "velar-risposte/1", "domande": {"30": {"chiave": "X; DROP", "righe": []}}})",
         "il nome di una colonna"},
        {"a version that is no text", R"({"formato": "velar-risposte/1", "versione_questionario": 20261212, "domande": {}})",
         "versione_questionario"},
    };
    // Every case must fail, name its reason in the message and leave Domande empty, including the
    // cases refused after some questions were already read.
    for (const auto& c : casi) {
        FileRisposte f;
        QString errore;
        EXPECT_FALSE(f.Analizza(c.json, &errore)) << c.caso;
        EXPECT_TRUE(errore.contains(QString::fromUtf8(c.motivo))) << c.caso << ": " << errore.toStdString();
        EXPECT_TRUE(f.Domande.isEmpty()) << c.caso;
    }
}

TEST(FileRisposte, UnFileCheNonSiScriveLasciaQuelloDiPrima)
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath("risposte.json");
    FileRisposte f;
    f.Versione_Questionario = QStringLiteral("20261212");
    f.Domande[1].Risposte.insert(101, QStringLiteral("Studio"));
    QString errore;
    // A written file with one answer is read back from disk with that answer intact.
    ASSERT_TRUE(f.Scrivi(percorso, &errore)) << errore.toStdString();
    FileRisposte letto;
    ASSERT_TRUE(letto.Leggi(percorso, &errore)) << errore.toStdString();
    EXPECT_EQ(letto.Domande[1].Risposte.value(101).toString(), "Studio");

    // The folder "manca" does not exist, so the write fails with a message that names the action.
    EXPECT_FALSE(f.Scrivi(dir.filePath("manca/risposte.json"), &errore));
    EXPECT_TRUE(errore.startsWith("Impossibile scrivere il file di risposte")) << errore.toStdString();

    // A disk that fills up halfway: the older file stays whole, nothing else is left beside it.
    QFile vecchio(percorso);
    ASSERT_TRUE(vecchio.open(QIODevice::ReadOnly));
    const QByteArray prima = vecchio.readAll();
    vecchio.close();
    // A 4000-character answer makes the new text much longer than the file already on disk, so the
    // full disk below stops it partway.
    f.Domande[2].Risposte.insert(201, QString(4000, QLatin1Char('x')));
    {
        // The full disk lasts only for this scope, so the checks after it read the file normally.
        DiscoPieno pieno(1024);
        EXPECT_FALSE(f.Scrivi(percorso, &errore));
    }
    EXPECT_TRUE(errore.startsWith("Impossibile scrivere il file di risposte " + percorso + ": ")) << errore.toStdString();
    EXPECT_GT(errore.size(), QString("Impossibile scrivere il file di risposte " + percorso + ": ").size()) << "and why";
    ASSERT_TRUE(vecchio.open(QIODevice::ReadOnly));
    EXPECT_EQ(vecchio.readAll(), prima);
    // Hidden files are listed too: the failed write leaves no partial or temporary file beside
    // risposte.json.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"risposte.json"});
    // A missing file fails the read with a message of its own, distinct from the write message.
    EXPECT_FALSE(letto.Leggi(dir.filePath("nessuno.json"), &errore));
    EXPECT_TRUE(errore.startsWith("Impossibile leggere il file di risposte")) << errore.toStdString();
}

} // namespace
