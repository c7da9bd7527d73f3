/*
 * Walks the DOMANDE chain from question 1 and returns the question ids it reaches. Both public
 * functions share one loop and differ only in whether it stops at a question with no stored
 * answer. Each step reads the question's row and passes over it when its condition fails.
 * Otherwise it records the question and follows the jump of its last selected answer, or else
 * DOMANDA_NEXT.
 */
#include "questionnaire/PercorsoRisposte.h"

#include "data/Recordset.h"
#include "questionnaire/Questionario.h"

#include <QSet>

namespace {

QList<int> Percorso(Connessione& db, bool fermaSenzaRisposta)
{
    QList<int> percorso;
    QSet<int> viste;
    int domanda = 1;
    // The visited set ends the walk if the data loops back on itself. A next id of zero or less
    // ends it too.
    while (domanda > 0 && !viste.contains(domanda)) {
        viste.insert(domanda);
        Recordset rs;
        rs.Open(QStringLiteral("SELECT DOMANDA_SELEZIONATA, DOMANDA_NEXT, DIPENDE_DA_RISPOSTA, CONDIZIONE, "
                               "VALORE_CONDIZIONE FROM DOMANDE WHERE DOMANDA_ID = ")
                    + QString::number(domanda),
                db);
        // An id with no row ends the walk, and the ids collected so far are still returned.
        if (rs.Eof())
            break;
        const bool risposta = rs.Booleano(QStringLiteral("DOMANDA_SELEZIONATA"));
        int successiva = rs.Intero(QStringLiteral("DOMANDA_NEXT"));
        const int dipende = rs.Intero(QStringLiteral("DIPENDE_DA_RISPOSTA"));
        const int condizione = rs.Intero(QStringLiteral("CONDIZIONE"));
        const QString valore = rs.Testo(QStringLiteral("VALORE_CONDIZIONE"));
        rs.Close();
        // A question whose condition fails is not recorded and its answers' jumps are ignored, so
        // the walk continues from its DOMANDA_NEXT.
        if (dipende > 0 && !Questionario::Verifica_Condizione(db, dipende, condizione, valore)) {
            domanda = successiva;
            continue;
        }
        percorso << domanda;
        // The unanswered question is appended before this test, so the stopping variant includes
        // it.
        if (!risposta && fermaSenzaRisposta)
            break;
        // The last selected answer that names a jump decides, as saving decides.
        rs.Open(QStringLiteral("SELECT VAI_A_DOMANDA FROM RISPOSTE WHERE RISPOSTA_SELEZIONATA <> 0 "
                               "AND VAI_A_DOMANDA > 0 AND DOMANDA_ID = ")
                    + QString::number(domanda) + QStringLiteral(" ORDER BY RISPOSTA_ID DESC"),
                db);
        // Because rows are ordered by descending id, the first row is the highest-id selected
        // answer that names a jump, and it overrides DOMANDA_NEXT.
        if (!rs.Eof())
            successiva = rs.Intero(0);
        rs.Close();
        domanda = successiva; // none after the last: its ">" leads to the closing page
    }
    return percorso;
}

} // namespace

QList<int> PercorsoRisposte::Fino_Alla_Prima_Senza_Risposta(Connessione& c)
{
    return Percorso(c, true);
}

QList<int> PercorsoRisposte::Completo(Connessione& c)
{
    return Percorso(c, false);
}
