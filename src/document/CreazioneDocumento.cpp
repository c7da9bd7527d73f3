#include "document/CreazioneDocumento.h"
#include "document/PaginaModifiche.h"

#include "data/ConnessioneTenuta.h"
#include "data/Database.h"
#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "data/Recordset.h"
#include "data/StatoApplicazione.h"
#include "data/VerificheFirma.h"
#include "document/FileApplicazione.h"
#include "document/InfoDocumento.h"
#include "document/OperazioniPagina.h"
#include "document/PaginaDaRivedere.h"
#include "document/RenderingPagina.h"
#include "document/SelezionePagine.h"
#include "system/DocumentoAperto.h"
#include "system/Ui.h"

#include <QFileInfo>
#include <QSet>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool File_Pieno(const QString& percorso)
{
    const QFileInfo f(percorso);
    return f.isFile() && f.size() > 0;
}

Esito Errore_Creazione(const QString& motivo)
{
    return Esito::Fallito(QStringLiteral("Errore nella creazione del documento") + kCrLf + motivo, Ui::vbCritical);
}

// Draws every selected page; the failure when the pass broke off.
Esito Disegna_Pagine(StatoDocumento& s)
{
    try {
        Scrivi_Informazioni(s);
        // A draft says first what must be put right before it can be signed.
        if (s.Bozza)
            Disegna_Da_Rivedere(s, Verifiche_Da_Rivedere());
        for (const PaginaDocumento& p : Pagine_Documento()) {
            if (!p.Da_Stampare)
                continue;
            Disegna_Pagina(s, p.ID_PAGINA_PDF);
            if (s.pdf->fallito())
                break;
            ui().DoEvents(); // keep the window painted between pages
        }
        if (s.Documento.isEmpty())
            Disegna_Pagina_Modifiche(s);
    } catch (const ErroreDatabase& e) {
        Chiudi_Database();
        return Errore_Creazione(e.descrizione());
    }
    Chiudi_Database();
    if (s.pdf->fallito())
        return Errore_Creazione(s.pdf->errore());
    return Esito::Riuscito();
}

} // namespace

QString File_Documento(bool Bozza)
{
    const Module1& g = G();
    const QString bozza = Bozza && g.Stato_Esecuzioni[0] ? QStringLiteral("_BOZZA") : QString();
    return Cartella_Documenti() + QStringLiteral("VELAR_") + g.Versione_Questionario + bozza + QStringLiteral(".PDF");
}

QString Cartella_Documenti()
{
    const Module1& g = G();
    return g.Cartella_Documenti.isEmpty() ? g.Percorso_Applicazione : g.Cartella_Documenti;
}

StatoDocumento& Stato_Documento()
{
    return Stato_Applicazione().Parte<StatoDocumento>();
}

namespace {

// The file this pass writes.
QString File_Uscita(bool Bozza)
{
    const QString& altro = Stato_Documento().File_Uscita;
    return altro.isEmpty() ? File_Documento(Bozza) : altro;
}

} // namespace

bool Documento_Aperto(bool Bozza)
{
    return File_Aperto(File_Uscita(Bozza));
}

namespace {

// The document in another program's hands is refused: nothing is written.
Esito Rifiuta_Se_Aperto(bool Bozza)
{
    // Asked for on the command line the file is named by the command and by its callers
    // (a shell, a timeout), which the check would take for a viewer; it is replaced whole anyway.
    if (!Stato_Documento().File_Uscita.isEmpty() || !Documento_Aperto(Bozza))
        return Esito::Riuscito();
    return Esito::Fallito(QStringLiteral("Impossibile creare il documento se è aperto.") + kCrLf
                              + QStringLiteral("Chiudere il documento e riprovare"),
                          Ui::vbCritical);
}

Esito Passaggio(bool Conta_Pagine, bool Bozza);

// The final document is what the holder signs: not while a blocking check fails.
Esito Rifiuta_Se_Da_Rivedere()
{
    if (Esito aperto = Connetti_Database(); !aperto)
        return aperto;
    QList<VerificaFirma> bloccanti;
    try {
        for (const VerificaFirma& v : Verifiche_Da_Rivedere())
            if (v.bloccante)
                bloccanti << v;
    } catch (const ErroreDatabase& e) {
        Chiudi_Database();
        return Errore_Creazione(e.descrizione());
    }
    Chiudi_Database();
    if (bloccanti.isEmpty())
        return Esito::Riuscito();
    return Esito::Fallito(QStringLiteral("Il documento definitivo non può essere creato: da rivedere") + kCrLf
                              + Elenco_Da_Rivedere(bloccanti),
                          Ui::vbExclamation);
}

} // namespace

bool Genera_PDF(bool Conta_Pagine, bool Bozza)
{
    Esito esito = Rifiuta_Se_Aperto(Bozza);
    if (esito) {
        ConnessioneTenuta tenuta;
        esito = Passaggio(Conta_Pagine, Bozza);
    }
    return esito.Mostra();
}

