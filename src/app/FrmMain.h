#pragma once

#include "controller/ControlloPrincipale.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTextEdit;
class QToolButton;
class QuestionarioView;

// The main window: the picture menu on the left with its ticks, and one content area
// (PictureMain) showing either the documentation or the questionnaire section. What it
// shows is decided by its ControlloPrincipale; the window only lays out and mirrors.
class FrmMain : public QWidget {
    Q_OBJECT
public:
    explicit FrmMain(QWidget* parent = nullptr);
    ~FrmMain() override;

    // The window's load, in its fixed order. False when the questionnaire cannot be
    // opened: the program then ends.
    bool Carica();

    void Posiziona_Controlli();
    // The window's smallest outer size at 100 %, frame included, in logical pixels.
    static QSize Dimensione_Minima();
    void PictureCommand_Click(int index);

    Questionario& Motore() { return m_controllo.Motore(); }
    ControlloPrincipale& Controllo_Principale() { return m_controllo; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void Crea_Menu();
    void Crea_Scelta_Zoom();
    void Crea_Sezione_Documentazione();
    void Crea_Scambio_Risposte();
    void Crea_Documenti_Studio();
    void Posiziona_Documenti_Studio();
    void Evidenzia(int index);
    void Mostra_Spunte(bool documentazione, bool questionario, bool fine);
    void Mostra_Sezione(int sezione);
    void Mostra_Documentazione();
    void Mostra_Questionario();
    void Image2_Click();
    void Stampa_Documentazione();
    void Salva_Copia_Documento();
    void Evidenzia_Fine(bool evidenziata);
    void Mostra_Titolo_Documento();

    ControlloPrincipale m_controllo;
    QToolButton* PictureCommand[3] = {};
    QLabel* ImageCheck[3] = {};
    QLabel* Image1 = nullptr;
    QToolButton* Image2 = nullptr;
    QWidget* PictureMain = nullptr;
    QLabel* LabelTitolo = nullptr;    // under the content area: the title the document carries
    QWidget* PictureDoc = nullptr;
    QuestionarioView* PictureQuestionario = nullptr;
    QTextEdit* RichTextBox1 = nullptr;
    QTextEdit* RichTextBox3 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command6_3 = nullptr;
    QPushButton* CommandRileva = nullptr;
    QPushButton* CommandDocumentiStudio = nullptr;
};
