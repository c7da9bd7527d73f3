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

class Sessione;

// The page templates of pdf_pagine in their order, each with its print flag from the
// stored question and answer states. The session must be open; database errors go to
// the caller as ErroreDatabase. Without templates the list holds one empty record,
// which prints nothing. Only the pages of `documento` (pdf_pagine.DOCUMENTO, "" the
// DPS) are taken; a questionnaire without that column has the DPS only.
QList<PaginaDocumento> Seleziona_Pagine(Sessione& sessione, const QString& documento = QString());
