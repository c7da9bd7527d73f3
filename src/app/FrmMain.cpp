#include "app/FrmMain.h"

#include "app/DocumentiStudioDialog.h"
#include "app/Immagini.h"
#include "app/RegistroViolazioniWindow.h"
#include "app/frmSplash.h"
#include "controller/MisureFinestra.h"
#include "controller/StatoEsecuzione.h"
#include "controller/ScambioRisposte.h"
#include "controller/Zoom.h"
#include "data/Module1.h"
#include "questionnaire/QuestionarioView.h"
#include "richtext/RichText.h"
#include "system/Twips.h"
#include "system/Ui.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>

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
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(Ui::Titolo_Applicazione());
    setWindowIcon(Immagini::Icona_Applicazione());
    // The design's size is the smallest; a larger window gives the room to the texts.
    setMinimumSize(Twips(kLarghezzaInterna), Twips(kAltezzaInterna));
    resize(minimumSize());

    PictureMain = new QWidget(this);
    PictureMain->setObjectName(QStringLiteral("PictureMain"));
    PictureMain->setAutoFillBackground(true);
    LabelTitolo = new QLabel(this);
    LabelTitolo->setObjectName(QStringLiteral("LabelTitolo"));
    LabelTitolo->setStyleSheet(QStringLiteral("QLabel { color: #7fa9dc; }"));
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(10);
        LabelTitolo->setFont(font);
    }
    Crea_Sezione_Documentazione();
    PictureQuestionario = new QuestionarioView(m_controllo.Motore(), PictureMain);
    PictureQuestionario->hide();
    connect(PictureQuestionario, &QuestionarioView::comandoDocumento, &m_controllo, &ControlloPrincipale::Command6_Click);
    connect(PictureQuestionario, &QuestionarioView::fineEvidenziata, this, &FrmMain::Evidenzia_Fine);
    connect(PictureQuestionario, &QuestionarioView::comandoDocumento, this, [this](int index) {
        if (index == 2)
            Salva_Copia_Documento();
    });
    Crea_Documenti_Studio();
    Crea_Menu();

    connect(&m_controllo, &ControlloPrincipale::spunteCambiate, this, &FrmMain::Mostra_Spunte);
    connect(&m_controllo, &ControlloPrincipale::sezioneRichiesta, this, &FrmMain::Mostra_Sezione);
    // While the update check runs nothing here starts another operation; its questions are
    // windows of their own over this one and stay enabled.
    connect(&m_controllo, &ControlloPrincipale::aggiornamentoInCorso, this, [this](bool inCorso) {
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isWindow())
                w->setDisabled(inCorso);
        if (!inCorso) // an update may bring another title
            Mostra_Titolo_Documento();
    });
}

FrmMain::~FrmMain()
{
    // The report belongs to the controller, which goes before the child widgets do.
    RichTextBox3->setDocument(nullptr);
}

