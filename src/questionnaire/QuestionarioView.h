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

Q_SIGNALS:
    // A document button was clicked: 0 "Crea DPS"/"Visualizza DPS", 4 "Verifica DPS",
    // 1 "Nuova revisione".
    void comandoDocumento(int index);
    // The main window's end item: highlighted while the closing page is shown.
    void fineEvidenziata(bool evidenziata);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Crea_Risposte();
    void Aggiorna_Risposte();
    void Applica_Focus();
    void Cambiato(int i);
    void Focus_Prima_Risposta();
    void Ordina_Tabulazione();
    // The closing page's list "Da rivedere": a row per failing check with a button to its question.
    void Aggiorna_Da_Rivedere();

    Questionario& m_engine;
    struct Widgets;
    Widgets* m_w;
};
