/*
 * Writes a PDF through the Haru (hpdf) C library, handing out integer handles: fonts, images and
 * bookmarks are numbered from 1 as they are made, and pages as they are begun. A document runs
 * open_file, then pages opened by begin_page or resume_page and each closed by end_page, then
 * close, which saves to the library's memory stream and writes that through a FileAtomico. Every
 * call passes through pronto, so after the first failure the rest do nothing and errore_ keeps
 * that first message. Library errors arrive through the suErrore callback and become messages in
 * controlla.
 */
#include "document/PdfLib.h"

#include "document/ImpaginaTesto.h"
#include "document/MappaFont.h"
#include "document/RisorsePdf.h"
#include "document/Utf8Pdf.h"
#include "document/WinAnsi.h"
#include "system/CartellaFont.h"
#include "system/FileAtomico.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <hpdf.h>

#include <array>

// One loaded font, shared by every name that maps to the same file or standard font; the metrics
// are per unit of size, the library's thousandths divided by 1000.
struct FontCaricato {
    QString chiave; // the file or standard font it comes from
    HPDF_Font font = nullptr;
    double capheight = 0;
    double ascender = 0;
    double descender = 0;
    bool utf8 = false; // an embedded TrueType font; the standard fonts take Windows-1252
    // Each character's width (thousandths of the size), asked of the library once: a text's
    // width is the sum of its characters', and a line break tries the same words many times.
    std::array<int, 128> ascii = [] {
        // -1 marks a width not yet asked for; 0 is a possible width, so it cannot be the marker.
        std::array<int, 128> a;
        a.fill(-1);
        return a;
    }();
    QHash<quint32, int> altri; // by the character's bytes
};

// One image handle's picture. After close_image sets aperta false, place_image and get_value
// refuse the handle, but the library object stays in the document.
struct ImmagineCaricata {
    HPDF_Image immagine = nullptr;
    double larghezza = 0;
    double altezza = 0;
    bool aperta = true;
};

namespace {

// The C library reports through this callback; we only record the codes and
// look at them after the call has returned, never unwinding across its frames.
void suErrore(HPDF_STATUS codice, HPDF_STATUS dettaglio, void* dati)
{
    static_cast<PdfLib*>(dati)->registra_errore_libreria(codice, dettaglio);
}

// These casts turn the untyped values PdfLib keeps back into the library's own handle types.
HPDF_Doc doc(const DocumentoHpdf& d) { return static_cast<HPDF_Doc>(d.get()); }
HPDF_Page pag(void* p) { return static_cast<HPDF_Page>(p); }

// Maps the mode names that show_boxed accepts; any other name leaves a untouched and returns
// false.
bool allineamento(const QString& modo, Allineamento& a)
{
    if (modo == u"left")
        a = Allineamento::Sinistra;
    else if (modo == u"right")
        a = Allineamento::Destra;
    else if (modo == u"center")
        a = Allineamento::Centro;
    else if (modo == u"justify")
        a = Allineamento::Giustificato;
    else
        return false;
    return true;
}

// Stamps the creation date in local time with its UTC offset. At UTC+2, scarto is 120, giving '+',
// off_hour 2 and off_minutes 0; at UTC-3:30 it is -210, giving '-', 3 and 30.
void dataCreazione(HPDF_Doc d)
{
    const QDateTime ora = QDateTime::currentDateTime();
    const QDate g = ora.date();
    const QTime t = ora.time();
    const int scarto = ora.offsetFromUtc() / 60;
    HPDF_Date data{};
    data.year = g.year();
    data.month = g.month();
    data.day = g.day();
    data.hour = t.hour();
    data.minutes = t.minute();
    data.seconds = t.second();
    data.ind = scarto == 0 ? 'Z' : scarto > 0 ? '+' : '-';
    data.off_hour = qAbs(scarto) / 60;
    data.off_minutes = qAbs(scarto) % 60;
    HPDF_SetInfoDateAttr(d, HPDF_INFO_CREATION_DATE, data);
}

} // namespace

// A null resource set is replaced by a private empty one, so risorse_ is never null afterwards.
PdfLib::PdfLib(std::shared_ptr<RisorsePdf> risorse)
    : doc_(suErrore, this)
    , cartellaFont_(Cartella_Font(QStringLiteral("LiberationSans-Regular.ttf")))
    , risorse_(risorse ? std::move(risorse) : std::make_shared<RisorsePdf>())
{
    // The message is recorded, and open_file refuses to start while doc_ is empty.
    if (!doc_)
        fallisci(QStringLiteral("Impossibile inizializzare la libreria PDF"));
}

