#pragma once

#include <QDialog>

class QPlainTextEdit;

// "Aiuto": a read-only text (the question's full text) in a larger window.
class FrmHelp : public QDialog {
    Q_OBJECT
public:
    explicit FrmHelp(QWidget* parent = nullptr);

    // Shows the text modally, centred on the screen.
    static void Mostra(const QString& text, QWidget* parent = nullptr);

    QPlainTextEdit* Text1 = nullptr;
};
