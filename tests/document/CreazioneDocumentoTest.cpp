#include "document/CreazioneDocumento.h"

#include "PagineDocumento.h"
#include "ProvaDocumento.h"
#include "StrumentiPdf.h"

#include "data/Module1.h"
#include "system/DocumentoAperto.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <filesystem>

class CreazioneDocumento : public ProvaDocumento {};

const QString kAperto =
    QStringLiteral("Impossibile creare il documento se è aperto.\r\nChiudere il documento e riprovare");

TEST_F(CreazioneDocumento, TheSmallQuestionnaireMakesItsDocument)
{
    risposteDate();
    ASSERT_EQ(creaDocumento(false), 5) << fake.lastMessage().toStdString();
    EXPECT_EQ(controlloQpdf(file), QString());
    const char* attesi[][2] = {{"Ambulatorio Rossi", "Pagina 1 di 5"},
                               {"Altro: Medicina dello sport", "Pagina 2 di 5"},
                               {"Antivirus Antivirus gratuito", "Pagina 3 di 5"},
                               {"Disco esterno", "Pagina 4 di 5"},
                               {"Il titolare del trattamento", "Pagina 5 di 5"}};
    for (int i = 0; i < 5; ++i) {
        const QString t = testoPagina(file, i + 1);
        EXPECT_TRUE(t.contains(attesi[i][0]) && t.contains(attesi[i][1])) << t.toStdString();
        EXPECT_FALSE(t.contains("BOZZA"));
    }
    EXPECT_FALSE(testoPagina(file, 4).contains("Piano di adeguamento")); // answer 503 not chosen
    EXPECT_EQ(immaginiPagina(file, 1), 1);
    EXPECT_EQ(fake.busyDepth, 0);
    EXPECT_GT(fake.busyMax, 0);
}

TEST_F(CreazioneDocumento, EveryFooterKnowsTheTotalAndADraftIsWatermarkedOnEveryPage)
{
    pagineSemplici(7);
    ASSERT_EQ(creaDocumento(true), 7);
    EXPECT_TRUE(fake.messages.isEmpty()); // a draft announces nothing
    for (int i = 1; i <= 7; ++i) {
        const QString t = testoPagina(file, i);
        EXPECT_TRUE(t.contains(QStringLiteral("Pagina %1 di 7    ").arg(i).trimmed())) << t.toStdString();
        EXPECT_EQ(t.count("BOZZA"), 3) << i;
    }
    ASSERT_EQ(creaDocumento(false), 7);
    for (int i = 1; i <= 7; ++i)
        EXPECT_FALSE(testoPagina(file, i).contains("BOZZA")) << i;
}

TEST_F(CreazioneDocumento, ABrokenDatabaseLeavesNoFileBehind)
{
    pagineSemplici(1);
    QFile db(app.dbPath());
    ASSERT_TRUE(db.open(QIODevice::WriteOnly | QIODevice::Truncate));
    db.write(QByteArray(4096, 'x'));
    db.close();
    EXPECT_EQ(creaDocumento(false), 0);
    EXPECT_EQ(fake.messages.size(), 1);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(QDir(app.path()).entryList({"VELAR_*"}), QStringList());
    EXPECT_EQ(fake.busyDepth, 0);
}

TEST_F(CreazioneDocumento, ADocumentOpenElsewhereIsNotRewritten)
{
    pagineSemplici(1);
    ASSERT_GT(creaDocumento(false), 0);
    fake.messages.clear();
    const QByteArray prima = [this] { QFile f(file); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    struct Caso {
        const char* come;
        QStringList argomenti;
        bool daRivedere; // the answers also hold back the final document
    };
    // A process holding the file open, then one naming it on its command line only, then one
    // naming it by another name (a hard link): the same file is the same device and inode.
    const QString altroNome = app.file("collegamento.pdf");
    std::error_code errore;
    std::filesystem::create_hard_link(file.toStdString(), altroNome.toStdString(), errore);
    ASSERT_FALSE(errore) << errore.message();
    // A check of the answers that fails: it holds the final document back only when blocking.
    app.exec(QStringLiteral("CREATE TABLE CONTROLLI (CONTROLLO_ID INTEGER, DOMANDA_ID INTEGER, BLOCCANTE INTEGER, "
                            "MESSAGGIO TEXT, QUERY TEXT); "
                            "INSERT INTO CONTROLLI VALUES (1, 0, 0, 'Da correggere', 'SELECT ''riga''');"));
    const Caso casi[] = {
        {"descriptor", {"-c", "exec 3<\"$1\"; exec sleep 30", "sh", file}, false},
        {"command line", {"-c", "sleep 30; :", "sh", file}, false},
        {"another name", {"-c", "sleep 30; :", "sh", altroNome}, false},
        {"descriptor, answers to put right", {"-c", "exec 3<\"$1\"; exec sleep 30", "sh", file}, true},
    };
    for (const Caso& c : casi) {
        app.exec(QStringLiteral("UPDATE CONTROLLI SET BLOCCANTE = %1;").arg(c.daRivedere ? 1 : 0));
        QProcess p;
        p.start("/bin/sh", c.argomenti);
        ASSERT_TRUE(p.waitForStarted());
        bool visto = false;
        for (int i = 0; i < 50 && !visto; ++i) { // until the shell has opened it
            visto = File_Aperto(file);
            if (!visto)
                QThread::msleep(20);
        }
        EXPECT_TRUE(visto) << c.come;
        // The file held elsewhere is what is said, whatever the answers are.
        EXPECT_EQ(creaDocumento(false), 0) << c.come;
        EXPECT_EQ(fake.lastMessage(), kAperto) << c.come;
        EXPECT_EQ(fake.messages.last().buttonsAndIcon, Ui::vbCritical);
        // Refused before the window gets a turn between pages, as when it was asked first.
        int giri = 0;
        RichiestaDocumento richiesta;
        richiesta.Dopo_Ogni_Pagina = [&giri] { ++giri; };
        const EsitoDocumento esito = Crea_Documento(sessione, valori, richiesta);
        EXPECT_EQ(esito.Risultato.Messaggio(), kAperto) << c.come;
        EXPECT_EQ(giri, 0) << c.come;
        p.kill();
        p.waitForFinished();
    }
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), prima);
    }
    EXPECT_EQ(creaDocumento(false), 0);
    EXPECT_TRUE(fake.lastMessage().startsWith(QStringLiteral("Il documento definitivo non può essere creato")))
        << fake.lastMessage().toStdString();
    // Closed again before asking: another program's argument such as "/dev/fd/3" would
    // otherwise be read, here, as this test's own descriptor on the file.
    EXPECT_FALSE(File_Aperto(file));
    EXPECT_FALSE(File_Aperto(app.file("nessuno.pdf")));
}