void FrmMain::Crea_Menu()
{
    // The menu items and About are buttons drawn as pictures: a screen reader hears a button
    // with its name, Tab reaches them, Space or Enter acts, and the focus shows as a frame.
    auto pulsante = [this](const QString& nome, const QRect& dove, const char* testo) {
        auto* b = new QToolButton(this);
        b->setObjectName(nome);
        b->setGeometry(dove);
        b->setIconSize(dove.size() - Immagini::Cornice_Pulsante);
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::TabFocus);
        b->setAccessibleName(QString::fromUtf8(testo));
        b->setStyleSheet(QStringLiteral("QToolButton { border: 1px solid transparent; padding: 0px; background: transparent; }"
                                        "QToolButton:focus { border: 1px solid #ffa040; }"));
        b->installEventFilter(this);
        return b;
    };
    const char* const voci[] = {"Documentazione", "Questionario", "Fine"};
    for (int i = 0; i < 3; ++i) {
        const VoceMenu& v = kMenu[i];
        PictureCommand[i] = pulsante(QStringLiteral("PictureCommand_%1").arg(i), TwipsRect(v.left, v.top, v.width, v.height), voci[i]);
        connect(PictureCommand[i], &QToolButton::clicked, this, [this, i] { PictureCommand_Click(i); });
        ImageCheck[i] = new QLabel(this);
        ImageCheck[i]->setObjectName(QStringLiteral("ImageCheck_%1").arg(i));
        ImageCheck[i]->setGeometry(TwipsRect(kSpunte[i].x(), kSpunte[i].y(), 330, 360));
        ImageCheck[i]->setPixmap(Immagini::Immagine(QStringLiteral("spunta"), ImageCheck[i]->size(), devicePixelRatioF()));
        ImageCheck[i]->hide();
    }
    Evidenzia(-1);
    // The logo is a link: Enter opens the site (Space, a key for pages, does not).
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(TwipsRect(240, 300, 2175, 675));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setFocusPolicy(Qt::TabFocus);
    Image1->setAccessibleName(QStringLiteral("Sito web"));
    Image1->setAccessibleDescription(G().Indirizzo_Sito);
    Image1->setToolTip(G().Indirizzo_Sito);
    Image1->setStyleSheet(QStringLiteral("QLabel:focus { border: 1px solid #ffa040; }"));
    Image1->installEventFilter(this);
    Image2 = pulsante(QStringLiteral("Image2"), TwipsRect(9360, 120, 660, 210), "Informazioni");
    Image2->setIcon(Immagini::Immagine(QStringLiteral("about"), Image2->iconSize(), devicePixelRatioF()));
    connect(Image2, &QToolButton::clicked, this, &FrmMain::Image2_Click);
    Crea_Scelta_Zoom();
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
    connect(scelta, &QComboBox::activated, this, [this, scelta] {
        const int chiesto = scelta->currentData().toInt();
        // A size at which the window would not fit this screen is lowered to one that does.
        int percento = chiesto;
        if (const QScreen* schermo = screen()) {
            // The screen as the program sees it at 100 %: its pixels now, times the scale in use.
            bool ok = false;
            const double scala = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
            percento = Zoom::Adatta(chiesto, Dimensione_Minima(), schermo->availableGeometry().size() * (ok && scala > 0 ? scala : 1.0));
        }
        scelta->setCurrentIndex(scelta->findData(percento));
        if (percento == Zoom::Impostato() && percento == chiesto)
            return;
        if (!Zoom::Imposta(percento))
            return;
        QString testo = QStringLiteral("La finestra sarà mostrata al %1 % dal prossimo avvio del programma.").arg(percento);
        if (percento != chiesto)
            testo = QStringLiteral("Al %1 % la finestra non entra in questo schermo. ").arg(chiesto) + testo;
        ui().MsgBox(testo, Ui::vbInformation);
    });
}

