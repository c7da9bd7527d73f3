#pragma once

// The codes the questionnaire database stores for the kind and format of an answer and the
// format of a question, named once for the questionnaire and the document alike.

// RISPOSTE.TIPO: how an answer is given; for a table question, the kind of its column.
enum TipoRisposta {
    Risposta_Casella = 1, // check box, with a text box when it asks for input
    Risposta_Testo = 2,   // text box with a caption
    Risposta_Elenco = 3,  // drop-down list with a caption
    Risposta_Opzione = 4, // option button, with a text box when it asks for input
};

// RISPOSTE.FORMATO: what an answer's text must be. 0 and 1 are free text compared as
// text; any other code is free text with no comparison at all.
constexpr int Formato_Intero = 2;
constexpr int Formato_Numero = 3;
constexpr int Formato_Data = 4;
// A long free text (reasons, plans, descriptions): a box several lines high, its own limit of
// characters instead of the general one, printed whole.
constexpr int Formato_Testo_Lungo = 5;
constexpr int Lunghezza_Testo_Lungo = 2000;
// Rows of the answer panel a long text takes.
constexpr int Righe_Testo_Lungo = 4;

inline bool Formato_Testuale(double formato)
{
    return formato == 0 || formato == 1;
}

inline bool Formato_Numerico(double formato)
{
    return formato == Formato_Intero || formato == Formato_Numero;
}

// DOMANDE.Formato_Domanda: a table question answered in the grid; any other value is an
// ordinary question.
constexpr int Domanda_Tabella = 2;
