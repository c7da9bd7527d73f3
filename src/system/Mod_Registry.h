#pragma once

#include "system/Esito.h"

#include <QString>
#include <QtGlobal>

// The settings store, addressed as the Windows registry is: a key path is a root
// name ("HKEY_LOCAL_MACHINE"), a backslash and the subkey path below it. On this
// platform the keys live in one file of the user's configuration folder; every
// call reads the file afresh and a write replaces it atomically.
//
// Nothing here shows a message or throws: a read reports failure in band as the
// text "Error" (callers compare its upper case with "ERROR"), a write as false.

// The key of the application's own settings; it always exists, as if installed.
const QString& Chiave_Applicazione();

// The predefined handle of a root named exactly (with case) as Windows names it; 0 for none.
quintptr Trova_Radice(const QString& rootName);

// Splits a key path into its root handle and subkey path. A path that does not
// start with "HKEY_" or that ends with a backslash names no root (0).
quintptr Separa_Percorso(const QString& keyPath, QString* subKey);

// The string value, at most 254 characters: "" when the path names no root or the
// value is empty; "Error" when the key or the value is missing or too long.
// An empty value name reads the key's unnamed (default) value.
QString Leggi_Registro(const QString& keyPath, const QString& valueName);

// Leggi_Registro as its callers take it: a failed read ("Error" in any letter case) is "".
QString Leggi_Registro_O_Vuoto(const QString& keyPath, const QString& valueName);

// Stores a string value under an existing key; keys are never created. A write that
// fails (a full disk, a read-only folder) leaves the file as it was.
bool Scrivi_Registro(const QString& keyPath, const QString& valueName, const QString& data);

// Scrivi_Registro with the reason of a failure, naming the file, for the caller to show.
[[nodiscard]] Esito Salva_Registro(const QString& keyPath, const QString& valueName, const QString& data);

// The file that holds the store (for tests and diagnostics).
QString Percorso_Archivio_Registro();