void FrmMain::Crea_Sezione_Documentazione()
{
    PictureDoc = new QWidget(PictureMain);
    PictureDoc->setObjectName(QStringLiteral("PictureDoc"));
    RichTextBox1 = new QTextEdit(PictureDoc);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setReadOnly(true);
    RichTextBox1->setAccessibleName(QStringLiteral("Documentazione"));
    RichTextBox1->setTabChangesFocus(true);
    // The text is long: laid out for the first time beside its scroll bar, it is not laid out
    // once across the whole box and again when the bar comes. Once shown, the bar comes and
    // goes with the text as usual (eventFilter).
    RichTextBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichTextBox1->installEventFilter(this);
    // The inventory report: kept by the window, shown by no section. The box takes the report
    // when it shows: a thousand lines laid out for a hidden box would only slow the start.
    RichTextBox3 = new QTextEdit(this);
    RichTextBox3->setObjectName(QStringLiteral("RichTextBox3"));
    RichTextBox3->setReadOnly(true);
    RichTextBox3->hide();
    RichTextBox3->installEventFilter(this);
    auto* rileva = CommandRileva = new QPushButton(QStringLiteral("Rileva questo computer"), PictureDoc);
    rileva->setObjectName(QStringLiteral("CommandRileva"));
    rileva->setFont(Font_Pulsanti());
    rileva->setToolTip(QStringLiteral("Rileva sistema, rete e programmi di questo computer per il questionario"));
    connect(rileva, &QPushButton::clicked, &m_controllo, &ControlloPrincipale::Rileva_Computer);
    connect(&m_controllo, &ControlloPrincipale::scansioneInCorso, rileva, &QWidget::setDisabled);
    Command3 = new QPushButton(QStringLiteral("Testo unico legislazione"), PictureDoc);
    Command3->setObjectName(QStringLiteral("Command3"));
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
    auto pulsante = [this](const QString& testo, const QString& nome, int left, const QString& aiuto) {
        auto* b = new QPushButton(testo, PictureDoc);
        b->setObjectName(nome);
        b->setGeometry(TwipsRect(left, kRigaRisposte, 2400, 315));
        b->setFont(Font_Pulsanti());
        b->setToolTip(aiuto);
        return b;
    };
    auto* importa = pulsante(QStringLiteral("Importa risposte…"), QStringLiteral("CommandImportaRisposte"), 0,
                             QStringLiteral("Riprende le risposte da un file di risposte (per esempio di un altro studio)"));
    connect(importa, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Importa risposte"), QDir::homePath(),
                                                          QStringLiteral("File di risposte (*.json);;Tutti i file (*)"));
        if (!file.isEmpty() && ScambioRisposte::Importa(m_controllo.Motore(), file))
            m_controllo.Attivazione();
    });
    auto* esporta = pulsante(QStringLiteral("Esporta risposte…"), QStringLiteral("CommandEsportaRisposte"), 2520,
                             QStringLiteral("Salva le risposte date in un file, da conservare o da usare in un'altra copia"));
    connect(esporta, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getSaveFileName(
            this, QStringLiteral("Esporta risposte"), QDir(QDir::homePath()).filePath(ScambioRisposte::Nome_Proposto()),
            QStringLiteral("File di risposte (*.json)"));
        if (!file.isEmpty())
            ScambioRisposte::Esporta(file);
    });
    auto* registro = pulsante(QStringLiteral("Registro violazioni…"), QStringLiteral("CommandRegistroViolazioni"), 5040,
                              QStringLiteral("Annota le violazioni dei dati e le richieste degli interessati, con i loro termini"));
    connect(registro, &QPushButton::clicked, this, [this] {
        RegistroViolazioniWindow finestra(this);
        if (finestra.Carica())
            finestra.exec();
    });
}

// "Documenti per lo studio…" beside the document buttons, on the closing page and in the
// read-only view.
void FrmMain::Crea_Documenti_Studio()
{
    CommandDocumentiStudio = new QPushButton(QStringLiteral("Documenti per lo studio…"), PictureQuestionario);
    CommandDocumentiStudio->setObjectName(QStringLiteral("CommandDocumentiStudio"));
    CommandDocumentiStudio->setFont(Font_Pulsanti());
    CommandDocumentiStudio->setToolTip(QStringLiteral("Informativa, autorizzazioni, accordi e registri, dalle stesse risposte"));
    CommandDocumentiStudio->hide();
    connect(CommandDocumentiStudio, &QPushButton::clicked, this, [this] {
        DocumentiStudioDialog finestra(m_controllo, Questionario_Eseguito(), this);
        finestra.exec();
    });
    connect(&m_controllo.Motore(), &Questionario::cambiato, this, &FrmMain::Posiziona_Documenti_Studio);
}

void FrmMain::Posiziona_Documenti_Studio()
{
    const FormQuestionario& f = m_controllo.Motore().Form();
    // Left of the leftmost document button shown.
    QRect accanto;
    for (int i = 0; i < 5; ++i) {
        const auto* b = PictureQuestionario->findChild<QPushButton*>(QStringLiteral("Command6_%1").arg(i));
        if (b && f.Command6[i].Visible && (accanto.isNull() || b->x() < accanto.x()))
            accanto = b->geometry();
    }
    const bool visibile = f.Command6[0].Visible && !accanto.isNull();
    if (visibile) {
        const int larghezza = CommandDocumentiStudio->sizeHint().width();
        QRect posto(accanto.x() - 6 - larghezza, accanto.y(), larghezza, accanto.height());
        // With "Salva una copia…" and "Nuova revisione" the row has no room left: it goes above them.
        if (posto.x() < 6)
            posto.moveTo(accanto.x(), accanto.y() - accanto.height() - 6);
        CommandDocumentiStudio->setGeometry(posto);
        CommandDocumentiStudio->raise();
        // On the closing page the counter would lie under it; it says only that all was answered.
        if (auto* contatore = PictureQuestionario->findChild<QLabel*>(QStringLiteral("LabelContatore")))
            if (contatore->geometry().intersects(CommandDocumentiStudio->geometry()))
                contatore->hide();
    }
    CommandDocumentiStudio->setVisible(visibile);
}