PdfLib::~PdfLib() = default;

// Only the first library error is kept until controlla consumes it, so the failure that started a
// chain is the one reported.
void PdfLib::registra_errore_libreria(unsigned long codice, unsigned long dettaglio)
{
    if (codiceLibreria_ == 0) {
        codiceLibreria_ = codice;
        dettaglioLibreria_ = dettaglio;
    }
}

// The first message stays and later ones are dropped. It is prefixed with the call in progress, as
// in "setfont: font 7 inesistente".
void PdfLib::fallisci(const QString& messaggio)
{
    if (errore_.isEmpty())
        errore_ = *operazione_ ? QString::fromLatin1(operazione_) + QStringLiteral(": ") + messaggio : messaggio;
}

// Turns a pending library error into the message: code 21 with detail 0, met in step "text" during
// "show", gives "show: errore della libreria PDF 0x0015 (0) in text". The error is then cleared so
// the library takes further calls.
bool PdfLib::controlla(const char* operazione)
{
    if (codiceLibreria_ == 0)
        return true;
    // The library's step that failed, when it is not the call itself.
    const QString passo = QString::fromLatin1(operazione);
    fallisci(QStringLiteral("errore della libreria PDF 0x%1 (%2)%3")
                 .arg(codiceLibreria_, 4, 16, QChar(u'0'))
                 .arg(dettaglioLibreria_)
                 .arg(passo == QLatin1String(operazione_) ? QString() : QStringLiteral(" in ") + passo));
    codiceLibreria_ = 0;
    HPDF_ResetError(doc(doc_));
    return false;
}

// The gate of every public call. It answers false after any failure, with no file open, or for
// page calls with no page open. It also names the call for later messages.
bool PdfLib::pronto(const char* operazione, bool inPagina)
{
    if (fallito())
        return false;
    operazione_ = operazione;
    if (!file_) {
        fallisci(QStringLiteral("nessun documento aperto"));
        return false;
    }
    if (inPagina && !pagina_) {
        fallisci(QStringLiteral("chiamata fuori da una pagina"));
        return false;
    }
    return true;
}

// Returns 1 on success and -1 on failure; a second open while a file is in hand is refused.
int PdfLib::open_file(const QString& percorso)
{
    if (!doc_ || file_)
        return -1;
    auto file = std::make_unique<FileAtomico>(percorso);
    // Opening creates the temporary file beside the target: an unwritable folder fails here.
    if (!file->Apri()) {
        // The message is assigned directly, not through fallisci, so it replaces a message left
        // from an earlier document.
        errore_ = file->Errore();
        return -1;
    }
    if (HPDF_NewDoc(doc(doc_)) != HPDF_OK)
        return -1;
    HPDF_SetCompressionMode(doc(doc_), HPDF_COMP_ALL);
    // Information, bookmarks and the embedded fonts take UTF-8: every name prints as typed.
    HPDF_UseUTFEncodings(doc(doc_));
    HPDF_SetCurrentEncoder(doc(doc_), "UTF-8");
    dataCreazione(doc(doc_));
    file_ = std::move(file);
    // The reset runs only after every step succeeded. It drops the old document's pages, fonts,
    // images and bookmarks, and any error it failed with, so the same PdfLib can make a new file.
    errore_.clear();
    operazione_ = "";
    codiceLibreria_ = 0;
    pagina_ = nullptr;
    pagine_ = 0;
    perNumero_.clear();
    font_.clear();
    perNome_.clear();
    segnalibri_.clear();
    immagini_.clear();
    giaCaricate_.clear();
    fontCorrente_ = 0;
    dimensione_ = 0;
    x_ = y_ = inizioRiga_ = 0;
    return 1;
}

