#pragma once

#include <QList>
#include <QString>

struct FormQuestionario;
class GrigliaTabella;
class Sessione;

// What a RISPOSTE row of a table question says about its column.
struct DefinizioneColonna {
    QString Campo;          // CAPTION_RISPOSTA: the column's data field
    bool Obbligatoria = false;
    int Formato = 0;        // FORMATO: a date column (4) takes only real dates
};

// Checks the rows of the grid against the question's limits and required columns. On a fault
// it reports why with the grid's model (avviso, critical icon), makes the faulty row current and
// returns false.
// `max_risp`/`min_risp` are the texts of Max_Risp and Min_Risp.
bool Verifica_Righe_Tabella(GrigliaTabella& griglia, const QList<DefinizioneColonna>& definizioni,
                            const QString& max_risp, const QString& min_risp);

// The table question on screen: commits the grid's edit in progress, reads the column
// definitions of `domanda_id` through `sessione` and checks the rows. False also when a write or the database failed
// (reported the same way).
bool Verifica_Risposta_tabella(Sessione& sessione, GrigliaTabella& griglia, FormQuestionario& f, int domanda_id);
