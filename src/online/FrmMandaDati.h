#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

// "Memorizzazione Profilo": explains what is sent and sends the profile on "Procedi".
// The window closes on "Annulla" or once the profile has gone.
class FrmMandaDati : public QDialog {
    Q_OBJECT
public:
    explicit FrmMandaDati(QWidget* parent = nullptr);

    // Shows the window modally; returns when it is closed.
    static void Mostra(QWidget* parent);

    QTextEdit* RichTextBox1 = nullptr;
    QPushButton* Command1 = nullptr;  // "Procedi"
    QPushButton* Command2 = nullptr;  // "Annulla"

private:
    void Command1_Click();
};
