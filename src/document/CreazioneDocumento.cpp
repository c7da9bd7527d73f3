#include "document/CreazioneDocumento.h"

#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "data/Sessione.h"
#include "data/VerificheFirma.h"
#include "document/InfoDocumento.h"
#include "document/OperazioniPagina.h"
#include "document/PaginaDaRivedere.h"
#include "document/PaginaModifiche.h"
#include "document/Passaggio.h"
#include "document/RenderingPagina.h"
#include "data/Recordset.h"
#include "document/SelezionePagine.h"
#include "system/DocumentoAperto.h"
#include "system/MemoriaTrattenuta.h"
#include "system/Ui.h"

#include <QFile>
#include <QSet>

#include <future>
#include <system_error>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

Esito Errore_Creazione(const QString& motivo)
{
    return Esito::Fallito(QStringLiteral("Errore nella creazione del documento") + kCrLf + motivo, Ui::vbCritical);
}

// The file the passes write.
QString File_Uscita(const Valori_Globali& valori, const RichiestaDocumento& r)
{
    if (!r.File.isEmpty())
        return r.File;
    return r.Documento.isEmpty() ? File_Documento(valori, r.Bozza) : File_Documento_Kit(valori, r.Documento, r.Bozza);
}

// Whether the document is in another program's hands, asked on a thread of its own: reading
// what every running program holds and names takes a few hundred system calls, which run
// beside the check of the answers instead of before it. Asked for on the command line the
// file is named by the command and by its callers (a shell, a timeout), which the question
// would take for a viewer; it is replaced whole anyway, so nothing is asked then.
std::future<bool> Chiedi_Se_Aperto(const Valori_Globali& valori, const RichiestaDocumento& r)
{
    if (!r.File.isEmpty())
        return {};
    // No file yet, nothing to hold: no thread for it.
    const QString file = File_Uscita(valori, r);
    if (!QFile::exists(file))
        return {};
    try {
        return std::async(std::launch::async, File_Aperto, file);
    } catch (const std::system_error&) {
        // No thread to be had: asked here and now, as it always was.
        std::promise<bool> risposta;
        risposta.set_value(File_Aperto(file));
        return risposta.get_future();
    }
}

// The document in another program's hands is refused: nothing is written.
Esito Rifiuta_Se_Aperto(std::future<bool>& aperto)
{
    if (!aperto.valid() || !aperto.get())
        return Esito::Riuscito();
    return Esito::Fallito(QStringLiteral("Impossibile creare il documento se è aperto.") + kCrLf
                              + QStringLiteral("Chiudere il documento e riprovare"),
                          Ui::vbCritical);
}

// The final document is what the holder signs: not while a blocking check fails.
Esito Rifiuta_Se_Da_Rivedere(Sessione& sessione)
{
    if (Esito aperto = sessione.Apri(); !aperto)
        return aperto;
    QList<VerificaFirma> bloccanti;
    try {
        // The checks' many queries share one read of the database (one lock, one look at
        // its journal) instead of one each.
        Sessione::Transazione lettura(sessione);
        for (const VerificaFirma& v : Verifiche_Da_Rivedere(sessione.Connessione()))
            if (v.bloccante)
                bloccanti << v;
        lettura.Conferma();
    } catch (const ErroreDatabase& e) {
        sessione.Chiudi();
        return Errore_Creazione(e.descrizione());
    }
    sessione.Chiudi();
    if (bloccanti.isEmpty())
        return Esito::Riuscito();
    return Esito::Fallito(QStringLiteral("Il documento definitivo non può essere creato: da rivedere") + kCrLf
                              + Elenco_Da_Rivedere(bloccanti),
                          Ui::vbExclamation);
}

// Draws every selected page; the failure when the pass broke off. Database errors go to the caller.
// Whether the document is held elsewhere is awaited before anything runs between pages.
Esito Disegna_Pagine(Passaggio& s, const std::function<void()>& dopoOgniPagina, std::future<bool>& aperto)
{
    {
        Sessione::Transazione lettura(s.sessione);
        Scrivi_Informazioni(s);
        // A draft says first what must be put right before it can be signed.
        if (s.Bozza)
            Disegna_Da_Rivedere(s, Verifiche_Da_Rivedere(s.sessione.Connessione()));
        lettura.Conferma();
    }
    for (const PaginaDocumento& p : s.Pagine) {
        if (!p.Da_Stampare)
            continue;
        {
            // A page's many look-ups share one read of the database (one lock, one check of
            // its journal) instead of one each; nothing is held while the window repaints.
            Sessione::Transazione lettura(s.sessione);
            Disegna_Pagina(s, p.ID_PAGINA_PDF);
            lettura.Conferma();
        }
        if (s.pdf->fallito())
            break;
        if (dopoOgniPagina) {
            if (Esito libero = Rifiuta_Se_Aperto(aperto); !libero)
                return libero;
            dopoOgniPagina();
        }
    }
    Disegna_Pagina_Modifiche(s);
    if (s.pdf->fallito())
        return Errore_Creazione(s.pdf->errore());
    return Esito::Riuscito();
}

