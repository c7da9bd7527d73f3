// A newer questionnaire keeps the answers of the older one: the offer made once, the answers
// replayed with the new and changed questions marked until answered, and an installed copy that
// picks up a newer installed questionnaire without losing an answer.
#include "FakeUi.h"
#include "TempAppFolder.h"

#include "controller/NuovaVersione.h"
#include "data/CopiaDatabase.h"
#include "data/Database.h"
#include "data/Module1.h"
#include "questionnaire/FileRisposte.h"
#include "data/Sessione.h"
#include "data/StatoApplicazione.h"
#include "questionnaire/ImportaRisposte.h"
#include "questionnaire/Questionario.h"
#include "registri/RegistroRichieste.h"
#include "registri/RegistroViolazioni.h"
#include "system/Mod_Registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

const QString kNuova = QStringLiteral("20270115");

// The shipped questionnaire one version later: question 7 reworded, question 200 added after
// question 48, asking for a text it cannot do without.
const char* const kModifiche =
    "UPDATE VARIABILI_GENERALI SET VALORE = '20270115' WHERE NOME = 'VERSIONE_QUESTIONARIO';"
    "UPDATE DOMANDE SET Testo_Domanda = 'Quali attività di trattamento svolge lo studio, anche in rete?' WHERE DOMANDA_ID = 7;"
    "INSERT INTO DOMANDE (DOMANDA_ID, NUMERO, Sezione, Testo_Domanda, Spiegazione_Domanda, Domanda_Back, Domanda_Next, "
    "DOMANDA_SELEZIONATA, Formato_Domanda, Max_Risposte, Min_Risposte, DIPENDE_DA_RISPOSTA, CONDIZIONE) "
    "VALUES (200, (SELECT MAX(NUMERO) + 1 FROM DOMANDE), 'Revisione e firma', 'Chi custodisce questo documento?', '', 48, "
    "(SELECT Domanda_Next FROM DOMANDE WHERE DOMANDA_ID = 48), 0, 0, 0, 0, 0, 0);"
    "UPDATE DOMANDE SET Domanda_Back = 200 WHERE DOMANDA_ID = (SELECT Domanda_Next FROM DOMANDE WHERE DOMANDA_ID = 48);"
    "UPDATE DOMANDE SET Domanda_Next = 200 WHERE DOMANDA_ID = 48;"
    "INSERT INTO RISPOSTE (RISPOSTA_ID, DOMANDA_ID, TIPO, CAPTION_RISPOSTA, RISPOSTA_SELEZIONATA, TESTO_RISPOSTA, "
    "Prevede_Input, OBBLIGATORIA, FORMATO, WIDHT_EXE, VAI_A_DOMANDA) VALUES (20001, 200, 2, 'Custode', 0, '', 0, 1, 1, 0, 0);";

QString fixture()
{
    return TempAppFolder::sourceDir() + QStringLiteral("/tests/fixtures/risposte/medico_singolo.json");
}

// The office's answers given in the shipped version; the name of its snapshot.
QString rispondi(const TempAppFolder& app)
{
    app.useBundledDatabase();
    FileRisposte file;
    QString errore;
    EXPECT_TRUE(file.Leggi(fixture(), &errore)) << errore.toStdString();
    EXPECT_TRUE(ImportaRisposte(file).Importa(Sessione_Programma(), G()).Riuscita);
    return QStringLiteral("Q.LYT.%1.bak").arg(G().Versione_Questionario);
}

