#pragma once

#include "system/Esito.h"

#include <QString>

// Where the command line may write a document: a regular file or a new name, never a
// device, a FIFO, a folder or a dangling link; and inside the application folder only a
// PDF (in any letter case), so that the questionnaire, its texts and the program itself
// are never replaced by a document. The failure says why, for standard error.
[[nodiscard]] Esito Verifica_Destinazione(const QString& file, const QString& cartellaApplicazione);