// Refuses to save while a page is still open or when there are no pages. In every case the file is
// either confirmed or cancelled, and file_ is released so open_file can run again.
bool PdfLib::close()
{
    if (!file_)
        return false;
    if (!fallito()) {
        operazione_ = "close";
        if (pagina_)
            fallisci(QStringLiteral("una pagina non è stata chiusa"));
        else if (pagine_ == 0)
            fallisci(QStringLiteral("il documento non ha pagine"));
    }
    bool ok = false;
    // The document is saved into the library's memory stream, then read back whole into dati and
    // written in one go.
    if (!fallito() && HPDF_SaveToStream(doc(doc_)) == HPDF_OK && controlla("close")) {
        QByteArray dati(qsizetype(HPDF_GetStreamSize(doc(doc_))), '\0');
        HPDF_ResetStream(doc(doc_));
        HPDF_UINT32 letti = HPDF_UINT32(dati.size());
        HPDF_ReadFromStream(doc(doc_), reinterpret_cast<HPDF_BYTE*>(dati.data()), &letti);
        if (codiceLibreria_ == HPDF_STREAM_EOF) { // the end of the stream is not a failure
            codiceLibreria_ = 0;
            HPDF_ResetError(doc(doc_));
        }
        // A short read means bytes were lost, so nothing partial reaches the file.
        if (controlla("close") && letti == HPDF_UINT32(dati.size())) {
            ok = file_->Scrivi(dati) && file_->Conferma();
            if (!ok)
                fallisci(QStringLiteral("impossibile scrivere ") + file_->Percorso() + QStringLiteral(": ")
                         + file_->Errore());
        } else {
            fallisci(QStringLiteral("documento incompleto"));
        }
    }
    // Any failure, whether from an earlier call or from this one, ends in Annulla rather than
    // Conferma.
    if (!ok)
        file_->Annulla();
    file_.reset();
    pagina_ = nullptr;
    return ok;
}

void PdfLib::begin_page(double larghezza, double altezza)
{
    if (!pronto("begin_page", false))
        return;
    if (pagina_) {
        fallisci(QStringLiteral("la pagina precedente non è stata chiusa"));
        return;
    }
    HPDF_Page p = HPDF_AddPage(doc(doc_));
    // The sizes are set before controlla, so a single check covers both adding and sizing the
    // page.
    if (p) {
        HPDF_Page_SetWidth(p, HPDF_REAL(larghezza));
        HPDF_Page_SetHeight(p, HPDF_REAL(altezza));
    }
    if (!controlla("begin_page") || !p)
        return;
    pagina_ = p;
    ++pagine_;
    // perNumero_ keeps every page begun so that resume_page can reach it again by number.
    perNumero_ << pagina_;
    // The text position starts at 0,0 on each page until set_text_pos is called.
    x_ = y_ = inizioRiga_ = 0;
}

// Only the handle is dropped; the page stays in perNumero_ and can be resumed.
void PdfLib::end_page()
{
    if (pronto("end_page"))
        pagina_ = nullptr;
}

// Reopens a page already made, so more can be drawn on it. The text position is reset as on a new
// page, so callers set it again.
void PdfLib::resume_page(int numero)
{
    if (!pronto("resume_page", false))
        return;
    if (pagina_) {
        fallisci(QStringLiteral("la pagina precedente non è stata chiusa"));
        return;
    }
    if (numero < 1 || numero > perNumero_.size()) {
        fallisci(QStringLiteral("pagina %1 inesistente").arg(numero));
        return;
    }
    pagina_ = perNumero_[numero - 1];
    x_ = y_ = inizioRiga_ = 0;
}

// Only the name is used; the other two arguments are ignored. Handles start at 1, so a 0 from the
// cache means the name has not been found yet.
int PdfLib::findfont(const QString& nome, const QString&, int)
{
    if (!pronto("findfont", false))
        return -1;
    // The pages ask for the same few names again and again.
    if (const int gia = perNome_.value(nome); gia > 0)
        return gia;
    const int font = carica_font(nome);
    if (font > 0)
        perNome_.insert(nome, font);
    return font;
}

// Two names mapping to the same file, or to the same standard font when the file is missing, share
// one handle.
int PdfLib::carica_font(const QString& nome)
{
    const FontMappato m = mappaFont(nome);
    const QString percorso = QDir(cartellaFont_).filePath(m.file);
    const bool suFile = QFile::exists(percorso);
    const QString chiave = suFile ? percorso : m.standard;
    for (int i = 0; i < font_.size(); ++i) {
        if (font_[i]->chiave == chiave)
            return i + 1;
    }

    auto f = std::make_shared<FontCaricato>();
    f->chiave = chiave;
    QByteArray nomeFont = m.standard.toLatin1();
    if (suFile) {
        // HPDF_TRUE embeds the font file in the PDF.
        const char* caricato = HPDF_LoadTTFontFromFile(doc(doc_), QFile::encodeName(percorso).constData(), HPDF_TRUE);
        // The library may return a name and still have recorded an error, so both are checked.
        if (caricato && codiceLibreria_ == 0) {
            nomeFont = caricato;
            f->utf8 = true;
        } else { // a damaged font file: the standard font serves
            codiceLibreria_ = 0;
            HPDF_ResetError(doc(doc_));
        }
    }
    // Embedded TrueType fonts take UTF-8 bytes and standard fonts take WinAnsi; codifica follows
    // the same flag, so the bytes always match the font.
    f->font = HPDF_GetFont(doc(doc_), nomeFont.constData(), f->utf8 ? "UTF-8" : "WinAnsiEncoding");
    if (!controlla("findfont") || !f->font)
        return -1;
    // Metrics are kept per unit of size: a cap height of 716 thousandths is stored as 0.716.
    f->capheight = HPDF_Font_GetCapHeight(f->font) / 1000.0;
    f->ascender = HPDF_Font_GetAscent(f->font) / 1000.0;
    f->descender = HPDF_Font_GetDescent(f->font) / 1000.0;
    font_ << f;
    // The new handle is the font's index plus one.
    return int(font_.size());
}

