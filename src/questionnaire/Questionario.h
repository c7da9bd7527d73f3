#pragma once

#include "questionnaire/FormQuestionario.h"
#include "questionnaire/PannelloRisposte.h"

// The wizard engine: the form state of the questionnaire section and the procedures
// that act on it. It never touches a widget; QuestionarioView mirrors Form().
class Questionario {
public:
    Questionario();

    FormQuestionario& Form() { return m_form; }
    const FormQuestionario& Form() const { return m_form; }
    PannelloRisposte& Pannello() { return m_pannello; }

    // Form state of the wizard.
    int Domanda_Corrente = 0;
    int Domanda_Precedente = 0;
    int Domanda_Successiva = 0;
    int Formato_Domanda_Corrente = 0;

    // The main window's end item shows its highlighted picture while the summary is up.
    bool Fine_Evidenziata = false;

    void Conta_Domande();
    void Mostra_Domanda(int domanda_id, bool avanti);
    void Compila_Riepilogo();

    // True when the question that depends on answer `dipende` is shown. Needs an open connection.
    static bool Verifica_Condizione(int dipende, int condizione, const QString& valore);
    // The explanation with its first placeholder ("{NAME}" or "{NAME|INDICATOR}") replaced.
    static QString Sostituisci_Segnaposto(const QString& spiegazione);

    void nascondi_controlli();
    void scopri_controlli();

    // Navigation: "|<" (0), "<" (1), ">" (2).
    void Command1_Click(int index);
    void ABILITA_TASTI_FLUSSO(bool abilita);
    bool Riepilogo_Visibile() const { return m_form.RichTextBox2.Visible; }

    bool Verifica_Risposta(int domanda_id);
    bool Salva_Risposta(int domanda_id);

    // Reactions of the controls.
    void Check1_Click(int index) { m_pannello.Check1_Click(index); }
    void Option1_Click(int index) { m_pannello.Seleziona_Opzione(index); }
    void VScroll1_Change(int value) { m_pannello.VScroll1_Change(value); }
    void Command4_Click();

    // The read-only view of an executed questionnaire: only "Visualizza DPS" is left.
    void disabilita_modifica_questionario();

private:
    struct DatiDomanda;
    enum class Esito { Mostra, Indietro, Salta };

    Esito Leggi_Domanda(int domanda_id, bool avanti, bool forza, DatiDomanda& d);
    void Carica_Risposte(int domanda_id);
    void Mostra_Stato_Riepilogo();

    FormQuestionario m_form;
    PannelloRisposte m_pannello;
};