// The pass that lays the document out and writes it, whole, replacing the previous file at
// the end; the page total and the index's pages are drawn once it has counted them. A
// document held elsewhere is refused before anything is written.
Esito Esegui_Passaggio(Passaggio& s, const RichiestaDocumento& r, std::future<bool>& aperto)
{
    Inizia_Passaggio(s, r.Bozza);
    s.Numeri_Alla_Fine = true;
    s.File.Dimentica();
    const QString file = File_Uscita(s.valori, r);
    if (s.pdf->open_file(file) == -1) {
        const QString motivo = s.pdf->errore();
        s.pdf.reset();
        return Esito::Fallito(QStringLiteral("Errore nella creazione del documento")
                                  + (motivo.isEmpty() ? QString() : kCrLf + file + QStringLiteral(": ") + motivo),
                              Ui::vbOKOnly);
    }

    // A database that does not open is its own explanation; the pass then leaves no file behind.
    if (Esito aperto = s.sessione.Apri(); !aperto) {
        s.pdf.reset();
        return aperto;
    }
    Esito disegnate = Esito::Riuscito();
    try {
        s.Pagine = Seleziona_Pagine(s.sessione, s.Documento);
        disegnate = Disegna_Pagine(s, r.Dopo_Ogni_Pagina, aperto);
    } catch (const ErroreDatabase& e) {
        disegnate = Errore_Creazione(e.descrizione());
    }
    s.sessione.Chiudi();
    if (disegnate)
        disegnate = Rifiuta_Se_Aperto(aperto);
    if (!disegnate) {
        s.pdf.reset();
        return disegnate;
    }

    // No page at all: nothing to write.
    if (s.Numero_Pagina == 0) {
        s.pdf.reset();
        s.Totale_Pagine = 0;
        return Esito::Fallito(QStringLiteral("Il documento non è stato creato: nessuna pagina corrisponde alle "
                                             "risposte del questionario."),
                              Ui::vbExclamation);
    }
    QString errore;
    if (!Fine_Passaggio(s, &errore))
        return Errore_Creazione(errore);
    return Esito::Riuscito();
}

// The connection is let go before the outcome goes back: nothing is held while the user reads a message.
Esito Passaggi(Passaggio& s, const RichiestaDocumento& r, std::future<bool>& aperto)
{
    Sessione::Tenuta tenuta(s.sessione);
    return Esegui_Passaggio(s, r, aperto);
}

} // namespace

QString File_Documento(const Valori_Globali& valori, bool Bozza)
{
    const QString bozza = Bozza && valori.Stato_Esecuzioni[0] ? QStringLiteral("_BOZZA") : QString();
    return Cartella_Documenti(valori) + QStringLiteral("VELAR_") + valori.Versione_Questionario + bozza
        + QStringLiteral(".PDF");
}

QString Cartella_Documenti(const Valori_Globali& valori)
{
    return valori.Cartella_Documenti.isEmpty() ? valori.Percorso_Applicazione : valori.Cartella_Documenti;
}

QStringList Documenti_Kit()
{
    return {QStringLiteral("informativa"), QStringLiteral("autorizzazioni"), QStringLiteral("accordi"),
            QStringLiteral("violazioni"), QStringLiteral("richieste")};
}

QStringList Documenti_Kit_Presenti(Sessione& sessione)
{
    QStringList presenti;
    if (!sessione.Apri())
        return presenti;
    try {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM pdf_pagine"), sessione.Connessione());
        QSet<QString> nomi;
        if (rs.HasField(QStringLiteral("DOCUMENTO")))
            for (; !rs.Eof(); rs.MoveNext())
                nomi.insert(rs.Testo(QStringLiteral("DOCUMENTO")).trimmed().toLower());
        rs.Close();
        for (const QString& nome : Documenti_Kit())
            if (nomi.contains(nome))
                presenti << nome;
    } catch (const ErroreDatabase&) {
        presenti.clear();
    }
    sessione.Chiudi();
    return presenti;
}

QString File_Documento_Kit(const Valori_Globali& valori, const QString& nome, bool Bozza)
{
    const QString bozza = Bozza && valori.Stato_Esecuzioni[0] ? QStringLiteral("_BOZZA") : QString();
    return Cartella_Documenti(valori) + QStringLiteral("VELAR_") + valori.Versione_Questionario + QLatin1Char('_')
        + nome.toUpper() + bozza + QStringLiteral(".PDF");
}

EsitoDocumento Crea_Documento(Sessione& sessione, const Valori_Globali& valori, const RichiestaDocumento& richiesta)
{
    Trattieni_Memoria_Liberata();
    Passaggio s(sessione, valori);
    s.Documento = richiesta.Documento;
    // The changes since the last revision belong to the DPS alone.
    if (richiesta.Documento.isEmpty()) {
        s.Titolo_Modifiche = richiesta.Titolo_Modifiche;
        s.Modifiche = richiesta.Modifiche;
    }
    if (richiesta.Elementi)
        s.Elementi = richiesta.Elementi;
    // Asked once, of every running program, while the answers are checked and the pages laid
    // out; the pass awaits the answer before anything runs between its pages or is written.
    std::future<bool> aperto = Chiedi_Se_Aperto(valori, richiesta);
    Esito esito = Esito::Riuscito();
    {
        // The check of the answers and the pass share one opening of the questionnaire and
        // its prepared statements; it is let go before the outcome goes back.
        Sessione::Tenuta tenuta(sessione);
        if (!richiesta.Bozza)
            esito = Rifiuta_Se_Da_Rivedere(sessione);
        if (esito)
            esito = Passaggi(s, richiesta, aperto);
        // A document held elsewhere is said first, whatever else went wrong.
        if (Esito libero = Rifiuta_Se_Aperto(aperto); !libero)
            esito = libero;
    }
    // One outcome for the whole creation; a pass that failed leaves no new document.
    EsitoDocumento fatto;
    fatto.Risultato = esito;
    fatto.Pagine = esito ? s.Totale_Pagine : 0;
    fatto.Avvisi = s.Avvisi;
    return fatto;
}
