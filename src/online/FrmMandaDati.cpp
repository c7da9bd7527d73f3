/*
 * Builds the "Memorizzazione Profilo" dialog, which shows the explanation from P.lyt, a two-tab
 * preview and an inventory choice, and sends only when "Invia" is pressed. The constructor
 * prepares `m_anteprima` once, and both the preview tabs and the list handed to `m_invio` are
 * derived from it with the same checkbox state. While `m_invio` is running, the buttons and
 * checkbox are disabled and closing is ignored. `Invio_Concluso` re-enables them and closes the
 * window only when the outcome is shown as a success.
 */
#include "online/FrmMandaDati.h"

#include "data/Module1.h"
#include "richtext/RichText.h"
#include "system/Twips.h"
#include "system/Ui.h"

#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// Every button is bold, placed at a fixed position and not auto-default, so Enter does not press
// whichever button happens to have focus.
QPushButton* Pulsante(QWidget* parent, const char* nome, const QString& testo, const QRect& posizione)
{
    auto* pulsante = new QPushButton(testo, parent);
    pulsante->setObjectName(QLatin1String(nome));
    pulsante->setGeometry(posizione);
    QFont font = pulsante->font();
    font.setBold(true);
    pulsante->setFont(font);
    pulsante->setAutoDefault(false);
    return pulsante;
}

} // namespace

