#include "questionnaire/TestoDaLeggere.h"

TestoDaLeggere::TestoDaLeggere(const QString& nome, QWidget* parent)
    : QPlainTextEdit(parent)
{
    setObjectName(nome);
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A word longer than the line breaks too, rather than calling for a sideways bar.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
