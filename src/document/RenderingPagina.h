#pragma once

#include "document/ElementoPdf.h"
#include "document/StatoDocumento.h"

#include <QList>

// The body of a rendering pass: every element of a selected page template,
// in its order, with its conditions, defaults, fonts and drawing.

// Draws the elements of the page template `idPagina`. Database errors go to
// the caller as ErroreDatabase.
void Disegna_Pagina(StatoDocumento& s, int idPagina);

// One element row, read already: page change, conditions, defaults, font, drawing.
// `seguenti` are the page's elements after it, which a heading kept with what
// follows (con_successivo) measures.
void Disegna_Elemento(StatoDocumento& s, ElementoPdf& e);
void Disegna_Elemento(StatoDocumento& s, ElementoPdf& e, const QList<ElementoPdf>& seguenti);

// The question and answer conditions: an element they exclude becomes type -1;
// the governing answer supplies the answer text.
void Applica_Condizioni(ElementoPdf& e);

// The image type for a path by its ending ("" draws nothing); "BMP" is refused.
QString Tipo_Immagine(const QString& percorso, bool* bmp = nullptr);
