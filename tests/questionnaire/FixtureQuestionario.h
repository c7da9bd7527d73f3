#pragma once

#include "FakeUi.h"
#include "LetturaSql.h"
#include "TempAppFolder.h"

#include "data/Module1.h"
#include "data/Recordset.h"
#include "data/Sessione.h"
#include "questionnaire/Questionario.h"

#include <gtest/gtest.h>

// A fresh copy of the small questionnaire, a scripted Ui and an engine on a session and settings
// of the test's own, whose text widths are 100 twips a character and whose "today" is fixed.
class FixtureQuestionario : public ::testing::Test {
public:
    FixtureQuestionario()
    {
        q.Pannello().TextWidth = [](const QString& text) { return int(text.size()) * 100; };
        q.Pannello().Oggi = [] { return QDate(2026, 3, 7); };
        q.Numero_Domande = 7;
        // Without a view, what the engine and its grid report is shown here, as the views would show it.
        QObject::connect(&q, &Questionario::avviso, &senzaVista, [](const Esito& esito, const QString& titolo) {
            ui().MsgBox(esito.Messaggio(), esito.Icona(), titolo);
        });
        QObject::connect(&q.Pannello().Griglia().Modello(), &ModelloGriglia::avviso, &senzaVista,
                         [](const Esito& esito) { (void)esito.Mostra(); });
    }

    // A test with a view lets the views show the reports.
    void mostraConVista()
    {
        QObject::disconnect(&q, nullptr, &senzaVista, nullptr);
        QObject::disconnect(&q.Pannello().Griglia().Modello(), nullptr, &senzaVista, nullptr);
    }

    // One value read through the engine's session.
    QString valore(const QString& sql)
    {
        EXPECT_TRUE(sessione.Apri());
        const QString v = Valore_Sql(sessione.Connessione(), sql);
        sessione.Chiudi();
        return v;
    }

    QString selezionata(int domanda)
    {
        return valore(QStringLiteral("SELECT DOMANDA_SELEZIONATA FROM DOMANDE WHERE DOMANDA_ID = %1").arg(domanda));
    }

    // Indices of the answers whose row control is visible, in order.
    QList<int> righeVisibili()
    {
        const FormQuestionario& f = q.Form();
        QList<int> righe;
        for (int i = 1; i <= f.Check1.UBound(); ++i)
            if (f.Check1(i).Visible || f.LabelDomanda(i).Visible || f.Option1(i).Visible)
                righe << i;
        return righe;
    }

    static Valori_Globali Valori(const TempAppFolder& app)
    {
        Valori_Globali v;
        v.Percorso_Applicazione = app.path();
        v.Max_Len_Risposte = QStringLiteral("100");
        return v;
    }

    TempAppFolder app;
    ScopedFakeUi fake;
    QObject senzaVista;
    Sessione sessione{app.dbPath()};
    Valori_Globali valori = Valori(app);
    Questionario q{sessione, valori};
    FormQuestionario& f = q.Form();
};
