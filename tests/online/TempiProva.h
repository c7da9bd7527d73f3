#pragma once

#include "online/RichiestaHttp.h"

// Silence time-outs for the loopback tests: long enough that a loaded machine never trips
// them, except in the rows whose peer waits past them on purpose (it answers after 2 s).
inline TempiRete Tempi_Prova(bool scadenzaVoluta = false)
{
    return scadenzaVoluta ? TempiRete{1000, 1000} : TempiRete{5000, 5000};
}
