#pragma once

#include "document/Passaggio.h"

class Connessione;
struct Valori_Globali;

// The document information of the PDF: its title and subject (VARIABILI_GENERALI
// PDF_TITOLO and PDF_SOGGETTO, with the DPS's own as defaults; a document of the kit,
// PDF_TITOLO_<NAME> for both), its author (the
// text of the answer that PDF_AUTORE names: the office's name; none without it),
// the program and questionnaire versions as creator. Needs the database open.
void Scrivi_Informazioni(Passaggio& s);

// The title the PDF carries (PDF_TITOLO, or the DPS's own). Needs the database open.
QString Titolo_Del_Documento(Connessione& connessione, const Valori_Globali& valori);

// "VELAR Vozud <program version>, questionario <questionnaire version>".
QString Creatore_Documento(const Valori_Globali& valori);
