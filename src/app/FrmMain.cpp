#include "app/FrmMain.h"

#include "app/Immagini.h"
#include "app/frmSplash.h"
#include "controller/ScambioRisposte.h"
#include "controller/Zoom.h"
#include "data/Module1.h"
#include "questionnaire/QuestionarioView.h"
#include "richtext/RichText.h"
#include "system/Twips.h"
#include "system/Ui.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

namespace {

// The window's outer size; the client area leaves room for a single border and the caption.
constexpr int kLarghezzaFinestra = 10425;
constexpr int kAltezzaFinestra = 7050;
constexpr int kLarghezzaInterna = kLarghezzaFinestra - 120;
constexpr int kAltezzaInterna = kAltezzaFinestra - 570;

// The content area.
constexpr int kMainLeft = 2640;
constexpr int kMainTop = 420;
constexpr int kMainWidth = 7515;
constexpr int kMainHeight = 5655;
// The row of the answers' buttons in the documentation section, above its other buttons.
constexpr int kRigaRisposte = 4840;

struct VoceMenu {
    int left, top, width, height;
};
constexpr VoceMenu kMenu[3] = {
    {540, 3360, 1650, 180},  // Documentazione
    {520, 4000, 1275, 195},  // Questionario
    {520, 4680, 420, 180},   // Fine
};
constexpr QPoint kSpunte[3] = {{145, 3200}, {145, 3850}, {145, 4520}};

QFont Font_Pulsanti()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

QRect Rettangolo(const Controllo& c)
{
    return TwipsRect(c.Left, c.Top, c.Width, c.Height);
}

} // namespace

FrmMain::FrmMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(Ui::Titolo_Applicazione());
    setWindowIcon(Immagini::Icona_Applicazione());
    setFixedSize(Twips(kLarghezzaInterna), Twips(kAltezzaInterna));

    PictureMain = new QWidget(this);
    PictureMain->setObjectName(QStringLiteral("PictureMain"));
    PictureMain->setAutoFillBackground(true);
    Crea_Sezione_Documentazione();
    PictureQuestionario = new QuestionarioView(m_controllo.Motore(), PictureMain);
    PictureQuestionario->hide();
    connect(PictureQuestionario, &QuestionarioView::comandoDocumento, &m_controllo, &ControlloPrincipale::Command6_Click);
    connect(PictureQuestionario, &QuestionarioView::fineEvidenziata, this, &FrmMain::Evidenzia_Fine);
    Crea_Menu();

    connect(&m_controllo, &ControlloPrincipale::spunteCambiate, this, &FrmMain::Mostra_Spunte);
    connect(&m_controllo, &ControlloPrincipale::sezioneRichiesta, this, &FrmMain::Mostra_Sezione);
}

FrmMain::~FrmMain()
{
    // The report belongs to the controller, which goes before the child widgets do.
    RichTextBox3->setDocument(nullptr);
}

