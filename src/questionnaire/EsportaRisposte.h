#pragma once

#include "questionnaire/FileRisposte.h"
#include "system/Esito.h"

class Sessione;
struct Valori_Globali;

// The answers stored in Q.LYT as an answers file: every question on the path the answers take,
// each answer of an ordinary question (true or its text when chosen, false when not), and every
// row of each table question by the columns the user fills in.
class EsportaRisposte {
public:
    // Reads the questionnaire of `sessione` into `file` (the grid layouts from the settings'
    // application folder); a failure with its reason.
    [[nodiscard]] static Esito Leggi(Sessione& sessione, const Valori_Globali& valori, FileRisposte& file);
    // Leggi, then writes the file whole at `percorso`.
    [[nodiscard]] static Esito Esporta(Sessione& sessione, const Valori_Globali& valori, const QString& percorso);
};
