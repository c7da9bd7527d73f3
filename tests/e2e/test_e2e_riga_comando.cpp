// The built executable asked for the document on its command line: no window, no display,
// the questionnaire not marked as executed; the path on standard output, or the reason on
// standard error with a non-zero exit code.
#include "LetturaSql.h"
#include "ProgrammaCostruito.h"
#include "data/Connessione.h"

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

// The dynamic loader's record of the libraries a run of the command line loaded.
QByteArray librerieCaricate(const QStringList& argomenti, const QString& casa)
{
    QTemporaryDir traccia;
    if (!traccia.isValid())
        return {};
    QProcessEnvironment ambiente = Ambiente_Senza_Schermo(casa);
    ambiente.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    ambiente.insert(QStringLiteral("LD_DEBUG_OUTPUT"), traccia.filePath(QStringLiteral("ld")));
    const EsitoProgramma e = Esegui_Programma(argomenti, ambiente);
    EXPECT_EQ(e.codice, 0) << e.errore.toStdString();
    QByteArray caricate;
    for (const QFileInfo& f : QDir(traccia.path()).entryInfoList(QDir::Files)) {
        QFile registro(f.filePath());
        if (registro.open(QIODevice::ReadOnly))
            caricate += registro.readAll();
    }
    return caricate;
}

// A document from a script does not wait for the libraries of the window, nor for Qt Gui
// while its pictures are PNG: the process never loads them.
TEST(RigaComando, LoadsNoWidgetNetworkSvgOrPrintLibrary)
{
    QTemporaryDir app, casa;
    ASSERT_TRUE(app.isValid() && casa.isValid());
    ASSERT_TRUE(Copia_File_Applicazione(app.path()));
    const QByteArray caricate = librerieCaricate({QStringLiteral("--bozza"), QStringLiteral("--pdf"),
                                                  casa.filePath(QStringLiteral("dps.pdf")), QStringLiteral("--cartella"),
                                                  app.path()},
                                                 casa.path());
    EXPECT_TRUE(caricate.contains("libhpdf")) << "the record holds the command line's own libraries";
    for (const char* libreria : {"libQt6Widgets", "libQt6Network", "libQt6Svg", "libQt6PrintSupport", "libQt6Gui"})
        EXPECT_FALSE(caricate.contains(libreria)) << libreria;
}

// Pictures libpng does not read come out as the window draws them: the command line loads
// the image readers for them. The draft's logo and stamp box become a GIF and a JPEG.
TEST(RigaComando, DrawsGifAndJpegPictures)
{
    QTemporaryDir app, casa;
    ASSERT_TRUE(app.isValid() && casa.isValid());
    ASSERT_TRUE(Copia_File_Applicazione(app.path()));
    const QDir cartella(app.path());
    // The shipped tick box (10 x 10) and a small JPEG (16 x 8, grey).
    const QByteArray jpeg = QByteArray::fromBase64(
        "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAMCAgMCAgMDAwMEAwMEBQgFBQQEBQoHBwYIDAoMDAsKCwsNDhIQDQ4RDgsLEBYQERMUFRUVDA8XGBYUGBIUFRT/wAALCAAIABABAREA/8QAFQABAQAAAAAAAAAAAAAAAAAAAAL/xAAUEAEAAAAAAAAAAAAAAAAAAAAA/9oACAEBAAA/AIH/2Q==");
    QFile scatola(cartella.filePath(QStringLiteral("riquadro.jpg")));
    ASSERT_TRUE(scatola.open(QIODevice::WriteOnly) && scatola.write(jpeg) == jpeg.size());
    scatola.close();
    {
        Connessione c;
        QString errore;
        ASSERT_TRUE(c.Open(cartella.filePath(QStringLiteral("Q.LYT")), &errore)) << errore.toStdString();
        ASSERT_GE(c.Execute(QStringLiteral("UPDATE pdf_dati SET testo = 'pdf_chekkato.gif' WHERE testo = 'logo_dps.png'")), 0);
        ASSERT_GE(c.Execute(QStringLiteral("UPDATE pdf_dati SET testo = 'riquadro.jpg' WHERE testo = 'riquadro_timbro.png'")), 0);
        ASSERT_EQ(Valore_Sql(c, QStringLiteral("SELECT COUNT(*) FROM pdf_dati WHERE testo IN ('pdf_chekkato.gif', 'riquadro.jpg')")),
                  QStringLiteral("2"));
    }
    const QString pdf = casa.filePath(QStringLiteral("dps.pdf"));
    const QByteArray caricate = librerieCaricate({QStringLiteral("--bozza"), QStringLiteral("--pdf"), pdf,
                                                  QStringLiteral("--cartella"), app.path()},
                                                 casa.path());
    EXPECT_TRUE(caricate.contains("libQt6Gui")) << "the image readers are loaded for them";
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray testo = f.readAll();
    // Each picture's dictionary is written in clear: the tick box's pixels, the JPEG as it is.
    EXPECT_TRUE(testo.contains("/Width 10\n")) << "the GIF";
    EXPECT_TRUE(testo.contains("/Width 16\n")) << "the JPEG";
    EXPECT_TRUE(testo.contains("/DCTDecode")) << "the JPEG kept as it is";
}

} // namespace
