#pragma once

#include <QList>
#include <QString>

// Page by page readings of a produced PDF, through the poppler tools.
int numeroPagine(const QString& pdf);                 // 0 when unreadable
QString testoPagina(const QString& pdf, int pagina);   // pdftotext -f n -l n, one line per text line
int immaginiPagina(const QString& pdf, int pagina);    // images placed on the page (pdfimages -list)

// A word of a page as pdftotext -bbox places it: points, y from the top edge.
struct Parola {
    QString testo;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};
QList<Parola> paroleDellaPagina(const QString& pdf, int pagina);

// An image placed on a page, from the page's content (qpdf --qdf): points, y from the bottom edge.
struct ImmaginePosta {
    double x = 0;
    double y = 0;
    double larghezza = 0;
    double altezza = 0;
};
QList<ImmaginePosta> immaginiPoste(const QString& pdf, int pagina);

QString informazioniPdf(const QString& pdf); // pdfinfo
QString jsonPdf(const QString& pdf);         // qpdf --json
