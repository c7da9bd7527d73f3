/*
 * Runs the engine as a program button would, then shows its warnings and outcome through ui().
 */
#include "DocumentoMostrato.h"

#include "document/CreazioneDocumento.h"
#include "system/Ui.h"

int Crea_Documento_Mostrato(bool Bozza, Sessione& sessione, const Valori_Globali& valori)
{
    RichiestaDocumento richiesta;
    richiesta.Bozza = Bozza;
    // The lambda ends the hourglass before any message is shown.
    const EsitoDocumento esito = [&] {
        ClessidraAttiva clessidra; // as the program's buttons do
        return Crea_Documento(sessione, valori, richiesta);
    }();
    for (const QString& avviso : esito.Avvisi)
        ui().MsgBox(avviso, Ui::vbCritical);
    return esito.Risultato.Mostra() ? esito.Pagine : 0;
}
