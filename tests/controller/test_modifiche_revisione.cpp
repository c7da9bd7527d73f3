// A new revision keeps the answers its final document was made from, and the next final
// document ends with the page of what changed since: answers, rows of the tables, risk levels.
#include "FakeUi.h"
#include "StrumentiPdf.h"
#include "TempAppFolder.h"

#include "controller/ControlloPrincipale.h"
#include "controller/Revisione.h"
#include "data/Module1.h"
#include "document/CreazioneDocumento.h"
#include "questionnaire/ConfrontoRevisioni.h"
#include "questionnaire/FileRisposte.h"
#include "data/StatoApplicazione.h"
#include "questionnaire/ImportaRisposte.h"
#include "system/Mod_Registry.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// A read failure is recorded as a non-fatal failure together with the error text. The object is
// still returned, so any later failures in the test are reported too.
FileRisposte Medico()
{
    FileRisposte f;
    QString errore;
    EXPECT_TRUE(f.Leggi(TempAppFolder::sourceDir() + QStringLiteral("/tests/fixtures/risposte/medico_singolo.json"), &errore))
        << errore.toStdString();
    return f;
}

class ModificheRevisione : public ::testing::Test {
protected:
    // The settings store is cleared so markers from earlier runs are absent. The bundled database
    // provides the real questionnaire that the fixture answers.
    ModificheRevisione()
    {
        QFile::remove(Percorso_Archivio_Registro());
        app.useBundledDatabase();
    }
    ~ModificheRevisione() override { QFile::remove(Percorso_Archivio_Registro()); }

    // "Crea DPS": made final, the profile is not sent, the folder not opened.
    void creaDefinitivo()
    {
        // The fake UI gives out these answers in the order the dialogs ask for them. If no
        // document appears, the last message shown explains why.
        fake.answers << Ui::vbYes << Ui::vbNo << Ui::vbNo;
        controllo.Command6_Click(0);
        ASSERT_TRUE(QFileInfo::exists(File_Documento(G(), false))) << fake.lastMessage().toStdString();
    }

    TempAppFolder app{true};
    ScopedFakeUi fake;
    ControlloPrincipale controllo;
};

TEST_F(ModificheRevisione, IlDocumentoSeguenteDiceCosaECambiato)
{
    ASSERT_TRUE(ImportaRisposte(Medico()).Importa(Sessione_Programma(), G()).Riuscita);
    creaDefinitivo();
    // Right after the first import there is no archived revision, so the changes page must be
    // absent.
    EXPECT_FALSE(testoDelPdf(File_Documento(G(), false)).contains(QStringLiteral("Modifiche rispetto alla revisione")))
        << "the first document has no earlier revision";
    ASSERT_TRUE(controllo.Nuova_Revisione(false));
    // Ultima_Revisione gives the archived document. chopped(4) drops its four-character extension,
    // so that ".json" names the answers file kept beside it.
    const QString archivio = Revisione::Ultima_Revisione(nullptr);
    ASSERT_FALSE(archivio.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(archivio.chopped(4) + QStringLiteral(".json"))) << "the answers file beside it";

    // A year later: another name, a second computer, a loss of data thought likelier.
    FileRisposte dopo = Medico();
    // Each edit triggers one section of the page: a text answer, a count, a table row and a risk
    // level.
    dopo.Domande[1].Risposte[101] = QStringLiteral("Studio medico dott. Mario Rossi e associati");
    dopo.Domande[15].Risposte[1501] = QStringLiteral("2");
    dopo.Domande[16].Righe << QVariantMap{{"NOME_PC", "PORTATILE"}, {"COLLOCAZIONE", "Studio"}, {"SISTEMA_OPERATIVO", "Linux"},
                                          {"UTILIZZATORI", "Mario Rossi"}, {"PORTATILE", true}, {"CIFRATO", true}};
    dopo.Domande[33].Risposte[3301] = QStringLiteral("2 - Poco probabile");
    const RapportoImportazione r = ImportaRisposte(dopo).Importa(Sessione_Programma(), G());
    ASSERT_TRUE(r.Riuscita) << r.Testo().toStdString();
    creaDefinitivo();
    // When the environment variable is set, the produced document is copied there for inspection.
    // Otherwise this step is skipped.
    if (!qEnvironmentVariableIsEmpty("VELAR_PDF_MODIFICHE"))
        QFile::copy(File_Documento(G(), false), qEnvironmentVariable("VELAR_PDF_MODIFICHE"));

    // simplified() collapses the line breaks and runs of spaces left by text extraction, so
    // phrases split across lines still match.
    const QString testo = testoDelPdf(File_Documento(G(), false)).simplified();
    // The heading carries today's date because the earlier revision was made earlier in this same
    // run.
    const int pagina = testo.indexOf(QStringLiteral("Modifiche rispetto alla revisione del ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    ASSERT_GE(pagina, 0) << testo.right(2000).toStdString();
    // Searching only from the heading onward keeps matches in the document body from satisfying
    // the checks.
    const QString modifiche = testo.mid(pagina);
    for (const char* riga : {"Risposte cambiate", "Prima: Denominazione dello studio: Studio medico dott. Mario Rossi;",
                             "Ora: Denominazione dello studio: Studio medico dott. Mario Rossi e associati;",
                             "Numero di computer: 1", "Numero di computer: 2",
                             "Righe delle tabelle aggiunte e tolte", "Descrivere i computer dello studio. Aggiunta: sì, Studio, PORTATILE, sì, Linux, Mario Rossi",
                             "Livelli di rischio cambiati", "Perdita di dati per guasto o errore: da "})
        EXPECT_TRUE(modifiche.contains(QString::fromUtf8(riga))) << riga << "\n" << modifiche.toStdString();
    EXPECT_FALSE(modifiche.contains(QStringLiteral("Chi è il titolare del trattamento?"))) << "what did not change is not listed";
}

// Equal snapshots give a single line. Otherwise the output is grouped by section: a heading, then
// the question text, then indented Prima and Ora lines, where a missing answer reads "(nessuna
// risposta)". An empty line separates sections, and for table rows the added row comes before the
// removed one.
TEST(ConfrontoRevisioni, NienteDiCambiatoLoDiceInUnaRiga)
{
    ConfrontoRevisioni::Fotografia f;
    f.Domande[1] = QStringLiteral("Indicare i dati dello studio.");
    f.Risposte[1] = QStringLiteral("Denominazione dello studio: Studio");
    f.Righe[12] = {QStringLiteral("Laura Bianchi")};
    f.Domande[12] = QStringLiteral("Elencare le persone autorizzate.");
    f.Livelli[QStringLiteral("Furto")] = QStringLiteral("Basso");
    EXPECT_EQ(ConfrontoRevisioni::Differenze(f, f), QStringList({"Nessuna risposta è cambiata."}));
    ConfrontoRevisioni::Fotografia g = f;
    g.Risposte.remove(1);
    g.Righe[12] = {QStringLiteral("Paolo Verdi")};
    EXPECT_EQ(ConfrontoRevisioni::Differenze(f, g),
              QStringList({"Risposte cambiate", "Indicare i dati dello studio.", "    Prima: Denominazione dello studio: Studio",
                           "    Ora: (nessuna risposta)", "", "Righe delle tabelle aggiunte e tolte", "Elencare le persone autorizzate.",
                           "    Aggiunta: Paolo Verdi", "    Tolta: Laura Bianchi"}));
}

} // namespace
