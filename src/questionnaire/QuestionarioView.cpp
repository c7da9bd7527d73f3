#include "questionnaire/QuestionarioView.h"

#include "data/CodiciRisposta.h"
#include "data/Valori.h"
#include "questionnaire/GrigliaView.h"
#include "questionnaire/Questionario.h"
#include "questionnaire/TestoDaLeggere.h"
#include "richtext/RichText.h"
#include "system/Twips.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

struct QuestionarioView::Widgets {
    QLineEdit* Testo_Sezione_superiore = nullptr;
    QLabel* TestoSezione = nullptr;
    QPlainTextEdit* TestoDomanda = nullptr;
    QToolButton* Command4 = nullptr;
    QLabel* LabelContatore = nullptr;
    QWidget* Picture1 = nullptr;
    QWidget* Picture2 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    GrigliaView* GridEX1 = nullptr;
    QPushButton* Command1[3] = {};
    QPushButton* Command6[5] = {};
    QTextEdit* RichTextBox2 = nullptr;
    QScrollArea* DaRivedere = nullptr;
    QList<QPushButton*> rivedi; // one per check listed, in order
    QString elencoMostrato;
    QByteArray rtfMostrato;
    QString testoMostrato;
    bool fineEvidenziata = false;
    bool aggiornando = false;
    bool rinviato = false; // the engine changed while the view was hidden
    int paginaMostrata = 0;

    // Element i of each answer array (index 0, the template, has no widget).
    QList<QCheckBox*> Check1{nullptr};
    QList<QRadioButton*> Option1{nullptr};
    QList<QLabel*> LabelDomanda{nullptr};
    QList<QLineEdit*> Text1{nullptr};
    QList<QPlainTextEdit*> TestoLungo{nullptr}; // stands for Text1(i) when the answer is a long text
    QList<QComboBox*> Combo1{nullptr};
    QList<QLabel*> Dichiarazione{nullptr};
    QButtonGroup* opzioni = nullptr;
};

namespace {

void place(QWidget* w, const Controllo& c)
{
    w->setGeometry(TwipsRect(c.Left, c.Top, c.Width, c.Height));
    w->setVisible(c.Visible);
    w->setEnabled(c.Enabled);
}

// A text cut by its control's width is shown whole in the tooltip when the control has none.
void tooltip(QWidget* w, const Controllo& c, const QString& text, int extra = 0)
{
    const bool tagliato = w->fontMetrics().horizontalAdvance(text) + extra > w->width();
    w->setToolTip(!c.ToolTipText.isEmpty() || !tagliato ? c.ToolTipText : text);
}

QString nome(const char* array, int i)
{
    return QString::fromLatin1(array) + QLatin1Char('_') + QString::number(i);
}

// A button whose caption would touch its edges grows to the left, keeping its right edge.
void adatta_al_testo(QPushButton* b)
{
    const int serve = b->fontMetrics().horizontalAdvance(b->text()) + 2 * b->fontMetrics().averageCharWidth() + 8;
    if (b->width() >= serve)
        return;
    QRect r = b->geometry();
    r.setLeft(r.right() - serve + 1);
    b->setGeometry(r);
}

// The mark of a field that a check refused; the accessible description says why for a screen reader.
void segna(QWidget* w, bool segnato)
{
    if (w->property("segnalato").toBool() == segnato)
        return;
    w->setProperty("segnalato", segnato);
    // Only the field itself: a list it opens keeps its own look.
    w->setStyleSheet(segnato ? QLatin1String(w->metaObject()->className())
                                   + QStringLiteral(" { border: 2px solid #c00000; background-color: #fff0f0; }")
                             : QString());
    w->setAccessibleDescription(segnato ? QStringLiteral("Risposta da correggere") : QString());
}

// The read-only notice, in its own look whatever the box showed before: its first paragraph
// in bold, the others (the document's path) plain; a long path wraps anywhere.
void mostra_avviso(QTextEdit* box, const QString& testo)
{
    box->clear();
    box->setCurrentCharFormat(QTextCharFormat());
    QTextOption opzione = box->document()->defaultTextOption();
    opzione.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->document()->setDefaultTextOption(opzione);
    QTextCursor cursore(box->document());
    const QStringList paragrafi = testo.split(QStringLiteral("\n\n"));
    for (qsizetype i = 0; i < paragrafi.size(); ++i) {
        QTextBlockFormat blocco;
        blocco.setAlignment(Qt::AlignHCenter);
        blocco.setTopMargin(box->fontMetrics().height() * (i == 0 ? 2 : 1));
        QTextCharFormat carattere;
        if (i == 0) {
            carattere.setFontWeight(QFont::Bold);
            carattere.setFontPointSize(box->font().pointSizeF() > 0 ? box->font().pointSizeF() * 1.2 : 11);
        }
        if (i > 0)
            cursore.insertBlock();
        cursore.setBlockFormat(blocco);
        cursore.setBlockCharFormat(carattere);
        cursore.insertText(QString(paragrafi[i]).replace(QLatin1Char('\n'), QChar::LineSeparator), carattere);
    }
}

} // namespace

