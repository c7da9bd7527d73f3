#pragma once

#include "document/ElementoPdf.h"
#include "document/Passaggio.h"

// The chapters of the document: the page where each starts, its bookmark, and
// the index that lists them with their page numbers.
//
// An element whose voce_indice is not empty starts a chapter (livello_indice 2:
// a section within the chapter before it). The pass records the page where
// such an element is drawn and gives it a bookmark (sections under their
// chapter); the document then opens with its bookmarks shown. The index (element
// type 13) comes before the chapters: it lists every chapter the selected pages
// hold and whose element's conditions hold, in document order, and its page
// numbers are drawn when the pass has ended (Passaggio::Numeri_Alla_Fine).

// Records the page of the element's chapter and adds its bookmark.
void Segna_Capitolo(Passaggio& s, const ElementoPdf& e);

// Type 13: one line per chapter from the line in hand: its title in the first font
// (sections in the second, indented), leaders and its page number at the right edge.
void Disegna_Indice(Passaggio& s, ElementoPdf& e);
