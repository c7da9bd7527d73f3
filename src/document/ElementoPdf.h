#pragma once

#include <QString>

class Recordset;

// One element row of pdf_dati, as read, with the place, box and alignment the
// defaults resolve before it is drawn.
struct ElementoPdf {
    int id_pagina_pdf = 0;
    QString testo;
    QString nome_font;
    int dim_font = 0;
    bool Centrato = false;
    QString nome_font2;
    int dim_font2 = 0;
    int top = 0;
    int left = 0;
    double Width = 0;
    double Height = 0;
    int Tipo = 0;
    int DIPENDE_DA_DOMANDA = 0;
    int DIPENDE_DA_RISPOSTA = 0;
    bool DOMANDA_SELEZIONATA = false;
    bool RISPOSTA_SELEZIONATA = false;
    // Columns a questionnaire may lack (it then prints as before):
    int ID = 0;
    bool con_successivo = false; // kept on one page with the first line of what follows
    QString voce_indice;         // the chapter this element starts, for the index and the bookmarks
    int livello_indice = 1;      // 1 chapter, 2 section within it

    // Resolved before drawing.
    int y = 0;               // -top after the defaults
    QString modo;            // "center" or "justify"
    QString Testo_Risposta;  // the governing answer's text, placeholder filled in

    static ElementoPdf Leggi(const Recordset& rs);
};

// Element types.
enum TipoElemento {
    Elemento_Non_Stampato = -1,
    Elemento_Testo = 0,
    Elemento_Riga = 1,
    Elemento_Risposta = 2,
    Elemento_Risposta_In_Linea = 3,
    Elemento_Tabella = 4,
    Elemento_Tutte_Risposte = 5,
    Elemento_Risposte_Scelte = 6,
    Elemento_Testo_In_Linea = 7,
    Elemento_A_Capo = 8,
    Elemento_Testo_Dalla_Riga = 9,
    Elemento_Testo_Righe = 10,
    Elemento_Immagine_Nel_Testo = 11,
    Elemento_Immagine = 12,
    Elemento_Indice = 13, // the chapters with their page numbers
    Elemento_Matrice_Rischi = 14, // likelihood x impact, the threats by number
    Elemento_Per_Riga = 15, // the elements after it, once per row of its SELECT, "{FIELD}" filled in
};
