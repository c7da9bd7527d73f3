#pragma once

#include <QString>

// Turns a statement written in the questionnaire's SQL dialect into one SQLite accepts.
// Handled, outside literals: True/False -> 1/0; "&" -> "||"; "DELETE * FROM" -> "DELETE FROM";
// a table-qualified column left of "=" in an UPDATE's SET list loses its table;
// "double-quoted" texts become 'single-quoted' literals; #MM/DD/YYYY# dates become 'YYYY-MM-DD'.
QString Traduci_Jet(const QString& statement);
