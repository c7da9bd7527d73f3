#include "controller/Ripresa.h"

#include "data/Database.h"
#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "data/Valori.h"
#include "questionnaire/PercorsoRisposte.h"
#include "system/Mod_Registry.h"

namespace {

QString Nome_Valore()
{
    return G().Versione_Questionario + QStringLiteral("_DOMANDA");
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
        const QList<int> percorso = PercorsoRisposte::Fino_Alla_Prima_Senza_Risposta(G().Connessione);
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
