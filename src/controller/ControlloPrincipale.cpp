/*
 * Sits behind the main window. It owns the questionnaire, the computer scan, the update check and
 * the revision and resume helpers, and tells the window what to show through its signals
 * (sections, tick marks, scan and update in progress, questionnaire made final). Carica must run
 * first. It ends either by calling Dopo_Aggiornamento directly or, when an update check starts,
 * through Aggiornamento_Concluso later. G().Stato_Esecuzioni[0], recomputed from
 * Questionario_Eseguito, is the shared state that decides read-only display, what "Crea DPS" does,
 * and whether the resume position is recorded. The button handlers build documents through the
 * functions in ComandiDocumento.
 */
#include "controller/ControlloPrincipale.h"

#include "controller/ComandiDocumento.h"
#include "controller/DestinazioneDocumento.h"
#include "controller/NuovaVersione.h"
#include "controller/Ripresa.h"
#include "controller/StatoEsecuzione.h"
#include "data/ConnessioneTenuta.h"
#include "data/Database.h"
#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "data/StatoApplicazione.h"
#include "document/CreazioneDocumento.h"
#include "document/InfoDocumento.h"
#include "inventory/Inventario.h"
#include "inventory/MostraRapporto.h"
#include "online/Aggiornamento.h"
#include "questionnaire/ConfrontoRevisioni.h"
#include "system/FileAtomico.h"
#include "system/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <utility>

ControlloPrincipale::ControlloPrincipale(QObject* parent)
    : QObject(parent)
    , m_questionario(Sessione_Programma(), G())
{
    // The place to resume is remembered as the user moves, so that even a program that
    // ends badly resumes where it was.
    connect(&m_questionario, &Questionario::cambiato, this, [this] {
        // A question is recorded only when it is positive, differs from the last one recorded, and
        // the questionnaire is not final. m_domandaRicordata keeps repeated cambiato signals from
        // writing the same number again.
        const int domanda = m_questionario.Domanda_Corrente;
        if (domanda > 0 && domanda != m_domandaRicordata && !G().Stato_Esecuzioni[0]) {
            m_domandaRicordata = domanda;
            m_ripresa.Ricorda(domanda);
        }
    });
    connect(&m_scansione, &ScansioneComputer::finita, this, &ControlloPrincipale::Scansione_Finita);
    connect(&m_aggiornamento, &Aggiornamento::concluso, this, &ControlloPrincipale::Aggiornamento_Concluso);
    // The list of new questions is saved each time the questionnaire reports that it changed.
    connect(&m_questionario, &Questionario::nuoveCambiate, this,
            [this] { NuovaVersione::Salva_Domande_Nuove(m_questionario.Domande_Nuove); });
}

ControlloPrincipale::~ControlloPrincipale() = default;

bool ControlloPrincipale::Carica()
{
    // The steps that read the questionnaire each open it: held across them, it is opened once.
    std::optional<ConnessioneTenuta> tenuta(std::in_place);
    // On failure the held connection is dropped before the message box, so nothing stays open
    // while the user reads it.
    if (!Apri_Database()) {
        tenuta.reset();
        ui().MsgBox(QStringLiteral("Errore nel caricamento del questionario"), Ui::vbCritical);
        return false;
    }
    // Opened only to prove it can be; each operation below opens it again for itself.
    Chiudi_Database();

    // The engine reports its own failures; one that still escapes must not leave a
    // half-loaded window behind.
    try {
        // The count's result is only shown; a failure does not stop the load.
        m_questionario.Conta_Domande().Mostra(); // the load goes on without the count
        Leggi_Inventario();
        Setta_Check_esecuzioni();
        m_questionario.Domande_Nuove = NuovaVersione::Domande_Nuove();
        // A final questionnaire opens read-only. Otherwise it resumes at the remembered question,
        // and m_domandaRicordata is seeded with that number so the cambiato handler does not
        // record it again.
        if (G().Stato_Esecuzioni[0]) {
            Mostra_Sola_Lettura();
        } else {
            m_domandaRicordata = m_ripresa.Domanda_Da_Riprendere();
            m_questionario.Mostra_Domanda(m_domandaRicordata, true);
        }
        // The connection is released before the first signal, so what the window does in response
        // runs without it.
        tenuta.reset();
        Q_EMIT sezioneRichiesta(Documentazione);
        // A missing or month-old report is made again meanwhile; the window does not wait.
        if (ScansioneComputer::Da_Rifare() && m_scansione.Avvia())
            Q_EMIT scansioneInCorso(true);
        // The check runs while the window is shown; the load goes on once it is over.
        if (m_aggiornamento.Chiedi())
            Q_EMIT aggiornamentoInCorso(true);
        else
            Dopo_Aggiornamento();
    } catch (const ErroreDatabase& e) {
        // The held connection is released, then the database is closed, before the two messages:
        // the engine's own description, then the general load failure.
        tenuta.reset();
        Chiudi_Database();
        ui().MsgBox(e.descrizione(), Ui::vbCritical);
        ui().MsgBox(QStringLiteral("Errore nel caricamento del questionario"), Ui::vbCritical);
        return false;
    }
    return true;
}

