#pragma once

#include <QString>

// Snapshots of the questionnaire database taken before an update package runs, so
// that a package that breaks Q.LYT never costs the user the answers. They sit in the
// application folder as "Q.LYT.<versione>.bak"; the newest three are kept.

// Copies Q.LYT, consistently even if a journal is left beside it, to the snapshot of
// `versione` (replacing an earlier one of that version only once the new one is
// whole), then drops all but the three of the highest versions, this one always
// kept. Returns the snapshot's file name, empty when it could not be made.
QString Crea_Copia_Sicurezza(const QString& versione);

// Puts the snapshot `nome` back as Q.LYT, atomically, dropping the journals that the
// package may have left (they belong to the file being replaced). False when the
// snapshot is not a database or Q.LYT could not be written; Q.LYT is then as it was.
bool Ripristina_Copia_Sicurezza(const QString& nome);
