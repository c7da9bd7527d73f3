#pragma once

#include "inventory/RapportoInventario.h"

class QTextDocument;

// The inventory report in a rich-text box: apart from the report's text, which the command
// line also reads without Qt's text classes.

// Puts a report into a document for a rich-text box: 10 points, titles in bold.
void Mostra_Rapporto(QTextDocument& documento, const QString& testo, const QList<Voce_Inventario>& tabella);

// The same for the report that Carica_Tutto_Inventory built.
void Mostra_Rapporto_Inventario(QTextDocument& documento);
