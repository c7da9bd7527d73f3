#pragma once

#include "document/PdfLib.h"
#include "document/RisorsePdf.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// A chapter of the document, as the index lists it and the bookmarks show it.
struct VoceIndice {
    int elemento = 0; // the element that starts it
    QString titolo;
    int livello = 1;  // 1 chapter, 2 section
};

// The state of a rendering pass, carried from element to element, and the
// page total that outlives the pass (the counting pass sets it for the next).
struct StatoDocumento {
    std::unique_ptr<PdfLib> pdf; // exists only during a pass
    int Pagina_Corrente = 0;     // id of the page template being drawn
    int Numero_Pagina = 0;       // number of the page being drawn
    int Y_Corrente = 0;          // working vertical position
    int Font_Corrente = 0;       // handle of the font last found
    int Altezza_Riga = 0;        // line height of the font last set
    bool Pagina_Vuota = false;   // the page in hand carries nothing but its watermark
    int Totale_Pagine = 0;       // pages of the last counting pass
    bool Bozza = false;          // draft: every page carries the watermark
    // Where each chapter starts, by its element: recorded by every pass, read by the
    // index, which comes before the chapters and so uses the counting pass's pages.
    QHash<int, int> Pagine_Capitoli;
    QList<VoceIndice> Voci_Indice; // the chapters of this document, in order (read when an index is first drawn)
    int Segnalibro_Capitolo = 0;   // the bookmark sections go under
    QString File_Uscita;           // where the document goes instead of its own file
    QString Documento;             // the document of the office's kit being made; "" the DPS
    QString Titolo_Documento;      // the running title in every footer
    // The changes since the last revision, for a final document: a page of its own after the
    // others with this title; none when empty.
    QString Titolo_Modifiche;
    QStringList Modifiche;
    // Fonts and pictures read once, for every pass of every document.
    std::shared_ptr<RisorsePdf> Risorse = std::make_shared<RisorsePdf>();
};
