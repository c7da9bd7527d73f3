/*
 * Maps a font name from the templates to a bundled TrueType file name and a standard PDF font
 * name. The name is split into lower-case words and the style words are taken out. The remaining
 * words are matched as one key against the family table, and both names are built from the chosen
 * family and style.
 */
#include "document/MappaFont.h"

#include <QStringList>

namespace {

// One row per family; the standard suffix fields are empty where the plain style has no suffix.
struct Famiglia {
    const char* nomi;     // names of the family, '|' separated, lower case
    const char* file;     // file stem, the style is appended
    const char* standard; // standard stem
    const char* regular;  // standard suffixes: regular, bold, italic, bold italic
    const char* italic;
};

// Sans first: it is the fallback for names not in the table.
constexpr Famiglia kFamiglie[] = {
    {"arial|helvetica|tahoma|verdana|ms sans serif|microsoft sans serif|liberation sans|sans serif|sans",
     "LiberationSans", "Helvetica", "", "Oblique"},
    {"times new roman|times roman|times|liberation serif|serif", "LiberationSerif", "Times", "Roman", "Italic"},
    {"courier new|courier|liberation mono|mono|monospace", "LiberationMono", "Courier", "", "Oblique"},
};

} // namespace

FontMappato mappaFont(const QString& nome)
{
    // "Arial Bold", "Arial,Bold", "Times New Roman Bold Italic", "Courier-Oblique"
    QStringList parole = nome.toLower().replace(u',', u' ').replace(u'-', u' ').split(u' ', Qt::SkipEmptyParts);
    bool grassetto = false;
    bool corsivo = false;
    QStringList famiglia;
    // "bold"/"grassetto" and "italic"/"oblique"/"corsivo" set the style, "regular"/"normal" are
    // dropped, and every other word forms the family key.
    for (const QString& p : parole) {
        if (p == QLatin1String("bold") || p == QLatin1String("grassetto"))
            grassetto = true;
        else if (p == QLatin1String("italic") || p == QLatin1String("oblique") || p == QLatin1String("corsivo"))
            corsivo = true;
        else if (p != QLatin1String("regular") && p != QLatin1String("normal"))
            famiglia << p;
    }
    // For example, "Times New Roman Bold Italic" gives the key "times new roman" with bold and
    // italic set.
    const QString chiave = famiglia.join(u' ');

    const Famiglia* scelta = &kFamiglie[0];
    bool noto = false;
    // The key must equal one listed name; a key in no row keeps the first row, with noto false.
    for (const Famiglia& f : kFamiglie) {
        if (QString::fromLatin1(f.nomi).split(u'|').contains(chiave)) {
            scelta = &f;
            noto = true;
        }
    }

    static const char* const kStili[] = {"Regular", "Bold", "Italic", "BoldItalic"};
    // Bold counts 1 and italic 2, so bold italic picks index 3 and gives
    // "LiberationSerif-BoldItalic.ttf" for Times.
    const int stile = (grassetto ? 1 : 0) + (corsivo ? 2 : 0);
    FontMappato m;
    m.noto = noto;
    m.file = QString::fromLatin1(scelta->file) + u'-' + QString::fromLatin1(kStili[stile]) + QStringLiteral(".ttf");

    // Times bold italic gives "Times-BoldItalic", plain Times gives "Times-Roman", plain Arial
    // gives "Helvetica" and italic Courier gives "Courier-Oblique".
    QString suffisso;
    if (grassetto)
        suffisso += u"Bold";
    if (corsivo)
        suffisso += QString::fromLatin1(scelta->italic);
    if (suffisso.isEmpty())
        suffisso = QString::fromLatin1(scelta->regular);
    m.standard = QString::fromLatin1(scelta->standard) + (suffisso.isEmpty() ? QString() : u'-' + suffisso);
    return m;
}
