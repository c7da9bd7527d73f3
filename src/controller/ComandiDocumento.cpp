/*
 * Wraps the document engine for the window's buttons. It runs creation on the program's session
 * under the busy pointer, shows the engine's warnings and failure, and opens the resulting file
 * through the desktop. A missing or empty file is checked before anything is opened or offered.
 */
#include "controller/ComandiDocumento.h"

#include "data/Module1.h"
#include "data/StatoApplicazione.h"
#include "document/CreazioneDocumento.h"
#include "system/Ui.h"

#include <QFileInfo>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// False for a missing path, a folder or a zero-byte file.
bool File_Pieno(const QString& percorso)
{
    const QFileInfo f(percorso);
    return f.isFile() && f.size() > 0;
}

} // namespace

int Crea_Documento_Mostrando(const RichiestaDocumento& richiesta)
{
    // The work runs inside a lambda so that the busy pointer ends before any message box is shown.
    // The request is copied so the default per-page callback never changes the caller's request.
    const EsitoDocumento esito = [&richiesta] {
        ClessidraAttiva clessidra;
        RichiestaDocumento r = richiesta;
        if (!r.Dopo_Ogni_Pagina)
            r.Dopo_Ogni_Pagina = [] { ui().DoEvents(); }; // the window stays painted while pages are drawn
        return Crea_Documento(Sessione_Programma(), G(), r);
    }();
    // Each warning gets its own box before the result is shown. A failed result returns 0 even
    // when some pages were counted.
    for (const QString& avviso : esito.Avvisi)
        ui().MsgBox(avviso, Ui::vbCritical);
    if (!esito.Risultato.Mostra())
        return 0;
    return esito.Pagine;
}

int Crea_Documento_Kit(const QString& nome, bool Bozza)
{
    RichiestaDocumento richiesta;
    richiesta.Bozza = Bozza;
    richiesta.Documento = nome;
    return Crea_Documento_Mostrando(richiesta);
}

Esito Apri_Documento(bool Bozza)
{
    const QString file = File_Documento(G(), Bozza);
    // No file, or an empty one, is not a failure: success is returned and nothing is opened.
    return File_Pieno(file) ? Apri_Nel_Visualizzatore(file) : Esito::Riuscito();
}

Esito Apri_Nel_Visualizzatore(const QString& file)
{
    if (ui().Apri_Con_Desktop(file))
        return Esito::Riuscito();
    return Esito::Fallito(Ui::Messaggio_Lettore_Mancante(), Ui::vbCritical);
}

void Conferma_Creazione()
{
    // Only a non-empty final document, never the draft, leads to the offer.
    if (!File_Pieno(File_Documento(G(), false)))
        return;
    // Nothing leaves the office by a hasty Enter: "No" is the default answer.
    const int risposta = ui().MsgBox(QStringLiteral("Documento DPS creato correttamente") + kCrLf + kCrLf
                                         + QStringLiteral("Inviare il profilo dello studio al servizio dati? "
                                                          "Prima dell'invio verrà mostrato cosa viene inviato."),
                                     int(Ui::vbYesNo) | Ui::vbQuestion | Ui::vbDefaultButton2);
    if (risposta == Ui::vbYes)
        ui().Mostra_Profilo();
}
