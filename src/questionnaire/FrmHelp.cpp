/*
 * A fixed-size "Aiuto" dialog with one text box on a light yellow background. Mostra builds the
 * dialog on the stack, fills the box, centres it on the primary screen's available area and runs
 * it modally.
 */
#include "questionnaire/FrmHelp.h"

#include "questionnaire/TestoDaLeggere.h"
#include "system/Twips.h"

#include <QGuiApplication>
#include <QScreen>

FrmHelp::FrmHelp(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmHelp"));
    setWindowTitle(QStringLiteral("Aiuto"));
    setFixedSize(Twips(6315), Twips(3675));
    Text1 = new TestoDaLeggere(QStringLiteral("Text1"), this);
    Text1->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: #ffffc0; }"));
    Text1->setGeometry(TwipsRect(180, 180, 5895, 3255));
}

void FrmHelp::Mostra(const QString& text, QWidget* parent)
{
    FrmHelp dialog(parent);
    dialog.Text1->setPlainText(text);
    // With no primary screen the dialog is left where Qt places it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
    // Blocks until the dialog closes; the dialog is destroyed when Mostra returns.
    dialog.exec();
}
