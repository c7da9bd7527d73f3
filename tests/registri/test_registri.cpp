// The registers kept after signing: deadlines counted as the law counts them, the three answers
// that decide what is due, what is refused before saving, the storage in Q.LYT (an older one
// included) and the printed register of the document.
#include "DocumentoMostrato.h"
#include "FakeUi.h"
#include "LetturaSql.h"
#include "StrumentiPdf.h"
#include "TempAppFolder.h"

#include "data/Database.h"
#include "data/Module1.h"
#include "data/Recordset.h"
#include "document/CreazioneDocumento.h"
#include "registri/DatiStudio.h"
#include "registri/RegistroRichieste.h"
#include "registri/RegistroViolazioni.h"
#include "registri/TestiViolazione.h"

#include <QProcess>
#include <QTimeZone>

#include <functional>

#include <gtest/gtest.h>

namespace {

// A named zone, so deadlines are computed in Italian time whatever zone the machine runs in, and
// the summer-time change below is a real one.
const QTimeZone kRoma("Europe/Rome");

// Wall-clock time in that zone; minutes default to 0.
QDateTime aRoma(int a, int m, int g, int h, int min = 0)
{
    return QDateTime(QDate(a, m, g), QTime(h, min), kRoma);
}

// A violation with only the discovery moment, a description and the data concerned set. That is
// enough to pass Verifica, as the last check of the refusal test shows.
Violazione scoperta(const QDateTime& quando)
{
    Violazione v;
    v.Scoperta = quando;
    v.Descrizione = QStringLiteral("Smarrita una chiavetta con 40 referti non cifrati");
    v.Dati_Persone = QStringLiteral("Referti di 40 pazienti");
    return v;
}

// Termine is 72 elapsed hours after Scoperta, and Tempo_Al_Termine counts what remains or is
// overdue. From a discovery at 10:30 to 17:10 the next day, 30 h 40 min pass, leaving 41 h 20 min.
// With under an hour left, only minutes are named. When summer time ends the clock goes back one
// hour, so a 10:00 discovery falls due at 9:00 local time three days later.
TEST(Violazioni, IlTermineEDiSettantaDueOreVereDallaScoperta)
{
    const struct {
        QDateTime scoperta;
        QDateTime termine;
        QDateTime ora;
        const char* conto;
    } casi[] = {
        {aRoma(2026, 12, 13, 10, 30), aRoma(2026, 12, 16, 10, 30), aRoma(2026, 12, 14, 17, 10), "mancano 41 ore e 20 minuti"},
        {aRoma(2026, 12, 13, 10, 30), aRoma(2026, 12, 16, 10, 30), aRoma(2026, 12, 16, 9, 31), "mancano 59 minuti"},
        {aRoma(2026, 12, 13, 10, 30), aRoma(2026, 12, 16, 10, 30), aRoma(2026, 12, 16, 13, 30), "scaduto da 3 ore"},
        // Summer time ends on 25 October 2026: the clock goes back, the 72 hours do not.
        {aRoma(2026, 10, 23, 10, 0), aRoma(2026, 10, 26, 9, 0), aRoma(2026, 10, 26, 8, 0), "mancano 1 ora"},
    };
    for (const auto& c : casi) {
        const Violazione v = scoperta(c.scoperta);
        EXPECT_EQ(v.Termine(), c.termine) << c.conto;
        EXPECT_EQ(v.Tempo_Al_Termine(c.ora), QString::fromUtf8(c.conto));
    }
    // The summer-time case on its own: at 8:00 local time after the change, one real hour remains.
    EXPECT_EQ(scoperta(aRoma(2026, 10, 23, 10, 0)).Tempo_Al_Termine(aRoma(2026, 10, 26, 8, 0)), QStringLiteral("mancano 1 ora"));
}

// Rischio, Rischio_Elevato and Esenzione are optionals, and empty means not yet answered. No risk
// closes the case without notification. A risk requires notifying, urgently once the deadline is
// past. After notifying, no high risk closes the case, and a high risk asks whether to inform the
// people. No exemption makes informing them due, and either informing them or an exemption closes
// the case.
TEST(Violazioni, LeTreRisposteDecidonoCheCosaEDovuto)
{
    const QDateTime t0 = aRoma(2026, 12, 13, 10, 30);
    const QDateTime prima = aRoma(2026, 12, 14, 10, 30);
    const QDateTime dopo = aRoma(2026, 12, 17, 10, 30);
    const QDate notificata(2026, 12, 15);
    // boh is the unanswered state, distinct from both answers.
    const std::optional<bool> no = false, si = true, boh;
    const struct {
        std::optional<bool> rischio, elevato, esenzione;
        QDate notifica, comunicazione;
        QDateTime ora;
        const char* stato;        // the beginning of the state
        const char* notificaStampata;
        const char* comunicazioneStampata;
        bool chiusa;
    } casi[] = {
        {boh, boh, boh, {}, {}, prima, "Da valutare (termine per la notifica: 16/12/2026 alle 10:30, mancano 48 ore)",
         "Da valutare. Termine: 16/12/2026 alle 10:30.", "Da valutare.", false},
        {no, boh, boh, {}, {}, prima, "Non da notificare: rischio improbabile",
         "Non notificata: rischio improbabile per le persone. Dati cifrati", "Non dovuta: il rischio non è elevato.", true},
        {si, boh, boh, {}, {}, prima, "Da notificare al Garante (termine per la notifica: 16/12/2026 alle 10:30",
         "Da notificare. Termine: 16/12/2026 alle 10:30.", "Da valutare.", false},
        {si, boh, boh, {}, {}, dopo, "Da notificare subito al Garante, indicando i motivi del ritardo",
         "Da notificare. Termine: 16/12/2026 alle 10:30.", "Da valutare.", false},
        {si, no, boh, notificata, {}, dopo, "Conclusa",
         "Notificata il 15/12/2026. Termine: 16/12/2026 alle 10:30.", "Non dovuta: il rischio non è elevato.", true},
        {si, si, boh, notificata, {}, dopo, "Notificata il 15/12/2026; valutare se avvisare gli interessati",
         "Notificata il 15/12/2026. Termine: 16/12/2026 alle 10:30.", "Rischio elevato: da valutare.", false},
        {si, si, no, notificata, {}, dopo, "Notificata il 15/12/2026; avvisare gli interessati senza ingiustificato ritardo",
         "Notificata il 15/12/2026.", "Da fare senza ingiustificato ritardo.", false},
        {si, si, no, notificata, QDate(2026, 12, 16), dopo, "Conclusa", "Notificata il 15/12/2026.", "Avvisati il 16/12/2026.", true},
        {si, si, si, notificata, {}, dopo, "Conclusa", "Notificata il 15/12/2026.",
         "Non dovuta: dati incomprensibili a terzi o rischio elevato non più probabile (art. 34, par. 3).", true},
    };
    for (const auto& c : casi) {
        Violazione v = scoperta(t0);
        v.Rischio = c.rischio;
        v.Rischio_Elevato = c.elevato;
        v.Esenzione = c.esenzione;
        v.Notificata_Il = c.notifica;
        v.Comunicata_Il = c.comunicazione;
        // Declining to notify needs a reason, which Testo_Notifica then prints after the refusal.
        if (c.rischio == no)
            v.Motivazione = QStringLiteral("Dati cifrati");
        // State and notification text are checked by prefix, since they may go on, for example
        // with the time left. The communication text must match in full.
        EXPECT_TRUE(v.Stato(c.ora).startsWith(QString::fromUtf8(c.stato))) << v.Stato(c.ora).toStdString();
        EXPECT_TRUE(v.Testo_Notifica().startsWith(QString::fromUtf8(c.notificaStampata))) << v.Testo_Notifica().toStdString();
        EXPECT_EQ(v.Testo_Comunicazione(), QString::fromUtf8(c.comunicazioneStampata));
        EXPECT_EQ(v.Chiusa(), c.chiusa) << c.stato;
    }
}

// Each case breaks one field of an otherwise valid violation, and Verifica, given the current
// moment, must refuse it with its own message. The faults are: no discovery time, a discovery an
// hour in the future, a description of spaces only, a notification dated before discovery, a
// communication in the future, or no risk without a reason.
TEST(Violazioni, CioCheNonPuoEssereVeroNonSiSalva)
{
    const QDateTime ora = aRoma(2026, 12, 14, 9, 0);
    const struct {
        std::function<void(Violazione&)> cambia;
        const char* messaggio;
    } casi[] = {
        {[](Violazione& v) { v.Scoperta = QDateTime(); }, "Indicare la data e l'ora in cui la violazione è stata scoperta."},
        {[&](Violazione& v) { v.Scoperta = ora.addSecs(3600); }, "La violazione non può essere stata scoperta dopo questo momento"},
        {[](Violazione& v) { v.Descrizione = QStringLiteral("  "); }, "Descrivere che cosa è successo."},
        {[](Violazione& v) { v.Notificata_Il = QDate(2026, 12, 12); }, "La notifica al Garante non può precedere"},
        {[](Violazione& v) { v.Comunicata_Il = QDate(2026, 12, 20); }, "La data della comunicazione agli interessati è nel futuro."},
        {[](Violazione& v) { v.Rischio = false; }, "Se la violazione non va notificata, scrivere perché"},
    };
    for (const auto& c : casi) {
        Violazione v = scoperta(aRoma(2026, 12, 13, 10, 30));
        c.cambia(v);
        const Esito e = v.Verifica(ora);
        EXPECT_FALSE(e);
        EXPECT_TRUE(e.Messaggio().startsWith(QString::fromUtf8(c.messaggio))) << e.Messaggio().toStdString();
    }
    // Left unchanged, the same violation passes, so each refusal comes from its one change.
    EXPECT_TRUE(scoperta(aRoma(2026, 12, 13, 10, 30)).Verifica(ora));
}

// Termine is one month after receipt, or three with the extension, kept within the target month. A
// request received on the 31st of January is due on the 28th of February, or on the 30th of April
// with the extension. Stato counts whole days and, once answered, notes a reply given after the
// deadline.
TEST(Richieste, IlTermineEDiUnMeseOTreConLaProroga)
{
    const struct {
        QDate ricevuta;
        bool proroga;
        QDate termine;
        QDate oggi;
        QDate risposta;
        const char* stato;
    } casi[] = {
        {QDate(2026, 12, 13), false, QDate(2027, 1, 13), QDate(2026, 12, 13), {}, "Da rispondere entro il 13/01/2027 (mancano 31 giorni)"},
        {QDate(2027, 1, 31), false, QDate(2027, 2, 28), QDate(2027, 2, 27), {}, "Da rispondere entro il 28/02/2027 (manca 1 giorno)"},
        {QDate(2027, 1, 31), true, QDate(2027, 4, 30), QDate(2027, 4, 30), {}, "Da rispondere entro il 30/04/2027 (scade oggi)"},
        {QDate(2026, 12, 13), false, QDate(2027, 1, 13), QDate(2027, 1, 20), {}, "Da rispondere entro il 13/01/2027 (scaduto da 7 giorni)"},
        {QDate(2026, 12, 13), false, QDate(2027, 1, 13), QDate(2027, 1, 20), QDate(2027, 1, 15), "Risposta data il 15/01/2027, oltre il termine del 13/01/2027"},
        {QDate(2026, 12, 13), false, QDate(2027, 1, 13), QDate(2027, 1, 20), QDate(2026, 12, 20), "Risposta data il 20/12/2026"},
    };
    for (const auto& c : casi) {
        RichiestaInteressato r;
        r.Ricevuta = c.ricevuta;
        r.Proroga = c.proroga;
        r.Risposta_Il = c.risposta;
        EXPECT_EQ(r.Termine(), c.termine) << c.stato;
        EXPECT_EQ(r.Stato(c.oggi), QString::fromUtf8(c.stato));
    }
    RichiestaInteressato r;
    r.Ricevuta = QDate(2026, 12, 13);
    r.Richiedente = QStringLiteral("Anna Conti");
    r.Diritto = RichiestaInteressato::Diritti().first();
    r.Proroga = true;
    // An extension needs its reason. Once the reason is given, verification passes on a later day
    // and fails when the current day is before receipt.
    EXPECT_TRUE(r.Verifica(QDate(2026, 12, 14)).Messaggio().startsWith(QStringLiteral("La proroga di due mesi va motivata")));
    r.Motivo_Proroga = QStringLiteral("Richiesta di tutta la documentazione dal 2005");
    EXPECT_TRUE(r.Verifica(QDate(2026, 12, 14)));
    EXPECT_FALSE(r.Verifica(QDate(2026, 12, 12)));
}

// Runs the query that question 50 keeps in SELEZIONE_X_PDF and joins its rows with newlines;
// without that question it returns an empty string. Each row comes back as its fields joined by |,
// as the expected strings show.
QString Registro_Stampato()
{
    const QStringList q = Righe_Sql(G().Connessione, QStringLiteral("SELECT SELEZIONE_X_PDF FROM DOMANDE WHERE DOMANDA_ID = 50"));
    return q.isEmpty() ? QString() : Righe_Sql(G().Connessione, q.first()).join(QLatin1Char('\n'));
}

TEST(Violazioni, IlRegistroStampatoHaLeRegistrateColTermineEQuelleDelQuestionarioFinoAQuando)
{
    TempAppFolder app(true);
    app.useBundledDatabase();
    ScopedFakeUi fake;
    ASSERT_TRUE(Apri_Database());
    // With nothing recorded, the print is a single placeholder row.
    EXPECT_EQ(Registro_Stampato(), QStringLiteral("-||Nessuna violazione è stata annotata nel registro.|||||"));
    // A row of the questionnaire's grid, as a user who answered question 50 leaves it.
    G().Connessione.Execute(QStringLiteral("INSERT INTO VIOLAZIONI (DATA, ORA, DESCRIZIONE, DATI_PERSONE, CONSEGUENZE, MISURE, "
                                           "NOTIFICA, COMUNICAZIONE) VALUES ('02/11/2026', '9:15', 'E-mail a un destinatario "
                                           "sbagliato', 'Un referto', 'Nessuna', 'Richiesta di cancellazione', 'No: rischio "
                                           "improbabile', 'No')"));
    // Prepara comes before Salva; the register test on an older questionnaire shows it creating
    // the tables.
    RegistroViolazioni registro(G().Connessione);
    ASSERT_TRUE(registro.Prepara());
    Violazione v = scoperta(QDateTime(QDate(2026, 12, 13), QTime(10, 30)));
    v.Rischio = true;
    ASSERT_TRUE(registro.Salva(v, QDateTime(QDate(2026, 12, 14), QTime(9, 0))));
    // Salva gives the violation its row id.
    EXPECT_GT(v.ID, 0);
    // The grid's row prints first, then the recorded violation with its Testo_Notifica and
    // Testo_Comunicazione in the last two fields. Its consequences and measures are empty because
    // the violation sets none.
    EXPECT_EQ(Registro_Stampato().split(QLatin1Char('\n')),
              (QStringList{QStringLiteral("02/11/2026|9:15|E-mail a un destinatario sbagliato|Un referto|Nessuna|"
                                          "Richiesta di cancellazione|No: rischio improbabile|No"),
                           QStringLiteral("13/12/2026|10:30|Smarrita una chiavetta con 40 referti non cifrati|Referti di 40 "
                                          "pazienti|||Da notificare. Termine: 16/12/2026 alle 10:30.|Da valutare.")}));

    // Offered until recorded; recorded, the grid's row leaves the print and the offer.
    QList<Violazione> offerte;
    // Dal_Questionario offers the grid's row as a Violazione: DATA and ORA become Scoperta, and
    // the NOTIFICA and COMUNICAZIONE answers are kept in Motivazione.
    ASSERT_TRUE(registro.Dal_Questionario(offerte));
    ASSERT_EQ(offerte.size(), 1);
    Violazione daQuestionario = offerte.first();
    EXPECT_EQ(daQuestionario.Scoperta, QDateTime(QDate(2026, 11, 2), QTime(9, 15)));
    EXPECT_EQ(daQuestionario.Motivazione, QStringLiteral("Notifica: No: rischio improbabile. Interessati: No"));
    // Recording it with no risk takes it out of the offer, and the print shows it once, in the
    // register's wording.
    daQuestionario.Rischio = false;
    ASSERT_TRUE(registro.Salva(daQuestionario, QDateTime(QDate(2026, 12, 14), QTime(9, 0))));
    ASSERT_TRUE(registro.Dal_Questionario(offerte));
    EXPECT_TRUE(offerte.isEmpty());
    EXPECT_EQ(Registro_Stampato().count(QStringLiteral("E-mail a un destinatario sbagliato")), 1);
    EXPECT_TRUE(Registro_Stampato().contains(QStringLiteral("Non notificata: rischio improbabile per le persone.")));

    // Read back as written; an update keeps the row.
    QList<Violazione> elenco;
    ASSERT_TRUE(registro.Elenco(elenco));
    ASSERT_EQ(elenco.size(), 2);
    EXPECT_EQ(elenco.first().ID, v.ID); // the most recent first
    // Rischio comes back as saved, and an unanswered Rischio_Elevato reads back empty, not false.
    EXPECT_EQ(elenco.first().Rischio, std::optional<bool>(true));
    EXPECT_FALSE(elenco.first().Rischio_Elevato.has_value());
    // The print picks up the notification date right after the update.
    elenco.first().Notificata_Il = QDate(2026, 12, 14);
    ASSERT_TRUE(registro.Salva(elenco.first(), QDateTime(QDate(2026, 12, 14), QTime(9, 0))));
    EXPECT_TRUE(Registro_Stampato().contains(QStringLiteral("Notificata il 14/12/2026. Termine: 16/12/2026 alle 10:30.")));
    // Elimina removes by ID, leaving the violation recorded from the grid.
    ASSERT_TRUE(registro.Elimina(v.ID));
    ASSERT_TRUE(registro.Elenco(elenco));
    EXPECT_EQ(elenco.size(), 1);
    Chiudi_Database();
}

// The register is saved and the database closed before the document is built. The PDF text, with
// its spacing simplified, must carry the violation and its deadline instead of the placeholder.
TEST(Violazioni, UnaViolazioneRegistrataEntraNelDocumentoColSuoTermine)
{
    TempAppFolder app(true);
    app.useBundledDatabase();
    ScopedFakeUi fake;
    ASSERT_TRUE(Apri_Database());
    RegistroViolazioni registro(G().Connessione);
    Violazione v = scoperta(QDateTime(QDate(2026, 12, 13), QTime(10, 30)));
    ASSERT_TRUE(registro.Salva(v, QDateTime(QDate(2026, 12, 13), QTime(11, 0))));
    Chiudi_Database();
    ASSERT_GT(Crea_Documento_Mostrato(true), 0);
    const QString testo = testoDelPdf(File_Documento(G())).simplified();
    EXPECT_TRUE(testo.contains(QStringLiteral("Smarrita una"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("16/12/2026 alle 10:30")));
    EXPECT_FALSE(testo.contains(QStringLiteral("Nessuna violazione è stata annotata")));
}

// The columns a table has, as "name type notnull default" lines.
QStringList Colonne(const QString& db, const QString& tabella)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {db, QStringLiteral("PRAGMA table_info(%1)").arg(tabella)});
    EXPECT_TRUE(p.waitForFinished());
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// On a questionnaire without registers, Prepara must create each table with exactly the columns of
// the shipped database, and Dal_Questionario must succeed there too.
TEST(Registri, UnQuestionarioPiuVecchioRiceveLeTabelleUgualiAQuelleSpedite)
{
    TempAppFolder app(true); // the small questionnaire has no registers
    ScopedFakeUi fake;
    ASSERT_TRUE(Colonne(app.dbPath(), QStringLiteral("REGISTRO_VIOLAZIONI")).isEmpty());
    ASSERT_TRUE(Apri_Database());
    ASSERT_TRUE(RegistroViolazioni(G().Connessione).Prepara());
    ASSERT_TRUE(RegistroRichieste(G().Connessione).Prepara()); // twice is harmless
    QList<Violazione> offerte;
    EXPECT_TRUE(RegistroViolazioni(G().Connessione).Dal_Questionario(offerte));
    Chiudi_Database();
    for (const char* tabella : {"REGISTRO_VIOLAZIONI", "REGISTRO_RICHIESTE"}) {
        const QStringList creati = Colonne(app.dbPath(), QString::fromLatin1(tabella));
        EXPECT_FALSE(creati.isEmpty()) << tabella;
        EXPECT_EQ(creati, Colonne(TempAppFolder::builtBundledDatabase(), QString::fromLatin1(tabella))) << tabella;
    }
}

// Salva refuses a request received after the given day and leaves ID at 0. Once saved, the row
// holds the deadline as YYYY-MM-DD and the state text. A second save with the reply updates the
// same row, so Elenco still holds one.
TEST(Richieste, SiSalvanoSiRileggonoESiCorreggono)
{
    TempAppFolder app(true);
    app.useBundledDatabase();
    ScopedFakeUi fake;
    ASSERT_TRUE(Apri_Database());
    RegistroRichieste registro(G().Connessione);
    RichiestaInteressato r;
    r.Ricevuta = QDate(2026, 12, 1);
    // A name with an apostrophe and parentheses, which must reach the table unchanged.
    r.Richiedente = QStringLiteral("Anna Conti, via Roma 1 (d'Intino)");
    r.Diritto = QStringLiteral("Copia della documentazione sanitaria");
    EXPECT_FALSE(registro.Salva(r, QDate(2026, 11, 30))); // not yet arrived
    EXPECT_EQ(r.ID, 0);
    ASSERT_TRUE(registro.Salva(r, QDate(2026, 12, 13)));
    EXPECT_EQ(Righe_Sql(G().Connessione, QStringLiteral("SELECT RICHIEDENTE, TERMINE, STATO FROM REGISTRO_RICHIESTE")),
              QStringList{QStringLiteral("Anna Conti, via Roma 1 (d'Intino)|2027-01-01|Da rispondere entro il 01/01/2027")});
    r.Risposta_Il = QDate(2026, 12, 10);
    r.Esito_Risposta = QStringLiteral("Copia consegnata di persona");
    ASSERT_TRUE(registro.Salva(r, QDate(2026, 12, 13)));
    QList<RichiestaInteressato> elenco;
    ASSERT_TRUE(registro.Elenco(elenco));
    ASSERT_EQ(elenco.size(), 1);
    EXPECT_EQ(elenco.first().Risposta_Il, QDate(2026, 12, 10));
    EXPECT_EQ(elenco.first().Stato(QDate(2026, 12, 13)), QStringLiteral("Risposta data il 10/12/2026"));
    Chiudi_Database();
}

// Per_Il_Garante builds the notice from the violation, the practice data and the current moment.
// What is unknown is written as not designated or [da completare]. Since Rischio_Elevato is set
// and Esenzione is false, it announces that people will be told without undue delay.
TEST(Violazioni, ITestiPerIlGaranteEPerGliInteressatiDiconoSoloCioCheESaputo)
{
    DatiStudio s;
    s.Denominazione = QStringLiteral("Studio medico dott. Mario Rossi");
    s.Titolare = QStringLiteral("Mario Rossi");
    s.Indirizzo = QStringLiteral("Via Garibaldi 12, 40121 Bologna (BO)");
    s.Recapito = QStringLiteral("studio.rossi@example.it");
    Violazione v = scoperta(QDateTime(QDate(2026, 12, 13), QTime(10, 30)));
    v.Rischio = true;
    v.Rischio_Elevato = true;
    v.Esenzione = false;
    v.Motivazione = QStringLiteral("Il titolare era in ferie");
    const QString garante = TestiViolazione::Per_Il_Garante(v, s, QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    for (const char* atteso : {"Titolare del trattamento: Mario Rossi (Studio medico dott. Mario Rossi), Via Garibaldi 12",
                               "Responsabile della protezione dei dati: non designato.",
                               "ne è venuto a conoscenza: 13/12/2026 alle 10:30.",
                               "Probabili conseguenze per gli interessati: [da completare]",
                               "sarà effettuata senza ingiustificato ritardo"})
        EXPECT_TRUE(garante.contains(QString::fromUtf8(atteso))) << atteso << "\n" << garante.toStdString();
    // At 9:00 the day after discovery the 72 hours have not run out, so no delay section appears.
    EXPECT_FALSE(garante.contains(QStringLiteral("ritardo (art. 33, par. 1)")));
    // Past the deadline, Motivazione is printed as the reason for the delay.
    const QString tardi = TestiViolazione::Per_Il_Garante(v, s, QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    EXPECT_TRUE(tardi.contains(QStringLiteral("Motivi del ritardo (art. 33, par. 1): Il titolare era in ferie")));

    // Per_Gli_Interessati names the practice and the discovery day, gives Recapito as the contact
    // while Dpo is empty, and signs with the holder's name over a CRLF.
    const QString interessati = TestiViolazione::Per_Gli_Interessati(v, s);
    for (const char* atteso : {"il 13/12/2026 Studio medico dott. Mario Rossi ha scoperto",
                               "può rivolgersi a: studio.rossi@example.it.", "Mario Rossi\r\ntitolare del trattamento"})
        EXPECT_TRUE(interessati.contains(QString::fromUtf8(atteso))) << atteso << "\n" << interessati.toStdString();
    // Once Dpo is set, the contact becomes the data protection officer.
    s.Dpo = QStringLiteral("Avv. Carla Neri, dpo@example.it");
    EXPECT_TRUE(TestiViolazione::Per_Gli_Interessati(v, s).contains(
        QStringLiteral("il responsabile della protezione dei dati, Avv. Carla Neri, dpo@example.it.")));
}

} // namespace