void PdfLib::setfont(int font, double dimensione)
{
    if (!pronto("setfont"))
        return;
    if (font < 1 || font > font_.size()) {
        fallisci(QStringLiteral("font %1 inesistente").arg(font));
        return;
    }
    // The size must be above 0 and below 600. NaN fails too, since every comparison with it is
    // false.
    if (!(dimensione > 0 && dimensione < 600)) {
        fallisci(QStringLiteral("dimensione %1 non valida").arg(dimensione));
        return;
    }
    fontCorrente_ = font;
    dimensione_ = dimensione;
}

// If no font has been set, text falls back to Arial at 10, found and cached like any other
// findfont. This returns null only if that lookup fails.
FontCaricato* PdfLib::fontAttivo()
{
    if (fontCorrente_ == 0) {
        const int f = findfont(QStringLiteral("Arial"), QStringLiteral("winansi"), 0);
        if (f < 1)
            return nullptr;
        fontCorrente_ = f;
        dimensione_ = 10;
    }
    return font_[fontCorrente_ - 1].get();
}

namespace {

// The library's width of n bytes, in thousandths of the size.
int larghezzaCarattere(HPDF_Font font, const char* byte, qsizetype n)
{
    return int(HPDF_Font_TextWidth(font, reinterpret_cast<const HPDF_BYTE*>(byte), HPDF_UINT(n)).width);
}

// A text's width in thousandths of the size, character by character from the font's record.
double larghezzaMillesimi(FontCaricato& f, const QByteArray& t)
{
    double totale = 0;
    const char* p = t.constData();
    const char* const fine = p + t.size();
    while (p < fine) {
        const uchar c = uchar(*p);
        // Bytes below 0x80 are one character in both encodings and use the fixed table.
        if (c < 0x80) {
            int& w = f.ascii[c];
            if (w < 0)
                w = larghezzaCarattere(f.font, p, 1);
            totale += w;
            ++p;
            continue;
        }
        // A UTF-8 character is its lead byte and the continuation bytes after it.
        qsizetype n = 1;
        // Only UTF-8 fonts group bytes; in WinAnsi each high byte is a character of its own. For
        // "è" (C3 A8), n is 2 and the key is 0xC3A8.
        while (f.utf8 && n < 4 && p + n < fine && (uchar(p[n]) & 0xC0) == 0x80)
            ++n;
        quint32 chiave = 0;
        for (qsizetype i = 0; i < n; ++i)
            chiave = chiave << 8 | uchar(p[i]);
        auto w = f.altri.constFind(chiave);
        if (w == f.altri.cend())
            w = f.altri.insert(chiave, larghezzaCarattere(f.font, p, n));
        totale += *w;
        p += n;
    }
    return totale;
}

} // namespace

// The lambda holds a pointer, not a copy, so the width cache it fills is the font's own; the
// MisureFont must not outlive the font_ entry. Line spacing equals the size.
MisureFont PdfLib::misure(FontCaricato& f, double dimensione)
{
    MisureFont m;
    FontCaricato* registro = &f; // its widths' record grows as the font is used
    m.larghezza = [registro, dimensione](const QByteArray& t) {
        return larghezzaMillesimi(*registro, t) * dimensione / 1000.0;
    };
    m.ascendente = f.ascender * dimensione;
    m.discendente = f.descender * dimensione;
    m.interlinea = dimensione;
    m.codifica = f.utf8 ? &inUtf8Pdf : &inWinAnsi;
    return m;
}

