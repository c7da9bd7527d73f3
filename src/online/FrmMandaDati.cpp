#include "online/FrmMandaDati.h"

#include "data/Module1.h"
#include "online/Profilo.h"
#include "richtext/RichText.h"
#include "system/Twips.h"

#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

namespace {

QPushButton* Pulsante(QWidget* parent, const char* nome, const QString& testo, const QRect& posizione)
{
    auto* pulsante = new QPushButton(testo, parent);
    pulsante->setObjectName(QLatin1String(nome));
    pulsante->setGeometry(posizione);
    QFont font = pulsante->font();
    font.setBold(true);
    pulsante->setFont(font);
    return pulsante;
}

} // namespace

FrmMandaDati::FrmMandaDati(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FrmMandaDati"));
    setWindowTitle(QStringLiteral("Memorizzazione Profilo"));
    setFixedSize(Twips(8145), Twips(5025));

    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setGeometry(TwipsRect(240, 180, 7695, 4275));
    RichTextBox1->setReadOnly(true);
    const QString testo = G().Percorso_Applicazione + QStringLiteral("P.lyt");
    if (QFile::exists(testo))
        RichText::Carica_File_Rtf(testo, RichTextBox1->document());

    Command2 = Pulsante(this, "Command2", QStringLiteral("Annulla"), TwipsRect(4920, 4560, 1335, 315));
    Command1 = Pulsante(this, "Command1", QStringLiteral("Procedi"), TwipsRect(6420, 4560, 1455, 315));
    Command1->setAutoDefault(false);
    Command2->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &FrmMandaDati::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    if (const QScreen* schermo = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(schermo->geometry().center() - rect().center());
}

void FrmMandaDati::Command1_Click()
{
    // A refused or failed submission keeps the window, so the user can try again.
    if (Invia_Dati())
        accept();
}

void FrmMandaDati::Mostra(QWidget* parent)
{
    FrmMandaDati finestra(parent);
    finestra.exec();
}