// Larger than the classic window: what is sent has to be readable in it.
FrmMandaDati::FrmMandaDati(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FrmMandaDati"));
    setWindowTitle(QStringLiteral("Memorizzazione Profilo"));
    setFixedSize(Twips(9600), Twips(7800));

    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setGeometry(TwipsRect(240, 180, 9120, 2100));
    RichTextBox1->setReadOnly(true);
    RichTextBox1->setAccessibleName(QStringLiteral("Che cosa viene inviato"));
    // P.lyt is looked for in the application folder; when it is missing, the box just stays empty.
    const QString testo = G().Percorso_Applicazione + QStringLiteral("P.lyt");
    if (QFile::exists(testo)) {
        RichText::Carica_File_Rtf(testo, RichTextBox1->document());
        // Loading leaves the cursor at the end, so it is moved back to the start to show the text
        // from its top.
        RichTextBox1->moveCursor(QTextCursor::Start);
    }

    Anteprima = new QTabWidget(this);
    Anteprima->setObjectName(QStringLiteral("Anteprima"));
    Anteprima->setGeometry(TwipsRect(240, 2400, 9120, 4200));
    // Created without a parent; addTab reparents it, and from then on the tab widget owns it.
    TestoLeggibile = new QTextEdit;
    TestoLeggibile->setObjectName(QStringLiteral("TestoLeggibile"));
    TestoLeggibile->setReadOnly(true);
    TestoEsatto = new QPlainTextEdit;
    TestoEsatto->setObjectName(QStringLiteral("TestoEsatto"));
    TestoEsatto->setReadOnly(true);
    TestoEsatto->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The form bodies are long runs of encoded text with no blanks (a space becomes "+"), so lines
    // must break at any character.
    TestoEsatto->setWordWrapMode(QTextOption::WrapAnywhere);
    Anteprima->addTab(TestoLeggibile, QStringLiteral("Dati che verranno inviati"));
    Anteprima->addTab(TestoEsatto, QStringLiteral("Testo esatto delle richieste"));

    CheckInventario = new QCheckBox(
        QStringLiteral("Invia anche l'inventario di questo computer (indirizzi IP e MAC, sistema, programmi installati)"),
        this);
    CheckInventario->setObjectName(QStringLiteral("CheckInventario"));
    CheckInventario->setGeometry(TwipsRect(240, 6690, 9120, 315));
    // Each toggle rebuilds both tabs from the preview prepared once in the constructor; nothing is
    // read again.
    connect(CheckInventario, &QCheckBox::toggled, this, &FrmMandaDati::Aggiorna_Anteprima);

    Command2 = Pulsante(this, "Command2", QStringLiteral("Annulla"), TwipsRect(6180, 7215, 1455, 375));
    Command1 = Pulsante(this, "Command1", QStringLiteral("Invia"), TwipsRect(7785, 7215, 1575, 375));
    connect(Command1, &QPushButton::clicked, this, &FrmMandaDati::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(&m_invio, &InvioProfilo::concluso, this, &FrmMandaDati::Invio_Concluso);

    // Read now, so that what is shown is what "Invia" sends; the inventory stays here unless asked for.
    m_anteprima.Prepara().Mostra();
    // When there is no inventory the box is hidden, and it stays unchecked, so the inventory is
    // never included.
    CheckInventario->setVisible(m_anteprima.Ha_Inventario());
    // Called by hand because toggled fires only on a change, and the tabs would otherwise start
    // empty.
    Aggiorna_Anteprima();
    setTabOrder(RichTextBox1, Anteprima);
    setTabOrder(Anteprima, CheckInventario);
    setTabOrder(CheckInventario, Command2);
    setTabOrder(Command2, Command1);

    // Centred on the parent's screen, or on the primary screen when there is no parent, using the
    // whole screen geometry.
    if (const QScreen* schermo = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(schermo->geometry().center() - rect().center());
}

// Fills the readable tab as HTML and the exact tab with one numbered block per body; with three
// bodies the headers read "Richiesta 1 di 3", "Richiesta 2 di 3" and "Richiesta 3 di 3".
void FrmMandaDati::Aggiorna_Anteprima()
{
    const bool inventario = CheckInventario->isChecked();
    TestoLeggibile->setHtml(m_anteprima.Testo_Leggibile(inventario));
    const QList<QByteArray> corpi = m_anteprima.Corpi(inventario);
    QString esatto;
    for (qsizetype i = 0; i < corpi.size(); ++i)
        esatto += QStringLiteral("Richiesta %1 di %2 a %3:\n").arg(i + 1).arg(corpi.size()).arg(G().Indirizzo_Invio_Dati)
            + QString::fromUtf8(corpi.at(i)) + QStringLiteral("\n\n");
    TestoEsatto->setPlainText(esatto);
}

void FrmMandaDati::Command1_Click()
{
    // A second click while a submission is running does nothing.
    if (m_invio.In_Corso())
        return;
    // Exactly what was shown; nothing in the window changes while it goes.
    m_conInventario = CheckInventario->isChecked();
    // The list is taken at click time with the choice that is saved in `m_conInventario`, which
    // `Invio_Concluso` reuses.
    const QList<RecordEsportazione> lista = m_anteprima.Da_Inviare(m_conInventario);
    Abilita_Comandi(false);
    // The hourglass is turned off again in `Invio_Concluso`, which `m_invio` always reaches
    // through its single `concluso`.
    ui().Clessidra(true);
    m_invio.Avvia(lista);
}

void FrmMandaDati::Abilita_Comandi(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2),
                       static_cast<QWidget*>(CheckInventario)})
        w->setEnabled(on);
}

void FrmMandaDati::Invio_Concluso(const Esito& esito)
{
    ui().Clessidra(false);
    Abilita_Comandi(true);
    // A refused or failed submission keeps the window for another try.
    if (!esito.Mostra())
        return;
    // With nothing to send, `m_invio` still reports success, and the window closes without
    // claiming that a profile was saved.
    if (!m_anteprima.Da_Inviare(m_conInventario).isEmpty())
        ui().MsgBox(QStringLiteral("Profilo salvato correttamente"), Ui::vbInformation);
    accept();
}

// The window stays until the forms under way have gone: one closed half-way would leave
// the service with part of the profile.
void FrmMandaDati::reject()
{
    if (!m_invio.In_Corso())
        QDialog::reject();
}

// The dialog lives on the stack, so it is destroyed when exec returns.
void FrmMandaDati::Mostra(QWidget* parent)
{
    FrmMandaDati finestra(parent);
    finestra.exec();
}
