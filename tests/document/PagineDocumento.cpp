/*
 * Reads back a PDF file by running the poppler command line tools and qpdf as child processes and
 * parsing what they print on standard output. Every reading goes through esegui, and the per-page
 * readers pass the same first/last page pair so each tool looks at one page only. The results are
 * raw text, counts, word boxes in pdftotext's top-down coordinates, or image placements in the
 * page's bottom-up coordinates.
 */
#include "PagineDocumento.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

// Runs the program with its arguments, waits up to 60 seconds and returns standard output decoded
// as UTF-8; standard error is not read, so a tool that fails or is missing yields an empty or
// partial string rather than an error.
QString esegui(const QString& programma, const QStringList& argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Builds "-f n -l n": first and last page are both n, so the tool handles that page alone; e.g. n
// = 3 gives -f 3 -l 3.
QStringList pagina(int n)
{
    return {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"), QString::number(n)};
}

} // namespace

int numeroPagine(const QString& pdf)
{
    // MultilineOption lets ^ match at each line start of pdfinfo's report, so the "Pages:" line is
    // found wherever it sits.
    const QRegularExpression pagine(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const auto m = pagine.match(esegui(QStringLiteral("pdfinfo"), {pdf}));
    // No match, as with an unreadable file or empty output, gives 0.
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString testoPagina(const QString& pdf, int n)
{
    // "-layout" keeps the physical placement of text on the page, and the final "-" sends the text
    // to standard output.
    return esegui(QStringLiteral("pdftotext"),
                  pagina(n) + QStringList{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                          pdf, QStringLiteral("-")});
}

int immaginiPagina(const QString& pdf, int n)
{
    // Two header lines, then one line per image (a soft mask counts as its own line).
    const QStringList righe = esegui(QStringLiteral("pdfimages"), QStringList{QStringLiteral("-list")} + pagina(n)
                                                                       + QStringList{pdf})
                                  .split(u'\n', Qt::SkipEmptyParts);
    int immagini = 0;
    // Starts at index 2 to skip the header rows; a picture with transparency lists an image row
    // plus an smask row, so it counts once.
    for (qsizetype i = 2; i < righe.size(); ++i)
        if (!righe[i].contains(QStringLiteral(" smask ")))
            ++immagini;
    return immagini;
}

QList<Parola> paroleDellaPagina(const QString& pdf, int n)
{
    // Compiled once; the five captures are the four box edges in order, then the word's text.
    static const QRegularExpression parola(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    const QString html = esegui(QStringLiteral("pdftotext"),
                                pagina(n) + QStringList{QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                                        QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QList<Parola> parole;
    for (auto m = parola.globalMatch(html); m.hasNext();) {
        const auto p = m.next();
        QString testo = p.captured(5);
        // "&amp;" is decoded last so an escaped entity such as "&amp;lt;" becomes the literal
        // "&lt;" instead of turning into "<".
        testo.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        // The captures map in order onto Parola's fields: text first, then xMin, yMin, xMax, yMax.
        parole << Parola{testo, p.captured(1).toDouble(), p.captured(2).toDouble(), p.captured(3).toDouble(),
                         p.captured(4).toDouble()};
    }
    return parole;
}

QList<ImmaginePosta> immaginiPoste(const QString& pdf, int n)
{
    // The writer places every image as "q w 0 0 h x y cm /Name Do Q".
    static const QRegularExpression posta(QStringLiteral(
        "([-\\d.]+) 0 0 ([-\\d.]+) ([-\\d.]+) ([-\\d.]+) cm\\s*/\\S+ Do"));
    // QDF mode with object streams off writes each page's content stream uncompressed, preceded by
    // a "%% Contents for page N" comment that the search below relies on.
    const QString qdf = esegui(QStringLiteral("qpdf"), {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"),
                                                        pdf, QStringLiteral("-")});
    const qsizetype inizio = qdf.indexOf(QStringLiteral("%% Contents for page %1\n").arg(n));
    if (inizio < 0)
        return {};
    // The slice runs from the page's marker to the next "endstream", so only that page's drawing
    // operators are scanned.
    const QString contenuto = qdf.mid(inizio, qdf.indexOf(QStringLiteral("endstream"), inizio) - inizio);
    QList<ImmaginePosta> immagini;
    for (auto m = posta.globalMatch(contenuto); m.hasNext();) {
        const auto p = m.next();
        // Captures come as width, height, x, y; e.g. "50 0 0 40 90 700 cm /Im1 Do" gives x 90, y
        // 700, width 50, height 40. The pattern only matches placements with zero b and c, i.e. no
        // rotation or skew.
        immagini << ImmaginePosta{p.captured(3).toDouble(), p.captured(4).toDouble(), p.captured(1).toDouble(),
                                  p.captured(2).toDouble()};
    }
    return immagini;
}

QString informazioniPdf(const QString& pdf)
{
    // "-enc UTF-8" keeps non-Latin characters in fields such as Title and Author intact.
    return esegui(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf});
}

QString jsonPdf(const QString& pdf)
{
    // Returns qpdf's JSON description of the whole file, not of one page.
    return esegui(QStringLiteral("qpdf"), {QStringLiteral("--json"), pdf});
}
