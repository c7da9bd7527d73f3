#pragma once

#include <QString>

// The code of the user's installation that the services know, kept as the value
// "Codice" under the application key. Empty when none is stored or it can't be read.
QString Codice_Utente();

// The name of that value, for whoever stores the code.
const QString& Nome_Valore_Codice();
