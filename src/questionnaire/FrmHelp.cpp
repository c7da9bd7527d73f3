#include "questionnaire/FrmHelp.h"

#include "system/Twips.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>

FrmHelp::FrmHelp(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmHelp"));
    setWindowTitle(QStringLiteral("Help Domanda"));
    setFixedSize(Twips(6315), Twips(3675));
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    // Wrapped at the box: a long line is read downwards, never by scrolling sideways.
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: #ffffc0; }"));
    Text1->setGeometry(TwipsRect(180, 180, 5895, 3255));
}

void FrmHelp::Mostra(const QString& text, QWidget* parent)
{
    FrmHelp dialog(parent);
    dialog.Text1->setPlainText(text);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
    dialog.exec();
}
