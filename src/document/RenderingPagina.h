#pragma once

#include "document/ElementoPdf.h"
#include "document/Passaggio.h"

#include <QList>

// The body of a rendering pass: every element of a selected page template, in its
// order, with its conditions, defaults and font, then what its kind (RegistroElementi)
// keeps with it and draws.

// Draws the elements of the page template `idPagina`. Database errors go to
// the caller as ErroreDatabase.
void Disegna_Pagina(Passaggio& s, int idPagina);

// One element row, read already: page change, conditions, defaults, font, drawing.
// `seguenti` are the page's elements after it, which a heading kept with what
// follows (con_successivo) measures.
void Disegna_Elemento(Passaggio& s, ElementoPdf& e);
void Disegna_Elemento(Passaggio& s, ElementoPdf& e, const QList<ElementoPdf>& seguenti);

// The question and answer conditions: an element they exclude becomes type -1;
// the governing answer supplies the answer text.
void Applica_Condizioni(Passaggio& s, ElementoPdf& e);
