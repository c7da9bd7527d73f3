#pragma once

#include "questionnaire/RispostaPannello.h"
#include "system/Esito.h"

#include <QList>
#include <QString>

struct FormQuestionario;
struct Valori_Globali;

// Checks what is on the answer panel before it is saved. On a fault the outcome says why
// (critical icon), for the caller to show, and the focus request points at the faulty control.

// Whether a trimmed answer text fits a format code: 2 whole number, 3 number, 4 date, others any text.
bool Verifica_formato_risposta(const QString& testo, short formato);

// An ordinary question, its answers as the panel loaded them and their texts as typed: only the
// first faulty answer is reported. The longest text allowed is the settings' Max_Len_Risposte.
[[nodiscard]] Esito Verifica_Risposta(FormQuestionario& f, const QList<RispostaPannello>& risposte,
                                      const Valori_Globali& valori);