// The passes share one connection, which is closed again before any message is shown.
TEST_F(CreazioneDocumento, TheQuestionnaireIsClosedWhileTheOutcomeIsShown)
{
    struct UiCheGuarda : FakeUi {
        Connessione* connessione = nullptr;
        QList<int> statiAlMessaggio;
        int MsgBox(const QString& prompt, int buttonsAndIcon, const QString& title) override
        {
            statiAlMessaggio << connessione->State();
            return FakeUi::MsgBox(prompt, buttonsAndIcon, title);
        }
    } ui;
    ui.connessione = &sessione.Connessione();
    setUi(&ui);
    pagineSemplici(0);
    EXPECT_EQ(creaDocumento(false), 0);
    pagineSemplici(1);
    EXPECT_GT(creaDocumento(false), 0);
    setUi(&fake);
    EXPECT_EQ(ui.lastMessage().left(32), QStringLiteral("Il documento non è stato creato:"));
    EXPECT_EQ(ui.statiAlMessaggio, QList<int>{0});
    EXPECT_EQ(sessione.Connessione().State(), 0) << "closed after a document made too";
}

// An answer of a megabyte, the office's name that also signs the file's information: the
// document is made, the answer printed whole from its first word to its last.
TEST_F(CreazioneDocumento, AMegabyteAnswerIsPrintedWhole)
{
    risposteDate();
    QString lungo = QStringLiteral("INIZIO ");
    while (lungo.size() < 1024 * 1024)
        lungo += QStringLiteral("studio%1 ").arg(lungo.size());
    lungo += QStringLiteral("FINE");
    app.exec(QStringLiteral("UPDATE RISPOSTE SET TESTO_RISPOSTA = '%1' WHERE RISPOSTA_ID = 101;"
                            "INSERT INTO VARIABILI_GENERALI (NOME, VALORE) VALUES ('PDF_AUTORE', '101');")
                 .arg(lungo));
    const int pagine = creaDocumento(false);
    ASSERT_GT(pagine, 5) << fake.lastMessage().toStdString();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastMessage().toStdString();
    EXPECT_EQ(controlloQpdf(file), QString());
    const QString testo = testoDelPdf(file);
    EXPECT_TRUE(testo.contains("INIZIO"));
    EXPECT_TRUE(testo.contains("FINE"));
}

// The engine asks and shows nothing: what came of it is in the outcome, for the caller.
TEST_F(CreazioneDocumento, TheOutcomeCarriesTheFailureOrThePagesAndNothingIsShown)
{
    pagineSemplici(0);
    const EsitoDocumento vuoto = Crea_Documento(sessione, valori, RichiestaDocumento{});
    EXPECT_FALSE(vuoto);
    EXPECT_EQ(vuoto.Pagine, 0);
    EXPECT_TRUE(vuoto.Risultato.Messaggio().startsWith(QStringLiteral("Il documento non è stato creato:")));
    EXPECT_EQ(vuoto.Risultato.Icona(), int(Ui::vbExclamation));
    EXPECT_FALSE(QFileInfo::exists(file));

    pagineSemplici(3);
    RichiestaDocumento altrove;
    altrove.File = app.file(QStringLiteral("altrove.pdf"));
    int disegnate = 0;
    altrove.Dopo_Ogni_Pagina = [&disegnate] { ++disegnate; };
    const EsitoDocumento fatto = Crea_Documento(sessione, valori, altrove);
    EXPECT_TRUE(fatto) << fatto.Risultato.Messaggio().toStdString();
    EXPECT_EQ(fatto.Pagine, 3);
    EXPECT_EQ(disegnate, 3) << "the caller hears of each page";
    EXPECT_EQ(fake.busyMax, 0) << "the hourglass is the caller's";
    EXPECT_EQ(numeroPagine(altrove.File), 3);
    EXPECT_FALSE(QFileInfo::exists(file)) << "the file asked for, not the document's own";
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastMessage().toStdString();
    EXPECT_EQ(sessione.Connessione().State(), 0);
}
