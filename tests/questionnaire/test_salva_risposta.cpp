// Saving the answers on the panel: stored values, limits, declarations, resets, jumps, rollback.
#include "FixtureQuestionario.h"

#include <QFile>

namespace {

class SalvaRispostaTest : public FixtureQuestionario {
public:
    QString risposta(int id, const char* colonna = "RISPOSTA_SELEZIONATA")
    {
        return valore(QStringLiteral("SELECT %1 FROM RISPOSTE WHERE RISPOSTA_ID = %2").arg(colonna).arg(id));
    }
    bool salva()
    {
        return q.Salva_Risposta(q.Domanda_Corrente);
    }
};

TEST_F(SalvaRispostaTest, StoresEachTypeSelectedOrNot)
{
    // Question 3: check boxes; the third foresees a required text.
    q.Mostra_Domanda(3, true);
    f.Check1(1).Value = 1;
    f.Text1(1).Text = "ignorato";          // hidden and optional: stored as ""
    f.Check1(3).Value = 1;
    q.Check1_Click(3);
    f.Text1(3).Text = "  ecografo ";
    ASSERT_TRUE(salva());
    EXPECT_EQ(risposta(301), "True");
    EXPECT_EQ(risposta(301, "TESTO_RISPOSTA"), "");
    EXPECT_EQ(risposta(302), "False");
    EXPECT_EQ(risposta(303, "TESTO_RISPOSTA"), "ecografo");
    EXPECT_EQ(selezionata(3), "True");
    EXPECT_EQ(q.Domanda_Successiva, 4);

    // Question 2: options; an unselected option's leftover text is not kept.
    q.Mostra_Domanda(2, true);
    q.Option1_Click(4);
    f.Text1(4).Text = "veterinaria";
    q.Option1_Click(1);
    f.Text1(4).Text = "rimasto";
    ASSERT_TRUE(salva());
    EXPECT_EQ(risposta(201), "True");
    EXPECT_EQ(risposta(204), "False");
    EXPECT_EQ(risposta(204, "TESTO_RISPOSTA"), "");

    // Question 4: lists and a text; nothing filled means nothing selected and the mark withdrawn.
    app.exec("UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1 WHERE RISPOSTA_ID = 302");
    q.Mostra_Domanda(4, true);
    f.Combo1(1).Text = " Linux ";
    ASSERT_TRUE(salva());
    EXPECT_EQ(risposta(401, "TESTO_RISPOSTA"), "Linux");
    EXPECT_EQ(risposta(402), "False");
    EXPECT_EQ(selezionata(4), "True");
    q.Mostra_Domanda(4, true);
    f.Combo1(1).Text.clear();
    ASSERT_TRUE(salva());
    EXPECT_EQ(risposta(401), "False");
    EXPECT_EQ(risposta(401, "TESTO_RISPOSTA"), "");
    EXPECT_EQ(selezionata(4), "False");
}

// The engine reads and writes only through the session it was given: with the program's own
// naming no file at all, two engines on two copies each show and save their own.
TEST_F(SalvaRispostaTest, EachEngineKeepsToItsOwnSession)
{
    const QString copia = app.file(QStringLiteral("COPIA.LYT"));
    ASSERT_TRUE(QFile::copy(app.dbPath(), copia));
    Sessione sessioneCopia(copia);
    Questionario altro(sessioneCopia, valori);
    altro.Pannello().TextWidth = q.Pannello().TextWidth;
    Azzera_Globali();

    ASSERT_TRUE(q.Conta_Domande());
    q.Mostra_Domanda(3, true);
    EXPECT_EQ(f.LabelContatore.Caption, "Domanda 3 di 7");
    f.Check1(1).Value = 1;
    ASSERT_TRUE(salva());
    EXPECT_EQ(risposta(301), "True");

    altro.Mostra_Domanda(3, true);
    EXPECT_EQ(altro.Form().Check1(1).Value, 0) << "the copy is untouched";
    EXPECT_EQ(altro.Domanda_Corrente, 3);
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(SalvaRispostaTest, LimitsPerFormat)
{
    struct Caso {
        int formato;
        const char* vmin;
        const char* vmax;
        const char* testo;
        QString messaggio;
    };
    const Caso casi[] = {
        {3, "3", "", "2,5", "Valore minimo risposta 3"},
        {2, "0", "", "-5", ""},                                  // a minimum of 0 is no minimum
        {1, "5", "", "abc", "Valore minimo risposta 5"},
        {1, "", "10", "11", "Valore masimo risposta 10"},
        {2, "", "10", "11", "Valore massimo risposta 10"},
        {2, "1", "10", "10", ""},
        {4, "", "31/12/2005", "01/01/2006", "Valore massimo risposta 31/12/2005"},
        {4, "01/01/2006", "", "31/12/2005", "Valore minimo risposta 01/01/2006"},
        {4, "01/01/2006", "", "ieri", ""},                         // not a date: no test
        {7, "5", "1", "3", ""},                                    // other formats: no test
    };
    for (const Caso& c : casi) {
        app.exec(QStringLiteral("UPDATE RISPOSTE SET FORMATO = %1, Valore_Minimo = '%2', Valore_Massimo = '%3' "
                                "WHERE RISPOSTA_ID = 702")
                     .arg(c.formato)
                     .arg(c.vmin)
                     .arg(c.vmax));
        q.Mostra_Domanda(7, true);
        f.Text1(1).Text = "nota";
        f.Text1(2).Text = c.testo;
        fake.messages.clear();
        const bool ok = salva();
        EXPECT_EQ(ok, c.messaggio.isEmpty()) << c.testo;
        EXPECT_EQ(fake.lastMessage(), c.messaggio) << c.testo;
        if (!ok) {
            EXPECT_EQ(fake.messages.last().title, "Risposta non valida");
            EXPECT_EQ(f.Focus_Array + QString::number(f.Focus_Indice), "Text12");
            // Nothing of the question is kept, not even the answer before the faulty one.
            EXPECT_EQ(risposta(701, "TESTO_RISPOSTA"), "");
            EXPECT_EQ(f.Text1(2).Text, QString::fromUtf8(c.testo));
        }
        app.exec("UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 0, TESTO_RISPOSTA = NULL WHERE DOMANDA_ID = 7");
    }
}

// The engine shows nothing itself: a refused answer is reported, with its title, for the view to show.
TEST_F(SalvaRispostaTest, ARefusalIsReportedNotShown)
{
    mostraConVista();
    QList<std::pair<QString, QString>> avvisi;
    QObject::connect(&q, &Questionario::avviso, &senzaVista, [&avvisi](const Esito& esito, const QString& titolo) {
        avvisi.append({esito.Messaggio(), titolo});
    });
    app.exec("UPDATE RISPOSTE SET FORMATO = 2, Valore_Massimo = '10' WHERE RISPOSTA_ID = 702");
    q.Mostra_Domanda(7, true);
    f.Text1(1).Text = "nota";
    f.Text1(2).Text = "11";
    EXPECT_FALSE(salva());
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastMessage().toStdString();
    ASSERT_EQ(avvisi.size(), 1);
    EXPECT_EQ(avvisi[0].first, "Valore massimo risposta 10");
    EXPECT_EQ(avvisi[0].second, "Risposta non valida");
}

TEST_F(SalvaRispostaTest, DeclarationConfirmedEachTimeOrNothingKept)
{
    app.exec("UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 1 WHERE DOMANDA_ID = 5");
    q.Mostra_Domanda(5, true);
    q.Option1_Click(3);
    fake.warningAnswers.enqueue(false);
    EXPECT_FALSE(salva());
    ASSERT_EQ(fake.warnings.size(), 1);
    EXPECT_TRUE(fake.warnings[0].startsWith("Non sono fatte copie di sicurezza|Il titolare dichiara"));
    EXPECT_EQ(risposta(503), "False");
    EXPECT_EQ(risposta(501), "False");
    EXPECT_EQ(selezionata(5), "True");
    EXPECT_EQ(f.Option1(3).Value, 1);      // still chosen on screen

    fake.warningAnswers.enqueue(true);
    EXPECT_TRUE(salva());
    EXPECT_EQ(risposta(503), "True");
    EXPECT_EQ(q.Domanda_Successiva, 7);     // its jump

    fake.warningAnswers.enqueue(true);
    EXPECT_TRUE(salva());
    EXPECT_EQ(fake.warnings.size(), 3);
}

TEST_F(SalvaRispostaTest, ResetsAndLastJumpWins)
{
    app.exec("UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 1;"
             "UPDATE DOMANDE SET DOMANDA_CHE_MI_RESETTA = 3 WHERE DOMANDA_ID = 6;"
             "UPDATE DOMANDE SET RISPOSTA_CHE_MI_RESETTA = 301 WHERE DOMANDA_ID = 5;"
             "UPDATE DOMANDE SET RISPOSTA_CHE_MI_RESETTA = 302 WHERE DOMANDA_ID = 7;"
             "UPDATE RISPOSTE SET VAI_A_DOMANDA = 30 WHERE RISPOSTA_ID = 301;"
             "UPDATE RISPOSTE SET VAI_A_DOMANDA = 25 WHERE RISPOSTA_ID = 302");
    q.Mostra_Domanda(3, true);
    f.Check1(1).Value = 1;
    f.Check1(2).Value = 1;
    ASSERT_TRUE(salva());
    EXPECT_EQ(q.Domanda_Successiva, 25);
    EXPECT_EQ(selezionata(6), "False");   // depends on the question
    EXPECT_EQ(selezionata(5), "False");   // depends on a selected answer
    EXPECT_EQ(selezionata(7), "False");
    EXPECT_EQ(selezionata(4), "True");    // no cascade

    // Saved with nothing selected: unmarked, nobody reset, no jump.
    app.exec("UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 1");
    q.Mostra_Domanda(3, true);
    f.Check1(1).Value = 0;
    f.Check1(2).Value = 0;
    ASSERT_TRUE(salva());
    EXPECT_EQ(selezionata(3), "False");
    EXPECT_EQ(selezionata(6), "True");
    EXPECT_EQ(q.Domanda_Successiva, 4);
}

TEST_F(SalvaRispostaTest, ActionsRunAndAFailingScriptUndoesTheQuestion)
{
    app.exec("CREATE TABLE REGISTRO (N INTEGER, T TEXT);"
             "UPDATE RISPOSTE SET AZIONI_DA_ESEGUIRE_SE_SELEZIONATA = "
             "'INSERT INTO REGISTRO (N, T) VALUES (1, ''{TESTO_INSERITO}'')' WHERE RISPOSTA_ID = 701;"
             "UPDATE RISPOSTE SET AZIONI_DA_ESEGUIRE_NON_SELEZIONATA = "
             "'INSERT INTO REGISTRO (N, T) VALUES (2, ''no'')' WHERE RISPOSTA_ID = 702");
    q.Mostra_Domanda(7, true);
    f.Text1(1).Text = "l'ufficio";
    ASSERT_TRUE(salva());
    EXPECT_EQ(valore("SELECT GROUP_CONCAT(N || ':' || T, ',') FROM REGISTRO"), "1:l'ufficio,2:no");

    app.exec("DELETE FROM REGISTRO;"
             "UPDATE RISPOSTE SET AZIONI_DA_ESEGUIRE_NON_SELEZIONATA = 'INSERT INTO NESSUNA VALUES (1)' "
             "WHERE RISPOSTA_ID = 702");
    q.Mostra_Domanda(7, true);
    f.Text1(1).Text = "nuova nota";
    EXPECT_FALSE(salva());
    ASSERT_EQ(fake.messages.size(), 1);
    // The user reads what happened in plain words; the statement is for standard error.
    EXPECT_TRUE(fake.lastMessage().startsWith("La risposta 'Spesa annua per la sicurezza (euro)' non è stata registrata."));
    EXPECT_FALSE(fake.lastMessage().contains("INSERT"));
    EXPECT_FALSE(fake.lastMessage().contains("{TESTO_INSERITO}"));
    EXPECT_EQ(risposta(701, "TESTO_RISPOSTA"), "l'ufficio");
    EXPECT_EQ(valore("SELECT COUNT(*) FROM REGISTRO"), "0");
    EXPECT_EQ(f.Text1(1).Text, "nuova nota");
}

} // namespace
