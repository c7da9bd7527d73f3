#pragma once

#include <QList>

class Connessione;

// The questions the stored answers lead through from question 1: a selected answer may jump,
// otherwise the next question follows, and a question its condition leaves out is passed over,
// as showing it would pass over it. Read on the open connection `c`; throws ErroreDatabase.
namespace PercorsoRisposte {

// Up to the first question not answered (included), or to the last one.
QList<int> Fino_Alla_Prima_Senza_Risposta(Connessione& c);

// Every question on the path to the end, answered or not.
QList<int> Completo(Connessione& c);

} // namespace PercorsoRisposte
