#pragma once

#include <QWidget>

class Questionario;

// The questionnaire section: mirrors the engine's plain-data controls onto real
// widgets and feeds clicks and typing back to the engine.
class QuestionarioView : public QWidget {
    Q_OBJECT
public:
    QuestionarioView(Questionario& engine, QWidget* parent = nullptr);
    ~QuestionarioView() override;

    // Copies the engine's controls onto the widgets.
    void Aggiorna();

    // The controls in the order Tab walks them, as the eye reads the section.
    QList<QWidget*> Ordine_Tabulazione() const;
    // Whether Tab stops at `w` now: shown, enabled, and of an option group only the chosen
    // option (the first one while none is chosen); the arrows move within the group.
    bool Tappa(const QWidget* w) const;

Q_SIGNALS:
    // A document button was clicked: 0 "Crea DPS"/"Visualizza DPS", 4 "Verifica DPS",
    // 1 "Nuova revisione", 2 "Salva una copia…".
    void comandoDocumento(int index);
    // The main window's end item: highlighted while the closing page is shown.
    void fineEvidenziata(bool evidenziata);
    // The widgets now show the engine's controls (while hidden, not before the view shows).
    void aggiornata();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void Crea_Risposte();
    void Aggiorna_Risposte();
    void Applica_Focus();
    // The page shown, the keyboard's place and the end highlight follow the engine, shown or not.
    void Segui_Pagina();
    void Cambiato(int i);
    void Focus_Prima_Risposta();
    void Ordina_Tabulazione();
    // The closing page's list "Da rivedere": a row per failing check with a button to its question.
    void Aggiorna_Da_Rivedere();
    // An arrow key on an option chooses the next (or previous) option shown.
    bool Freccia_Opzione(int i, int tasto);

    Questionario& m_engine;
    struct Widgets;
    Widgets* m_w;
};
