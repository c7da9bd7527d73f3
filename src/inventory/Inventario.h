#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One record of the inventory: a value of the scanner's report and how the report text shows it.
struct Voce_Inventario {
    QString Sezione;       // section of the report ("SOFTWARE" for an installed program)
    QString Indicatore;    // key in that section (the program's number for software)
    QString Des_Sezione;   // title of the group in the report text
    QString Des_Valore;    // label before the value; empty for none
    QString Valore;        // read from the report; empty until then
    int Inizio_Titolo = 0; // offset of the group title in the report text; 0 when no group starts here
};

// The report the scanner leaves in the application folder, and the outside scanner that may
// be writing it. Our own scanner writes it whole or not at all and is followed by its
// process, never looked for by name: any program may be called like it.
inline const QString File_Inventario = QStringLiteral("INFOSCAN.INI");
inline const QStringList Programmi_Inventario = {QStringLiteral("zci100.exe")};
inline const QString Non_Rilevato = QStringLiteral("Non rilevato");
// More programs than any office PC has: a broken report must not flood the text.
constexpr int Massimo_Software = 2000;

// A finished report is present: the file exists and no scanner is running.
bool Verifica_Inventario();

// INVENTORY_DEF into Tabella_Inventario (opens and closes the database). When the database
// can't be read the table holds no records, and the report is built from the software alone.
void Carica_Definizione_Inventory();

// The report's values and software list into the table, the report text (Testo_Inventario),
// and the values as INVENTORY rows so that Leggi_Variabile(section, key) finds them.
// Does nothing when the report file is missing. Never fails on a broken report.
void Carica_Tutto_Inventory();

// Module state: the table, the report text (CR LF line ends), and a reset for tests.
QList<Voce_Inventario>& Tabella_Inventario();
const QString& Testo_Inventario();
void Azzera_Inventario();

// The number of software entries: the whole-number value of the last numeric key of any
// section (the text before the first "=" of a line); -1 when there is none.
int Conta_Software(const QStringList& righe);

// The installed programs read from the report, in order.
QStringList Elenco_Software();
