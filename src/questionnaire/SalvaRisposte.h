#pragma once

#include "questionnaire/RispostaPannello.h"
#include "system/Esito.h"

#include <QList>

struct FormQuestionario;
class Sessione;

// Stores the answers on the panel (`risposte`, with what the controls of `f` hold) for question
// `domanda_id` through `sessione`: their limits are checked and their
// declarations confirmed first, then the answers, dependent resets and action scripts are
// written in one transaction that never waits on the user. On a failure nothing of the question
// is kept and the outcome says why, for the caller to show (an empty message: the user refused a
// declaration, there is nothing to tell; `titolo`, when given, the title of its box, "" for the
// application's). On success `domanda_successiva` holds the next
// question (a selected answer's jump when it names one). A table question is marked answered
// when its grid holds at least one record (`righe_tabella`).
[[nodiscard]] Esito Salva_Risposta(Sessione& sessione, FormQuestionario& f, const QList<RispostaPannello>& risposte, int domanda_id,
                                   int formato_domanda, int& domanda_successiva,
                                   int righe_tabella = 0, QString* titolo = nullptr);
