#pragma once

#include <QString>

// The program's names, which its settings and data folders follow. Needs the QApplication.
void Imposta_Nomi_Applicazione();

// Start-up: reads the settings into the globals, shows the splash for about a second,
// then the main window. False when the program must end at once (the questionnaire
// could not be opened; the reason has already been shown).
bool Main();

// Everything after the folder is known (Percorso_Applicazione set): same result as Main.
bool Avvia();

// The folder of the program's files: the executable's, unless the user cannot write
// there (an installed copy); then the user's data folder, filled once from it.
QString Cartella_Applicazione();

// Copies into "a" every plain file of "da" that "a" does not hold yet; never overwrites
// (the copied Q.LYT holds the user's answers). False when something could not be copied.
bool Copia_File_Mancanti(const QString& da, const QString& a);

// The executable's folder as the program names it: always ending in one "/".
QString Cartella_Con_Separatore(const QString& folder);

// Steps after the folder is known: connection string, general variables, the executed
// marker, the inventory check. False when "Q.LYT" cannot be opened.
bool Leggi_Impostazioni();

// "YYYYMMDD" -> "DD/MM/YYYY", character by character (a short text gives a short date).
QString Data_Da_Versione(const QString& versione);

// MAX_LEN_RISPOSTE as read: its numeric value as text, "100" when that is 0.
QString Lunghezza_Massima(const QString& valore);

// The stored marker text of the current version; "" when it is missing or unreadable.
QString Leggi_Stato_Esecuzione();

// True when the questionnaire of the current version has been executed.
bool Questionario_Eseguito();

// Recomputes Stato_Esecuzioni: (0) from the store, (1) always true.
void Aggiorna_Stato_Esecuzioni();