QSize FrmMain::Dimensione_Minima()
{
    // Room for the frame and caption a window manager adds.
    return QSize(Twips(kLarghezzaInterna) + 10, Twips(kAltezzaInterna) + 40);
}

bool FrmMain::Carica()
{
    const std::optional<MisureFinestra::Misure> misure = MisureFinestra::Salvate();
    if (const QScreen* schermo = screen()) {
        const QRect area = schermo->availableGeometry();
        if (misure)
            resize(misure->dimensione.boundedTo(area.size() - (Dimensione_Minima() - minimumSize()))
                       .expandedTo(minimumSize()));
        // Centred, but never with its caption or its left edge off the screen.
        const QSize fuori = frameGeometry().size().expandedTo(size() + (Dimensione_Minima() - minimumSize()));
        move(area.x() + qMax(0, (area.width() - fuori.width()) / 2),
             area.y() + qMax(0, (area.height() - fuori.height()) / 2));
    }
    if (misure && misure->ingrandita)
        setWindowState(windowState() | Qt::WindowMaximized);
    Posiziona_Controlli();
    if (!m_controllo.Carica())
        return false;
    Mostra_Titolo_Documento();
    return true;
}

void FrmMain::Mostra_Titolo_Documento()
{
    LabelTitolo->setText(m_controllo.Titolo_Documento());
}

void FrmMain::Posiziona_Controlli()
{
    // The content area keeps its margins to the window's right and bottom edges.
    const int larghezza = qMax(kMainWidth, DaPixel(width()) - kMainLeft - (kLarghezzaInterna - kMainLeft - kMainWidth));
    const int altezza = qMax(kMainHeight, DaPixel(height()) - kMainTop - (kAltezzaInterna - kMainTop - kMainHeight));
    const int dx = larghezza - kMainWidth;
    const int dy = altezza - kMainHeight;
    PictureMain->setGeometry(TwipsRect(kMainLeft, kMainTop, larghezza, altezza));
    LabelTitolo->setGeometry(PictureMain->x(), PictureMain->geometry().bottom() + 7, PictureMain->width(), 16);
    PictureDoc->resize(PictureMain->size());
    PictureQuestionario->resize(PictureMain->size());
    RichTextBox1->setGeometry(TwipsRect(0, 0, larghezza - 40, kRigaRisposte - 65 + dy));
    for (const char* nome : {"CommandImportaRisposte", "CommandEsportaRisposte", "CommandRegistroViolazioni"})
        if (auto* b = PictureDoc->findChild<QPushButton*>(QLatin1String(nome)))
            b->move(b->x(), Twips(kRigaRisposte + dy));
    CommandRileva->setGeometry(TwipsRect(0, 5220 + dy, 3300, 315));
    Command3->setGeometry(TwipsRect(3420 + dx, 5220 + dy, 2535, 315));
    Image2->move(Twips(9360 + dx), Twips(120));

    Questionario& motore = m_controllo.Motore();
    motore.Posiziona_Controlli(larghezza - 40, 5155 + dy);
    Command6_3->setGeometry(Rettangolo(motore.Form().Command6[0]));
    Posiziona_Documenti_Studio();
}

