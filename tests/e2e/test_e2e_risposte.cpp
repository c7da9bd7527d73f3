// The built executable with answers files on its command line: an office answered without a
// window and its document made, the answers written back out, and every refusal with its reason
// on standard error and the exit code a script can test.
#include "ProgrammaCostruito.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The import run and the export run share one application folder. The second run can only find the
// office's name because the first run stored the fixture's answers in Q.LYT, so the two calls must
// stay in this order.
TEST(RigaComandoRisposte, ImportaFaIlDocumentoEdEsporta)
{
    QTemporaryDir app, casa, uscita;
    ASSERT_TRUE(Copia_File_Applicazione(app.path()));
    const QString fixture = QStringLiteral(VELAR_FIXTURES "/medico_singolo.json");
    const QString pdf = QDir(uscita.path()).filePath(QStringLiteral("dps.pdf"));
    const QString esportate = QDir(uscita.path()).filePath(QStringLiteral("risposte.json"));

    // On success, standard output starts with the import summary, holds the count of confirmed
    // declarations, and ends with the document's path on a line of its own.
    EsitoProgramma e = Esegui_Programma({"--risposte", fixture, "--pdf", pdf, "--cartella", app.path()}, casa.path());
    ASSERT_EQ(e.codice, 0) << e.errore.toStdString();
    EXPECT_TRUE(e.uscita.startsWith("Risposte importate: ")) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains("Dichiarazioni confermate: ")) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.endsWith(pdf + QLatin1Char('\n'))) << e.uscita.toStdString();
    EXPECT_TRUE(QFile::exists(pdf));

    // Export needs no --pdf. Its output is only the path it wrote, and the file holds question
    // 101's text as a JSON pair written without spaces.
    e = Esegui_Programma({"--esporta-risposte", esportate, "--cartella", app.path()}, casa.path());
    ASSERT_EQ(e.codice, 0) << e.errore.toStdString();
    EXPECT_EQ(e.uscita, esportate + QLatin1Char('\n'));
    QFile f(esportate);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("\"101\":\"Studio medico dott. Mario Rossi\""));
}

TEST(RigaComandoRisposte, OgniRifiutoHaIlSuoMotivoEIlSuoCodice)
{
    QTemporaryDir app, casa, uscita;
    ASSERT_TRUE(Copia_File_Applicazione(app.path()));
    const QString rifiutata = QDir(uscita.path()).filePath(QStringLiteral("rifiutata.json"));
    QFile f(rifiutata);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Well-formed answers in the expected format, except that question 4's "0" is below that
    // question's minimum of 1. The import therefore stops at question 4, after the first three
    // questions have passed.
    f.write(R"({"formato": "velar-risposte/1", "domande": {"1": {"101": "Studio", "102": "Via", "103": "Città"},
                "2": {"201": true}, "3": {"301": "Nome", "302": "Medico chirurgo", "304": "tel"}, "4": {"401": "0"}}})");
    f.close();
    const QString pdf = QDir(uscita.path()).filePath(QStringLiteral("dps.pdf"));
    // Each case gives the arguments, the exit code (1 when the run fails, 2 when the arguments are
    // wrong, as the cases show) and the text that standard error must begin with.
    const struct {
        const char* caso;
        QStringList argomenti;
        int codice;
        const char* errore;
    } casi[] = {
        {"a refused answer", {"--risposte", rifiutata, "--pdf", pdf, "--cartella", app.path()}, 1,
         "Importazione interrotta. Domanda 4: Valore minimo risposta 1"},
        {"no such file", {"--risposte", uscita.path() + "/manca.json", "--cartella", app.path()}, 1,
         "Impossibile leggere il file di risposte"},
        {"no questionnaire", {"--risposte", rifiutata, "--cartella", casa.path()}, 1, "Questionario non trovato: "},
        {"no file named", {"--risposte"}, 2, "Manca il valore di --risposte."},
        {"both at once", {"--risposte", rifiutata, "--esporta-risposte", pdf}, 2, "--risposte e --esporta-risposte non vanno insieme."},
        {"a draft without a document", {"--risposte", rifiutata, "--bozza"}, 2, "--bozza va con --pdf."},
        {"unknown argument", {"--esporta-risposte", pdf, "--tutto"}, 2, "Argomento non riconosciuto: --tutto"},
        {"answers over the questionnaire", {"--esporta-risposte", QDir(app.path()).filePath("Q.LYT"), "--cartella", app.path()},
         1, "Il file di risposte non è stato scritto su "},
        {"answers into a device", {"--esporta-risposte", "/dev/full", "--cartella", app.path()}, 1,
         "Il file di risposte non è stato scritto su /dev/full: non è un file normale"},
    };
    // The questionnaire's bytes are taken before any case runs. Afterwards they show that no
    // refusal changed it, including the export aimed at Q.LYT itself.
    QFile questionario(QDir(app.path()).filePath("Q.LYT"));
    ASSERT_TRUE(questionario.open(QIODevice::ReadOnly));
    const QByteArray primaDi = questionario.readAll();
    questionario.close();
    // Every case runs against the same folders and none of them succeeds. So the document must
    // still be missing after the loop.
    for (const auto& c : casi) {
        const EsitoProgramma e = Esegui_Programma(c.argomenti, casa.path());
        EXPECT_EQ(e.codice, c.codice) << c.caso << ": " << e.errore.toStdString();
        EXPECT_TRUE(e.errore.startsWith(QString::fromUtf8(c.errore))) << c.caso << ": " << e.errore.toStdString();
    }
    EXPECT_FALSE(QFile::exists(pdf)) << "no document after a refused import";
    ASSERT_TRUE(questionario.open(QIODevice::ReadOnly));
    EXPECT_EQ(questionario.readAll(), primaDi) << "the questionnaire as it was";
}

} // namespace
