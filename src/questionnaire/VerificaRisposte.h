#pragma once

#include "questionnaire/RispostaPannello.h"

#include <QList>
#include <QString>

struct FormQuestionario;

// Checks what is on the answer panel before it is saved. On a fault the user is told why
// (critical icon), the focus request points at the faulty control, and the result is false.

// Whether a trimmed answer text fits a format code: 2 whole number, 3 number, 4 date, others any text.
bool Verifica_formato_risposta(const QString& testo, short formato);

// An ordinary question, its answers as the panel loaded them and their texts as typed: only the
// first faulty answer is reported.
bool Verifica_Risposta(FormQuestionario& f, const QList<RispostaPannello>& risposte);
