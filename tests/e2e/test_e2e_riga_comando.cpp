// The built executable asked for the document on its command line: no window, no display,
// the questionnaire not marked as executed; the path on standard output, or the reason on
// standard error with a non-zero exit code.
#include "ProgrammaCostruito.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Any file under the folder whose text holds the executed marker.
bool marcatoEseguito(const QString& cartella)
{
    for (QDirIterator i(cartella, QDir::Files, QDirIterator::Subdirectories); i.hasNext();) {
        QFile f(i.next());
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains("Eseguito"))
            return true;
    }
    return false;
}

TEST(RigaComando, WritesTheDocumentWithoutAWindowOrAMarker)
{
    QTemporaryDir app, casa, uscita;
    ASSERT_TRUE(app.isValid() && casa.isValid() && uscita.isValid());
    ASSERT_TRUE(Copia_File_Applicazione(app.path()));
    const QString pdf = QDir(uscita.path()).filePath(QStringLiteral("dps.pdf"));
    const QString coda = QDir(uscita.path()).filePath(QStringLiteral("coda"));
    ASSERT_EQ(mkfifo(QFile::encodeName(coda).constData(), 0600), 0);
    const QString questionario = QDir(app.path()).filePath(QStringLiteral("Q.LYT"));
    const QByteArray questionarioPrima = [&] { QFile f(questionario); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    const struct {
        const char* caso;
        QStringList argomenti;
        int codice;
        QString errore;    // what standard error says ("" : nothing)
        QString involucro; // "timeout": run by it, the file named twice
    } casi[] = {
        // The questionnaire as shipped, unanswered: a draft only, and the final document refused with what to review.
        {"final document of an unanswered questionnaire", {"--pdf", pdf, "--cartella", app.path()}, 1,
         "Il documento definitivo non può essere creato: da rivedere\n- Domanda 1: Il questionario non è completo"},
        {"draft", {"--bozza", "--cartella", app.path(), "--pdf", pdf}, 0, ""},
        {"run by a program that names the file too, over the file made before",
         {"--bozza", "--pdf", pdf, "--cartella", app.path()}, 0, "", "timeout"},
        {"no questionnaire in the folder", {"--pdf", pdf, "--cartella", casa.path() + "/manca"}, 1,
         "Questionario non trovato: "},
        {"a folder that cannot be written", {"--bozza", "--pdf", casa.path() + "/manca/dps.pdf", "--cartella", app.path()}, 1,
         "Errore nella creazione del documento"},
        {"no file named", {"--pdf"}, 2,
         "Manca il valore di --pdf.\nUso: velar-vozud --pdf FILE [--documento NOME] [--bozza] [--cartella CARTELLA]\n"
         "     NOME: informativa, autorizzazioni, accordi, violazioni, richieste"},
        {"a document the kit does not have", {"--pdf", pdf, "--documento", "dps"}, 2, "Documento sconosciuto: dps"},
        {"a draft of the kit's notice", {"--bozza", "--pdf", pdf, "--documento", "informativa", "--cartella", app.path()}, 0, ""},
        {"unknown argument", {"--pdf", pdf, "--stampa"}, 2, "Argomento non riconosciuto: --stampa"},
        {"the option joined to its value", {"--pdf=" + pdf}, 2, "Argomento non riconosciuto: --pdf="},
        {"a FIFO", {"--pdf", coda, "--cartella", app.path()}, 1, "Il documento non è stato scritto su " + coda},
        {"the questionnaire", {"--pdf", questionario, "--cartella", app.path()}, 1,
         "Il documento non è stato scritto su " + questionario},
    };
    for (const auto& c : casi) {
        if (c.involucro.isEmpty())
            QFile::remove(pdf);
        const EsitoProgramma e = Esegui_Programma(c.argomenti, casa.path(), c.involucro);
        EXPECT_EQ(e.codice, c.codice) << c.caso << ": " << e.errore.toStdString();
        if (c.codice == 0) {
            EXPECT_EQ(e.uscita, pdf + QLatin1Char('\n')) << c.caso;
            EXPECT_TRUE(e.errore.isEmpty()) << c.caso << ": " << e.errore.toStdString();
            QFile f(pdf);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.caso;
            EXPECT_TRUE(f.read(5) == "%PDF-") << c.caso;
        } else {
            EXPECT_TRUE(e.uscita.isEmpty()) << c.caso;
            EXPECT_FALSE(QFileInfo::exists(pdf)) << c.caso << ": nothing written";
            EXPECT_TRUE(e.errore.startsWith(c.errore)) << c.caso << ": " << e.errore.toStdString();
        }
    }
    EXPECT_FALSE(QFileInfo(coda).isFile());
    QFile dopo(questionario);
    ASSERT_TRUE(dopo.open(QIODevice::ReadOnly));
    EXPECT_EQ(dopo.readAll(), questionarioPrima);
    EXPECT_FALSE(marcatoEseguito(casa.path()));
    EXPECT_FALSE(QFileInfo::exists(QDir(app.path()).filePath(QStringLiteral("VELAR_20261201.PDF"))));
}

// A document from a script does not wait for the libraries of the window: the process never
// loads them (the dynamic loader's own record of what it loaded).
TEST(RigaComando, LoadsNoWidgetNetworkSvgOrPrintLibrary)
{
    QTemporaryDir app, casa, traccia;
    ASSERT_TRUE(app.isValid() && casa.isValid() && traccia.isValid());
    ASSERT_TRUE(Copia_File_Applicazione(app.path()));
    QProcessEnvironment ambiente = Ambiente_Senza_Schermo(casa.path());
    ambiente.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    ambiente.insert(QStringLiteral("LD_DEBUG_OUTPUT"), traccia.filePath(QStringLiteral("ld")));
    const EsitoProgramma e = Esegui_Programma({QStringLiteral("--bozza"), QStringLiteral("--pdf"),
                                               casa.filePath(QStringLiteral("dps.pdf")), QStringLiteral("--cartella"),
                                               app.path()},
                                              ambiente);
    ASSERT_EQ(e.codice, 0) << e.errore.toStdString();
    QByteArray caricate;
    for (const QFileInfo& f : QDir(traccia.path()).entryInfoList(QDir::Files)) {
        QFile registro(f.filePath());
        ASSERT_TRUE(registro.open(QIODevice::ReadOnly));
        caricate += registro.readAll();
    }
    EXPECT_TRUE(caricate.contains("libhpdf")) << "the record holds the command line's own libraries";
    for (const char* libreria : {"libQt6Widgets", "libQt6Network", "libQt6Svg", "libQt6PrintSupport"})
        EXPECT_FALSE(caricate.contains(libreria)) << libreria;
}

} // namespace
