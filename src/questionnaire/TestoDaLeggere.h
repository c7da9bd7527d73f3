#pragma once

#include <QPlainTextEdit>

// A read-only text that wraps at its box, so it is read downwards and never scrolled sideways.
class TestoDaLeggere : public QPlainTextEdit {
    Q_OBJECT
public:
    TestoDaLeggere(const QString& nome, QWidget* parent);
};
