#pragma once

#include "questionnaire/FormQuestionario.h"
#include "questionnaire/PannelloRisposte.h"
#include "system/Esito.h"

#include <QObject>
#include <QSet>

class Connessione;
class Sessione;
struct Valori_Globali;

// The wizard engine: the form state of the questionnaire section and the procedures
// that act on it. It never touches a widget and shows no message: QuestionarioView mirrors
// Form() each time the engine announces a change and shows what it reports (avviso; the grid
// of a table question reports through its model). Questions asked in the middle of a step
// (a declaration) go through the Ui, never while a transaction is open. It reads and writes
// through the session it is given and reads its settings from `valori`; both outlive it.
class Questionario : public QObject {
    Q_OBJECT
public:
    Questionario(Sessione& sessione, const Valori_Globali& valori);

    Sessione& Sessione_Dati() { return m_sessione; }
    const Valori_Globali& Valori() const { return m_valori; }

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

    // Questions new or changed in this version since the answers were taken over: "Nuova"
    // beside the counter until they are saved with ">".
    QSet<int> Domande_Nuove;

    // The counter's "di N".
    int Numero_Domande = 0;
    // The number of questions into Numero_Domande; a failure comes back to be shown.
    [[nodiscard]] Esito Conta_Domande();
    void Mostra_Domanda(int domanda_id, bool avanti);
    void Compila_Riepilogo();
    // From the closing page's list "Da rivedere": shows the question where check `indice` is put right.
    void Rivedi(int indice);

    // The section comes up: no grid and no closing page until a question asks for them;
    // an executed questionnaire shows its closing page, read-only.
    void Esegui_Questionario(bool eseguito);
    // Places the controls that depend on the content area: the closing page fills
    // `larghezza` x `altezza` twips, the buttons line up with the document button. Room beyond
    // the design's size goes to the texts, the explanation and the answer area (the buttons
    // follow the bottom edge, the document buttons the right one); called again when the
    // window is resized, with the question on screen.
    void Posiziona_Controlli(int larghezza, int altezza);

    // True when the question that depends on answer `dipende` is shown. Needs `c` open.
    static bool Verifica_Condizione(Connessione& c, int dipende, int condizione, const QString& valore);
    // The explanation with its first placeholder ("{NAME}" or "{NAME|INDICATOR}") replaced, read
    // on `c` (open) with the settings `valori`.
    static QString Sostituisci_Segnaposto(Connessione& c, const Valori_Globali& valori, const QString& spiegazione);

    void nascondi_controlli();
    void scopri_controlli();

    // Navigation: "|<" (0), "<" (1), ">" (2).
    void Command1_Click(int index);
    void ABILITA_TASTI_FLUSSO(bool abilita);
    bool Riepilogo_Visibile() const { return m_form.RichTextBox2.Visible; }

    bool Verifica_Risposta(int domanda_id);
    bool Salva_Risposta(int domanda_id);

    // The question on screen holds answers changed since it was shown and not saved since
    // (a ticked box, a chosen option, a typed text, a row typed into a table).
    bool Modifiche_Non_Salvate() const;
    // Checks and saves the question on screen as ">" does, without moving on. False when a
    // check or the save refused it: the reason has been shown and the question stays as it is.
    bool Salva_Domanda_Corrente();

    // Reactions of the controls.
    void Check1_Click(int index);
    void Option1_Click(int index);
    void VScroll1_Change(int value);
    void Command4_Click();

    // The read-only view of an executed questionnaire: "Visualizza DPS" and "Nuova revisione"
    // are left, and the notice names the final document when Documento_Definitivo is set.
    void disabilita_modifica_questionario();
    QString Documento_Definitivo;
    // Back from the read-only view to the wizard, at question `domanda_id`, answers as stored.
    void riabilita_modifica_questionario(int domanda_id);

Q_SIGNALS:
    // The controls of Form() changed: once at the end of each procedure called from outside.
    void cambiato();
    // A question marked new was answered: Domande_Nuove lost it.
    void nuoveCambiate();
    // Something the user is to be told (a refused answer, a question that cannot be read), with
    // the title of its box ("" for the application's).
    void avviso(const Esito& esito, const QString& titolo);

private:
    // Marks a procedure that changes the controls; the outermost one announces the change.
    class Modifica {
    public:
        explicit Modifica(Questionario& q) : m_q(q) { ++m_q.m_modifiche; }
        ~Modifica()
        {
            if (--m_q.m_modifiche == 0)
                Q_EMIT m_q.cambiato();
        }
        Modifica(const Modifica&) = delete;
        Modifica& operator=(const Modifica&) = delete;

    private:
        Questionario& m_q;
    };

    struct DatiDomanda;
    // What reading a question leads to: show it, or pass over it going back or skipping it.
    enum class Lettura { Mostra, Indietro, Salta };

    Lettura Leggi_Domanda(int domanda_id, bool avanti, bool forza, DatiDomanda& d);
    void Carica_Risposte(int domanda_id);
    void Mostra_Stato_Riepilogo();
    bool Verifica_E_Salva();
    // Reports a failure that has something to say; gives back whether it succeeded.
    bool Riferisci(const Esito& esito, const QString& titolo = QString());
    // What the answers on screen hold, to tell later whether the user changed them.
    QStringList Fotografia_Risposte() const;
    // The explanation takes the room its question's answers leave free, as far as its text needs,
    // and gives it back before the next question is laid out.
    void Allarga_Spiegazione();
    void Restringi_Spiegazione();

    Sessione& m_sessione;
    const Valori_Globali& m_valori;
    FormQuestionario m_form;
    QStringList m_fotografia;
    // The room given to the section beyond the design's, in twips.
    int m_extraLarghezza = 0;
    int m_extraAltezza = 0;
    int m_extraSpiegazione = 0; // taken from the answer area by the question on screen
    PannelloRisposte m_pannello;
    int m_modifiche = 0;
};
