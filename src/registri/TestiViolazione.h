#pragma once

#include "registri/DatiStudio.h"
#include "registri/Violazione.h"

#include <QString>

// The texts the holder sends, drafted from what the register holds: the answers for the
// Garante's online notification procedure (art. 33(3)) and the message to the people concerned
// (art. 34(2)), in plain words. What is still missing is said in the text, never invented.
class TestiViolazione {
public:
    static QString Per_Il_Garante(const Violazione& v, const DatiStudio& studio, const QDateTime& ora);
    static QString Per_Gli_Interessati(const Violazione& v, const DatiStudio& studio);
};
