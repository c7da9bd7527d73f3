#pragma once

#include <QString>

// Page by page readings of a produced PDF, through the poppler tools.
int numeroPagine(const QString& pdf);                 // 0 when unreadable
QString testoPagina(const QString& pdf, int pagina);   // pdftotext -f n -l n, one line per text line
int immaginiPagina(const QString& pdf, int pagina);    // images placed on the page (pdfimages -list)
