#pragma once

#include "document/StatoDocumento.h"
#include "system/Esito.h"

#include <QString>

// Making the document: the two rendering passes and opening the file in the viewer.

// "VELAR_" + version + ".PDF" in the application folder. A draft made once the
// questionnaire is executed goes to "VELAR_" + version + "_BOZZA.PDF" instead,
// so that it never replaces the registered document.
QString File_Documento(bool Bozza = false);
// The folder the documents go to, ending in "/": the user's when one was set, else the program's.
QString Cartella_Documenti();

// The state of the passes; its Totale_Pagine is the total of the last counting pass.
StatoDocumento& Stato_Documento();

// Makes the document (counting pass, then drawing pass); the page total, 0
// when nothing was made (the reason has been shown). Success is announced by
// the caller, which knows what the user asked for.
int Crea_Documento(bool Bozza);

// The document written to `file` instead, for the command line.
int Crea_Documento_In(const QString& file, bool Bozza);

// The documents of the office's kit, made from the same answers beside the DPS.
QStringList Documenti_Kit();
// Those the questionnaire in use has page templates for (none in one made before the kit).
QStringList Documenti_Kit_Presenti();
// "VELAR_" + version + "_" + NAME + ".PDF" beside the DPS (a draft of an executed
// questionnaire: "..._BOZZA.PDF").
QString File_Documento_Kit(const QString& nome, bool Bozza = false);
// Makes the kit document `nome` into its own file, or into `file` when given; the page
// total, 0 when nothing was made (the reason has been shown). A final one, as the DPS,
// only when no blocking check fails.
int Crea_Documento_Kit(const QString& nome, bool Bozza, const QString& file = QString());

// One rendering pass; false when it refused to start or failed. The counting
// pass only measures: the file is written by the drawing pass alone, whole,
// replacing the previous one at the end.
bool Genera_PDF(bool Conta_Pagine, bool Bozza);

// Opens the document in the viewer when it exists and is not empty.
Esito Apri_Documento(bool Bozza);

// Opens a file in the desktop's viewer; when none can, the failure says that one must be
// installed, for the caller to show.
Esito Apri_Nel_Visualizzatore(const QString& file);

// Another program has the document in hand.
bool Documento_Aperto(bool Bozza = false);

// Announces a registered document made and offers to send the profile.
void Conferma_Creazione();
