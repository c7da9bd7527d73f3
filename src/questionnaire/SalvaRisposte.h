#pragma once

struct FormQuestionario;

// Stores the answers on the panel for question `domanda_id`, with their limits, declarations,
// dependent resets, action scripts and jumps, all in one transaction: on false nothing of the
// question is kept and the user has been told why. On true `domanda_successiva` holds the next
// question (a selected answer's jump when it names one). A table question is marked answered
// when its grid holds at least one record (`righe_tabella`).
bool Salva_Risposta(FormQuestionario& f, int domanda_id, int formato_domanda, int& domanda_successiva,
                    int righe_tabella = 0);
