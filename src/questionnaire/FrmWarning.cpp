/*
 * The "AVVISO" confirmation dialog: four labels and a text box laid out in twips, plus two buttons
 * that record the choice in Conferma_Warning before closing. Chiedi builds the dialog on the stack
 * and fills in the declaration and the quoted caption. It then centres the dialog on the primary
 * screen, beeps, runs it modally and returns the flag once it has closed.
 */
#include "questionnaire/FrmWarning.h"

#include "questionnaire/TestoDaLeggere.h"
#include "system/Twips.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

// A one-line label 6615 × 255 twips at left 120 and the given top; the dialog owns it as its
// parent.
QLabel* etichetta(QWidget* parent, const QString& name, const QString& text, int top)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(TwipsRect(120, top, 6615, 255));
    return label;
}

} // namespace

FrmWarning::FrmWarning(QWidget* parent)
    // No control box: the dialog ends only through its two buttons.
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FrmWarning"));
    setWindowTitle(QStringLiteral("AVVISO"));
    // 4455 − 420 = 4035 twips tall, which still holds the buttons, whose bottom is at 3420 + 375 =
    // 3795.
    setFixedSize(Twips(6975), Twips(4455 - 420));
    etichetta(this, QStringLiteral("Label3"), QStringLiteral("Selezionando la risposta"), 120);
    Label1 = etichetta(this, QStringLiteral("Label1"), QStringLiteral("Risposta"), 420);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setWordWrap(true);
    etichetta(this, QStringLiteral("Label4"), QStringLiteral("verrà stampata sul DPS la seguente dichiarazione:"), 720);
    Text1 = new TestoDaLeggere(QStringLiteral("Text1"), this);
    Text1->setGeometry(TwipsRect(120, 1020, 6615, 1935));
    QLabel* domanda = etichetta(this, QStringLiteral("Label2"), QStringLiteral("Si desidera confermare la scelta?"), 3060);
    domanda->setAlignment(Qt::AlignCenter);

    Command1 = new QPushButton(QStringLiteral("&Si"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(TwipsRect(1920, 3420, 1335, 375));
    Command2 = new QPushButton(QStringLiteral("&No"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(TwipsRect(3720, 3420, 1335, 375));
    // The flag is set before accept(), so Chiedi reads it once exec() returns.
    connect(Command1, &QPushButton::clicked, this, [this] {
        Conferma_Warning = true;
        accept();
    });
    // The flag is set to false explicitly, so a dialog shown again after a "Si" would not keep the
    // old choice.
    connect(Command2, &QPushButton::clicked, this, [this] {
        Conferma_Warning = false;
        reject();
    });
}

bool FrmWarning::Chiedi(const QString& declaration, const QString& caption, QWidget* parent)
{
    FrmWarning dialog(parent);
    dialog.Text1->setPlainText(declaration);
    // The caption is quoted, e.g. Sì becomes 'Sì'.
    dialog.Label1->setText(QLatin1Char('\'') + caption + QLatin1Char('\''));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
    QApplication::beep();
    dialog.exec();
    // The flag starts false: a dialog closed any other way, such as Esc, which QDialog turns into
    // reject() without running the lambdas, counts as "No".
    return dialog.Conferma_Warning;
}
