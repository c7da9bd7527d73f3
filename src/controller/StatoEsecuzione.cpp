/*
 * Reads and writes the execution marker that the settings store keeps for the current
 * questionnaire version (G().Versione_Questionario), and copies it into Stato_Esecuzioni.
 */
#include "controller/StatoEsecuzione.h"

#include "data/Module1.h"
#include "document/CreazioneDocumento.h"
#include "system/Mod_Registry.h"

#include <QFileInfo>

QString Leggi_Stato_Esecuzione()
{
    return Leggi_Registro_O_Vuoto(Chiave_Applicazione(), G().Versione_Questionario);
}

bool Questionario_Eseguito()
{
    const QString stato = Leggi_Stato_Esecuzione();
    // The text is compared after upper-casing, so the "Eseguito" written by Registra_Esecuzione
    // counts, while any other stored text counts as not executed.
    return !stato.isEmpty() && stato.toUpper() == QLatin1String("ESEGUITO");
}

void Aggiorna_Stato_Esecuzioni()
{
    G().Stato_Esecuzioni[0] = Questionario_Eseguito();
    G().Stato_Esecuzioni[1] = true;
}

Esito Registra_Esecuzione()
{
    // An empty file is a document that failed: the questionnaire stays open to changes.
    const QFileInfo documento(File_Documento(G(), false));
    if (!documento.isFile() || documento.size() == 0)
        return Esito::Fallito(QStringLiteral("Il documento DPS non è stato creato."));
    return Salva_Registro(Chiave_Applicazione(), G().Versione_Questionario, QStringLiteral("Eseguito"));
}
