// The floor as a process of its own: what the command line is held against.
//   velar-bench-minimo TESTO.txt FONT.txt OUT.pdf
// TESTO.txt: the pages' text as pdftotext writes it; FONT.txt: one TrueType file per line.
#include "PavimentoHpdf.h"

#include <cstdio>
#include <sstream>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "uso: %s TESTO.txt FONT.txt OUT.pdf\n", argv[0]);
        return 2;
    }
    std::string testo, elenco;
    if (!PavimentoHpdf::leggi_file(argv[1], testo) || !PavimentoHpdf::leggi_file(argv[2], elenco))
        return 1;
    std::vector<std::string> font;
    std::istringstream righe(elenco);
    for (std::string f; std::getline(righe, f);)
        if (!f.empty())
            font.push_back(f);
    PavimentoHpdf pavimento;
    return pavimento.leggi(testo, font) && pavimento.scrivi(argv[3]) ? 0 : 1;
}
