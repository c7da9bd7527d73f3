#pragma once

#include "data/VerificheFirma.h"
#include "questionnaire/Controllo.h"

#include <QList>

// The controls of the questionnaire section as plain data (twips, inside the section
// panel; the answer arrays inside Picture1). The wizard engine works on these alone.
struct FormQuestionario {
    FormQuestionario();

    // The nine answer arrays; element i belongs to answer i of the question on screen.
    ArrayControlli Check1;
    ArrayControlli Option1;
    ArrayControlli LabelDomanda;
    ArrayControlli Text1;
    ArrayControlli Combo1;
    ArrayControlli LabelTipo;
    ArrayControlli LabelNecessaria;
    ArrayControlli LabelVisualizza_textbox;
    ArrayControlli LabelFormato;
    // The declaration an answer makes when chosen, read-only under its row; loaded only for
    // the answers that carry one, and its height adds to the row's.
    ArrayControlli LabelDichiarazione;

    // The question's texts and counter.
    Controllo Testo_Sezione_superiore;
    Controllo TestoSezione;
    Controllo TestoDomanda;
    Controllo LabelContatore;
    Controllo Max_Risp;
    Controllo Min_Risp;
    Controllo Command4;          // the help button

    // The answer area, its cover, its scroll bar and the grid of a table question.
    Controllo Picture1;
    Controllo Picture2;
    Controllo VScroll1;
    Controllo GridEX1;

    // Navigation ("|<", "<", ">"), the document buttons (0 "Crea DPS", 4 "Verifica DPS",
    // 1 "Nuova revisione" in the read-only view; 3 "Stampa" belongs to the documentation
    // section) and the closing page's text.
    Controllo Command1[3];
    Controllo Command6[5];
    Controllo RichTextBox2;
    // The checks that fail when the closing page comes up, listed under it as "Da rivedere".
    QList<VerificaFirma> Da_Rivedere;

    // A request to move the keyboard focus: the array's name ("Text1", "Combo1", ...) and index.
    QString Focus_Array;
    int Focus_Indice = -1;

    // The field a failed check points at: it takes the focus and stays marked until the
    // user changes it or another question is shown.
    QString Errore_Array;
    int Errore_Indice = -1;
    void Segnala_Campo(const QString& array, int indice);
    void Togli_Segnalazione();
};