void ControlloPrincipale::Aggiornamento_Concluso(const QString& messaggio, int icona)
{
    Q_EMIT aggiornamentoInCorso(false);
    // An empty message means the check has nothing to tell the user.
    if (!messaggio.isEmpty())
        ui().MsgBox(messaggio, icona);
    // This runs from a signal, outside Carica's try, so it catches the database error itself; the
    // load is not undone here.
    try {
        Dopo_Aggiornamento();
    } catch (const ErroreDatabase& e) {
        Chiudi_Database();
        ui().MsgBox(e.descrizione(), Ui::vbCritical);
    }
}

void ControlloPrincipale::Dopo_Aggiornamento()
{
    // A newer questionnaire (just installed, or found at start) takes the older registers and
    // offers the older answers once.
    NuovaVersione::Riporta_Registri();
    if (NuovaVersione::Offri_Ripresa()) {
        // The list of new questions is read again once the older answers have been taken over.
        m_questionario.Domande_Nuove = NuovaVersione::Domande_Nuove();
        m_questionario.Command1_Click(0);
    }
    // Said over the shown window, once the program is running.
    QMetaObject::invokeMethod(this, &ControlloPrincipale::Promemoria_Annuale, Qt::QueuedConnection);
}

void ControlloPrincipale::Setta_Check_esecuzioni()
{
    Module1& g = G();
    // Only index 0 is recomputed here; index 1 is passed to the window as it stands.
    g.Stato_Esecuzioni[0] = Questionario_Eseguito();
    Q_EMIT spunteCambiate(g.Stato_Esecuzioni[1], g.Stato_Esecuzioni[0], g.Stato_Esecuzioni[0]);
}

void ControlloPrincipale::PictureCommand_Click(int index)
{
    // Each click first reloads the execution states, so the section chosen reflects the store as
    // it is now.
    Aggiorna_Stato_Esecuzioni();
    Setta_Check_esecuzioni();
    switch (index) {
    case Documentazione: Q_EMIT sezioneRichiesta(Documentazione); break;
    case Sezione_Questionario:
        // The final document's path is set before Esegui_Questionario, which receives whether the
        // questionnaire is final.
        m_questionario.Documento_Definitivo = File_Documento(G(), false);
        m_questionario.Esegui_Questionario(G().Stato_Esecuzioni[0]);
        Q_EMIT sezioneRichiesta(Sezione_Questionario);
        break;
    case Fine: Q_EMIT sezioneRichiesta(Fine); break;
    // Any other index only refreshes the states and tick marks.
    default: break;
    }
}

void ControlloPrincipale::Attivazione()
{
    Aggiorna_Stato_Esecuzioni();
    Setta_Check_esecuzioni();
}

