/*
 * Writes page text to a PDF through libharu. leggi splits the text into pages of lines and keeps
 * the font list. scrivi, which needs a successful leggi first, loads those TrueType fonts,
 * measures every line, then writes each page, taking the fonts in turn line by line.
 */
#include "PavimentoHpdf.h"

#include <hpdf.h>

#include <fstream>
#include <sstream>

namespace {

// In PDF points: the first baseline is at 810, lines are 11 apart in 9-point type, and the text
// wraps back to the top below 25.
constexpr float kCima = 810;
constexpr float kInterlinea = 11;
constexpr float kDimensione = 9;
constexpr float kFondo = 25;

} // namespace

bool PavimentoHpdf::leggi_file(const std::string& percorso, std::string& contenuto)
{
    std::ifstream f(percorso, std::ios::binary);
    if (!f)
        return false;
    std::ostringstream s;
    s << f.rdbuf();
    contenuto = s.str();
    return true;
}

bool PavimentoHpdf::leggi(const std::string& testo, const std::vector<std::string>& font)
{
    pagine_.clear();
    font_ = font;
    std::vector<std::string> pagina;
    std::string riga;
    for (char c : testo) {
        if (c == '\n' || c == '\f') {
            pagina.push_back(riga);
            riga.clear();
            // Text of the form "x\n\f" gives the page a final empty line, since the '\f' also
            // pushes the empty riga.
            if (c == '\f') {
                pagine_.push_back(std::move(pagina));
                pagina.clear();
            }
        } else {
            riga += c;
        }
    }
    // Text after the last separator still forms a final line and page; a trailing '\f' adds no
    // empty page.
    if (!riga.empty())
        pagina.push_back(riga);
    if (!pagina.empty())
        pagine_.push_back(std::move(pagina));
    return !pagine_.empty() && !font_.empty();
}

bool PavimentoHpdf::scrivi(const std::string& file) const
{
    HPDF_Doc pdf = HPDF_New(nullptr, nullptr);
    if (!pdf)
        return false;
    HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
    HPDF_UseUTFEncodings(pdf);
    std::vector<HPDF_Font> font;
    for (const std::string& f : font_) {
        if (const char* nome = HPDF_LoadTTFontFromFile(pdf, f.c_str(), HPDF_TRUE))
            font.push_back(HPDF_GetFont(pdf, nome, "UTF-8"));
    }
    // If any font fails to load, ok is false: no page is added and nothing is saved.
    bool ok = font.size() == font_.size();
    // The first pass measures every line, as a layout that counts pages must.
    size_t n = 0;
    double misurato = 0;
    for (const auto& righe : pagine_) {
        for (const std::string& r : righe) {
            if (ok)
                misurato += HPDF_Font_TextWidth(font[n++ % font.size()], reinterpret_cast<const HPDF_BYTE*>(r.data()),
                                                HPDF_UINT(r.size())).width;
        }
    }
    // The second writes them.
    n = 0;
    for (const auto& righe : pagine_) {
        if (!ok)
            break;
        HPDF_Page pagina = HPDF_AddPage(pdf);
        HPDF_Page_SetSize(pagina, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
        HPDF_Page_BeginText(pagina);
        float y = kCima;
        for (const std::string& r : righe) {
            HPDF_Page_SetFontAndSize(pagina, font[n++ % font.size()], kDimensione);
            HPDF_Page_TextOut(pagina, 30, y, r.c_str());
            // Below the floor, y returns to 810 on the same page: from 30, 30 - 11 = 19 < 25, so
            // the next line goes at 810.
            y = y - kInterlinea < kFondo ? kCima : y - kInterlinea;
        }
        HPDF_Page_EndText(pagina);
    }
    // Saving also needs a positive total width, so text made only of empty lines writes no file.
    ok = ok && misurato > 0 && HPDF_SaveToFile(pdf, file.c_str()) == HPDF_OK;
    HPDF_Free(pdf);
    return ok;
}
