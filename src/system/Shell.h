#pragma once

#include <QString>
#include <QStringList>

// Operations on other programs. Neither shows a message nor throws.

// True when a running process's executable name ends with `nome`, compared
// without regard to case, so "zci100.exe" also finds "ZCI100.EXE" and
// "myzci100.exe". A name ending in ".exe" also finds the program without that
// extension ("ZCI100"), as programs are named here. An empty name finds nothing.
bool Processo_Attivo(const QString& nome);

// Runs the program with its arguments, each passed unchanged (no shell reads
// them), with this process's environment, folder and standard streams, and waits
// for it, without a time limit unless `limiteMs` is 0 or more. Returns its exit code;
// -1 when it can't be started or is killed, since a normal exit code is never negative
// here. One still running at the limit is stopped with every program it started, and
// `scaduto` says so.
int Esegui_e_Attendi(const QString& programma, const QStringList& argomenti = {}, int limiteMs = -1,
                     bool* scaduto = nullptr);
