#pragma once

#include "controller/Impostazioni.h" // Imposta_Nomi_Applicazione, for every start-up

// Start-up: reads the settings into the globals, shows the splash until a second after the
// launch (at least half a second), then the main window. False when the program must end at once (the questionnaire
// could not be opened; the reason has already been shown).
bool Main();

// Everything after the folder is known (Percorso_Applicazione set): same result as Main.
bool Avvia();

// How long this process has run, in milliseconds, from its start (before the launcher's exec).
int Millisecondi_Dall_Avvio();
