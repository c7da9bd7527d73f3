// The document buttons of the main window, routed by its controller: make, open, register.
#include "controller/ComandiDocumento.h"
#include "controller/ControlloPrincipale.h"
#include "controller/Revisione.h"
#include "controller/StatoEsecuzione.h"

#include "DiscoPieno.h"
#include "ProvaDocumento.h"
#include "PagineDocumento.h"

#include "data/Module1.h"
#include "document/CreazioneDocumento.h"
#include "system/Mod_Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

// Drives the main window's document commands through ControlloPrincipale, with the fixture's fake
// UI replying to each prompt from a queue in the order the prompts appear. Command6_Click(0)
// makes, marks and opens the final document, while index 4 makes a separate draft. Nuova_Revisione
// archives the final document and clears the marker, and Salva_Copia copies it elsewhere. The
// controller's questionarioEseguito and spunteCambiate signals are logged as "disabilita" and
// "check", so the order of what the window is told can be checked alongside messages, button
// flags, opened paths, the registry marker and file bytes.
class ComandiDocumento : public ProvaDocumento {
protected:
    ControlloPrincipale controllo;
    QStringList chiamate; // what the window is told, in order

    ComandiDocumento()
    {
        // The lambdas capture this; the controller is a member, so the connections end with it.
        QObject::connect(&controllo, &ControlloPrincipale::questionarioEseguito, [this] { chiamate << "disabilita"; });
        QObject::connect(&controllo, &ControlloPrincipale::spunteCambiate, [this] { chiamate << "check"; });
    }
    // The check is true only for the exact value "Eseguito".
    bool marcato() { return Leggi_Registro(Chiave_Applicazione(), G().Versione_Questionario) == u"Eseguito"; }
    QStringList testi()
    {
        QStringList t;
        for (const FakeUi::Message& m : fake.messages)
            t << m.text;
        return t;
    }
};

// The prompt is compared verbatim, including its CRLF line breaks.
const QString kDefinitivo = QStringLiteral("Creare il documento DPS definitivo?\r\n\r\nDopo la creazione le risposte del "
                                           "questionario non saranno più modificabili. Per cambiarle in seguito premere "
                                           "\"Nuova revisione\": il documento attuale viene conservato e il questionario "
                                           "torna modificabile.\r\n\r\nPer vedere il documento senza renderlo definitivo "
                                           "premere \"Verifica DPS\".");
const QString kConferma = QStringLiteral("Documento DPS creato correttamente\r\n\r\nInviare il profilo dello studio al servizio "
                                         "dati? Prima dell'invio verrà mostrato cosa viene inviato.");

TEST_F(ComandiDocumento, CreaDpsOpensRegistersAndTurnsTheWindowReadOnly)
{
    pagineSemplici(1);
    // The three replies are consumed in prompt order: the final confirmation, the profile send and
    // opening the folder.
    fake.answers << Ui::vbYes << Ui::vbYes << Ui::vbYes; // final, the profile, the folder
    controllo.Command6_Click(0);
    // Last, where the document is, with its folder opened on request.
    const QString percorso = QStringLiteral("Il documento è nel file:\r\n") + QFileInfo(file).absoluteFilePath()
        + QStringLiteral("\r\n\r\nAprire la cartella che lo contiene?");
    EXPECT_EQ(testi(), (QStringList{kDefinitivo, kConferma, percorso}));
    // vbDefaultButton2 makes No the default, so Enter alone declines.
    EXPECT_EQ(fake.messages[0].buttonsAndIcon, int(Ui::vbYesNo) | Ui::vbQuestion | Ui::vbDefaultButton2)
        << "nothing turns read-only by a hasty Enter";
    EXPECT_EQ(fake.messages[1].buttonsAndIcon, int(Ui::vbYesNo) | Ui::vbQuestion | Ui::vbDefaultButton2)
        << "nothing is sent by a hasty Enter";
    // The folder prompt has no second-button flag, so its default is Yes.
    EXPECT_EQ(fake.messages.last().buttonsAndIcon, int(Ui::vbYesNo) | Ui::vbQuestion);
    EXPECT_EQ(fake.profileShown, 1);
    // The document opens after the profile prompt, and its folder opens after that.
    EXPECT_EQ(fake.opened, (QStringList{file, QFileInfo(file).absolutePath()})); // after the confirmation
    EXPECT_TRUE(marcato());
    // The window is told to disable the questionnaire before the ticks change.
    EXPECT_EQ(chiamate, (QStringList{"disabilita", "check"}));
    EXPECT_EQ(controllo.Motore().Form().Command6[0].Caption, QStringLiteral("Visualizza DPS"));

    // Executed: the same button only shows the document, remaking it if it was deleted.
    G().Stato_Esecuzioni[0] = true;
    chiamate.clear();
    controllo.Command6_Click(0);
    // No answers are queued: the document is opened again with no prompt and no "disabilita".
    EXPECT_EQ(fake.opened.size(), 3);
    EXPECT_EQ(chiamate, QStringList{"check"});
    QFile::remove(file);
    fake.answers.enqueue(Ui::vbNo); // the profile
    // A deleted document is made again, which asks the profile question again; kConferma therefore
    // appears twice in total.
    controllo.Command6_Click(0);
    EXPECT_TRUE(QFileInfo(file).size() > 0);
    EXPECT_EQ(fake.opened.size(), 4);
    EXPECT_EQ(testi().count(kConferma), 2);
}