namespace {

Esito Passaggio(bool Conta_Pagine, bool Bozza)
{
    ClessidraAttiva clessidra;
    StatoDocumento& s = Stato_Documento();
    Inizia_Passaggio(s, Bozza);
    if (Conta_Pagine)
        s.pdf->solo_misure();
    Dimentica_Elenco_File();
    if (s.pdf->open_file(File_Uscita(Bozza)) == -1) {
        const QString motivo = s.pdf->errore();
        s.pdf.reset();
        return Esito::Fallito(QStringLiteral("Errore nella creazione del documento")
                                  + (motivo.isEmpty() ? QString() : kCrLf + File_Uscita(Bozza) + QStringLiteral(": ") + motivo),
                              Ui::vbOKOnly);
    }

    // A database that does not open is its own explanation; the pass then leaves no file behind.
    if (Esito aperto = Connetti_Database(); !aperto) {
        s.pdf.reset();
        return aperto;
    }
    try {
        Seleziona_Pagine(s.Documento);
    } catch (const ErroreDatabase& e) {
        Chiudi_Database();
        s.pdf.reset();
        return Errore_Creazione(e.descrizione());
    }
    Esito disegnate = Connetti_Database();
    if (disegnate)
        disegnate = Disegna_Pagine(s);
    if (!disegnate) {
        s.pdf.reset();
        return disegnate;
    }

    // No page at all: nothing to write.
    if (s.Numero_Pagina == 0) {
        s.pdf.reset();
        if (Conta_Pagine)
            s.Totale_Pagine = 0;
        return Esito::Riuscito();
    }
    if (Conta_Pagine) {
        // Measuring only: the file is left to the drawing pass.
        s.Totale_Pagine = s.Numero_Pagina;
        s.pdf.reset();
        s.Pagina_Vuota = false;
        return Esito::Riuscito();
    }
    QString errore;
    if (!Fine_Passaggio(s, &errore))
        return Errore_Creazione(errore);
    return Esito::Riuscito();
}

// Both passes on one connection: the statements prepared by the first serve the second.
// It is let go before the outcome is shown: nothing is held while the user reads a message.
Esito Passaggi(bool Bozza)
{
    ConnessioneTenuta tenuta;
    Esito esito = Passaggio(true, Bozza);
    if (esito && Stato_Documento().Totale_Pagine == 0)
        esito = Esito::Fallito(QStringLiteral("Il documento non è stato creato: nessuna pagina corrisponde alle "
                                              "risposte del questionario."),
                               Ui::vbExclamation);
    if (esito)
        esito = Passaggio(false, Bozza);
    return esito;
}

} // namespace

int Crea_Documento(bool Bozza)
{
    StatoDocumento& s = Stato_Documento();
    s.Totale_Pagine = 0;
    s.Pagine_Capitoli.clear();
    s.Voci_Indice.clear();
    // Looked at once for both passes: the question is asked of every running program.
    Esito esito = Rifiuta_Se_Aperto(Bozza);
    if (esito && !Bozza)
        esito = Rifiuta_Se_Da_Rivedere();
    if (esito)
        esito = Passaggi(Bozza);
    // One message for the whole creation; a pass that failed leaves no new document.
    if (!esito.Mostra())
        return 0;
    return s.Totale_Pagine;
}

int Crea_Documento_In(const QString& file, bool Bozza)
{
    StatoDocumento& s = Stato_Documento();
    s.File_Uscita = file;
    const int pagine = Crea_Documento(Bozza);
    s.File_Uscita.clear();
    return pagine;
}

QStringList Documenti_Kit()
{
    return {QStringLiteral("informativa"), QStringLiteral("autorizzazioni"), QStringLiteral("accordi"),
            QStringLiteral("violazioni"), QStringLiteral("richieste")};
}

QStringList Documenti_Kit_Presenti()
{
    QStringList presenti;
    if (!Connetti_Database())
        return presenti;
    try {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM pdf_pagine"), G().Connessione);
        QSet<QString> nomi;
        if (rs.HasField(QStringLiteral("DOCUMENTO")))
            for (; !rs.Eof(); rs.MoveNext())
                nomi.insert(rs.Testo(QStringLiteral("DOCUMENTO")).trimmed().toLower());
        for (const QString& nome : Documenti_Kit())
            if (nomi.contains(nome))
                presenti << nome;
    } catch (const ErroreDatabase&) {
        presenti.clear();
    }
    Chiudi_Database();
    return presenti;
}

QString File_Documento_Kit(const QString& nome, bool Bozza)
{
    const Module1& g = G();
    const QString bozza = Bozza && g.Stato_Esecuzioni[0] ? QStringLiteral("_BOZZA") : QString();
    return Cartella_Documenti() + QStringLiteral("VELAR_") + g.Versione_Questionario + QLatin1Char('_') + nome.toUpper()
        + bozza + QStringLiteral(".PDF");
}

int Crea_Documento_Kit(const QString& nome, bool Bozza, const QString& file)
{
    StatoDocumento& s = Stato_Documento();
    // The changes since the last revision belong to the DPS alone.
    struct Ripristino {
        StatoDocumento& s;
        QString titolo = s.Titolo_Modifiche;
        QStringList modifiche = s.Modifiche;
        ~Ripristino()
        {
            s.Documento.clear();
            s.File_Uscita.clear();
            s.Titolo_Modifiche = titolo;
            s.Modifiche = modifiche;
        }
    } ripristino{s};
    s.Modifiche.clear();
    s.Documento = nome;
    s.File_Uscita = file.isEmpty() ? File_Documento_Kit(nome, Bozza) : file;
    return Crea_Documento(Bozza);
}

Esito Apri_Documento(bool Bozza)
{
    const QString file = File_Documento(Bozza);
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
    if (!File_Pieno(File_Documento(false)))
        return;
    // Nothing leaves the office by a hasty Enter: "No" is the default answer.
    const int risposta = ui().MsgBox(QStringLiteral("Documento DPS creato correttamente") + kCrLf + kCrLf
                                         + QStringLiteral("Inviare il profilo dello studio al servizio dati? "
                                                          "Prima dell'invio verrà mostrato cosa viene inviato."),
                                     int(Ui::vbYesNo) | Ui::vbQuestion | Ui::vbDefaultButton2);
    if (risposta == Ui::vbYes)
        ui().Mostra_Profilo();
}
