/*
 * Checks that Seleziona_Pagine returns every pdf_pagine row ordered by ordine, and marks each as
 * printable or not by the question and answer it depends on. Each row of the case table is one
 * page template, and its expected Da_Stampare and reason travel with it. A second test covers an
 * empty template table.
 */
#include "document/SelezionePagine.h"

#include "data/Sessione.h"

#include "FakeUi.h"
#include "TempAppFolder.h"

#include <gtest/gtest.h>

// Question 5 skipped, its answer 501 chosen, 502 not; question 6 answered.
TEST(SelezionePagine, PrintFlagsFollowTheStoredStates)
{
    ScopedFakeUi fake;
    TempAppFolder app;
    app.exec(QStringLiteral(
        "DELETE FROM pdf_pagine;"
        "UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 0 WHERE DOMANDA_ID = 5;"
        "UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 1 WHERE DOMANDA_ID = 6;"
        "UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1 WHERE RISPOSTA_ID = 501;"));
    struct Caso {
        // Inserted into the SQL unquoted, so "0" is a number, "'6 e altro'" is a text value and
        // "NULL" is an SQL null.
        const char* dipendeDomanda; // as stored: text where the case needs it
        const char* dipendeRisposta;
        bool domandaSel;
        bool rispostaSel;
        bool stampa;
        const char* perche;
    };
    const Caso casi[] = {
        {"0", "0", false, false, true, "no condition"},
        {"0", "12", false, false, true, "answer alone is never looked at"},
        {"-3", "501", false, true, true, "a negative question is no condition"},
        {"5", "0", false, false, true, "question skipped, as required"},
        {"5", "0", true, false, false, "question skipped, answered required"},
        {"5", "40", true, true, false, "question in the wrong state: answer not read"},
        {"6", "0", true, false, true, "question answered, as required"},
        {"5", "501", false, true, true, "answer chosen, as required"},
        {"5", "502", false, true, false, "answer not chosen, chosen required"},
        {"5", "502", false, false, true, "answer not chosen, as required"},
        {"5", "999", false, false, false, "missing answer drops the page"},
        {"99", "0", false, false, false, "missing question drops the page"},
        {"'6 e altro'", "''", true, false, true, "leading number read, empty is 0"},
        {"'  6'", "NULL", true, false, true, "blanks before the number"},
    };
    QString sql;
    int id = 1;
    for (const Caso& c : casi) {
        // Stored in reverse order of ordine to show the list follows ordine, not the key.
        sql += QStringLiteral("INSERT INTO pdf_pagine VALUES (%1, %2, %3, %4, %5, %6);")
                   .arg(id).arg(1000 - id).arg(QString::fromLatin1(c.dipendeDomanda))
                   .arg(QString::fromLatin1(c.dipendeRisposta)).arg(int(c.domandaSel)).arg(int(c.rispostaSel));
        ++id;
    }
    app.exec(sql);

    Sessione sessione(app.dbPath());
    ASSERT_TRUE(sessione.Apri());
    const QList<PaginaDocumento> pagine = Seleziona_Pagine(sessione);
    ASSERT_EQ(pagine.size(), std::size(casi));
    for (qsizetype i = 0; i < pagine.size(); ++i) {
        // With 14 cases, i = 0 gives numero 14 and i = 13 gives numero 1.
        const int numero = int(std::size(casi) - i); // last inserted comes first
        const Caso& c = casi[numero - 1];
        EXPECT_EQ(pagine[i].ID_PAGINA_PDF, numero);
        EXPECT_EQ(pagine[i].Da_Stampare, c.stampa) << c.perche;
    }
    // The first page is the case stored as '  6', so its dependency must come back as the number
    // 6.
    EXPECT_EQ(pagine.first().dipende_da_domanda, 6); // "  6" read as 6
    // No case, not even a missing question or answer, may raise a message to the user.
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST(SelezionePagine, NoTemplatesLeaveOneRecordThatPrintsNothing)
{
    ScopedFakeUi fake;
    TempAppFolder app;
    app.exec(QStringLiteral("DELETE FROM pdf_pagine;"));
    Sessione sessione(app.dbPath());
    ASSERT_TRUE(sessione.Apri());
    const QList<PaginaDocumento> pagine = Seleziona_Pagine(sessione);
    // An empty template table still yields a single record, with ID 0 and nothing to print.
    ASSERT_EQ(pagine.size(), 1);
    EXPECT_FALSE(pagine[0].Da_Stampare);
    EXPECT_EQ(pagine[0].ID_PAGINA_PDF, 0);
}
