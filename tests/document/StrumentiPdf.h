#pragma once

#include <QString>

// The outside PDF tools the document tests check their files with. A missing
// tool fails the test with its name rather than skipping the check.
QString testoDelPdf(const QString& pdf);      // pdftotext -layout, UTF-8
QString controlloQpdf(const QString& pdf);    // "" when qpdf --check finds nothing wrong
