#pragma once

#include "system/Esito.h"

#include <QList>
#include <QString>

class Recordset;

// The user's profile: the tables listed in ESPORTAZIONE exported as small XML
// documents and posted, one form each, to the data service.

struct RecordEsportazione {
    QString codice;   // the user's code (may be empty)
    QString tabella;  // TABELLA
    QString query;    // SELEZIONE_CAMPI, run as written
    QString dati;     // the XML text of the query's rows
};

// The export list filled by Esporta_Dati_XML.
QList<RecordEsportazione>& Lista_Esportazione();

// Fills the export list from ESPORTAZIONE, the database closed again after. When the
// database can't be opened, or a query fails, the list is left empty and the reason
// comes back for the caller to show.
[[nodiscard]] Esito Esporta_Dati_XML();

// Letters and digits stay, a blank becomes "+", every other character "%" and its
// Windows-1252 code in two upper-case hexadecimal digits ("?" when it has none).
QString Codifica_URL(const QString& testo);

// One element of a row: "<N/>" for an empty value, else the encoded value bare
// (whole numbers, True/False) or inside CDATA.
QString Elemento_XML(const QString& nome, const QString& valore);

// "<T>" CR LF, one "<R>...</R>" CR LF per row, "</T>".
QString Dati_XML(Recordset& righe);

// The form that carries `record`: "mandaemail=yes" for the last one, "no" before.
QByteArray Corpo_Richiesta(const RecordEsportazione& record, bool ultimo);
