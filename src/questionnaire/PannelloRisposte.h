#pragma once

#include "questionnaire/FormQuestionario.h"
#include "questionnaire/GrigliaTabella.h"
#include "questionnaire/MisuraTesto.h"
#include "questionnaire/RispostaPannello.h"
#include "system/Esito.h"

#include <QDate>

#include <functional>

class Sessione;
struct Valori_Globali;

// One answer row of RISPOSTE as the answer panel needs it.
struct DatiRisposta {
    int Risposta_id = 0;
    int Tipo = 0;
    QString Caption_risposta;
    bool Risposta_Selezionata = false;
    bool Prevede_Input = false;
    bool Obbligatoria = false;
    QString Testo_Risposta;
    QString Origine_dati;
    QString RISPOSTA_HELP;
    short Formato = 0;
    int WIDHT_EXE = 0;
    QString VALORE_DEFAULT;
    QString Valore_Minimo;
    QString Valore_Massimo;
    QString Risposta_Warning;   // the declaration the document prints when the answer is chosen
};

// The answer area of an ordinary question: the answers on screen as typed records, their
// controls (created and removed with them), the row layout and scrolling, and the reactions
// to the user. The records say what each answer is; the controls only show it.
class PannelloRisposte {
public:
    // Reads through `sessione` (opened by the caller while a question loads) with the settings `valori`.
    PannelloRisposte(FormQuestionario& form, Sessione& sessione, const Valori_Globali& valori);

    MisuraTesto TextWidth;                 // replaceable: the window's font in the application
    std::function<int()> Interlinea;       // replaceable: a line's height in that font, in twips
    std::function<QDate()> Oggi;           // replaceable: "today" for the "{DATA}" default
    std::function<void(const Esito&)> Avvisa; // where what the panel has to tell goes (its engine's avviso)

    // Layout counters of the question on screen.
    int Passi_Scorrimento = 1;
    int Righe_Pannello = 0;

    // Answer controls.
    void Carica_Risposta(int i, int left, int top, const DatiRisposta& r);
    void resetta_controlli();

    // The answers on screen, in the order of their rows; the one on row i (null when none).
    const QList<RispostaPannello>& Risposte() const { return m_risposte; }
    const RispostaPannello* Risposta(int i) const;
    QString Valore_Predefinito(const DatiRisposta& r) const;

    // Table questions are answered in the grid.
    GrigliaTabella& Griglia() { return m_griglia; }
    const GrigliaTabella& Griglia() const { return m_griglia; }
    void Carica_Tabella(const QString& file_layout);
    void Imposta_Colonna_Tabella(int i, const QString& caption, const QString& origine_dati);
    void Resetta_grid();

    // Layout: start values, the counting step per answer, alignment, the finishing step.
    void Inizia_Layout();
    void Conta_Riga(int i);
    // The height of answer i's row: its controls and, under them, the declaration it carries.
    int Altezza_Riga(int i) const;
    // The lines a text takes wrapped at spaces in `larghezza` twips (a word too long is broken).
    int Righe_A_Capo(const QString& testo, int larghezza) const;
    void Allinea_Controlli();
    void Termina_Layout();
    void Scrolla_Risposte(int p);
    void VScroll1_Change(int value);
    // The answer area changed height with the answers on it: the rows are counted again for
    // the new height and the bar keeps its place where it still can.
    void Riadatta_Righe();

    // The reactions of the answer controls.
    void Check1_Click(int index);
    void Option1_Click(int index);
    void Seleziona_Opzione(int index);     // what a click on an option does to the group

private:
    void Richiedi_Focus(const QString& array, int index);
    void Carica_Elenco(int i, const DatiRisposta& r);
    void Misura_Dichiarazione(int i, int fine);
    // How far past the area's bottom row i may reach and still count as shown.
    int Tolleranza(int i) const;

    FormQuestionario& f;
    Sessione& m_sessione;
    const Valori_Globali& m_valori;
    GrigliaTabella m_griglia;
    QList<RispostaPannello> m_risposte;
};