QuestionarioView::QuestionarioView(Questionario& engine, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_w(new Widgets)
{
    setObjectName(QStringLiteral("PictureQuestionario"));
    Widgets& w = *m_w;
    m_engine.Pannello().TextWidth = [this](const QString& text) {
        return DaPixel(fontMetrics().horizontalAdvance(text));
    };

    w.Testo_Sezione_superiore = new QLineEdit(this);
    w.Testo_Sezione_superiore->setObjectName(QStringLiteral("Testo_Sezione_superiore"));
    w.Testo_Sezione_superiore->setReadOnly(true);
    w.Testo_Sezione_superiore->setAlignment(Qt::AlignCenter);
    QFont italic = font();
    italic.setItalic(true);
    w.Testo_Sezione_superiore->setFont(italic);
    w.Testo_Sezione_superiore->setFocusPolicy(Qt::NoFocus);
    w.Testo_Sezione_superiore->setAccessibleName(QStringLiteral("Sezione"));

    w.TestoSezione = new QLabel(this);
    w.TestoSezione->setObjectName(QStringLiteral("TestoSezione"));
    w.TestoSezione->setAlignment(Qt::AlignCenter);
    w.TestoSezione->setWordWrap(true);
    w.TestoSezione->setAutoFillBackground(true);
    // The frame drawn by the style sheet, so that a title as wide as the box wraps inside its
    // padding rather than touching the frame.
    w.TestoSezione->setStyleSheet(QStringLiteral(
        "QLabel { background-color: white; font-weight: bold; border: 2px solid black; padding: 0px 4px; }"));

    w.TestoDomanda = new TestoDaLeggere(QStringLiteral("TestoDomanda"), this);
    w.TestoDomanda->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    w.TestoDomanda->setTabChangesFocus(true);
    w.TestoDomanda->setAccessibleName(QStringLiteral("Spiegazione della domanda"));
    w.TestoDomanda->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: rgb(255, 192, 128); }"));

    w.Command4 = new QToolButton(this);
    w.Command4->setObjectName(QStringLiteral("Command4"));
    w.Command4->setToolTip(QStringLiteral("Aiuto"));
    w.Command4->setAccessibleName(QStringLiteral("Aiuto"));
    w.Command4->setFocusPolicy(Qt::StrongFocus);
    connect(w.Command4, &QToolButton::clicked, this, [this] {
        m_engine.Command4_Click();
    });

    w.LabelContatore = new QLabel(this);
    w.LabelContatore->setObjectName(QStringLiteral("LabelContatore"));
    w.LabelContatore->setFrameShape(QFrame::Box);
    QFont contatore = font();
    contatore.setBold(true);
    contatore.setPointSizeF(9.75);
    w.LabelContatore->setFont(contatore);

    w.Picture1 = new QWidget(this);
    w.Picture1->setObjectName(QStringLiteral("Picture1"));
    w.opzioni = new QButtonGroup(this);
    w.VScroll1 = new QScrollBar(Qt::Vertical, w.Picture1);
    w.VScroll1->setObjectName(QStringLiteral("VScroll1"));
    w.VScroll1->setPageStep(1);
    connect(w.VScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        if (m_w->aggiornando)
            return;
        m_engine.VScroll1_Change(value);
    });
    // The mouse wheel over the answers moves the scroll bar, as over any list.
    w.Picture1->installEventFilter(this);
    w.Picture2 = new QWidget(w.Picture1);
    w.Picture2->setObjectName(QStringLiteral("Picture2"));
    w.Picture2->setAutoFillBackground(true);
    w.GridEX1 = new GrigliaView(m_engine.Pannello().Griglia(), m_engine.Form(), w.Picture1);

    QFont grassetto = font();
    grassetto.setBold(true);
    static const char* const kNomiNavigazione[3] = {"Prima domanda", "Domanda precedente", "Domanda successiva"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(nome("Command1", i));
        b->setAccessibleName(QString::fromUtf8(kNomiNavigazione[i]));
        b->setToolTip(b->accessibleName());
        b->setFont(grassetto);
        connect(b, &QPushButton::clicked, this, [this, i] {
            m_engine.Command1_Click(i);
        });
        w.Command1[i] = b;
    }
    for (int i : {0, 1, 2, 4}) {
        auto* b = new QPushButton(this);
        b->setObjectName(nome("Command6", i));
        b->setFont(grassetto);
        connect(b, &QPushButton::clicked, this, [this, i] { Q_EMIT comandoDocumento(i); });
        w.Command6[i] = b;
    }

    w.RichTextBox2 = new QTextEdit(this);
    w.RichTextBox2->setObjectName(QStringLiteral("RichTextBox2"));
    w.RichTextBox2->setReadOnly(true);
    w.RichTextBox2->setAccessibleName(QStringLiteral("Riepilogo"));
    w.RichTextBox2->setTabChangesFocus(true);
    // What the closing page says may be read, not copied out.
    w.RichTextBox2->setContextMenuPolicy(Qt::NoContextMenu);
    w.RichTextBox2->installEventFilter(this);

    w.DaRivedere = new QScrollArea(this);
    w.DaRivedere->setObjectName(QStringLiteral("DaRivedere"));
    w.DaRivedere->setAccessibleName(QStringLiteral("Da rivedere"));
    w.DaRivedere->setWidgetResizable(true);
    w.DaRivedere->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w.DaRivedere->setStyleSheet(QStringLiteral("QScrollArea#DaRivedere { border: 2px solid #c00000; }"));
    w.DaRivedere->hide();
    // The engine says when its controls change; the view copies them then.
    connect(&m_engine, &Questionario::cambiato, this, &QuestionarioView::Aggiorna);
    // What the engine reports is shown as it is reported: the engine asks nothing meanwhile.
    connect(&m_engine, &Questionario::avviso, this, [](const Esito& esito, const QString& titolo) {
        ui().MsgBox(esito.Messaggio(), esito.Icona(), titolo);
    });
    Aggiorna();
}