void FrmMain::Crea_Menu()
{
    auto immagine = [this](const char* nome, const QRect& dove, bool mano) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(nome));
        label->setGeometry(dove);
        if (mano) {
            label->setCursor(Qt::PointingHandCursor);
            label->installEventFilter(this);
        }
        return label;
    };
    for (int i = 0; i < 3; ++i) {
        const VoceMenu& v = kMenu[i];
        PictureCommand[i] = immagine(QStringLiteral("PictureCommand_%1").arg(i).toLatin1().constData(),
                                     TwipsRect(v.left, v.top, v.width, v.height), true);
        ImageCheck[i] = immagine(QStringLiteral("ImageCheck_%1").arg(i).toLatin1().constData(),
                                 TwipsRect(kSpunte[i].x(), kSpunte[i].y(), 330, 360), false);
        ImageCheck[i]->setPixmap(Immagini::Immagine(QStringLiteral("spunta"), ImageCheck[i]->size(), devicePixelRatioF()));
        ImageCheck[i]->hide();
    }
    Evidenzia(-1);
    Image1 = immagine("Image1", TwipsRect(240, 300, 2175, 675), true);
    Image1->setToolTip(G().Indirizzo_Sito);
    Image2 = immagine("Image2", TwipsRect(9360, 120, 660, 210), true);
    Image2->setPixmap(Immagini::Immagine(QStringLiteral("about"), Image2->size(), devicePixelRatioF()));

    // The pictures take the keyboard too: Tab reaches them, Enter or Space acts, the focus shows.
    const char* const nomi[] = {"Documentazione", "Questionario", "Fine", "Sito web", "Informazioni"};
    QLabel* voci[] = {PictureCommand[0], PictureCommand[1], PictureCommand[2], Image1, Image2};
    for (int i = 0; i < 5; ++i) {
        voci[i]->setFocusPolicy(Qt::TabFocus);
        voci[i]->setAccessibleName(QString::fromUtf8(nomi[i]));
        voci[i]->setStyleSheet(QStringLiteral("QLabel:focus { border: 1px solid #ffa040; }"));
    }
    Crea_Scelta_Zoom();
    setTabOrder(Image1, PictureCommand[0]);
    setTabOrder(PictureCommand[0], PictureCommand[1]);
    setTabOrder(PictureCommand[1], PictureCommand[2]);
    setTabOrder(PictureCommand[2], findChild<QComboBox*>(QStringLiteral("ComboZoom")));
}

void FrmMain::Crea_Scelta_Zoom()
{
    auto* etichetta = new QLabel(QStringLiteral("Dimensione:"), this);
    etichetta->setObjectName(QStringLiteral("LabelZoom"));
    etichetta->setGeometry(TwipsRect(540, 5760, 1650, 240));
    etichetta->setStyleSheet(QStringLiteral("QLabel { color: #a8c8ff; }"));
    auto* scelta = new QComboBox(this);
    scelta->setObjectName(QStringLiteral("ComboZoom"));
    scelta->setGeometry(TwipsRect(540, 6000, 1275, 300));
    scelta->setAccessibleName(QStringLiteral("Dimensione della finestra"));
    etichetta->setBuddy(scelta);
    for (const int percento : Zoom::Disponibili())
        scelta->addItem(QStringLiteral("%1 %").arg(percento), percento);
    scelta->setCurrentIndex(scelta->findData(Zoom::Impostato()));
    connect(scelta, &QComboBox::activated, this, [scelta] {
        const int percento = scelta->currentData().toInt();
        if (percento == Zoom::Impostato())
            return;
        if (Zoom::Imposta(percento))
            ui().MsgBox(QStringLiteral("La finestra sarà mostrata al ") + scelta->currentText()
                            + QStringLiteral(" dal prossimo avvio del programma."),
                        Ui::vbInformation);
    });
}

void FrmMain::Crea_Sezione_Documentazione()
{
    PictureDoc = new QWidget(PictureMain);
    PictureDoc->setObjectName(QStringLiteral("PictureDoc"));
    RichTextBox1 = new QTextEdit(PictureDoc);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setReadOnly(true);
    // The inventory report: kept by the window, shown by no section.
    RichTextBox3 = new QTextEdit(this);
    RichTextBox3->setObjectName(QStringLiteral("RichTextBox3"));
    RichTextBox3->setReadOnly(true);
    RichTextBox3->setDocument(&m_controllo.Rapporto_Inventario());
    RichTextBox3->hide();
    auto* rileva = new QPushButton(QStringLiteral("Rileva questo computer"), PictureDoc);
    rileva->setObjectName(QStringLiteral("CommandRileva"));
    rileva->setGeometry(TwipsRect(0, 5220, 3300, 315));
    rileva->setFont(Font_Pulsanti());
    rileva->setToolTip(QStringLiteral("Rileva sistema, rete e programmi di questo computer per il questionario"));
    connect(rileva, &QPushButton::clicked, &m_controllo, &ControlloPrincipale::Rileva_Computer);
    connect(&m_controllo, &ControlloPrincipale::scansioneInCorso, rileva, &QWidget::setDisabled);
    Command3 = new QPushButton(QStringLiteral("Testo unico legislazione"), PictureDoc);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(TwipsRect(3420, 5220, 2535, 315));
    Command3->setFont(Font_Pulsanti());
    connect(Command3, &QPushButton::clicked, &m_controllo, &ControlloPrincipale::Command3_Click);
    Command6_3 = new QPushButton(QStringLiteral("Stampa"), PictureDoc);
    Command6_3->setObjectName(QStringLiteral("Command6_3"));
    Command6_3->setFont(Font_Pulsanti());
    connect(Command6_3, &QPushButton::clicked, this, &FrmMain::Stampa_Documentazione);
    Crea_Scambio_Risposte();
}

