#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "AVVISO": asks the user to confirm an answer that prints a declaration in the document.
class FrmWarning : public QDialog {
    Q_OBJECT
public:
    explicit FrmWarning(QWidget* parent = nullptr);

    // Shows the declaration and the answer's caption modally; true when the user chose "&Si".
    static bool Chiedi(const QString& declaration, const QString& caption, QWidget* parent = nullptr);

    bool Conferma_Warning = false;
    QLabel* Label1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};
