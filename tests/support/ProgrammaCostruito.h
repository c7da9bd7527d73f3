#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The built program run as a script runs it: no display, a home of its own.
struct EsitoProgramma {
    int codice = -1; // -1: it crashed or did not end in time
    QString uscita;
    QString errore;
};

// No display, and HOME with its XDG folders under `casa`.
QProcessEnvironment Ambiente_Senza_Schermo(const QString& casa);

// Runs the built velar-vozud with `argomenti`. `involucro`, when given, is a program that starts
// it and waits for it: it gets "120", the executable and the arguments.
EsitoProgramma Esegui_Programma(const QStringList& argomenti, const QProcessEnvironment& ambiente,
                                const QString& involucro = QString());
EsitoProgramma Esegui_Programma(const QStringList& argomenti, const QString& casa, const QString& involucro = QString());

// The built application's files, not its programs or documents, copied into `cartella`;
// false when one of them cannot be.
bool Copia_File_Applicazione(const QString& cartella);