void ControlloPrincipale::Command6_Click(int index)
{
    switch (index) {
    case 0:
        // Already final: the document is only remade when its file has gone, then opened. Not
        // final: the user confirms, the final document is made, and only then is it recorded.
        if (G().Stato_Esecuzioni[0]) {
            // A registered document deleted meanwhile is made again.
            if (!QFileInfo::exists(File_Documento(G(), false)) && Crea_Documento_Mostrando({}) > 0)
                Conferma_Creazione();
            Apri_Documento(false).Mostra();
        } else if (Conferma_Definitivo() && Crea_Definitivo() > 0) {
            // Recorded before success is announced: a store that cannot be written (a full disk)
            // is said instead, once, and the questionnaire stays open to changes.
            if (const Esito registrato = Registra_Esecuzione(); !registrato) {
                // The file exists but is not recorded as final. It is still opened, and
                // Stato_Esecuzioni stays false, so the questionnaire remains editable and the
                // button tries again.
                ui().MsgBox(QStringLiteral("Il documento DPS è stato creato nel file:\r\n")
                                + QDir::toNativeSeparators(QFileInfo(File_Documento(G(), false)).absoluteFilePath())
                                + QStringLiteral("\r\nma il programma non ha potuto registrarlo come definitivo: "
                                                 "il questionario resta modificabile.\r\n")
                                + registrato.Messaggio()
                                + QStringLiteral("\r\nRisolto il problema (per esempio liberando spazio sul disco), premere di nuovo \"Crea DPS\"."),
                            Ui::vbCritical);
                Apri_Documento(false).Mostra();
            } else {
                // On success, in order: announce and offer the profile, open the document, record
                // the revision's date, tell the window, switch to read-only, then offer the
                // folder.
                Conferma_Creazione();
                Apri_Documento(false).Mostra();
                Revisione::Registra_Data_Documento();
                Q_EMIT questionarioEseguito();
                Mostra_Sola_Lettura();
                Mostra_Percorso(File_Documento(G(), false));
            }
        }
        // Runs on every path of case 0, including a declined confirmation.
        Setta_Check_esecuzioni();
        break;
    case 1:
        Nuova_Revisione(true);
        break;
    case 4: {
        // The draft is opened and its folder offered only when it has pages; a failure has already
        // been shown.
        RichiestaDocumento bozza;
        bozza.Bozza = true;
        if (Crea_Documento_Mostrando(bozza) > 0) {
            Apri_Documento(true).Mostra();
            Mostra_Percorso(File_Documento(G(), true));
        }
        break;
    }
    default: // 2 does nothing; 3 prints in the main window
        break;
    }
}

QString ControlloPrincipale::File_Definitivo() const
{
    return File_Documento(G(), false);
}

QString ControlloPrincipale::Titolo_Documento()
{
    // Read quietly: a caption is no reason to speak of a questionnaire that will not open.
    if (!Connetti_Database())
        return {};
    const QString titolo = Titolo_Del_Documento(G().Connessione, G());
    Chiudi_Database();
    return titolo;
}

bool ControlloPrincipale::Apri_Documento_Studio(const QString& nome)
{
    // The name must be among the kit documents of the current questionnaire; otherwise the user is
    // told it will come with an update.
    if (!Documenti_Kit_Presenti(Sessione_Programma()).contains(nome)) {
        ui().MsgBox(QStringLiteral("Il questionario in uso non contiene questo documento: arriverà con un aggiornamento "
                                   "del questionario."),
                    Ui::vbExclamation);
        return false;
    }
    // Signed after the DPS: until it is final, what the kit says is a draft.
    const bool bozza = !Questionario_Eseguito();
    // A count of 0 or less has already been reported by the creation step. The file opened matches
    // the draft or final choice made above.
    if (Crea_Documento_Kit(nome, bozza) <= 0)
        return false;
    return Apri_Nel_Visualizzatore(File_Documento_Kit(G(), nome, bozza)).Mostra();
}

::Esito ControlloPrincipale::Salva_Copia(const QString& destinazione) const
{
    QFile documento(File_Documento(G(), false));
    // The source is opened first, so a missing document is reported before the destination is
    // checked.
    if (!documento.open(QIODevice::ReadOnly))
        return ::Esito::Fallito(QStringLiteral("Il documento definitivo non si trova più: crearlo di nuovo con \"Visualizza DPS\"."),
                                Ui::vbExclamation);
    // The destination is checked against the application's folder before anything is written.
    if (const ::Esito ammessa = Verifica_Destinazione(destinazione, G().Percorso_Applicazione); !ammessa)
        return ::Esito::Fallito(ammessa.Messaggio(), Ui::vbExclamation);
    // Written aside and put in place only when whole: a copy cut short never looks like the document.
    FileAtomico copia(destinazione);
    // A destination resolving to the document itself is refused before writing. A write whose byte
    // count differs from the source's size is a failure, and only a complete copy is confirmed
    // into place. The copy's own error, when it has one, is appended to the message.
    if (QFileInfo(destinazione).absoluteFilePath() == QFileInfo(documento).absoluteFilePath() || !copia.Apri()
        || !copia.Scrivi(documento.readAll()) || copia.Scritti() != documento.size() || !copia.Conferma())
        return ::Esito::Fallito(QStringLiteral("Impossibile salvare la copia del documento nel file:\r\n")
                                + QDir::toNativeSeparators(destinazione)
                                + (copia.Errore().isEmpty() ? QString() : QStringLiteral("\r\n") + copia.Errore()));
    return ::Esito::Riuscito();
}

