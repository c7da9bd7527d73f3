#pragma once

#include <QList>

// The questions the stored answers lead through from question 1: a selected answer may jump,
// otherwise the next question follows, and a question its condition leaves out is passed over,
// as showing it would pass over it. Needs an open connection; throws ErroreDatabase.
namespace PercorsoRisposte {

// Up to the first question not answered (included), or to the last one.
QList<int> Fino_Alla_Prima_Senza_Risposta();

// Every question on the path to the end, answered or not.
QList<int> Completo();

} // namespace PercorsoRisposte
