#pragma once

#include "document/StatoDocumento.h"

#include <QString>

#include <functional>

// Making the document: the two rendering passes, opening the file in the
// viewer, registering the questionnaire as executed, and the document buttons.

// "VELAR_" + version + ".PDF" in the application folder. A draft made once the
// questionnaire is executed goes to "VELAR_" + version + "_BOZZA.PDF" instead,
// so that it never replaces the registered document.
QString File_Documento(bool Bozza = false);

// The state of the passes; its Totale_Pagine is the total of the last counting pass.
StatoDocumento& Stato_Documento();

// Makes the document (counting pass, then drawing pass); the page total, 0
// when nothing was made.
int Crea_Documento(bool Bozza);

// One rendering pass; false when it refused to start or failed. The counting
// pass only measures: the file is written by the drawing pass alone, whole,
// replacing the previous one at the end.
bool Genera_PDF(bool Conta_Pagine, bool Bozza);

// Opens the document in the viewer, making it first when it is missing.
void Apri_Documento(bool Bozza);

// Records this questionnaire version as executed once its document exists.
bool Registra_Esecuzione();

// Another program has the document in hand.
bool Documento_Aperto(bool Bozza = false);

// Announces success and offers to send the profile.
void Conferma_Creazione();

// What the document buttons ask of the main window.
struct FinestraDocumento {
    std::function<void()> disabilita_modifica_questionario;
    std::function<void()> Setta_Check_esecuzioni;
};

// Click of the document buttons: 0 "Crea DPS" / "Visualizza DPS", 4 "Verifica DPS"
// (3 "Stampa" is the main window's own).
void Command6_Click(int Index, const FinestraDocumento& finestra);
