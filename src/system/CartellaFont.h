#pragma once

#include <QString>

// Where a font file of the system is: the folder that holds `file` (e.g.
// "LiberationSans-Regular.ttf"), looked for in the folder where the distribution puts
// it, then anywhere below the platform's font folders. "" when it is nowhere.
QString Cartella_Font(const QString& file);
