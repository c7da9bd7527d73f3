#pragma once

#include "document/FileApplicazione.h"
#include "document/PdfLib.h"
#include "document/RisorsePdf.h"
#include "document/SelezionePagine.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class RegistroElementi;
class Sessione;
struct Valori_Globali;

// A chapter of the document, as the index lists it and the bookmarks show it.
struct VoceIndice {
    int elemento = 0; // the element that starts it
    QString titolo;
    int livello = 1;  // 1 chapter, 2 section
};

// A rendering pass, handed to every element: where it writes (page, position, font),
// what it has counted (the page total, the chapters' pages), and what it reads from (the
// session, the settings, the pages selected, the kinds of element).
class Passaggio {
public:
    Passaggio(Sessione& sessione, const Valori_Globali& valori);
    Passaggio(const Passaggio&) = delete;
    Passaggio& operator=(const Passaggio&) = delete;

    Sessione& sessione;
    const Valori_Globali& valori;
    const RegistroElementi* Elementi; // the kinds of element it draws

    std::unique_ptr<PdfLib> pdf; // exists only during a pass
    int Pagina_Corrente = 0;     // id of the page template being drawn
    int Numero_Pagina = 0;       // number of the page being drawn
    int Y_Corrente = 0;          // working vertical position
    int Font_Corrente = 0;       // handle of the font last found
    int Altezza_Riga = 0;        // line height of the font last set
    bool Pagina_Vuota = false;   // the page in hand carries nothing but its watermark
    int Totale_Pagine = 0;       // pages of the document, once its pass has ended
    bool Bozza = false;          // draft: every page carries the watermark
    QList<PaginaDocumento> Pagine; // the page templates of this document, as Seleziona_Pagine left them
    // Where each chapter starts, by its element: recorded as the pass goes, read by the index,
    // which comes before the chapters and so draws its numbers at the end (Numeri_Alla_Fine).
    QHash<int, int> Pagine_Capitoli;
    QList<VoceIndice> Voci_Indice; // the chapters of this document, in order (read when an index is first drawn)
    // One pass lays the document out and writes it: the numbers that only its end knows (every
    // footer's total, the index's pages) are noted where they go and drawn then (Fine_Passaggio).
    // Off, each footer takes Totale_Pagine as it stands and the index the pages recorded so far.
    bool Numeri_Alla_Fine = false;
    struct PiePagina {
        int pagina; // of the writer, 1 the first begun
        int numero; // as printed
    };
    struct NumeroIndice {
        int pagina;
        int elemento; // the chapter's
        double destra, y;
        int font;
        double dimensione;
    };
    QList<PiePagina> Pie_Pagina;
    QList<NumeroIndice> Numeri_Indice;
    int Segnalibro_Capitolo = 0;   // the bookmark sections go under
    QString Documento;             // the document of the office's kit being made; "" the DPS
    QString Titolo_Documento;      // the running title in every footer
    // The changes since the last revision, for a final document: a page of its own after the
    // others with this title; none when empty.
    QString Titolo_Modifiche;
    QStringList Modifiche;
    // Fonts and pictures read once, for every document.
    std::shared_ptr<RisorsePdf> Risorse;
    // The application folder's files the templates name, listed once a pass.
    FileApplicazione File;

    // What the caller says once the document is made, as the pass found it.
    QStringList Avvisi;
    void Avvisa(const QString& testo);
};