QuestionarioView::~QuestionarioView()
{
    delete m_w;
}

bool QuestionarioView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(event)->key();
        const bool freccia = tasto == Qt::Key_Up || tasto == Qt::Key_Down || tasto == Qt::Key_Left || tasto == Qt::Key_Right;
        auto* opzione = qobject_cast<QRadioButton*>(watched);
        const qsizetype i = opzione ? m_w->Option1.indexOf(opzione) : -1;
        if (freccia && i > 0)
            return Freccia_Opzione(int(i), tasto);
    }
    if (watched == m_w->Picture1 && event->type() == QEvent::Wheel && m_w->VScroll1->isVisible())
        return QCoreApplication::sendEvent(m_w->VScroll1, event);
    if (watched == m_w->RichTextBox2) {
        const QEvent::Type t = event->type();
        if (t == QEvent::KeyPress || t == QEvent::KeyRelease || t == QEvent::FocusOut) {
            const bool handled = QWidget::eventFilter(watched, event);
            if (t != QEvent::KeyPress)
                QGuiApplication::clipboard()->clear();
            else
                // The copy shortcut itself acts after the key goes down; clear once it has.
                QMetaObject::invokeMethod(this, [] { QGuiApplication::clipboard()->clear(); }, Qt::QueuedConnection);
            return handled;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// One widget per element of the answer arrays; feeds the user's input back to the engine.
void QuestionarioView::Crea_Risposte()
{
    Widgets& w = *m_w;
    const FormQuestionario& f = m_engine.Form();
    const int n = qMax(qMax(f.Check1.UBound(), f.Text1.UBound()), qMax(f.Combo1.UBound(), f.Option1.UBound()));
    QWidget* area = w.Picture1;
    while (w.Check1.size() <= n) {
        const int i = w.Check1.size();
        auto* check = new QCheckBox(area);
        check->setObjectName(nome("Check1", i));
        connect(check, &QCheckBox::clicked, this, [this, i](bool ticked) {
            if (!m_engine.Form().Check1.Esiste(i))
                return;
            Cambiato(i);
            m_engine.Form().Check1(i).Value = ticked ? 1 : 0;
            m_engine.Check1_Click(i);
        });
        w.Check1 << check;

        auto* option = new QRadioButton(area);
        option->setObjectName(nome("Option1", i));
        w.opzioni->addButton(option, i);
        option->installEventFilter(this);
        connect(option, &QRadioButton::clicked, this, [this, i] {
            if (!m_engine.Form().Option1.Esiste(i))
                return;
            Cambiato(i);
            m_engine.Option1_Click(i);
        });
        w.Option1 << option;

        auto* label = new QLabel(area);
        label->setObjectName(nome("LabelDomanda", i));
        w.LabelDomanda << label;

        auto* text = new QLineEdit(area);
        text->setObjectName(nome("Text1", i));
        connect(text, &QLineEdit::textEdited, this, [this, i](const QString& value) {
            if (!m_engine.Form().Text1.Esiste(i))
                return;
            m_engine.Form().Text1(i).Text = value;
            Cambiato(i);
        });
        w.Text1 << text;

        auto* lungo = new QPlainTextEdit(area);
        lungo->setObjectName(nome("TestoLungo", i));
        lungo->setTabChangesFocus(true);
        lungo->hide();
        connect(lungo, &QPlainTextEdit::textChanged, this, [this, i, lungo] {
            if (m_w->aggiornando || !m_engine.Form().Text1.Esiste(i))
                return;
            // Lines end as the document writes them.
            m_engine.Form().Text1(i).Text = lungo->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
            Cambiato(i);
        });
        w.TestoLungo << lungo;

        auto* combo = new QComboBox(area);
        combo->setObjectName(nome("Combo1", i));
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        connect(combo, &QComboBox::editTextChanged, this, [this, i](const QString& value) {
            if (m_w->aggiornando || !m_engine.Form().Combo1.Esiste(i))
                return;
            m_engine.Form().Combo1(i).Text = value;
            Cambiato(i);
        });
        w.Combo1 << combo;

        // Read, not answered: no focus, but selectable to be copied, and read out by a screen reader.
        auto* dichiarazione = new QLabel(area);
        dichiarazione->setObjectName(nome("Dichiarazione", i));
        dichiarazione->setWordWrap(true);
        dichiarazione->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        dichiarazione->setTextFormat(Qt::RichText);
        dichiarazione->setTextInteractionFlags(Qt::TextSelectableByMouse);
        dichiarazione->hide();
        w.Dichiarazione << dichiarazione;
    }
    w.Picture2->raise();
    w.VScroll1->raise();
}

void QuestionarioView::Aggiorna_Risposte()
{
    Widgets& w = *m_w;
    const FormQuestionario& f = m_engine.Form();
    Crea_Risposte();
    // The group is exclusive only while the user clicks: the engine may clear every option.
    w.opzioni->setExclusive(false);
    for (int i = 1; i < w.Check1.size(); ++i) {
        auto mostra = [i](QWidget* widget, const ArrayControlli& a) -> const Controllo* {
            if (!a.Esiste(i)) {
                widget->setVisible(false);
                return nullptr;
            }
            place(widget, a(i));
            return &a(i);
        };
        if (const Controllo* c = mostra(w.Check1[i], f.Check1)) {
            w.Check1[i]->setText(c->Caption);
            w.Check1[i]->setChecked(c->Value == 1);
            tooltip(w.Check1[i], *c, c->Caption, 24);
        }
        if (const Controllo* c = mostra(w.Option1[i], f.Option1)) {
            w.Option1[i]->setText(c->Caption);
            w.Option1[i]->setChecked(c->Value == 1);
            tooltip(w.Option1[i], *c, c->Caption, 24);
        }
        if (const Controllo* c = mostra(w.LabelDomanda[i], f.LabelDomanda)) {
            w.LabelDomanda[i]->setText(c->Caption);
            tooltip(w.LabelDomanda[i], *c, c->Caption);
        }
        // A field is named for a screen reader by the caption of its row.
        const QString didascalia = f.LabelDomanda.Esiste(i) ? f.LabelDomanda(i).Caption : QString();
        // A long text is edited in a box several lines high, standing where the field would.
        const RispostaPannello* risposta = m_engine.Pannello().Risposta(i);
        const bool lungo = f.Text1.Esiste(i) && risposta && risposta->Formato == Formato_Testo_Lungo;
        if (lungo) {
            const Controllo& c = f.Text1(i);
            QPlainTextEdit* box = w.TestoLungo[i];
            place(box, c);
            const QString testo = QString(c.Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            if (box->toPlainText() != testo)
                box->setPlainText(testo);
            box->setToolTip(c.ToolTipText);
            box->setAccessibleName(didascalia);
            w.Text1[i]->setVisible(false);
            w.LabelDomanda[i]->setBuddy(box);
        } else {
            w.TestoLungo[i]->setVisible(false);
            if (const Controllo* c = mostra(w.Text1[i], f.Text1)) {
                if (w.Text1[i]->text() != c->Text) {
                    w.Text1[i]->setText(c->Text);
                    // A given text longer than its field shows its beginning, unless it is being typed.
                    if (!w.Text1[i]->hasFocus())
                        w.Text1[i]->setCursorPosition(0);
                }
                tooltip(w.Text1[i], *c, c->Text, 8);
                w.Text1[i]->setAccessibleName(didascalia);
                w.LabelDomanda[i]->setBuddy(w.Text1[i]);
            }
        }
        segna(w.Text1[i], f.Errore_Array == QLatin1String("Text1") && f.Errore_Indice == i);
        segna(w.TestoLungo[i], f.Errore_Array == QLatin1String("Text1") && f.Errore_Indice == i);
        segna(w.Combo1[i], f.Errore_Array == QLatin1String("Combo1") && f.Errore_Indice == i);
        if (const Controllo* c = mostra(w.Combo1[i], f.Combo1)) {
            QComboBox* combo = w.Combo1[i];
            QStringList attuale;
            for (int k = 0; k < combo->count(); ++k)
                attuale << combo->itemText(k);
            if (attuale != c->Lista) {
                combo->clear();
                combo->addItems(c->Lista);
                Elenco_Leggibile(combo);
            }
            // The list's position follows the text, so that the arrows start from the answer
            // shown and not from where this box was left on another question.
            const int indice = combo->findText(c->Text);
            if (combo->currentIndex() != indice)
                combo->setCurrentIndex(indice);
            if (combo->currentText() != c->Text)
                combo->setEditText(c->Text);
            tooltip(combo, *c, c->Text, 40);
            combo->setAccessibleName(didascalia);
            w.LabelDomanda[i]->setBuddy(combo);
        }
        if (const Controllo* c = mostra(w.Dichiarazione[i], f.LabelDichiarazione)) {
            const QString testo = c->Caption.toHtmlEscaped() + QStringLiteral(" <i>")
                + c->Text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) + QStringLiteral("</i>");
            if (w.Dichiarazione[i]->text() != testo) {
                w.Dichiarazione[i]->setText(testo);
                w.Dichiarazione[i]->setAccessibleName(QStringLiteral("Dichiarazione"));
                w.Dichiarazione[i]->setAccessibleDescription(c->Caption + QLatin1Char(' ') + c->Text);
            }
        }
    }
    w.opzioni->setExclusive(true);
}

void QuestionarioView::Focus_Prima_Risposta()
{
    Widgets& w = *m_w;
    if (w.RichTextBox2->isVisible()) {
        w.RichTextBox2->setFocus(Qt::TabFocusReason);
        return;
    }
    QList<QWidget*> candidati;
    for (int i = 1; i < w.Check1.size(); ++i)
        candidati << w.Check1[i] << w.Option1[i] << w.Text1[i] << w.TestoLungo[i] << w.Combo1[i];
    candidati << w.GridEX1 << w.Command1[2];
    for (QWidget* c : candidati)
        if (c->isVisible() && c->isEnabled()) {
            c->setFocus(Qt::TabFocusReason);
            return;
        }
}

void QuestionarioView::Cambiato(int i)
{
    FormQuestionario& f = m_engine.Form();
    if (f.Errore_Indice != i)
        return;
    f.Togli_Segnalazione();
    segna(m_w->Text1[i], false);
    segna(m_w->TestoLungo[i], false);
    segna(m_w->Combo1[i], false);
}

// Tab goes as the eye reads: the explanation and its help, the answers row by row (the
// caption's box before its field), the grid and its buttons, then the buttons from left to right.
QList<QWidget*> QuestionarioView::Ordine_Tabulazione() const
{
    const Widgets& w = *m_w;
    QList<QWidget*> ordine{w.RichTextBox2};
    for (QPushButton* b : w.rivedi)
        ordine << b;
    ordine << w.TestoDomanda << w.Command4;
    for (int i = 1; i < w.Check1.size(); ++i)
        ordine << w.Check1[i] << w.Option1[i] << w.Text1[i] << w.TestoLungo[i] << w.Combo1[i];
    ordine << w.GridEX1 << w.GridEX1->Pulsanti() << w.VScroll1 << w.Command1[0] << w.Command1[1] << w.Command1[2]
           << w.Command6[4] << w.Command6[2] << w.Command6[1] << w.Command6[0];
    return ordine;
}

bool QuestionarioView::Tappa(const QWidget* c) const
{
    if (!c->isVisible() || !c->isEnabled() || !(c->focusPolicy() & Qt::TabFocus))
        return false;
    const auto* opzione = qobject_cast<const QRadioButton*>(c);
    if (!opzione || m_w->opzioni->id(const_cast<QRadioButton*>(opzione)) < 0)
        return true;
    const QRadioButton* prima = nullptr;
    for (int i = 1; i < m_w->Option1.size(); ++i) {
        const QRadioButton* o = m_w->Option1[i];
        if (!o->isVisible() || !o->isEnabled())
            continue;
        if (o->isChecked())
            return o == opzione;
        if (!prima)
            prima = o;
    }
    return prima == opzione;
}

void QuestionarioView::Ordina_Tabulazione()
{
    const QList<QWidget*> ordine = Ordine_Tabulazione();
    for (int k = 1; k < ordine.size(); ++k)
        QWidget::setTabOrder(ordine[k - 1], ordine[k]);
}

// Tab walks the section's own order; past its ends the window decides where it goes.
bool QuestionarioView::focusNextPrevChild(bool next)
{
    const QList<QWidget*> ordine = Ordine_Tabulazione();
    const QWidget* fuoco = QApplication::focusWidget();
    qsizetype k = 0;
    while (k < ordine.size() && !(fuoco && (ordine[k] == fuoco || ordine[k]->isAncestorOf(fuoco))))
        ++k;
    if (k < ordine.size())
        for (qsizetype j = k + (next ? 1 : -1); j >= 0 && j < ordine.size(); j += next ? 1 : -1)
            if (Tappa(ordine[j])) {
                ordine[j]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
    return QWidget::focusNextPrevChild(next);
}

bool QuestionarioView::Freccia_Opzione(int i, int tasto)
{
    const int passo = tasto == Qt::Key_Down || tasto == Qt::Key_Right ? 1 : -1;
    for (int j = i + passo; j > 0 && j < m_w->Option1.size(); j += passo) {
        QRadioButton* o = m_w->Option1[j];
        if (o->isVisible() && o->isEnabled()) {
            o->setFocus(Qt::TabFocusReason);
            if (!o->isChecked())
                o->click();
            return true;
        }
    }
    return true;
}

// Enter goes on: it presses the focused button, or ">" from anywhere in the answers.
// Fields and the grid pass Enter on unless an editor of theirs is using it.
void QuestionarioView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    auto* premuto = qobject_cast<QPushButton*>(focusWidget());
    if (!premuto || !isAncestorOf(premuto))
        premuto = m_w->Command1[2];
    if (premuto->isVisible() && premuto->isEnabled()) {
        // As a click would: the focus moves to the button first, so a grid left behind
        // commits the row typed in it.
        premuto->setFocus(Qt::OtherFocusReason);
        premuto->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The section opened from the menu: the keyboard starts at the first answer, not where the
// menu was.
void QuestionarioView::showEvent(QShowEvent* event)
{
    if (m_w->rinviato)
        Aggiorna();
    QWidget::showEvent(event);
    QWidget* fuoco = QApplication::focusWidget();
    if (!fuoco || !isAncestorOf(fuoco))
        Focus_Prima_Risposta();
}

void QuestionarioView::Applica_Focus()
{
    FormQuestionario& f = m_engine.Form();
    const int i = f.Focus_Indice;
    QWidget* target = nullptr;
    if (f.Focus_Array == QLatin1String("Text1") && i > 0 && i < m_w->Text1.size())
        target = m_w->TestoLungo[i]->isVisible() ? static_cast<QWidget*>(m_w->TestoLungo[i]) : m_w->Text1[i];
    else if (f.Focus_Array == QLatin1String("Combo1") && i > 0 && i < m_w->Combo1.size())
        target = m_w->Combo1[i];
    else if (f.Focus_Array == QLatin1String("GridEX1"))
        target = m_w->GridEX1;
    f.Focus_Array.clear();
    f.Focus_Indice = -1;
    if (target && target->isVisible() && target->isEnabled()) {
        target->setFocus(Qt::OtherFocusReason);
        if (auto* line = qobject_cast<QLineEdit*>(target))
            line->selectAll();
    }
}

void QuestionarioView::Aggiorna()
{
    Widgets& w = *m_w;
    const FormQuestionario& f = m_engine.Form();
    // Hidden, the widgets are copied once, when the view shows: the engine changes several
    // times at start before anyone opens the section.
    if (!isVisible()) {
        w.rinviato = true;
        Segui_Pagina();
        return;
    }
    w.rinviato = false;
    w.aggiornando = true;

    place(w.Testo_Sezione_superiore, f.Testo_Sezione_superiore);
    w.Testo_Sezione_superiore->setText(f.Testo_Sezione_superiore.Text);
    w.Testo_Sezione_superiore->setCursorPosition(0);
    w.Testo_Sezione_superiore->setToolTip(f.Testo_Sezione_superiore.ToolTipText);
    place(w.TestoSezione, f.TestoSezione);
    w.TestoSezione->setText(f.TestoSezione.Caption);
    w.TestoSezione->setToolTip(f.TestoSezione.ToolTipText);
    place(w.TestoDomanda, f.TestoDomanda);
    if (w.TestoDomanda->toPlainText() != f.TestoDomanda.Text)
        w.TestoDomanda->setPlainText(f.TestoDomanda.Text);
    place(w.Command4, f.Command4);
    w.Command4->setText(f.Command4.Caption);
    place(w.LabelContatore, f.LabelContatore);
    w.LabelContatore->setText(f.LabelContatore.Caption);

    place(w.Picture1, f.Picture1);
    place(w.Picture2, f.Picture2);
    place(w.VScroll1, f.VScroll1);
    w.VScroll1->setRange(f.VScroll1.Min, f.VScroll1.Max);
    w.VScroll1->setValue(f.VScroll1.Value);
    w.GridEX1->Aggiorna();
    Aggiorna_Risposte();

    for (int i = 0; i < 3; ++i) {
        place(w.Command1[i], f.Command1[i]);
        w.Command1[i]->setText(f.Command1[i].Caption);
    }
    for (int i : {0, 1, 2, 4}) {
        place(w.Command6[i], f.Command6[i]);
        w.Command6[i]->setText(f.Command6[i].Caption);
        adatta_al_testo(w.Command6[i]);
    }
    // "Nuova revisione" stands just left of the document button, however wide that grew.
    if (f.Command6[1].Visible)
        w.Command6[1]->move(w.Command6[0]->x() - 6 - w.Command6[1]->width(), w.Command6[1]->y());
    if (f.Command6[2].Visible)
        w.Command6[2]->move(w.Command6[1]->x() - 6 - w.Command6[2]->width(), w.Command6[2]->y());

    place(w.RichTextBox2, f.RichTextBox2);
    if (f.RichTextBox2.Rtf != w.rtfMostrato || f.RichTextBox2.Text != w.testoMostrato) {
        w.rtfMostrato = f.RichTextBox2.Rtf;
        w.testoMostrato = f.RichTextBox2.Text;
        if (f.RichTextBox2.Rtf.isEmpty())
            mostra_avviso(w.RichTextBox2, f.RichTextBox2.Text);
        else
            RichText::Carica_Rtf(f.RichTextBox2.Rtf, w.RichTextBox2->document());
        w.RichTextBox2->moveCursor(QTextCursor::Start);
    }
    w.RichTextBox2->raise();
    Aggiorna_Da_Rivedere();
    // What the closing page covers is hidden, not only painted over: at a fractional zoom the
    // box's edge pixels blend with whatever lies beneath, and a covered control takes no focus.
    const bool coperto = f.RichTextBox2.Visible;
    if (coperto)
        for (QWidget* sotto : QList<QWidget*>{w.Testo_Sezione_superiore, w.TestoSezione, w.TestoDomanda, w.Command4, w.Picture1})
            sotto->hide();
    Ordina_Tabulazione();
    w.aggiornando = false;
    Segui_Pagina();
    Q_EMIT aggiornata();
}

void QuestionarioView::Segui_Pagina()
{
    Widgets& w = *m_w;
    const FormQuestionario& f = m_engine.Form();
    // A question or the closing page just shown takes the keyboard at its first answer.
    const int pagina = f.RichTextBox2.Visible ? -1 : m_engine.Domanda_Corrente;
    if (pagina != w.paginaMostrata) {
        w.paginaMostrata = pagina;
        if (f.Focus_Array.isEmpty() && isVisible())
            Focus_Prima_Risposta();
    }
    Applica_Focus();
    if (w.fineEvidenziata != m_engine.Fine_Evidenziata) {
        w.fineEvidenziata = m_engine.Fine_Evidenziata;
        Q_EMIT fineEvidenziata(w.fineEvidenziata);
    }
}

void QuestionarioView::Aggiorna_Da_Rivedere()
{
    Widgets& w = *m_w;
    const FormQuestionario& f = m_engine.Form();
    const bool mostra = f.RichTextBox2.Visible && !f.Da_Rivedere.isEmpty();
    // Hidden, the list stays as it was built: the closing page shown again with the same
    // points does not build it anew, which took longer than the rest of the page.
    if (!mostra) {
        w.DaRivedere->setVisible(false);
        return;
    }
    QString elenco;
    for (const VerificaFirma& v : f.Da_Rivedere)
        elenco += QString::number(v.numero) + u'|' + QString::number(v.bloccante) + u'|' + v.messaggio + u'\n';
    if (elenco != w.elencoMostrato) {
        w.elencoMostrato = elenco;
        w.rivedi.clear();
        auto* contenuto = new QWidget;
        auto* colonna = new QVBoxLayout(contenuto);
        auto* titolo = new QLabel(QStringLiteral("Da rivedere"), contenuto);
        QFont grassetto = titolo->font();
        grassetto.setBold(true);
        titolo->setFont(grassetto);
        colonna->addWidget(titolo);
        const bool blocca = Blocca_Documento_Definitivo(f.Da_Rivedere);
        auto* nota = new QLabel(blocca ? QStringLiteral("Le risposte si contraddicono: \"Crea DPS\" resta disabilitato "
                                                        "finché i punti segnati non sono corretti. \"Verifica DPS\" "
                                                        "crea comunque la bozza, con questo elenco in prima pagina.")
                                       : QStringLiteral("Punti da valutare prima di firmare il documento."),
                                contenuto);
        nota->setWordWrap(true);
        colonna->addWidget(nota);
        for (int i = 0; i < f.Da_Rivedere.size(); ++i) {
            const VerificaFirma& v = f.Da_Rivedere[i];
            auto* riga = new QHBoxLayout;
            auto* testo = new QLabel((v.bloccante ? QStringLiteral("\u25A0 ") : QStringLiteral("\u25A1 ")) + v.messaggio,
                                     contenuto);
            testo->setWordWrap(true);
            testo->setTextInteractionFlags(Qt::NoTextInteraction);
            riga->addWidget(testo, 1);
            auto* vai = new QPushButton(QStringLiteral("Domanda %1").arg(v.numero), contenuto);
            vai->setObjectName(QStringLiteral("Rivedi_%1").arg(i));
            vai->setAccessibleName(QStringLiteral("Apri la domanda %1").arg(v.numero));
            vai->setAccessibleDescription(v.messaggio);
            vai->setToolTip(QStringLiteral("Apre la domanda in cui si corregge"));
            connect(vai, &QPushButton::clicked, this, [this, i] { m_engine.Rivedi(i); });
            riga->addWidget(vai, 0, Qt::AlignTop);
            colonna->addLayout(riga);
            w.rivedi << vai;
        }
        colonna->addStretch(1);
        w.DaRivedere->setWidget(contenuto); // the old list goes with its widget
    }
    w.DaRivedere->setVisible(true);
    // The list takes the lower part of the closing page, up to half of it.
    const QRect pagina = w.RichTextBox2->geometry();
    const int larghezza = pagina.width() - w.DaRivedere->verticalScrollBar()->sizeHint().width() - 4;
    QLayout* l = w.DaRivedere->widget()->layout();
    const int serve = (l->hasHeightForWidth() ? l->totalHeightForWidth(larghezza) : l->sizeHint().height()) + 4;
    const int h = qMin(serve, pagina.height() / 2);
    w.RichTextBox2->setGeometry(pagina.adjusted(0, 0, 0, -h - 6));
    w.DaRivedere->setGeometry(pagina.left(), pagina.bottom() - h + 1, pagina.width(), h);
    w.DaRivedere->raise();
}