// The answers to and from a file, in a row above the section's buttons.
void FrmMain::Crea_Scambio_Risposte()
{
    auto* importa = new QPushButton(QStringLiteral("Importa risposte…"), PictureDoc);
    importa->setObjectName(QStringLiteral("CommandImportaRisposte"));
    importa->setGeometry(TwipsRect(0, kRigaRisposte, 2400, 315));
    importa->setFont(Font_Pulsanti());
    importa->setToolTip(QStringLiteral("Riprende le risposte da un file di risposte (per esempio di un altro studio)"));
    connect(importa, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Importa risposte"), QDir::homePath(),
                                                          QStringLiteral("File di risposte (*.json);;Tutti i file (*)"));
        if (!file.isEmpty() && ScambioRisposte::Importa(m_controllo.Motore(), file))
            m_controllo.Attivazione();
    });
    auto* esporta = new QPushButton(QStringLiteral("Esporta risposte…"), PictureDoc);
    esporta->setObjectName(QStringLiteral("CommandEsportaRisposte"));
    esporta->setGeometry(TwipsRect(2520, kRigaRisposte, 2400, 315));
    esporta->setFont(Font_Pulsanti());
    esporta->setToolTip(QStringLiteral("Salva le risposte date in un file, da conservare o da usare in un'altra copia"));
    connect(esporta, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getSaveFileName(
            this, QStringLiteral("Esporta risposte"), QDir(QDir::homePath()).filePath(ScambioRisposte::Nome_Proposto()),
            QStringLiteral("File di risposte (*.json)"));
        if (!file.isEmpty())
            ScambioRisposte::Esporta(file);
    });
}

bool FrmMain::Carica()
{
    if (const QScreen* schermo = screen()) {
        const QRect area = schermo->geometry();
        move(area.x() + (area.width() - Twips(kLarghezzaFinestra)) / 2,
             area.y() + (area.height() - Twips(kAltezzaFinestra)) / 2);
    }
    Posiziona_Controlli();
    return m_controllo.Carica();
}

void FrmMain::Posiziona_Controlli()
{
    PictureMain->setGeometry(TwipsRect(kMainLeft, kMainTop, kMainWidth, kMainHeight));
    PictureDoc->resize(PictureMain->size());
    PictureQuestionario->resize(PictureMain->size());
    RichTextBox1->setGeometry(TwipsRect(0, 0, kMainWidth - 40, kRigaRisposte - 65));

    Questionario& motore = m_controllo.Motore();
    Command6_3->setGeometry(Rettangolo(motore.Form().Command6[0]));
    motore.Posiziona_Controlli(kMainWidth - 40, 5155);
}

void FrmMain::Mostra_Spunte(bool documentazione, bool questionario, bool fine)
{
    ImageCheck[0]->setVisible(documentazione);
    ImageCheck[1]->setVisible(questionario);
    ImageCheck[2]->setVisible(fine);
}

