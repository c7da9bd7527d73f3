/*
 * Statements in the Jet dialect go through Traduci_Jet and are compared with the exact SQLite text
 * expected. TRUE and FALSE become 1 and 0, table prefixes drop from SET columns, & becomes ||, and
 * DELETE * becomes DELETE. Double-quoted strings become single-quoted with the apostrophe doubled,
 * and #12/31/2005# becomes '2005-12-31'. Text inside quoted literals and bracketed or longer names
 * is left untouched, and so is input that needs no change.
 */
#include "data/JetSql.h"

#include <gtest/gtest.h>

// Statements as the questionnaire's code writes them, and what SQLite is given.
TEST(JetSql, TranslatesTheDialect)
{
    // Each case pairs a Jet input with the SQLite text expected from it, compared character by
    // character.
    const struct {
        const char* jet;
        const char* sqlite;
    } cases[] = {
        {"UPDATE DOMANDE SET DOMANDA_SELEZIONATA = FALSE WHERE DOMANDA_ID = 7",
         "UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 0 WHERE DOMANDA_ID = 7"},
        {"UPDATE DOMANDE SET DOMANDE.DOMANDA_SELEZIONATA = True WHERE [DOMANDE].[DOMANDA_ID] = 3;",
         "UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 1 WHERE [DOMANDE].[DOMANDA_ID] = 3;"},
        {"UPDATE DOMANDE SET DOMANDE.DOMANDA_SELEZIONATA = false WHERE [DOMANDE].[RISPOSTA_CHE_MI_RESETTA] = 12;",
         "UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 0 WHERE [DOMANDE].[RISPOSTA_CHE_MI_RESETTA] = 12;"},
        {"UPDATE T SET T.A = 1, [T].[B] = 'x' WHERE T.C = 2", "UPDATE T SET A = 1, [B] = 'x' WHERE T.C = 2"},
        {"SELECT * FROM RISPOSTE INNER JOIN DOMANDE ON RISPOSTE.DOMANDA_ID = DOMANDE.DOMANDA_ID WHERE "
         "RISPOSTE.RISPOSTA_SELEZIONATA = TRUE and DOMANDE.DOMANDA_ID = 4 ORDER BY RISPOSTA_ID",
         "SELECT * FROM RISPOSTE INNER JOIN DOMANDE ON RISPOSTE.DOMANDA_ID = DOMANDE.DOMANDA_ID WHERE "
         "RISPOSTE.RISPOSTA_SELEZIONATA = 1 and DOMANDE.DOMANDA_ID = 4 ORDER BY RISPOSTA_ID"},
        {"SELECT NOME & ' ' & VALORE FROM VARIABILI_GENERALI", "SELECT NOME || ' ' || VALORE FROM VARIABILI_GENERALI"},
        {"DELETE * FROM T WHERE N = 1", "DELETE FROM T WHERE N = 1"},
        {"SELECT * FROM T WHERE A = \"it's\"", "SELECT * FROM T WHERE A = 'it''s'"},
        {"SELECT * FROM T WHERE D = #12/31/2005#", "SELECT * FROM T WHERE D = '2005-12-31'"},
        // Nothing changes inside literals or names.
        {"SELECT 'True & False' FROM T", "SELECT 'True & False' FROM T"},
        {"INSERT INTO T (N, F) VALUES (1, 'a''b TRUE')", "INSERT INTO T (N, F) VALUES (1, 'a''b TRUE')"},
        {"SELECT TrueValue, [False] FROM T", "SELECT TrueValue, [False] FROM T"},
        {"select * from pdf_pagine order by ordine ", "select * from pdf_pagine order by ordine "},
    };
    // Both sides are compared as std::string so a mismatch prints them in full, labelled with the
    // Jet input.
    for (const auto& c : cases)
        EXPECT_EQ(Traduci_Jet(QString::fromUtf8(c.jet)).toStdString(), c.sqlite) << c.jet;
}
