#include "controller/Ripresa.h"

#include "data/Database.h"
#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "data/Valori.h"
#include "system/Mod_Registry.h"

#include <QSet>

namespace {

QString Nome_Valore()
{
    return G().Versione_Questionario + QStringLiteral("_DOMANDA");
}

// A remembered question is taken only while it is still reachable: the first one, or one
// whose predecessor on the path has been answered.
bool Raggiungibile(int domanda_id)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT D.DOMANDA_ID, P.DOMANDA_SELEZIONATA AS PRIMA FROM DOMANDE AS D "
                           "LEFT JOIN DOMANDE AS P ON P.DOMANDA_ID = D.DOMANDA_BACK WHERE D.DOMANDA_ID = ")
                + QString::number(domanda_id),
            G().Connessione);
    const bool si = !rs.Eof() && (domanda_id == 1 || rs.Booleano(QStringLiteral("PRIMA")));
    rs.Close();
    return si;
}

// Follows the answered path from question 1: a question's selected answer may jump, otherwise
// the next one follows. The first question not answered is where to go on.
int Prima_Senza_Risposta()
{
    QSet<int> viste;
    int domanda = 1;
    while (!viste.contains(domanda)) {
        viste.insert(domanda);
        Recordset rs;
        rs.Open(QStringLiteral("SELECT DOMANDA_SELEZIONATA, DOMANDA_NEXT FROM DOMANDE WHERE DOMANDA_ID = ")
                    + QString::number(domanda),
                G().Connessione);
        if (rs.Eof() || !rs.Booleano(QStringLiteral("DOMANDA_SELEZIONATA")))
            return domanda;
        int successiva = rs.Intero(QStringLiteral("DOMANDA_NEXT"));
        rs.Close();
        rs.Open(QStringLiteral("SELECT VAI_A_DOMANDA FROM RISPOSTE WHERE RISPOSTA_SELEZIONATA <> 0 "
                               "AND VAI_A_DOMANDA > 0 AND DOMANDA_ID = ")
                    + QString::number(domanda),
                G().Connessione);
        if (!rs.Eof())
            successiva = rs.Intero(0);
        rs.Close();
        if (successiva <= 0)
            return domanda; // all answered: the last question, whose ">" leads to the closing page
        domanda = successiva;
    }
    return 1;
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
        domanda = ricordata > 0 && Raggiungibile(ricordata) ? ricordata : Prima_Senza_Risposta();
    } catch (const ErroreDatabase&) {
        domanda = 1; // the questionnaire says where it starts
    }
    Chiudi_Database();
    return domanda;
}
