#pragma once

#include "system/Esito.h"

#include <QString>

struct RichiestaDocumento;

// What the document buttons do around the document engine: make it on the program's
// session and say what came of it, open it in the viewer, offer the profile after it.

// Makes the document on the program's session (Sessione_Programma, G()) and shows what
// came of it once: the warnings, then the failure. The pages made, 0 when none were.
int Crea_Documento_Mostrando(const RichiestaDocumento& richiesta);
// The same for the kit's document `nome` (Documenti_Kit), in its own file beside the DPS.
int Crea_Documento_Kit(const QString& nome, bool Bozza);

// Opens the document in the viewer when it exists and is not empty.
Esito Apri_Documento(bool Bozza);

// Opens a file in the desktop's viewer; when none can, the failure says that one must be
// installed, for the caller to show.
Esito Apri_Nel_Visualizzatore(const QString& file);

// Announces a registered document made and offers to send the profile; "Yes" shows
// the profile window.
void Conferma_Creazione();
