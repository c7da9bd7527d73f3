#pragma once

#include "controller/ArgomentiRigaComando.h"

#include <QStringList>

// Answers files from the command line, for consultants, scripts and tests:
//   velar-vozud --risposte FILE [--pdf OUT [--bozza]] [--cartella FOLDER]
// replays FILE through the questionnaire in FOLDER's Q.LYT (default: the application folder),
// all or nothing, prints what it did on standard output, and then makes the document as --pdf
// does; the first refused answer stops it with the reason on standard error (exit 1).
//   velar-vozud --esporta-risposte FILE [--cartella FOLDER]
// writes the answers of that Q.LYT to FILE and prints its path.
// Usage errors exit with 2. No window is opened.

// Does what the arguments ask (the program's own arguments, the first being its name); the
// exit code. Needs a QCoreApplication with the program's names.
int Risposte_Da_Riga_Comando(const QStringList& argomenti);