void FrmMain::Mostra_Sezione(int sezione)
{
    switch (sezione) {
    case ControlloPrincipale::Documentazione: Mostra_Documentazione(); break;
    case ControlloPrincipale::Sezione_Questionario: Mostra_Questionario(); break;
    case ControlloPrincipale::Fine: close(); break;
    default: break;
    }
}

void FrmMain::Mostra_Documentazione()
{
    PictureQuestionario->hide();
    PictureDoc->setGeometry(0, 0, PictureMain->width(), PictureMain->height());
    PictureDoc->show();
    RichTextBox1->show();
    RichTextBox1->clear();
    // Read afresh each time: a missing text leaves the box empty, without a word.
    const QString testo = G().Percorso_Applicazione + QStringLiteral("D.lyt");
    if (QFileInfo::exists(testo)) {
        RichText::Carica_File_Rtf(testo, RichTextBox1->document());
        RichTextBox1->moveCursor(QTextCursor::Start);
    }
}

void FrmMain::Mostra_Questionario()
{
    PictureDoc->hide();
    PictureQuestionario->setGeometry(0, 0, PictureMain->width(), PictureMain->height());
    PictureQuestionario->show();
}

void FrmMain::PictureCommand_Click(int index)
{
    Evidenzia(index);
    m_controllo.PictureCommand_Click(index);
}

void FrmMain::Evidenzia(int index)
{
    for (int i = 0; i < 3; ++i) {
        const bool acceso = i == index;
        const QString nome = acceso ? QStringLiteral("menu_%1_evidenziato").arg(i) : QStringLiteral("menu_%1").arg(i);
        PictureCommand[i]->setPixmap(Immagini::Immagine(nome, PictureCommand[i]->size(), devicePixelRatioF()));
        PictureCommand[i]->setProperty("evidenziato", acceso);
    }
}

void FrmMain::Image2_Click()
{
    frmSplash about(this);
    about.Modalita_Informazioni();
    about.exec();
}

void FrmMain::Stampa_Documentazione()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    // With text selected only the selection prints, otherwise the whole text.
    if (RichTextBox1->textCursor().hasSelection()) {
        dialog.setOption(QAbstractPrintDialog::PrintSelection, true);
        printer.setPrintRange(QPrinter::Selection);
    }
    if (dialog.exec() == QDialog::Accepted)
        RichTextBox1->print(&printer);
}

void FrmMain::Evidenzia_Fine(bool evidenziata)
{
    QLabel* fine = PictureCommand[2];
    const QString nome = evidenziata ? QStringLiteral("menu_2_evidenziato") : QStringLiteral("menu_2");
    fine->setPixmap(Immagini::Immagine(nome, fine->size(), devicePixelRatioF()));
    fine->setProperty("evidenziato", evidenziata);
}

bool FrmMain::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::FocusIn)
        m_controllo.Attivazione();
    return QWidget::event(event);
}

// A picture was activated, by a click or a key: its action. False when it is none of ours.
bool FrmMain::Attiva_Immagine(QObject* immagine)
{
    for (int i = 0; i < 3; ++i)
        if (immagine == PictureCommand[i]) {
            PictureCommand_Click(i);
            return true;
        }
    if (immagine == Image1)
        m_controllo.Image1_Click();
    else if (immagine == Image2)
        Image2_Click();
    return immagine == Image1 || immagine == Image2;
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(event)->key();
        if ((tasto == Qt::Key_Return || tasto == Qt::Key_Enter || tasto == Qt::Key_Space) && Attiva_Immagine(watched))
            return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* widget = qobject_cast<QWidget*>(watched);
        // A click is a release over the picture that was pressed.
        if (mouse->button() == Qt::LeftButton && widget && widget->rect().contains(mouse->position().toPoint())) {
            Attiva_Immagine(watched);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmMain::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, Immagini::Immagine(QStringLiteral("sfondo"), size(), devicePixelRatioF()));
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    m_controllo.Chiusura();
    event->accept();
}
