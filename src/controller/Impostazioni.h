#pragma once

#include "system/Esito.h"

#include <QString>

// Start-up settings: where the program's files are and what the questionnaire says of itself.

// The program's names, which its settings and data folders follow. Needs the QCoreApplication.
void Imposta_Nomi_Applicazione();

// The folder of the program's files: the executable's, unless the user cannot write
// there (an installed copy); then the user's data folder, filled once from it, or from
// share/velar-vozud/ beside the program's lib/ folder where the package puts its files.
QString Cartella_Applicazione();

// Where the documents go for the program's files in `applicazione`: beside them for a copy
// that runs where it was unpacked; for an installed copy, "VELAR Vozud" in the user's Documents
// folder, where documents made before are moved. Empty when that folder cannot be made.
QString Cartella_Documenti_Utente(const QString& applicazione);

// Copies into "a" every plain file of "da" that "a" does not hold yet; never overwrites
// (the copied Q.LYT holds the user's answers). False when something could not be copied.
bool Copia_File_Mancanti(const QString& da, const QString& a);

// The executable's folder as the program names it: always ending in one "/".
QString Cartella_Con_Separatore(const QString& folder);

// Steps after the folder is known (Percorso_Applicazione set): connection string, general
// variables, the executed marker, the inventory check. A failure when "Q.LYT" cannot be opened
// or names no valid version (eight digits: it becomes part of file names), with the reason
// for the caller to show.
Esito Leggi_Impostazioni();

// MAX_LEN_RISPOSTE as read: its numeric value as text, "100" when that is 0.
QString Lunghezza_Massima(const QString& valore);
