#pragma once

#include <string>
#include <vector>

// The floor a document is held against: the same pages' text written straight through libharu
// in the same embedded fonts, in two passes as a paginated document needs (the first measures
// every line and counts the pages, the second writes them), nothing else. Plain C++ and libharu
// only, so that a process of its own is a floor process too.
class PavimentoHpdf {
public:
    // `testo`: the pages' lines, pages parted by form feeds, as pdftotext writes them (UTF-8);
    // `font`: the TrueType files, taken in turn line by line. False when the text is unreadable.
    bool leggi(const std::string& testo, const std::vector<std::string>& font);
    // The whole document into `file`; false on any library error.
    bool scrivi(const std::string& file) const;

    // Reads a text file whole; false when it cannot be read.
    static bool leggi_file(const std::string& percorso, std::string& contenuto);

private:
    std::vector<std::vector<std::string>> pagine_;
    std::vector<std::string> font_;
};
