#pragma once

#include "data/VerificheFirma.h"
#include "document/Passaggio.h"

#include <QList>

// The draft's first page when some checks fail: what must be put right before the
// document is signed, each with the question where it is done.
void Disegna_Da_Rivedere(Passaggio& s, const QList<VerificaFirma>& verifiche);

// The same list as plain text, one check a line, for a message.
QString Elenco_Da_Rivedere(const QList<VerificaFirma>& verifiche);
