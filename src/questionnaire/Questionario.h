#pragma once

#include "questionnaire/FormQuestionario.h"

// The wizard engine: the form state of the questionnaire section and the procedures
// that act on it. It never touches a widget; QuestionarioView mirrors Form().
class Questionario {
public:
    FormQuestionario& Form() { return m_form; }
    const FormQuestionario& Form() const { return m_form; }

    // Form state of the wizard.
    int Domanda_Corrente = 0;
    int Domanda_Precedente = 0;
    int Domanda_Successiva = 0;
    int Formato_Domanda_Corrente = 0;

    void Conta_Domande();
    void Mostra_Domanda(int domanda_id, bool avanti);
    void Compila_Riepilogo();

    // The read-only view of an executed questionnaire: only "Visualizza DPS" is left.
    void disabilita_modifica_questionario();

private:
    FormQuestionario m_form;
};
