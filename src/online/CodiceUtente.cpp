/*
 * Reads the installation code from the value named by Nome_Valore_Codice under the application
 * key.
 */
#include "online/CodiceUtente.h"

#include "system/Mod_Registry.h"

const QString& Nome_Valore_Codice()
{
    static const QString nome = QStringLiteral("Codice");
    return nome;
}

QString Codice_Utente()
{
    return Leggi_Registro_O_Vuoto(Chiave_Applicazione(), Nome_Valore_Codice());
}
