#pragma once

#include <QString>

// One answer of the question on screen as the engine knows it: what kind of answer it is and
// what it accepts. The panel keeps one per row it loads; checking and saving read these,
// never the controls that show them.
struct RispostaPannello {
    // Whether a text must be given: never, always, or only once the option is chosen.
    enum class Richiesta { No, Sempre, Se_Selezionata };

    int Indice = 0;              // the row on the panel (the index of its controls)
    int Risposta_id = 0;
    int Tipo = 0;                // TipoRisposta
    short Formato = 0;           // RISPOSTE.FORMATO
    Richiesta Necessaria = Richiesta::No;
    bool Con_Testo = false;      // a box or an option with a text field of its own
    QString Caption;
    QString Valore_Minimo;       // limits as stored ("" none; a date may be "{DATA...}")
    QString Valore_Massimo;
};
