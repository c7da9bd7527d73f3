#pragma once

#include "system/Esito.h"

#include <QString>

// The update of the questionnaire: asking the update service whether a newer
// questionnaire exists, downloading its package into the application folder,
// running it and confirming the new version from the database. Every outcome is
// told through ui(); nothing here throws.

// How long a package may run, and how often it may ask to be run again (exit code 26),
// before it is stopped and the questionnaire put back from its snapshot. Tests shorten them.
struct LimitiPacchetto {
    int durataMs = 10 * 60 * 1000;
    int esecuzioni = 5;
};
LimitiPacchetto& Limiti_Pacchetto();

// Offers the check; on Yes runs Controlla_aggiornamento. The main window calls it
// once, at the end of its load.
void chiedi_aggiornamento();

// Asks the update service and, when a newer questionnaire is offered and the user
// agrees, installs it.
void Controlla_aggiornamento();

// Downloads, checks and runs the package at `indirizzo`, then confirms `versione`.
// `dimensione` is the announced size in bytes (decimal text); `impronta`, when not
// empty, the SHA-256 of the package in hexadecimal. A package that is not offered
// over HTTPS by the update service's own host is refused (plain HTTP is accepted on
// a loopback host only).
void Installa_Aggiornamento(const QString& indirizzo, const QString& dimensione, const QString& versione,
                            const QString& impronta = QString());

// Fetches the package into the folder of updates under Nome_File_Da_URL, written to
// the disk as it arrives, with its progress and a Cancel button, and replacing an
// earlier file only once whole; it is left executable by its owner only. Keeps at most
// `massimo` + 1 bytes. The failure (a name that is not a plain file name, a fetch that
// failed, was too slow or was cancelled, a file that could not be written) says why;
// an earlier file is then left as it was and nothing partial stays.
[[nodiscard]] Esito Scarica_Aggiornamento(const QString& indirizzo, qint64 massimo = 1024LL * 1024 * 1024);

// The text after the last "/" of the address; the whole address when it has none.
QString Nome_File_Da_URL(const QString& indirizzo);

// The value between the first opening and the first closing tag of `nome` in
// `testo`; empty unless the closing tag comes after the opening one.
QString Leggi_Elemento(const QString& testo, const QString& nome);
