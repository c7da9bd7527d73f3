#pragma once

#include <QString>

// The templates name files of the application folder as a case-blind file
// system would take them; here the names are matched without regard to case.
// Each folder is listed once and remembered until Dimentica_Elenco_File.

// The path of the file named `nome` (folders separated by "/" or "\") below
// `cartella`, or "" when there is none. Names never leave the folder: "." and
// ".." match nothing.
QString Trova_File(const QString& cartella, const QString& nome);

// Forgets the listings (a new rendering pass sees files added since).
void Dimentica_Elenco_File();