// For the font and image keys, the modifier is the handle, cut to an int. textx and texty report
// the position that show, continue_text and show_boxed leave behind.
double PdfLib::get_value(const QString& chiave, double modificatore)
{
    if (!pronto("get_value", false))
        return 0;
    const int h = int(modificatore);
    if (chiave == u"textx")
        return x_;
    if (chiave == u"texty")
        return y_;
    if (chiave == u"fontsize" || chiave == u"leading")
        return dimensione_;
    if (chiave == u"capheight" || chiave == u"ascender" || chiave == u"descender") {
        if (h < 1 || h > font_.size()) {
            fallisci(QStringLiteral("font %1 inesistente").arg(h));
            return 0;
        }
        const FontCaricato& f = *font_[h - 1];
        return chiave == u"capheight" ? f.capheight : chiave == u"ascender" ? f.ascender : f.descender;
    }
    if (chiave == u"imagewidth" || chiave == u"imageheight") {
        if (h < 1 || h > immagini_.size() || !immagini_[h - 1]->aperta) {
            fallisci(QStringLiteral("immagine %1 inesistente").arg(h));
            return 0;
        }
        return chiave == u"imagewidth" ? immagini_[h - 1]->larghezza : immagini_[h - 1]->altezza;
    }
    fallisci(QStringLiteral("valore sconosciuto \"%1\"").arg(chiave));
    return 0;
}

// The result is in points: at size 10, characters summing to 2500 thousandths give 25. The size is
// used as given, not checked.
double PdfLib::stringwidth(const QString& testo, int font, double dimensione)
{
    if (!pronto("stringwidth", false))
        return 0;
    if (font < 1 || font > font_.size()) {
        fallisci(QStringLiteral("font %1 inesistente").arg(font));
        return 0;
    }
    FontCaricato& f = *font_[font - 1];
    return misure(f, dimensione).larghezza(codifica(f, testo));
}

// Sets both the current point and the line start that continue_text returns to.
void PdfLib::set_text_pos(double x, double y)
{
    if (!pronto("set_text_pos"))
        return;
    x_ = inizioRiga_ = x;
    y_ = y;
}

// Width and drawing both use these bytes, so a measured text and the drawn one agree.
QByteArray PdfLib::codifica(const FontCaricato& f, const QString& testo)
{
    return f.utf8 ? inUtf8Pdf(testo) : inWinAnsi(testo);
}

// Precondition: a font is current and a page is open; its callers pass through pronto and
// fontAttivo first.
void PdfLib::scrivi(const QByteArray& testo, double x, double y, double spazioParola)
{
    FontCaricato* f = font_[fontCorrente_ - 1].get();
    HPDF_Page p = pag(pagina_);
    HPDF_Page_BeginText(p);
    // The font stays set on the page across texts: a table's cells would repeat it thousands of times.
    if (HPDF_Page_GetCurrentFont(p) != f->font || HPDF_Page_GetCurrentFontSize(p) != HPDF_REAL(dimensione_))
        HPDF_Page_SetFontAndSize(p, f->font, HPDF_REAL(dimensione_));
    if (spazioParola != 0 && f->utf8) {
        // Two-byte codes get no word spacing from the viewer: each word is placed on its own.
        const MisureFont m = misure(*f, dimensione_);
        // Each word advances by its width plus one space plus the extra spacing. With a 2.5 space
        // and spacing 1.5, words 20 and 30 wide start at 0 and 24.
        const double passo = m.larghezza(QByteArrayLiteral(" ")) + spazioParola;
        double dx = 0;             // where the word begins, from x
        double precedente = -1;    // where the word before it began (-1: none yet)
        for (const QByteArray& parola : testo.split(' ')) {
            if (!parola.isEmpty()) {
                // The first word moves from the text origin to x; each later word moves relative
                // to where the one before it started.
                if (precedente < 0)
                    HPDF_Page_MoveTextPos(p, HPDF_REAL(x + dx), HPDF_REAL(y));
                else
                    HPDF_Page_MoveTextPos(p, HPDF_REAL(dx - precedente), 0);
                HPDF_Page_ShowText(p, parola.constData());
                precedente = dx;
            }
            // Empty pieces from repeated spaces still advance dx, so a double space keeps its
            // width.
            dx += m.larghezza(parola) + passo;
        }
    } else {
        if (spazioParola != 0)
            HPDF_Page_SetWordSpace(p, HPDF_REAL(spazioParola));
        HPDF_Page_MoveTextPos(p, HPDF_REAL(x), HPDF_REAL(y));
        HPDF_Page_ShowText(p, testo.constData());
        // Word spacing is reset so it does not carry over to the page's next text.
        if (spazioParola != 0)
            HPDF_Page_SetWordSpace(p, 0);
    }
    HPDF_Page_EndText(p);
    controlla("text");
}