// What an update leaves: the office's answers in the old questionnaire (and what `prima` adds
// to it), kept as its snapshot, and the new version in its place, not yet answered.
void aggiorna(const TempAppFolder& app, QString* copia, const std::function<void()>& prima = {})
{
    *copia = rispondi(app);
    if (prima)
        prima();
    ASSERT_TRUE(Copia_Database(app.dbPath(), app.file(*copia)));
    QFile::remove(app.dbPath());
    ASSERT_TRUE(QFile::copy(TempAppFolder::builtBundledDatabase(), app.dbPath()));
    QFile(app.dbPath()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    app.exec(QString::fromUtf8(kModifiche));
    G().Versione_Questionario = kNuova;
}

// Each case starts with an empty settings store: the offer and the marks live there.
class NuovaVersioneTest : public ::testing::Test {
protected:
    NuovaVersioneTest() { QFile::remove(Percorso_Archivio_Registro()); }
    ~NuovaVersioneTest() override { QFile::remove(Percorso_Archivio_Registro()); }
};

QString valore(const QString& sql)
{
    EXPECT_TRUE(Apri_Database());
    Recordset rs;
    rs.Open(sql, G().Connessione);
    const QString v = rs.Eof() ? QString() : rs.Testo(0);
    Chiudi_Database();
    return v;
}

TEST_F(NuovaVersioneTest, LeRispostePrecedentiPassanoNellaNuovaEDomandeNuoveSonoSegnate)
{
    TempAppFolder app(true);
    ScopedFakeUi fake;
    QString copia;
    ASSERT_NO_FATAL_FAILURE(aggiorna(app, &copia));
    G().Data_Questionario = QStringLiteral("15/01/2027");
    ASSERT_EQ(NuovaVersione::Copia_Precedente(), copia);

    fake.answers << Ui::vbYes;
    ASSERT_TRUE(NuovaVersione::Offri_Ripresa()) << fake.lastMessage().toStdString();
    ASSERT_EQ(fake.messages.size(), 2);
    EXPECT_TRUE(fake.messages[0].text.startsWith(QStringLiteral("Riprendere le risposte della versione precedente?")));
    const QString numero = valore("SELECT NUMERO FROM DOMANDE WHERE DOMANDA_ID = 200");
    EXPECT_TRUE(fake.messages[1].text.contains(
        QStringLiteral("Domande da completare a mano:\r\nDomanda %1 (id 200): E' necessario inserire una risposta").arg(numero)))
        << fake.messages[1].text.toStdString();

    // The old answers are kept, up to the closing declaration after the new question.
    EXPECT_EQ(valore("SELECT TESTO_RISPOSTA FROM RISPOSTE WHERE RISPOSTA_ID = 101"), "Studio medico dott. Mario Rossi");
    EXPECT_EQ(valore("SELECT NOME_PC FROM COMPUTER"), "PC-STUDIO");
    EXPECT_EQ(valore("SELECT SOGGETTO FROM RESPONSABILI WHERE CODICE = 'SOFTWARE_HOUSE'"), "Medisoft srl");
    EXPECT_EQ(valore("SELECT RISPOSTA_SELEZIONATA FROM RISPOSTE WHERE RISPOSTA_ID = 4901"), "True");
    EXPECT_EQ(valore("SELECT DOMANDA_SELEZIONATA FROM DOMANDE WHERE DOMANDA_ID = 200"), "False");
    EXPECT_TRUE(QFile::exists(app.file(copia))) << "the snapshot stays";
    EXPECT_EQ(NuovaVersione::Domande_Nuove(), QSet<int>({7, 200}));

    // Offered once.
    fake.messages.clear();
    EXPECT_FALSE(NuovaVersione::Offri_Ripresa());
    EXPECT_TRUE(fake.messages.isEmpty());

    // "Nuova" beside the counter until the question is answered.
    Sessione sessione(app.dbPath());
    Questionario q(sessione, G());
    q.Domande_Nuove = NuovaVersione::Domande_Nuove();
    (void)q.Conta_Domande();
    q.Mostra_Domanda(7, true);
    const QString contatore = QStringLiteral("Domanda %1 di %2").arg(valore("SELECT NUMERO FROM DOMANDE WHERE DOMANDA_ID = 7"), numero);
    EXPECT_EQ(q.Form().LabelContatore.Caption, contatore + QStringLiteral(" · Nuova"));
    q.Command1_Click(2);
    ASSERT_NE(q.Domanda_Corrente, 7) << fake.lastMessage().toStdString();
    EXPECT_EQ(q.Domande_Nuove, QSet<int>({200}));
    q.Mostra_Domanda(7, true);
    EXPECT_EQ(q.Form().LabelContatore.Caption, contatore);
}

TEST_F(NuovaVersioneTest, NoLasciaIlQuestionarioVuotoELaCopiaResta)
{
    TempAppFolder app(true);
    ScopedFakeUi fake;
    QString copia;
    ASSERT_NO_FATAL_FAILURE(aggiorna(app, &copia));

    fake.answers << Ui::vbNo;
    EXPECT_FALSE(NuovaVersione::Offri_Ripresa());
    EXPECT_EQ(valore("SELECT COUNT(*) FROM DOMANDE WHERE DOMANDA_SELEZIONATA <> 0"), "0");
    EXPECT_TRUE(QFile::exists(app.file(copia)));
    EXPECT_FALSE(NuovaVersione::Offri_Ripresa()) << "asked once";
}

TEST_F(NuovaVersioneTest, IRegistriPassanoNellaNuovaVersioneUnaVoltaSolaQualunqueSiaLaRisposta)
{
    TempAppFolder app(true);
    ScopedFakeUi fake;
    QString copia;
    ASSERT_NO_FATAL_FAILURE(aggiorna(app, &copia, [] {
        ASSERT_TRUE(Apri_Database());
        Violazione v;
        v.Scoperta = QDateTime(QDate(2026, 12, 1), QTime(8, 0));
        v.Descrizione = QStringLiteral("Fascicoli lasciati sul bancone");
        ASSERT_TRUE(RegistroViolazioni(G().Connessione).Salva(v, QDateTime(QDate(2026, 12, 2), QTime(8, 0))));
        RichiestaInteressato r;
        r.Ricevuta = QDate(2026, 12, 1);
        r.Richiedente = QStringLiteral("Anna Conti");
        r.Diritto = QStringLiteral("Accesso ai dati (art. 15)");
        ASSERT_TRUE(RegistroRichieste(G().Connessione).Salva(r, QDate(2026, 12, 2)));
        Chiudi_Database();
    }));
    EXPECT_EQ(valore("SELECT COUNT(*) FROM REGISTRO_VIOLAZIONI"), "0");
    ASSERT_TRUE(NuovaVersione::Riporta_Registri()) << fake.lastMessage().toStdString();
    EXPECT_EQ(valore("SELECT DESCRIZIONE || ' ' || TERMINE FROM REGISTRO_VIOLAZIONI"), "Fascicoli lasciati sul bancone 2026-12-04 08:00");
    EXPECT_EQ(valore("SELECT RICHIEDENTE || ' ' || TERMINE FROM REGISTRO_RICHIESTE"), "Anna Conti 2027-01-01");
    // Once: a register emptied in the new version is not filled again at the next start.
    ASSERT_TRUE(Apri_Database());
    G().Connessione.Execute(QStringLiteral("DELETE FROM REGISTRO_VIOLAZIONI"));
    Chiudi_Database();
    EXPECT_TRUE(NuovaVersione::Riporta_Registri());
    EXPECT_EQ(valore("SELECT COUNT(*) FROM REGISTRO_VIOLAZIONI"), "0");
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastMessage().toStdString();
}

TEST_F(NuovaVersioneTest, UnaCopiaInstallataPrendeIlQuestionarioPiuNuovoSenzaPerdereRisposte)
{
    TempAppFolder dati(true);
    ScopedFakeUi fake;
    const QString copia = rispondi(dati);
    const QString vecchia = G().Versione_Questionario;
    QTemporaryDir installata;
    const QString nuovo = QDir(installata.path()).filePath(QStringLiteral("Q.LYT"));

    // Not newer: nothing moves.
    ASSERT_TRUE(QFile::copy(TempAppFolder::builtBundledDatabase(), nuovo));
    EXPECT_TRUE(NuovaVersione::Aggiorna_Copia_Installata(installata.path(), dati.path()));
    EXPECT_EQ(valore("SELECT TESTO_RISPOSTA FROM RISPOSTE WHERE RISPOSTA_ID = 101"), "Studio medico dott. Mario Rossi");
    EXPECT_FALSE(QFile::exists(dati.file(copia)));

    // Newer, with a layout of its own: the answers go to the snapshot, the new files come in.
    {
        TempAppFolder scratch; // a connection of its own to change the installed file
        QFile::remove(scratch.dbPath());
        ASSERT_TRUE(QFile::copy(nuovo, scratch.dbPath()));
        QFile(scratch.dbPath()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        scratch.exec(QString::fromUtf8(kModifiche));
        QFile::remove(nuovo);
        ASSERT_TRUE(QFile::copy(scratch.dbPath(), nuovo));
    }
    // The globals of the start again (the scratch folder reset them).
    G().Percorso_Applicazione = dati.path();
    G().Stringa_Connessione = QStringLiteral("Data Source=") + dati.dbPath() + QLatin1Char(';');
    G().Max_Len_Risposte = QStringLiteral("250");
    QFile layout(QDir(installata.path()).filePath(QStringLiteral("incaricati.json")));
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    layout.write("{}");
    layout.close();
    EXPECT_TRUE(NuovaVersione::Aggiorna_Copia_Installata(installata.path(), dati.path()));
    EXPECT_EQ(NuovaVersione::Versione_Di(dati.dbPath()), kNuova);
    EXPECT_EQ(NuovaVersione::Versione_Di(dati.file(copia)), vecchia);
    QFile copiato(dati.file(QStringLiteral("incaricati.json")));
    ASSERT_TRUE(copiato.open(QIODevice::ReadOnly));
    EXPECT_EQ(copiato.readAll(), QByteArray("{}"));

    // The start then offers them, and they are all there.
    G().Versione_Questionario = kNuova;
    fake.answers << Ui::vbYes;
    EXPECT_TRUE(NuovaVersione::Offri_Ripresa()) << fake.lastMessage().toStdString();
    EXPECT_EQ(valore("SELECT TESTO_RISPOSTA FROM RISPOSTE WHERE RISPOSTA_ID = 101"), "Studio medico dott. Mario Rossi");
}

} // namespace
