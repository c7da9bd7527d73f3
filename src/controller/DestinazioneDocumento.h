#pragma once

#include "system/Esito.h"

#include <QString>

// What is written: a document (PDF) or an answers file (JSON).
enum class Destinazione { Documento, Risposte };

// Where a document or an answers file may be written: a regular file or a new name, never a
// device, a FIFO, a folder or a dangling link; and inside the application folder only a file
// of its own kind (.pdf or .json, in any letter case), so that the questionnaire, its texts
// and the program itself are never replaced by it. The failure says why.
[[nodiscard]] Esito Verifica_Destinazione(const QString& file, const QString& cartellaApplicazione,
                                          Destinazione tipo = Destinazione::Documento);