// Advances x by the text's width, so the next show goes on along the same line; text that encodes
// to no bytes draws nothing.
void PdfLib::show(const QString& testo)
{
    if (!pronto("show"))
        return;
    FontCaricato* f = fontAttivo();
    if (!f)
        return;
    const QByteArray t = codifica(*f, testo);
    if (t.isEmpty())
        return;
    scrivi(t, x_, y_, 0);
    x_ += misure(*f, dimensione_).larghezza(t);
}

// Steps down by one size, which is the leading get_value reports, and back to the line start
// before showing.
void PdfLib::continue_text(const QString& testo)
{
    if (!pronto("continue_text") || !fontAttivo())
        return;
    y_ -= dimensione_;
    x_ = inizioRiga_;
    show(testo);
}

// Returns impagina's avanzo. With "blind" it only measures, leaving the page and the text position
// untouched.
int PdfLib::show_boxed(const QString& testo, double x, double y, double larghezza, double altezza,
                       const QString& modo, const QString& funzione)
{
    if (!pronto("show_boxed"))
        return 0;
    Allineamento a;
    if (!allineamento(modo, a)) {
        fallisci(QStringLiteral("allineamento \"%1\" sconosciuto").arg(modo));
        return 0;
    }
    if (!funzione.isEmpty() && funzione != u"blind") {
        fallisci(QStringLiteral("funzione \"%1\" sconosciuta").arg(funzione));
        return 0;
    }
    FontCaricato* f = fontAttivo();
    if (!f)
        return 0;
    const Impaginazione imp = impagina(testo, x, y, larghezza, altezza, a, misure(*f, dimensione_));
    if (funzione.isEmpty() && !imp.righe.isEmpty()) {
        for (const RigaImpaginata& r : imp.righe) {
            if (!r.testo.isEmpty())
                scrivi(r.testo, r.x, r.base, r.spazioParola);
        }
        const RigaImpaginata& ultima = imp.righe.last();
        // The next show or continue_text goes on after the last line's last word.
        inizioRiga_ = ultima.x;
        // Word spacing counts once per space: a last line at x 50, width 200, spacing 2 and 3
        // spaces ends at 256.
        x_ = ultima.x + ultima.larghezza + ultima.spazioParola * ultima.testo.count(' ');
        y_ = ultima.base;
    }
    return imp.avanzo;
}

void PdfLib::moveto(double x, double y)
{
    if (pronto("moveto")) {
        HPDF_Page_MoveTo(pag(pagina_), HPDF_REAL(x), HPDF_REAL(y));
        controlla("moveto");
    }
}

void PdfLib::lineto(double x, double y)
{
    if (pronto("lineto")) {
        HPDF_Page_LineTo(pag(pagina_), HPDF_REAL(x), HPDF_REAL(y));
        controlla("lineto");
    }
}

void PdfLib::rect(double x, double y, double larghezza, double altezza)
{
    if (pronto("rect")) {
        HPDF_Page_Rectangle(pag(pagina_), HPDF_REAL(x), HPDF_REAL(y), HPDF_REAL(larghezza), HPDF_REAL(altezza));
        controlla("rect");
    }
}

// stroke and fill paint the path built by moveto, lineto and rect.
void PdfLib::stroke()
{
    if (pronto("stroke")) {
        HPDF_Page_Stroke(pag(pagina_));
        controlla("stroke");
    }
}

void PdfLib::fill()
{
    if (pronto("fill")) {
        HPDF_Page_Fill(pag(pagina_));
        controlla("fill");
    }
}

// tipo is fill, stroke or both. rgb uses c1 to c3 and ignores c4; cmyk uses all four.
void PdfLib::setcolor(const QString& tipo, const QString& spazio, double c1, double c2, double c3, double c4)
{
    if (!pronto("setcolor"))
        return;
    const bool riempimento = tipo == u"both" || tipo == u"fill";
    const bool contorno = tipo == u"both" || tipo == u"stroke";
    const bool rgb = spazio == u"rgb";
    if ((!riempimento && !contorno) || (!rgb && spazio != u"cmyk")) {
        fallisci(QStringLiteral("colore \"%1\", \"%2\" non valido").arg(tipo, spazio));
        return;
    }
    HPDF_Page p = pag(pagina_);
    const auto r = [](double v) { return HPDF_REAL(v); };
    if (riempimento) {
        if (rgb)
            HPDF_Page_SetRGBFill(p, r(c1), r(c2), r(c3));
        else
            HPDF_Page_SetCMYKFill(p, r(c1), r(c2), r(c3), r(c4));
    }
    if (contorno) {
        if (rgb)
            HPDF_Page_SetRGBStroke(p, r(c1), r(c2), r(c3));
        else
            HPDF_Page_SetCMYKStroke(p, r(c1), r(c2), r(c3), r(c4));
    }
    controlla("setcolor");
}

