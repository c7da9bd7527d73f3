#pragma once

#include "document/StatoDocumento.h"

// The document information of the PDF: its title and subject (VARIABILI_GENERALI
// PDF_TITOLO and PDF_SOGGETTO, with the DPS's own as defaults; a document of the kit,
// PDF_TITOLO_<NAME> for both), its author (the
// text of the answer that PDF_AUTORE names: the office's name; none without it),
// the program and questionnaire versions as creator. Needs the database open.
void Scrivi_Informazioni(StatoDocumento& s);

// "VELAR Vozud <program version>, questionario <questionnaire version>".
QString Creatore_Documento();
