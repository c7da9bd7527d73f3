#pragma once

#include "controller/ArgomentiRigaComando.h"

#include <QStringList>

// The document from the command line, for scripts and tests:
//   velar-vozud --pdf FILE [--documento NAME] [--bozza] [--cartella FOLDER]
// writes the document of the answers in FOLDER's Q.LYT (default: the application
// folder) to FILE, the kit's document NAME instead of the DPS when given, a draft with --bozza, without a window and without registering
// anything. Prints the file's path on standard output, or the reason on standard
// error with a non-zero exit code.

// Makes the document the arguments ask for (the program's own arguments, the
// first being its name); the exit code. Needs a QCoreApplication with the program's names.
int Documento_Da_Riga_Comando(const QStringList& argomenti);