// Tab goes round the window as it reads: the logo, the menu, the size, About, then the section
// shown, in its own order.
bool FrmMain::focusNextPrevChild(bool next)
{
    QList<QWidget*> ordine{Image1, PictureCommand[0], PictureCommand[1], PictureCommand[2],
                           findChild<QComboBox*>(QStringLiteral("ComboZoom")), Image2};
    const bool questionario = PictureQuestionario->isVisible();
    if (questionario)
        ordine << PictureQuestionario->Ordine_Tabulazione();
    else
        ordine << RichTextBox1 << PictureDoc->findChild<QPushButton*>(QStringLiteral("CommandImportaRisposte"))
               << PictureDoc->findChild<QPushButton*>(QStringLiteral("CommandEsportaRisposte")) << CommandRileva
               << Command3 << Command6_3;
    ordine.removeAll(nullptr);
    auto tappa = [this, questionario](QWidget* w) {
        if (questionario && PictureQuestionario->isAncestorOf(w))
            return PictureQuestionario->Tappa(w);
        return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
    };
    const QWidget* fuoco = QApplication::focusWidget();
    qsizetype k = 0;
    while (k < ordine.size() && !(fuoco && (ordine[k] == fuoco || ordine[k]->isAncestorOf(fuoco))))
        ++k;
    if (k == ordine.size())
        return QWidget::focusNextPrevChild(next);
    const qsizetype n = ordine.size();
    for (qsizetype passo = 1; passo < n; ++passo) {
        QWidget* w = ordine[(k + (next ? passo : n - passo)) % n];
        if (tappa(w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void FrmMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (PictureMain && Image2)
        Posiziona_Controlli();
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
        PictureCommand[i]->setIcon(Immagini::Immagine(nome, PictureCommand[i]->iconSize(), devicePixelRatioF()));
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

void FrmMain::Salva_Copia_Documento()
{
    const QString nome = QFileInfo(m_controllo.File_Definitivo()).fileName();
    const QString proposto = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(nome);
    const QString scelto = QFileDialog::getSaveFileName(this, QStringLiteral("Salva una copia del documento"), proposto,
                                                        QStringLiteral("Documenti PDF (*.pdf *.PDF)"));
    if (scelto.isEmpty())
        return;
    if (m_controllo.Salva_Copia(scelto).Mostra())
        ui().MsgBox(QStringLiteral("La copia del documento è nel file:\r\n") + QDir::toNativeSeparators(scelto),
                    Ui::vbInformation);
}

void FrmMain::Evidenzia_Fine(bool evidenziata)
{
    QToolButton* fine = PictureCommand[2];
    const QString nome = evidenziata ? QStringLiteral("menu_2_evidenziato") : QStringLiteral("menu_2");
    fine->setIcon(Immagini::Immagine(nome, fine->iconSize(), devicePixelRatioF()));
    fine->setProperty("evidenziato", evidenziata);
}

bool FrmMain::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::FocusIn)
        m_controllo.Attivazione();
    return QWidget::event(event);
}

// The logo is a picture with a link: a click on it, or Enter while it has the focus, opens the
// site; Enter on a menu item acts as Space does. The report's box takes the report as it shows.
bool FrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == RichTextBox1 && event->type() == QEvent::Show
        && RichTextBox1->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        RichTextBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (watched == RichTextBox3 && event->type() == QEvent::Show
        && RichTextBox3->document() != &m_controllo.Rapporto_Inventario())
        RichTextBox3->setDocument(&m_controllo.Rapporto_Inventario());
    if (event->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(event)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            // Enter acts on a menu item as Space does.
            if (auto* pulsante = qobject_cast<QToolButton*>(watched)) {
                pulsante->click();
                return true;
            }
            if (watched == Image1) {
                m_controllo.Image1_Click();
                return true;
            }
        }
    }
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A click is a release over the picture that was pressed.
        if (mouse->button() == Qt::LeftButton && Image1->rect().contains(mouse->position().toPoint())) {
            m_controllo.Image1_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmMain::paintEvent(QPaintEvent*)
{
    // The picture at the design's size; a larger window continues its colours.
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x0c, 0x2b, 0x5e));
    QLinearGradient banda(0, 0, 0, Twips(1350));
    banda.setColorAt(0, QColor(0x12, 0x3a, 0x78));
    banda.setColorAt(1, QColor(0x0c, 0x2b, 0x5e));
    painter.fillRect(QRect(0, 0, width(), Twips(1350)), banda);
    painter.drawPixmap(0, 0, Immagini::Immagine(QStringLiteral("sfondo"), minimumSize(), devicePixelRatioF()));
    // The content area's frame follows the area as the window grows.
    painter.setPen(QPen(QColor(0x3d, 0x6c, 0xb0), 1));
    const QRect area = PictureMain->geometry();
    painter.drawRect(QRect(area.x() - 3, area.y() - 3, area.width() + 5, area.height() + 6));
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    // A cell being edited goes into its table first, so that it counts as typed.
    if (QWidget* fuoco = focusWidget())
        fuoco->clearFocus();
    if (!m_controllo.Conferma_Chiusura()) {
        event->ignore();
        return;
    }
    m_controllo.Chiusura();
    const bool ingrandita = isMaximized();
    MisureFinestra::Salva({ingrandita ? normalGeometry().size() : size(), ingrandita});
    event->accept();
}
