// Where the command line may write its document, and which arguments belong to it.
#include "controller/DestinazioneDocumento.h"
#include "controller/RigaComando.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Outside the program's folder, any regular file is accepted, whether it exists or not and with or
// without an extension. Inside the folder, only names ending in .pdf, in any case, are accepted. A
// link is judged by its target: a link to the questionnaire is refused like the questionnaire
// itself, and a path through ".." is judged where it lands.
TEST(RigaComando, WritesOnlyOntoARegularFileOrANewNameAndNoFileOfTheProgram)
{
    QTemporaryDir app, altrove;
    ASSERT_TRUE(app.isValid() && altrove.isValid());
    const QDir a(app.path()), b(altrove.path());
    for (const char* nome : {"Q.LYT", "D.lyt", "velar-vozud", "VELAR_20261201.PDF"}) {
        QFile f(a.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    ASSERT_TRUE(a.mkdir("aggiornamenti"));
    ASSERT_TRUE(b.mkdir("cartella"));
    // A named pipe exists but is not a regular file, so it gives the "not a normal file" refusal
    // rather than the PDF one.
    ASSERT_EQ(mkfifo(QFile::encodeName(b.filePath("coda")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(b.filePath("manca.pdf"), b.filePath("rotto.pdf")));
    ASSERT_TRUE(QFile::link(a.filePath("Q.LYT"), b.filePath("questionario.pdf")));
    // An existing, empty regular file shows that overwriting a file outside the folder is allowed.
    QFile vecchio(b.filePath("vecchio.pdf"));
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.close();

    const struct {
        QString file;
        bool ammesso;
        const char* motivo; // part of the refusal
    } casi[] = {
        {b.filePath("nuovo.pdf"), true, ""},
        {b.filePath("vecchio.pdf"), true, ""},
        {b.filePath("senza-estensione"), true, ""},
        {a.filePath("VELAR_20261201.PDF"), true, ""},
        {a.filePath("copia.Pdf"), true, ""},
        {"/dev/null", false, "non è un file normale"},
        {"/dev/full", false, "non è un file normale"},
        {b.filePath("coda"), false, "non è un file normale"},
        {b.filePath("cartella"), false, "non è un file normale"},
        {b.filePath("rotto.pdf"), false, "collegamento a un file che non esiste"},
        {a.filePath("Q.LYT"), false, "solo un file PDF"},
        {a.filePath("q.lyt"), false, "solo un file PDF"},
        {a.filePath("D.lyt"), false, "solo un file PDF"},
        {a.filePath("velar-vozud"), false, "solo un file PDF"},
        {a.filePath("nuovo.txt"), false, "solo un file PDF"},
        {a.filePath("aggiornamenti/pacchetto"), false, "solo un file PDF"},
        {a.filePath("aggiornamenti/../Q.LYT"), false, "solo un file PDF"},
        {b.filePath("questionario.pdf"), false, "solo un file PDF"},
    };
    // Each refusal must carry both the reason fragment and the path as given, so the user sees
    // which argument was rejected.
    for (const auto& c : casi) {
        const Esito e = Verifica_Destinazione(c.file, app.path());
        EXPECT_EQ(bool(e), c.ammesso) << c.file.toStdString();
        if (!c.ammesso) {
            EXPECT_TRUE(e.Messaggio().contains(QString::fromUtf8(c.motivo))) << e.Messaggio().toStdString();
            EXPECT_TRUE(e.Messaggio().contains(c.file)) << e.Messaggio().toStdString();
        }
    }
}

// An answers file goes where a document may go, but inside the application folder only as a
// .json: never over the questionnaire, nor as a PDF the program takes for a document.
TEST(RigaComando, AnAnswersFileIsWrittenOnlyAsAnAnswersFile)
{
    QTemporaryDir app;
    ASSERT_TRUE(app.isValid());
    const QDir a(app.path());
    QFile q(a.filePath("Q.LYT"));
    ASSERT_TRUE(q.open(QIODevice::WriteOnly));
    q.close();
    const struct {
        QString file;
        bool ammesso;
    } casi[] = {
        {a.filePath("risposte.json"), true},
        {a.filePath("risposte.JSON"), true},
        {a.filePath("Q.LYT"), false},
        {a.filePath("risposte.pdf"), false},
        {"/dev/null", false},
    };
    for (const auto& c : casi) {
        // In answers mode, a .json name in any case is accepted inside the folder. The
        // questionnaire, a .pdf name and a device are all refused, and every refusal message
        // begins with the fixed prefix followed by the path.
        const Esito e = Verifica_Destinazione(c.file, app.path(), Destinazione::Risposte);
        EXPECT_EQ(bool(e), c.ammesso) << c.file.toStdString();
        if (!c.ammesso)
            EXPECT_TRUE(e.Messaggio().startsWith(QStringLiteral("Il file di risposte non è stato scritto su ") + c.file))
                << e.Messaggio().toStdString();
    }
    // Refusing the questionnaire in answers mode names .json as the only accepted kind.
    EXPECT_TRUE(Verifica_Destinazione(a.filePath("Q.LYT"), app.path(), Destinazione::Risposte)
                    .Messaggio()
                    .contains(QStringLiteral("solo un file di risposte (.json)")));
}

// --pdf counts whether its value is separate or joined with "=". A single-dash -pdf does not
// count, and neither does an unrelated toolkit option such as -platform. --documento, --cartella
// and --bozza count even without --pdf.
TEST(RigaComando, EveryFormOfThePdfOptionIsTheCommandLines)
{
    const struct {
        std::vector<const char*> argomenti;
        bool riga;
    } casi[] = {
        {{"velar-vozud"}, false},
        {{"velar-vozud", "--pdf", "x.pdf"}, true},
        {{"velar-vozud", "--pdf=x.pdf"}, true},
        {{"velar-vozud", "--bozza", "--pdf", "x.pdf"}, true},
        {{"velar-vozud", "-pdf"}, false},
        // The options that only go with --pdf get its usage error too, never a window.
        {{"velar-vozud", "--documento", "informativa"}, true},
        {{"velar-vozud", "--cartella", "/tmp"}, true},
        {{"velar-vozud", "--bozza"}, true},
        {{"velar-vozud", "-platform", "offscreen"}, false},
    };
    for (const auto& c : casi) {
        // The arguments are rebuilt as a char* array, in the form main receives them.
        std::vector<char*> argv;
        for (const char* a : c.argomenti)
            argv.push_back(const_cast<char*>(a));
        EXPECT_EQ(Chiede_Documento(int(argv.size()), argv.data()), c.riga) << c.argomenti.back();
    }
    // Its usage error, not a document.
    EXPECT_EQ(Documento_Da_Riga_Comando({"velar-vozud", "--pdf=x.pdf"}), 2);
    EXPECT_EQ(Documento_Da_Riga_Comando({"velar-vozud", "--documento", "informativa"}), 2);
}

} // namespace