// Pair save with restore on the same page; opacity set between them is undone by restore.
void PdfLib::save()
{
    if (pronto("save")) {
        HPDF_Page_GSave(pag(pagina_));
        controlla("save");
    }
}

void PdfLib::restore()
{
    if (pronto("restore")) {
        HPDF_Page_GRestore(pag(pagina_));
        controlla("restore");
    }
}

// Each call makes a new graphics state object that sets both fill and stroke alpha; wrap it in
// save and restore to limit it.
void PdfLib::set_opacity(double alfa)
{
    if (!pronto("set_opacity"))
        return;
    if (!(alfa >= 0 && alfa <= 1)) {
        fallisci(QStringLiteral("opacità %1 non valida").arg(alfa));
        return;
    }
    HPDF_ExtGState stato = HPDF_CreateExtGState(doc(doc_));
    if (stato) {
        HPDF_ExtGState_SetAlphaFill(stato, HPDF_REAL(alfa));
        HPDF_ExtGState_SetAlphaStroke(stato, HPDF_REAL(alfa));
        HPDF_Page_SetExtGState(pag(pagina_), stato);
    }
    controlla("set_opacity");
}

// Only the type and the path are used. The same type and absolute path give a new handle on the
// picture already embedded, so a repeated logo is stored once.
int PdfLib::open_image_file(const QString& tipo, const QString& percorso, const QString&, int)
{
    static const QStringList kTipi = {QStringLiteral("gif"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                      QStringLiteral("tiff")};
    if (!pronto("open_image_file", false) || !kTipi.contains(tipo))
        return -1;
    const QString chiave = tipo + QLatin1Char('\n') + QFileInfo(percorso).absoluteFilePath();
    if (const auto gia = giaCaricate_.value(chiave)) {
        // A fresh copy is marked open, so closing one handle leaves the other handles and the
        // cached entry usable.
        auto copia = std::make_shared<ImmagineCaricata>(*gia);
        copia->aperta = true;
        immagini_ << copia;
        return int(immagini_.size());
    }
    // Decoded once for the whole process; a picture that cannot be decoded is not an error.
    const std::shared_ptr<const RisorsePdf::Immagine> img = risorse_->immagine(tipo, percorso);
    if (!img)
        return -1;

    HPDF_Image immagine = nullptr;
    const auto byte = [](const QByteArray& b) { return reinterpret_cast<const HPDF_BYTE*>(b.constData()); };
    if (!img->jpeg.isEmpty()) { // the JPEG data go in as they are: smaller and lossless
        immagine = HPDF_LoadJpegImageFromMem(doc(doc_), byte(img->jpeg), HPDF_UINT(img->jpeg.size()));
        if (codiceLibreria_ != 0) { // a JPEG variant the library does not take: embed the pixels
            codiceLibreria_ = 0;
            HPDF_ResetError(doc(doc_));
            immagine = nullptr;
        }
    }
    // The pixels go in as 8-bit RGB, with the transparency as an 8-bit gray soft mask of the same
    // size.
    if (!immagine) {
        const auto w = HPDF_UINT(img->larghezza);
        const auto h = HPDF_UINT(img->altezza);
        immagine = HPDF_LoadRawImageFromMem(doc(doc_), byte(img->colori), w, h, HPDF_CS_DEVICE_RGB, 8);
        if (immagine && !img->trasparenza.isEmpty()) {
            HPDF_Image maschera = HPDF_LoadRawImageFromMem(doc(doc_), byte(img->trasparenza), w, h, HPDF_CS_DEVICE_GRAY, 8);
            if (maschera)
                HPDF_Image_AddSMask(immagine, maschera);
        }
    }
    if (!controlla("open_image_file") || !immagine)
        return -1;
    auto i = std::make_shared<ImmagineCaricata>();
    i->immagine = immagine;
    i->larghezza = img->larghezza;
    i->altezza = img->altezza;
    immagini_ << i;
    // The cache keeps its own copy, so a later close_image on this handle does not close the
    // cached entry.
    giaCaricate_.insert(chiave, std::make_shared<ImmagineCaricata>(*i));
    return int(immagini_.size());
}

// The scale multiplies the picture's size: a 200×100 picture at 0.5 covers 100×50 from x,y, its
// lower left corner.
void PdfLib::place_image(int immagine, double x, double y, double scala)
{
    if (!pronto("place_image"))
        return;
    if (immagine < 1 || immagine > immagini_.size() || !immagini_[immagine - 1]->aperta || !(scala > 0)) {
        fallisci(QStringLiteral("immagine %1 non disponibile").arg(immagine));
        return;
    }
    const ImmagineCaricata& i = *immagini_[immagine - 1];
    HPDF_Page_DrawImage(pag(pagina_), i.immagine, HPDF_REAL(x), HPDF_REAL(y), HPDF_REAL(i.larghezza * scala),
                        HPDF_REAL(i.altezza * scala));
    controlla("place_image");
}

// Only marks the handle closed; the image stays in the document.
void PdfLib::close_image(int immagine)
{
    if (!pronto("close_image", false))
        return;
    if (immagine < 1 || immagine > immagini_.size() || !immagini_[immagine - 1]->aperta) {
        fallisci(QStringLiteral("immagine %1 non disponibile").arg(immagine));
        return;
    }
    immagini_[immagine - 1]->aperta = false;
}

// genitore 0 makes a top-level bookmark, while n hangs it under the n-th one returned. It points
// to the page open now. 0 is returned on failure and is never a valid handle.
int PdfLib::add_bookmark(const QString& testo, int genitore, int aperto)
{
    if (!pronto("add_bookmark"))
        return 0;
    if (genitore < 0 || genitore > segnalibri_.size()) {
        fallisci(QStringLiteral("segnalibro %1 inesistente").arg(genitore));
        return 0;
    }
    HPDF_Outline padre = genitore == 0 ? nullptr : static_cast<HPDF_Outline>(segnalibri_[genitore - 1]);
    const QByteArray t = inUtf8Pdf(testo);
    HPDF_Outline s = HPDF_CreateOutline(doc(doc_), padre, t.constData(), HPDF_GetEncoder(doc(doc_), "UTF-8"));
    if (s) {
        HPDF_Outline_SetDestination(s, HPDF_Page_CreateDestination(pag(pagina_)));
        HPDF_Outline_SetOpened(s, aperto != 0 ? HPDF_TRUE : HPDF_FALSE);
    }
    if (!controlla("add_bookmark") || !s)
        return 0;
    segnalibri_ << s;
    return int(segnalibri_.size());
}

void PdfLib::set_info(const QString& chiave, const QString& valore)
{
    static const QHash<QString, HPDF_InfoType> kChiavi = {
        {QStringLiteral("Title"), HPDF_INFO_TITLE},     {QStringLiteral("Author"), HPDF_INFO_AUTHOR},
        {QStringLiteral("Subject"), HPDF_INFO_SUBJECT}, {QStringLiteral("Creator"), HPDF_INFO_CREATOR},
        {QStringLiteral("Keywords"), HPDF_INFO_KEYWORDS},
    };
    if (!pronto("set_info", false))
        return;
    if (!kChiavi.contains(chiave)) {
        fallisci(QStringLiteral("informazione \"%1\" sconosciuta").arg(chiave));
        return;
    }
    // An empty value is skipped and leaves the field unset.
    if (valore.isEmpty())
        return;
    // The file's information is a label for file managers, and the library refuses long
    // strings: a value longer than any label (a whole answer pasted as the office's name)
    // is cut between words there. The document itself prints it whole.
    constexpr qsizetype kLunghezzaMassima = 1000;
    QString etichetta = valore;
    // A 1500-character value is cut to 1000. If its last space is at 940, the label keeps 940
    // characters and an ellipsis; if there is no space after 500, the cut stays at 1000.
    if (etichetta.size() > kLunghezzaMassima) {
        etichetta.truncate(kLunghezzaMassima);
        const qsizetype spazio = etichetta.lastIndexOf(QLatin1Char(' '));
        if (spazio > kLunghezzaMassima / 2)
            etichetta.truncate(spazio);
        etichetta += QChar(0x2026); // …
    }
    HPDF_SetInfoAttr(doc(doc_), kChiavi.value(chiave), inUtf8Pdf(etichetta).constData());
    controlla("set_info");
}

void PdfLib::set_parameter(const QString& chiave, const QString& valore)
{
    if (!pronto("set_parameter", false))
        return;
    // Only openmode is accepted: bookmarks opens the viewer with the bookmark pane shown, none
    // opens it without.
    if (chiave != u"openmode" || (valore != u"bookmarks" && valore != u"none")) {
        fallisci(QStringLiteral("parametro \"%1\" = \"%2\" non valido").arg(chiave, valore));
        return;
    }
    HPDF_SetPageMode(doc(doc_), valore == u"bookmarks" ? HPDF_PAGE_MODE_USE_OUTLINE : HPDF_PAGE_MODE_USE_NONE);
    controlla("set_parameter");
}