// Declined, the final document is not made: no file, no marker, the questionnaire stays open.
TEST_F(ComandiDocumento, CreaDpsAsksBeforeTheAnswersBecomeReadOnly)
{
    pagineSemplici(1);
    fake.answers.enqueue(Ui::vbNo);
    controllo.Command6_Click(0);
    EXPECT_EQ(testi(), QStringList{kDefinitivo});
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(marcato());
    EXPECT_TRUE(fake.opened.isEmpty());
    EXPECT_FALSE(chiamate.contains("disabilita"));
    EXPECT_EQ(controllo.Motore().Form().Command6[0].Caption, QStringLiteral("Crea DPS"));
}

TEST_F(ComandiDocumento, ADraftNeverReplacesTheRegisteredDocument)
{
    pagineSemplici(2);
    fake.answers << Ui::vbYes << Ui::vbNo << Ui::vbNo; // final, the profile, the folder
    controllo.Command6_Click(0);
    // The final document's bytes are kept so they can be compared after the draft is made.
    const QByteArray definitivo = [this] { QFile f(file); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    G().Stato_Esecuzioni[0] = true;
    fake.answers.enqueue(Ui::vbNo); // the folder
    // Index 4 makes the draft once the questionnaire is executed, and only the folder prompt is
    // answered.
    controllo.Command6_Click(4);
    const QString bozza = app.file("VELAR_20240101_BOZZA.PDF");
    EXPECT_TRUE(testoPagina(bozza, 1).contains("BOZZA"));
    EXPECT_EQ(fake.opened.last(), bozza);
    EXPECT_TRUE(fake.lastMessage().contains(QFileInfo(bozza).absoluteFilePath())) << "the draft's path is named";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The registered document is byte for byte unchanged.
    EXPECT_EQ(f.readAll(), definitivo);
}

TEST_F(ComandiDocumento, NoViewerIsReportedAndTheRegistrationStillHappens)
{
    pagineSemplici(1);
    // Every open now fails, so the viewer message lands between the profile prompt and the folder
    // prompt, second to last.
    fake.openSucceeds = false;
    fake.answers << Ui::vbYes << Ui::vbNo << Ui::vbNo; // final, the profile, the folder
    controllo.Command6_Click(0);
    ASSERT_GE(fake.messages.size(), 2);
    EXPECT_EQ(fake.messages[fake.messages.size() - 2].text, Ui::Messaggio_Lettore_Mancante());
    EXPECT_EQ(fake.messages[fake.messages.size() - 2].buttonsAndIcon, Ui::vbCritical);
    EXPECT_TRUE(marcato());
}

TEST_F(ComandiDocumento, AFolderThatCannotBeOpenedIsReported)
{
    pagineSemplici(1);
    fake.openSucceeds = false;
    // The folder is answered Yes, so the failed open of the folder is the last thing reported, as
    // a warning.
    fake.answers << Ui::vbYes << Ui::vbNo << Ui::vbYes; // final, the profile, the folder
    controllo.Command6_Click(0);
    ASSERT_EQ(fake.opened.last(), QFileInfo(file).absolutePath());
    EXPECT_TRUE(fake.lastMessage().startsWith(QStringLiteral("Impossibile aprire la cartella")));
    EXPECT_EQ(fake.messages.last().buttonsAndIcon, int(Ui::vbExclamation));
}

TEST_F(ComandiDocumento, TheMarkerNeedsADocumentThatIsNotEmpty)
{
    // Registration refuses a missing document and then an empty one.
    EXPECT_FALSE(Registra_Esecuzione()); // missing
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_FALSE(Registra_Esecuzione()); // empty
    // The call returns true but opens nothing, and it does not make an empty document again.
    EXPECT_TRUE(Apri_Documento(false));  // an empty file is neither made again nor opened
    EXPECT_TRUE(fake.opened.isEmpty());
    EXPECT_FALSE(marcato());
    pagineSemplici(1);
    ASSERT_GT(Crea_Documento_Mostrando({}), 0);
    // busyMax of 1 means the busy indicator was entered once, not nested, and busyDepth 0 means it
    // was closed again.
    EXPECT_EQ(fake.busyMax, 1) << "the hourglass while the document is made";
    EXPECT_EQ(fake.busyDepth, 0);
    EXPECT_TRUE(Registra_Esecuzione());
    EXPECT_TRUE(marcato());
}

// A settings store that cannot be written (a full disk, a folder in its place) is said once,
// naming the file: the document stays, nothing claims success, the questionnaire stays open.
TEST_F(ComandiDocumento, AMarkerThatCannotBeRecordedIsSaidOnceAndTheDocumentStays)
{
    pagineSemplici(1);
    // A directory at the archive's path makes saving the marker fail.
    ASSERT_TRUE(QDir().mkpath(Percorso_Archivio_Registro()));
    fake.answers.enqueue(Ui::vbYes); // final
    controllo.Command6_Click(0);
    // Only the final prompt is answered; the failure message takes the profile prompt's place, so
    // there are exactly two messages.
    ASSERT_EQ(fake.messages.size(), 2) << testi().join(" | ").toStdString();
    const QString& testo = fake.messages[1].text;
    EXPECT_EQ(fake.messages[1].buttonsAndIcon, Ui::vbCritical);
    EXPECT_TRUE(testo.contains(QFileInfo(file).absoluteFilePath()));
    EXPECT_TRUE(testo.contains("non ha potuto registrarlo come definitivo"));
    EXPECT_TRUE(testo.contains(Percorso_Archivio_Registro()));
    EXPECT_FALSE(testo.contains("creato correttamente"));
    EXPECT_GT(QFileInfo(file).size(), 0);
    // The document is still opened even though it could not be marked.
    EXPECT_EQ(fake.opened, QStringList{file});
    EXPECT_EQ(fake.profileShown, 0);
    EXPECT_FALSE(chiamate.contains("disabilita"));
    // The directory is left in place, so nothing removed or replaced it.
    EXPECT_TRUE(QFileInfo(Percorso_Archivio_Registro()).isDir());
}

// A new revision that cannot clear the marker (a full disk) leaves the document where it
// was and says so; an archive name taken by a link, even one pointing nowhere, is passed
// over and nothing is written through it.
TEST_F(ComandiDocumento, ARevisionEitherHappensWholeOrLeavesEverythingAsItWas)
{
    pagineSemplici(1);
    fake.answers << Ui::vbYes << Ui::vbNo << Ui::vbNo; // final, the profile, the folder
    controllo.Command6_Click(0);
    ASSERT_TRUE(marcato());
    const QByteArray documento = [this] { QFile f(file); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    // The archive name comes from today's date.
    const QString archivio = Revisione::Nome_Archivio(QDate::currentDate());

    fake.messages.clear();
    fake.answers.enqueue(Ui::vbYes);
    {
        DiscoPieno pieno(0);
        // With the disk full inside this block, the marker cannot be cleared and the revision
        // returns false.
        EXPECT_FALSE(controllo.Nuova_Revisione(true));
    }
    // The two messages are the confirmation that was answered Yes and the failure.
    ASSERT_EQ(fake.messages.size(), 2);
    EXPECT_TRUE(fake.lastMessage().startsWith("La nuova revisione non è stata avviata: Impossibile salvare le "
                                              "impostazioni nel file " + Percorso_Archivio_Registro()))
        << fake.lastMessage().toStdString();
    EXPECT_TRUE(fake.lastMessage().endsWith("Il documento definitivo è rimasto com'era."));
    EXPECT_TRUE(marcato());
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_FALSE(QFileInfo::exists(archivio));

    QTemporaryDir fuori;
    const QString bersaglio = fuori.filePath("fuori.pdf");
    // The link points into another temporary dir, at a file that does not exist yet.
    ASSERT_TRUE(QFile::link(bersaglio, archivio));
    fake.messages.clear();
    fake.answers.enqueue(Ui::vbYes);
    EXPECT_TRUE(controllo.Nuova_Revisione(true));
    EXPECT_FALSE(QFileInfo::exists(bersaglio)) << "written through the link";
    EXPECT_TRUE(QFileInfo(archivio).isSymLink());
    // The copy goes to the archive name with "_2" before the extension, so X.PDF becomes X_2.PDF.
    const QString secondo = archivio.chopped(4) + "_2.PDF";
    QFile archiviato(secondo);
    ASSERT_TRUE(archiviato.open(QIODevice::ReadOnly));
    EXPECT_EQ(archiviato.readAll(), documento);
    // A completed revision moves the document away and clears the marker.
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(marcato());
    // The message names the archive path with native separators.
    EXPECT_TRUE(fake.lastMessage().contains(QDir::toNativeSeparators(secondo)));
}

TEST_F(ComandiDocumento, ADocumentWithoutPagesSaysSoAndMakesNothing)
{
    // The templates give pages with no usable elements, so no document can be made.
    modelli(pagina(1, 1, 77) + elemento({.pagina = 1, .testo = "x"}) + pagina(2, 2)); // dropped; no elements
    fake.answers.enqueue(Ui::vbYes); // final
    controllo.Command6_Click(0);
    EXPECT_EQ(fake.messages.size(), 2);
    EXPECT_EQ(fake.messages[1].buttonsAndIcon, Ui::vbExclamation);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(fake.opened.isEmpty());
    EXPECT_FALSE(marcato());
    // The ticks are still refreshed even though nothing was made.
    EXPECT_EQ(chiamate, QStringList{"check"});
    EXPECT_EQ(fake.busyDepth, 0);
}


// "Salva una copia…": the final document whole at the chosen place, or a clear word and nothing.
TEST_F(ComandiDocumento, SalvaUnaCopiaDelDocumentoDefinitivo)
{
    QTemporaryDir altrove;
    const QString copia = altrove.filePath(QStringLiteral("Copia del DPS.pdf"));
    // With no final document the copy fails; Esito converts to false and no file appears.
    EXPECT_FALSE(controllo.Salva_Copia(copia)) << "no document yet";
    EXPECT_FALSE(QFileInfo::exists(copia));

    pagineSemplici(1);
    fake.answers << Ui::vbYes << Ui::vbNo << Ui::vbNo; // final, the profile, the folder
    controllo.Command6_Click(0);
    // Once the final document exists, the third button offers the copy.
    EXPECT_TRUE(controllo.Motore().Form().Command6[2].Visible);
    EXPECT_EQ(controllo.Motore().Form().Command6[2].Caption, QStringLiteral("Salva una copia…"));
    // An unreadable path yields empty bytes, so a missing copy never matches.
    auto contenuto = [](const QString& percorso) {
        QFile f(percorso);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    ASSERT_TRUE(controllo.Salva_Copia(copia));
    EXPECT_EQ(contenuto(copia), contenuto(file));

    // A missing folder is not created; the failure's message starts with the expected phrase.
    const ::Esito mancata = controllo.Salva_Copia(altrove.filePath(QStringLiteral("manca/copia.pdf")));
    EXPECT_FALSE(mancata);
    EXPECT_TRUE(mancata.Messaggio().startsWith(QStringLiteral("Impossibile salvare la copia del documento")));
    // Copying onto the document itself is refused, and the document keeps its content.
    EXPECT_FALSE(controllo.Salva_Copia(file)) << "not over the document itself";
    EXPECT_FALSE(contenuto(file).isEmpty());

    // A disk that fills up leaves no copy cut short; a device or a queue is never written.
    const QString piena = altrove.filePath(QStringLiteral("piena.pdf"));
    {
        DiscoPieno pieno(256);
        EXPECT_FALSE(controllo.Salva_Copia(piena));
    }
    // A copy that fails partway leaves no short file behind.
    EXPECT_FALSE(QFileInfo::exists(piena));
    const QString coda = altrove.filePath(QStringLiteral("coda.pdf"));
    // mkfifo creates a named pipe at the target, which Salva_Copia must refuse as not a regular
    // file.
    ASSERT_EQ(mkfifo(QFile::encodeName(coda).constData(), 0600), 0);
    const ::Esito inCoda = controllo.Salva_Copia(coda);
    EXPECT_FALSE(inCoda);
    EXPECT_TRUE(inCoda.Messaggio().contains(QStringLiteral("non è un file normale"))) << inCoda.Messaggio().toStdString();
}