// The answers become read-only: a hasty Enter must not do it, so No is the default.
bool ControlloPrincipale::Conferma_Definitivo()
{
    return ui().MsgBox(QStringLiteral("Creare il documento DPS definitivo?\r\n\r\nDopo la creazione le risposte del "
                                      "questionario non saranno più modificabili. Per cambiarle in seguito premere "
                                      "\"Nuova revisione\": il documento attuale viene conservato e il questionario "
                                      "torna modificabile.\r\n\r\nPer vedere il documento senza renderlo definitivo "
                                      "premere \"Verifica DPS\"."),
                       int(Ui::vbYesNo) | Ui::vbQuestion | Ui::vbDefaultButton2)
        == Ui::vbYes;
}

// A final document after a new revision ends with what changed since the last one.
int ControlloPrincipale::Crea_Definitivo()
{
    RichiestaDocumento richiesta;
    QDate data;
    // An empty archive path means no earlier revision, so the request carries no section of
    // changes. Otherwise the date filled in is shown as day/month/four-digit year.
    const QString archivio = Revisione::Ultima_Revisione(&data);
    if (!archivio.isEmpty()) {
        richiesta.Titolo_Modifiche = QStringLiteral("Modifiche rispetto alla revisione del ") + data.toString(QStringLiteral("dd/MM/yyyy"));
        richiesta.Modifiche = ConfrontoRevisioni::Modifiche_Da(Sessione_Programma(), G(), archivio);
    }
    // Each kit document's count is ignored: one that fails has shown its own message and does not
    // change the pages returned.
    const int pagine = Crea_Documento_Mostrando(richiesta);
    // The office's kit goes beside it, from the same answers; one that fails has said why.
    if (pagine > 0)
        for (const QString& nome : Documenti_Kit_Presenti(Sessione_Programma()))
            Crea_Documento_Kit(nome, false);
    return pagine;
}

void ControlloPrincipale::Command3_Click()
{
    // The application path is joined without a separator, so it must already end with one.
    const QString testo = G().Percorso_Applicazione + QStringLiteral("TestoUnico.pdf");
    if (QFileInfo::exists(testo))
        Apri_Nel_Visualizzatore(testo).Mostra();
}

void ControlloPrincipale::Image1_Click()
{
    // Whether the desktop could open the address is not checked.
    ui().Apri_Con_Desktop(G().Indirizzo_Sito);
}

bool ControlloPrincipale::Conferma_Chiusura()
{
    // The window may close when nothing is unsaved. "Yes" closes only if the save succeeds;
    // "Cancel", or a box dismissed otherwise, keeps the window open.
    if (!m_questionario.Modifiche_Non_Salvate())
        return true;
    switch (ui().MsgBox(QStringLiteral("Salvare le risposte di questa domanda?"), int(Ui::vbYesNoCancel) | Ui::vbQuestion)) {
    case Ui::vbYes: return m_questionario.Salva_Domanda_Corrente();
    case Ui::vbNo: return true;
    default: return false;
    }
}

void ControlloPrincipale::Chiusura()
{
    Chiudi_Database();
}

void ControlloPrincipale::Mostra_Sola_Lettura()
{
    m_questionario.Documento_Definitivo = File_Documento(G(), false);
    m_questionario.disabilita_modifica_questionario();
}

void ControlloPrincipale::Mostra_Percorso(const QString& file)
{
    // A path that is not an existing file is passed over silently.
    if (!QFileInfo(file).isFile())
        return;
    const QString percorso = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    const int risposta = ui().MsgBox(QStringLiteral("Il documento è nel file:\r\n") + percorso
                                         + QStringLiteral("\r\n\r\nAprire la cartella che lo contiene?"),
                                     int(Ui::vbYesNo) | Ui::vbQuestion);
    // If the folder cannot be opened, the user is told; the document itself is untouched.
    if (risposta == Ui::vbYes && !ui().Apri_Con_Desktop(QFileInfo(file).absolutePath()))
        ui().MsgBox(QStringLiteral("Impossibile aprire la cartella: nessun programma per sfogliare le cartelle "
                                   "è installato. Il documento resta nel file indicato."),
                    Ui::vbExclamation);
}

