#include "controller/Ripresa.h"

#include "data/Database.h"
#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "data/Valori.h"
#include "questionnaire/Questionario.h"
#include "system/Mod_Registry.h"

#include <QList>
#include <QSet>

namespace {

QString Nome_Valore()
{
    return G().Versione_Questionario + QStringLiteral("_DOMANDA");
}

// The questions the answers lead through from question 1, up to the first one not answered
// (or the last one): a selected answer may jump, otherwise the next question follows, and a
// question its condition leaves out is passed over, as showing it would pass over it.
QList<int> Percorso_Risposto()
{
    QList<int> percorso;
    QSet<int> viste;
    int domanda = 1;
    while (domanda > 0 && !viste.contains(domanda)) {
        viste.insert(domanda);
        Recordset rs;
        rs.Open(QStringLiteral("SELECT DOMANDA_SELEZIONATA, DOMANDA_NEXT, DIPENDE_DA_RISPOSTA, CONDIZIONE, "
                               "VALORE_CONDIZIONE FROM DOMANDE WHERE DOMANDA_ID = ")
                    + QString::number(domanda),
                G().Connessione);
        if (rs.Eof())
            break;
        const bool risposta = rs.Booleano(QStringLiteral("DOMANDA_SELEZIONATA"));
        int successiva = rs.Intero(QStringLiteral("DOMANDA_NEXT"));
        const int dipende = rs.Intero(QStringLiteral("DIPENDE_DA_RISPOSTA"));
        const int condizione = rs.Intero(QStringLiteral("CONDIZIONE"));
        const QString valore = rs.Testo(QStringLiteral("VALORE_CONDIZIONE"));
        rs.Close();
        if (dipende > 0 && !Questionario::Verifica_Condizione(dipende, condizione, valore)) {
            domanda = successiva;
            continue;
        }
        percorso << domanda;
        if (!risposta)
            break;
        rs.Open(QStringLiteral("SELECT VAI_A_DOMANDA FROM RISPOSTE WHERE RISPOSTA_SELEZIONATA <> 0 "
                               "AND VAI_A_DOMANDA > 0 AND DOMANDA_ID = ")
                    + QString::number(domanda),
                G().Connessione);
        if (!rs.Eof())
            successiva = rs.Intero(0);
        rs.Close();
        domanda = successiva; // none after the last: its ">" leads to the closing page
    }
    return percorso;
}

} // namespace

void Ripresa::Ricorda(int domanda_id)
{
    if (domanda_id > 0)
        Scrivi_Registro(Chiave_Applicazione(), Nome_Valore(), QString::number(domanda_id));
}

int Ripresa::Domanda_Da_Riprendere()
{
    const int ricordata = Valore_Intero(Leggi_Registro_O_Vuoto(Chiave_Applicazione(), Nome_Valore()));
    if (!Apri_Database())
        return 1;
    int domanda = 1;
    try {
        // A remembered question is taken only while the answers still lead to it.
        const QList<int> percorso = Percorso_Risposto();
        if (ricordata > 0 && percorso.contains(ricordata))
            domanda = ricordata;
        else if (!percorso.isEmpty())
            domanda = percorso.last();
    } catch (const ErroreDatabase&) {
        domanda = 1; // the questionnaire says where it starts
    }
    Chiudi_Database();
    return domanda;
}
