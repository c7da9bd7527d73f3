#pragma once

// The program's names, which its settings and data folders follow. Needs the QApplication.
void Imposta_Nomi_Applicazione();

// Start-up: reads the settings into the globals, shows the splash for about a second,
// then the main window. False when the program must end at once (the questionnaire
// could not be opened; the reason has already been shown).
bool Main();

// Everything after the folder is known (Percorso_Applicazione set): same result as Main.
bool Avvia();
