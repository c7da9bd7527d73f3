/*
 * An excluded element lets the measure go on past it; an element of an unknown kind ends the
 * measure.
 */
#include "document/ElementoVuoto.h"

#include "document/Passaggio.h"

ElementoDocumento::Da_Tenere ElementoVuoto::Seguito(Passaggio&, const ElementoPdf&) const
{
    return {0, !m_escluso};
}

void ElementoVuoto::Disegna(Passaggio&, ElementoPdf&) const {}
