#pragma once

#include <QList>

// One page template of pdf_pagine with its print flag for this document.
struct PaginaDocumento {
    int ID_PAGINA_PDF = 0;
    int dipende_da_domanda = 0;
    int dipende_da_risposta = 0;
    bool Da_Stampare = false;
    bool risposta_selezionata = false;
    bool domanda_selezionata = false;
};

// The page templates in their order, as the last Seleziona_Pagine left them
// (element 0 is the first record).
QList<PaginaDocumento>& Pagine_Documento();

// Rebuilds Pagine_Documento from pdf_pagine and the stored question and answer
// states; opens and closes the database itself. When the database cannot be
// opened the list holds one empty record, which prints nothing. Only the pages of
// `documento` (pdf_pagine.DOCUMENTO, "" the DPS) are taken; a questionnaire without
// that column has the DPS only.
void Seleziona_Pagine(const QString& documento = QString());
