#include "online/CodiceUtente.h"

#include "system/Mod_Registry.h"

const QString& Nome_Valore_Codice()
{
    static const QString nome = QStringLiteral("Codice");
    return nome;
}

QString Codice_Utente()
{
    const QString codice = Leggi_Registro(Chiave_Applicazione(), Nome_Valore_Codice());
    return codice.toUpper() == QLatin1String("ERROR") ? QString() : codice;
}