bool ControlloPrincipale::Nuova_Revisione(bool chiedi)
{
    // Only a final questionnaire can start a new revision. With `chiedi` false the question is
    // skipped, as when the yearly reminder has already asked.
    if (!Questionario_Eseguito())
        return false;
    if (chiedi
        && ui().MsgBox(QStringLiteral("Preparare una nuova revisione del DPS?\r\n\r\nIl documento definitivo attuale "
                                      "viene conservato con la sua data nel nome; il questionario torna modificabile "
                                      "e tutte le risposte date restano."),
                       int(Ui::vbYesNo) | Ui::vbQuestion)
               != Ui::vbYes)
        return false;
    QString archivio;
    // The archive path is filled in by Nuova_Revisione, and a failure is shown there. After it,
    // states are reloaded and editing resumes at question 1.
    if (!Revisione::Nuova_Revisione(&archivio).Mostra())
        return false;
    Aggiorna_Stato_Esecuzioni();
    Setta_Check_esecuzioni();
    m_domandaRicordata = 1;
    m_questionario.riabilita_modifica_questionario(1);
    Q_EMIT sezioneRichiesta(Sezione_Questionario);
    QString esito = QStringLiteral("Il questionario è di nuovo modificabile: le risposte date restano.");
    // The archive line is added only when an earlier document was kept.
    if (!archivio.isEmpty())
        esito = QStringLiteral("Il documento precedente è conservato nel file:\r\n")
            + QDir::toNativeSeparators(archivio) + QStringLiteral("\r\n\r\n") + esito;
    ui().MsgBox(esito, Ui::vbInformation);
    return true;
}

void ControlloPrincipale::Promemoria_Annuale()
{
    if (!Questionario_Eseguito())
        return;
    // An empty reason means no reminder is due.
    const QString motivo = m_revisione.Motivo_Promemoria();
    if (motivo.isEmpty())
        return;
    if (ui().MsgBox(motivo + QStringLiteral("\r\n\r\nPreparare ora una nuova revisione?"),
                    int(Ui::vbYesNo) | Ui::vbQuestion)
        == Ui::vbYes)
        Nuova_Revisione(false);
}

void ControlloPrincipale::Rileva_Computer()
{
    // The one already at work answers this request too when it ends.
    if (m_scansione.In_Corso()) {
        // The flag marks the running scan as asked for, so Scansione_Finita reports its outcome.
        m_scansioneChiesta = true;
        ui().MsgBox(QStringLiteral("La rilevazione di questo computer è già in corso: al termine sarà detto "
                                   "com'è andata."),
                    Ui::vbInformation);
        return;
    }
    // Set before Avvia: if Avvia returns false, no in-progress signal is sent.
    m_scansioneChiesta = true;
    if (m_scansione.Avvia())
        Q_EMIT scansioneInCorso(true);
}

void ControlloPrincipale::Scansione_Finita(bool riuscita)
{
    Q_EMIT scansioneInCorso(false);
    // The flag is read and cleared in one step, so the next automatic scan ends in silence.
    const bool chiesta = std::exchange(m_scansioneChiesta, false);
    if (riuscita) {
        // After a successful scan, availability is checked again and the inventory reloaded, which
        // also rebuilds a report already asked for.
        G().Inventario_Disponibile = Verifica_Inventario();
        Leggi_Inventario();
    }
    // Started at load, it ends in silence; asked for, it says how it went.
    if (!chiesta)
        return;
    // Success is announced only when the inventory is actually available. Otherwise a timed-out
    // scan gets its own message before the general failure.
    if (riuscita && G().Inventario_Disponibile)
        ui().MsgBox(QStringLiteral("Rilevazione di questo computer completata: i dati sono pronti per il questionario."),
                    Ui::vbInformation);
    else if (m_scansione.Scaduta())
        ui().MsgBox(QStringLiteral("Impossibile rilevare i dati di questo computer: il programma velar-infoscan "
                                   "non ha finito in tempo ed è stato fermato."),
                    Ui::vbExclamation);
    else
        ui().MsgBox(QStringLiteral("Impossibile rilevare i dati di questo computer: il programma velar-infoscan "
                                   "non è stato trovato o non ha completato il suo lavoro."),
                    Ui::vbExclamation);
}

void ControlloPrincipale::Leggi_Inventario()
{
    // The definition is always loaded. The data, and the report pending from it, are loaded only
    // when an inventory is available.
    Carica_Definizione_Inventory();
    if (G().Inventario_Disponibile) {
        Carica_Tutto_Inventory();
        // Text and table are kept until the report is asked for. Once it has been asked for, each
        // new load builds it at once.
        m_rapportoDaFare.emplace(Testo_Inventario(), Tabella_Inventario());
        if (m_rapportoChiesto)
            Rapporto_Inventario();
    }
}

QTextDocument& ControlloPrincipale::Rapporto_Inventario()
{
    // The first call marks the report as wanted and builds any pending data into m_rapporto. Later
    // calls return the same document, unchanged until a new inventory is read.
    m_rapportoChiesto = true;
    if (m_rapportoDaFare) {
        Mostra_Rapporto(m_rapporto, m_rapportoDaFare->first, m_rapportoDaFare->second);
        m_rapportoDaFare.reset();
    }
    return m_rapporto;
}
