#pragma once

#include "document/DocumentoHpdf.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class FileAtomico;
class RisorsePdf;
struct FontCaricato;
struct ImmagineCaricata;
struct MisureFont;

// The PDF writer of the document, with the operations and the results the
// renderer relies on (names as the library documents them). Coordinates are
// points from the bottom left of the page.
//
// Errors: open_file answers -1. Any other call that fails records the first
// error (errore()) and turns every later call into nothing; close() then writes
// nothing, so an earlier good document is never replaced by a broken one. The
// file is written whole at close(), through a temporary file renamed into place.
//
// Choices of this writer: the leading is the font size; a text call before any
// setfont uses the font of the previous page, or Arial 10 on the first one;
// images are one point per pixel at scale 1; fonts are embedded, whatever the
// embed flag says, because the mapped fonts are not the ones the names promise.
class PdfLib {
public:
    // `risorse`: fonts and pictures shared with other instances (none: its own).
    explicit PdfLib(std::shared_ptr<RisorsePdf> risorse = nullptr);
    ~PdfLib();
    PdfLib(const PdfLib&) = delete;
    PdfLib& operator=(const PdfLib&) = delete;

    // -1 when the file cannot be written; anything else is success.
    int open_file(const QString& percorso);
    // Writes the document; false (and nothing written) after any error, with a
    // page still open or without pages.
    bool close();

    void begin_page(double larghezza, double altezza);
    void end_page();
    // Opens again the page `numero` (1: the first begun) to draw more on top of it: what the
    // end of a pass knows only then (the page total, the pages of the chapters).
    void resume_page(int numero);

    // A font handle (> 0), -1 on failure. Whatever the encoding asked, the TrueType fonts
    // take UTF-8 and the standard fonts (when no TrueType file is found) Windows-1252.
    int findfont(const QString& nome, const QString& codifica, int incorpora);
    void setfont(int font, double dimensione);

    // "capheight", "ascender", "descender" (font handle; size 1, descender
    // negative), "textx", "texty", "fontsize", "leading", "imagewidth",
    // "imageheight" (image handle).
    double get_value(const QString& chiave, double modificatore);

    // Width in points of the text in a font at a size.
    double stringwidth(const QString& testo, int font, double dimensione);

    void set_text_pos(double x, double y);
    void show(const QString& testo);
    void continue_text(const QString& testo);
    // Mode "left", "right", "center" or "justify"; feature "" draws, "blind"
    // only measures. Returns the characters that did not fit. After drawing, the
    // text position is at the end of the last line.
    int show_boxed(const QString& testo, double x, double y, double larghezza, double altezza,
                   const QString& modo, const QString& funzione);

    void moveto(double x, double y);
    void lineto(double x, double y);
    void rect(double x, double y, double larghezza, double altezza);
    void stroke();
    void fill();
    // type "both", "fill" or "stroke"; space "rgb" (three components) or "cmyk".
    void setcolor(const QString& tipo, const QString& spazio, double c1, double c2, double c3, double c4);

    // The graphics state (colour, opacity) kept and given back around a drawing on top.
    void save();
    void restore();
    // Opacity of what is drawn next, 0..1 (1: opaque), until restore().
    void set_opacity(double alfa);

    // type "gif", "jpeg", "png" or "tiff"; an image handle (> 0), -1 when the
    // file is missing or cannot be decoded (not an error of the document).
    int open_image_file(const QString& tipo, const QString& percorso, const QString& parametro, int valore);
    void place_image(int immagine, double x, double y, double scala);
    void close_image(int immagine);

    // A bookmark to the top of the page in hand, under `genitore` (0: top level),
    // its children shown when `aperto`; its handle (> 0), 0 on failure.
    int add_bookmark(const QString& testo, int genitore, int aperto);
    // Document information: "Title", "Author", "Subject", "Creator", "Keywords".
    // The creation date is set by open_file.
    void set_info(const QString& chiave, const QString& valore);
    // "openmode": "bookmarks" opens the document with its bookmarks shown, "none" without.
    void set_parameter(const QString& chiave, const QString& valore);

    bool fallito() const { return !errore_.isEmpty(); }
    QString errore() const { return errore_; }
    bool pagina_aperta() const { return pagina_ != nullptr; }
    int pagine() const { return pagine_; }
    // Where continue_text starts its line.
    double inizio_riga() const { return inizioRiga_; }
    // The font and size set last (0 when none), kept across pages.
    int font_in_uso() const { return fontCorrente_; }
    double dimensione_in_uso() const { return dimensione_; }

    // Where the TrueType files are looked for first (tests point it elsewhere).
    void imposta_cartella_font(const QString& cartella) { cartellaFont_ = cartella; }

    // Called by the library's error callback.
    void registra_errore_libreria(unsigned long codice, unsigned long dettaglio);

private:
    bool pronto(const char* operazione, bool inPagina = true);
    bool controlla(const char* operazione);
    void fallisci(const QString& messaggio);
    int carica_font(const QString& nome);
    FontCaricato* fontAttivo();
    static MisureFont misure(FontCaricato& f, double dimensione);
    static QByteArray codifica(const FontCaricato& f, const QString& testo);
    void scrivi(const QByteArray& testo, double x, double y, double spazioParola);

    void* pagina_ = nullptr; // HPDF_Page
    std::unique_ptr<FileAtomico> file_;
    QString errore_;
    const char* operazione_ = ""; // the call in progress, for the message (a literal: no copy per call)
    unsigned long codiceLibreria_ = 0;
    unsigned long dettaglioLibreria_ = 0;
    DocumentoHpdf doc_;      // after what its error callback writes
    QString cartellaFont_;
    int pagine_ = 0;
    QList<void*> perNumero_; // HPDF_Page, by page number - 1
    std::shared_ptr<RisorsePdf> risorse_;

    QList<std::shared_ptr<FontCaricato>> font_;
    QHash<QString, int> perNome_; // font handles by the name asked
    QList<void*> segnalibri_; // HPDF_Outline, by handle - 1
    QList<std::shared_ptr<ImmagineCaricata>> immagini_;
    // Pictures already in this document by type and path: placing one again reuses it.
    QHash<QString, std::shared_ptr<ImmagineCaricata>> giaCaricate_;
    int fontCorrente_ = 0;
    double dimensione_ = 0;
    double x_ = 0;
    double y_ = 0;
    double inizioRiga_ = 0;
};
