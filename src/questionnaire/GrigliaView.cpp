#include "questionnaire/GrigliaView.h"

#include "questionnaire/FormQuestionario.h"
#include "questionnaire/GrigliaTabella.h"
#include "questionnaire/IntestazioneRighe.h"
#include "system/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QToolTip>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <numeric>
#include <utility>

namespace {

// A table up to this many rows shows its wrapped texts whole; a longer one keeps a line a row
// (each cell's tooltip has the whole text), so that it opens as quickly as a short one.
constexpr int kRigheAdattate = 100;
// Nor does a row grow past this many lines.
constexpr int kRigheDiTesto = 4;

int Tipo(const GrigliaTabella& griglia, const QModelIndex& index)
{
    return griglia.Modello().Colonna(index.column()).Tipo_Modifica;
}

// The text's room inside a cell, as the style draws it.
QRect Spazio_Testo(const QStyleOptionViewItem& option, const QWidget* view)
{
    const QStyle* stile = view ? view->style() : QApplication::style();
    const int margine = stile->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return option.rect.adjusted(margine, 0, -margine, 0);
}

// The lines the cell editor shows at least.
constexpr int kRigheEditor = 3;

} // namespace

void Elenco_Leggibile(QComboBox* combo)
{
    QAbstractItemView* elenco = combo->view();
    int larghezza = 0;
    for (int r = 0; r < combo->count(); ++r)
        larghezza = qMax(larghezza, elenco->fontMetrics().horizontalAdvance(combo->itemText(r)));
    // Room for the item's margins, the frame and a scroll bar should the list need one.
    larghezza += 4 * elenco->fontMetrics().averageCharWidth()
        + elenco->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, elenco);
    elenco->setMinimumWidth(qMax(combo->width(), larghezza));
    elenco->setTextElideMode(Qt::ElideRight);
}

DelegatoGriglia::DelegatoGriglia(GrigliaTabella& griglia, const FormQuestionario& form, QObject* parent)
    : QStyledItemDelegate(parent), m_griglia(griglia), f(form)
{
}

QWidget* DelegatoGriglia::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/, const QModelIndex& index) const
{
    const ColonnaGriglia& colonna = m_griglia.Modello().Colonna(index.column());
    switch (colonna.Tipo_Modifica) {
    case Modifica_Combo: {
        // A column whose answer gave it no combo box cannot be edited.
        const int i = m_griglia.Combo_Colonna(index.column() + 1);
        if (i == 0)
            return nullptr;
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(f.Combo1(i).Lista);
        // Picking an item writes it into the cell at once.
        connect(combo, &QComboBox::activated, this, [this, combo] { Q_EMIT const_cast<DelegatoGriglia*>(this)->commitData(combo); });
        Elenco_Leggibile(combo);
        return combo;
    }
    case Modifica_Elenco: {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("Elenco_%1").arg(index.column() + 1));
        for (const VoceElenco& voce : colonna.Valori)
            combo->addItem(voce.Testo, voce.Valore);
        Elenco_Leggibile(combo);
        return combo;
    }
    case Modifica_Griglia: {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("GridEX2"));
        auto* righe = new QStandardItemModel(int(colonna.Tendina.size()), 2, combo);
        for (int r = 0; r < colonna.Tendina.size(); ++r)
            for (int c = 0; c < 2; ++c)
                righe->setItem(r, c, new QStandardItem(colonna.Tendina[r].value(c)));
        auto* tabella = new QTableView(combo);
        tabella->horizontalHeader()->hide();
        tabella->verticalHeader()->hide();
        tabella->setSelectionBehavior(QAbstractItemView::SelectRows);
        tabella->setEditTriggers(QAbstractItemView::NoEditTriggers);
        combo->setModel(righe);
        combo->setView(tabella);
        combo->setModelColumn(1);   // the bound column
        tabella->resizeColumnsToContents();
        tabella->setMinimumWidth(tabella->horizontalHeader()->length() + 4);
        return combo;
    }
    case Modifica_Nessuna:
    case Modifica_Casella:
        return nullptr;
    default: {
        auto* testo = new QPlainTextEdit(parent);
        testo->setObjectName(QStringLiteral("EditorCella"));
        testo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        testo->setTabChangesFocus(true);
        testo->setFrameShape(QFrame::Box);
        return testo;
    }
    }
}

QSize DelegatoGriglia::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (!opt.icon.isNull() || index.data(Qt::SizeHintRole).isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    const QChar sep(0x1f);
    const QString chiave = opt.text + sep + QString::number(opt.rect.isValid() ? opt.rect.width() : -1) + sep
        + QString::number(int(opt.features)) + sep + QString::number(int(opt.decorationPosition)) + sep
        + QString::number(opt.decorationSize.width()) + u'x' + QString::number(opt.decorationSize.height()) + sep
        + opt.font.key();
    return m_misure.Di(chiave, [&] { return QStyledItemDelegate::sizeHint(option, index); });
}

void DelegatoGriglia::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    auto* testo = qobject_cast<QPlainTextEdit*>(editor);
    if (!testo) {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        return;
    }
    // A few lines tall, over the rows below, but never past the bottom of the table.
    QRect r = option.rect;
    const int righe = testo->fontMetrics().lineSpacing() * kRigheEditor + 2 * testo->frameWidth()
        + int(2 * testo->document()->documentMargin());
    r.setHeight(qMax(r.height(), righe));
    if (const QWidget* area = editor->parentWidget(); area && r.bottom() > area->height() && r.height() < area->height())
        r.moveBottom(area->height() - 1);
    editor->setGeometry(r);
}

bool DelegatoGriglia::eventFilter(QObject* editor, QEvent* event)
{
    // Enter writes the cell, as in a one-line box; the text wraps instead of taking new lines.
    auto* testo = qobject_cast<QPlainTextEdit*>(editor);
    if (testo && event->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(event)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            Q_EMIT commitData(testo);
            Q_EMIT closeEditor(testo, QAbstractItemDelegate::SubmitModelCache);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

bool DelegatoGriglia::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid() || index.data(Qt::ToolTipRole).isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString testo = index.data(Qt::DisplayRole).toString();
    const QRect spazio = Spazio_Testo(option, view);
    const QRect serve = option.fontMetrics.boundingRect(QRect(spazio.topLeft(), QSize(spazio.width(), 100000)),
                                                        Qt::TextWordWrap, testo);
    if (testo.isEmpty() || (serve.width() <= spazio.width() && serve.height() <= spazio.height())) {
        QToolTip::hideText();
        return false;
    }
    QToolTip::showText(event->globalPos(), testo, view->viewport(), option.rect);
    return true;
}

void DelegatoGriglia::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* testo = qobject_cast<QPlainTextEdit*>(editor)) {
        // The whole text selected, as a one-line box does: typing replaces it, an arrow keeps it.
        testo->setPlainText(index.data(Qt::EditRole).toString());
        testo->selectAll();
        return;
    }
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const QString valore = index.data(Qt::EditRole).toString();
    switch (Tipo(m_griglia, index)) {
    case Modifica_Combo:
        combo->setCurrentIndex(combo->findText(valore));
        combo->setEditText(valore);
        break;
    case Modifica_Elenco:
        combo->setCurrentIndex(combo->findData(valore));
        break;
    default:
        combo->setCurrentIndex(combo->findText(valore));
        break;
    }
}

void DelegatoGriglia::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* testo = qobject_cast<QPlainTextEdit*>(editor)) {
        // A cell holds one line: a line break pasted in reads as a space.
        QString valore = testo->toPlainText();
        valore.replace(QLatin1Char('\n'), QLatin1Char(' '));
        model->setData(index, valore);
        return;
    }
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    switch (Tipo(m_griglia, index)) {
    case Modifica_Combo:
        model->setData(index, combo->currentText().trimmed());
        break;
    case Modifica_Elenco:
        if (combo->currentIndex() >= 0)
            model->setData(index, combo->currentData());
        break;
    default:
        if (combo->currentIndex() >= 0)
            model->setData(index, combo->currentText());
        break;
    }
}

GrigliaView::GrigliaView(GrigliaTabella& griglia, const FormQuestionario& form, QWidget* parent)
    : QTableView(parent), m_griglia(griglia), f(form)
{
    setObjectName(QStringLiteral("GridEX1"));
    setModel(&griglia.Modello());
    setItemDelegate(new DelegatoGriglia(griglia, form, this));
    setVerticalHeader(new IntestazioneRighe(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Arrows and Tab move between cells, whatever the column's kind; Tab leaves the grid past
    // its last cell, Shift+Tab before its first, instead of going round to the other end.
    setTabKeyNavigation(true);
    setAccessibleName(QStringLiteral("Tabella delle risposte"));
    // The model's failures are shown once its call is over: no dialog opens inside a model.
    connect(&griglia.Modello(), &ModelloGriglia::avviso, this, [this](const Esito& esito) {
        QMetaObject::invokeMethod(this, [esito] { (void)esito.Mostra(); }, Qt::QueuedConnection);
    });
    // A question's table is read and its columns set up in one step of the engine, which then
    // shows it (Aggiorna): its rows are fitted once, then, not at each step of the way.
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_inCarica = true; });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] {
        Testi_Cambiati();
        Applica_Colonne();
        // Should no Aggiorna follow, the rows are fitted all the same.
        QMetaObject::invokeMethod(this, [this] { Fine_Carica(); }, Qt::QueuedConnection);
    });
    connect(model(), &QAbstractItemModel::headerDataChanged, this, &GrigliaView::Applica_Colonne);
    // New texts may ask for other widths, then other heights.
    connect(model(), &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& primo, const QModelIndex& ultimo) {
        Testi_Cambiati(primo.column(), ultimo.column());
        Distribuisci_Colonne();
    });
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] {
        Testi_Cambiati();
        Distribuisci_Colonne();
    });
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] { Testi_Cambiati(); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        m_griglia.Cella_Click(index.row() + 1, index.column() + 1);
    });
    connect(qApp, &QApplication::focusChanged, this, &GrigliaView::Focus_Cambiato);
    // A column dragged wider (or narrower) by the user keeps that width until the next question.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int, int prima, int dopo) {
        if (prima > 0 && dopo > 0)
            m_larghezzeUtente = true;
        m_righeDaAdattare = true;
    });
    Applica_Colonne();

    auto pulsante = [this](const char* nome, const char* testo, void (GrigliaView::*azione)()) {
        auto* b = new QPushButton(QString::fromUtf8(testo), parentWidget());
        b->setObjectName(QLatin1String(nome));
        b->hide();
        connect(b, &QPushButton::clicked, this, azione);
        return b;
    };
    m_aggiungi = pulsante("CommandAggiungiRiga", "Aggiungi riga", &GrigliaView::Aggiungi_Riga);
    m_elimina = pulsante("CommandEliminaRiga", "Elimina riga", &GrigliaView::Elimina_Riga);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &GrigliaView::Menu_Righe);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &GrigliaView::Aggiorna_Pulsanti);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &GrigliaView::Aggiorna_Pulsanti);
    connect(model(), &QAbstractItemModel::modelReset, this, &GrigliaView::Aggiorna_Pulsanti);
    setVisible(false);
}

QList<QWidget*> GrigliaView::Pulsanti() const
{
    return {m_aggiungi, m_elimina};
}

void GrigliaView::Aggiungi_Riga()
{
    // The new-row line follows the last record once all have been read.
    while (model()->canFetchMore(QModelIndex()))
        model()->fetchMore(QModelIndex());
    const int riga = model()->rowCount() - 1;
    int colonna = 0;
    while (colonna < model()->columnCount()
           && (isColumnHidden(colonna) || !(model()->index(riga, colonna).flags() & Qt::ItemIsEditable)))
        ++colonna;
    if (riga < 0 || !m_griglia.Modello().E_Riga_Nuova(riga))
        return;
    const QModelIndex cella = model()->index(riga, qMin(colonna, model()->columnCount() - 1));
    setFocus(Qt::OtherFocusReason);
    setCurrentIndex(cella);
    scrollTo(cella);
    if (cella.flags() & Qt::ItemIsEditable)
        edit(cella);
}

void GrigliaView::Elimina_Riga()
{
    if (state() == QAbstractItemView::EditingState || !currentIndex().isValid())
        return;
    m_griglia.Elimina_Riga(currentIndex().row() + 1);
}

void GrigliaView::Aggiorna_Pulsanti()
{
    if (!m_aggiungi || !m_elimina)
        return;
    const QModelIndex corrente = currentIndex();
    m_elimina->setEnabled(corrente.isValid() && m_griglia.Modello().E_Record(corrente.row()));
    m_aggiungi->setEnabled(m_griglia.Modello().Collegato());
}

void GrigliaView::Menu_Righe(const QPoint& punto)
{
    const QModelIndex cella = indexAt(punto);
    if (cella.isValid() && cella != currentIndex())
        setCurrentIndex(cella);
    QMenu menu(this);
    QAction* aggiungi = menu.addAction(m_aggiungi->text(), this, &GrigliaView::Aggiungi_Riga);
    QAction* elimina = menu.addAction(m_elimina->text(), this, &GrigliaView::Elimina_Riga);
    aggiungi->setEnabled(m_aggiungi->isEnabled());
    elimina->setEnabled(m_elimina->isEnabled());
    menu.exec(viewport()->mapToGlobal(punto));
}

void GrigliaView::Applica_Colonne()
{
    const ModelloGriglia& m = m_griglia.Modello();
    for (int c = 0; c < m.columnCount(); ++c)
        setColumnHidden(c, !m.Colonna(c).Visibile);
    m_larghezzeUtente = false;
    const int riga = qMax(Twips(f.Combo1(0).Height), fontMetrics().height() + 6);
    const int massima = riga + (kRigheDiTesto - 1) * fontMetrics().lineSpacing();
    // The rows are fitted again. The heights are set only when they change: each setting lays
    // out every row anew and has the row numbers measured again, a few milliseconds on a long table.
    m_righeDaAdattare = true;
    QHeaderView* righe = verticalHeader();
    if (righe->defaultSectionSize() != riga)
        righe->setDefaultSectionSize(riga);
    if (righe->minimumSectionSize() != riga)
        righe->setMinimumSectionSize(riga);
    if (righe->maximumSectionSize() != massima)
        righe->setMaximumSectionSize(massima);
    Distribuisci_Colonne();
}

// Where rows grow, the room a column needs for its longest word, so that wrapping never cuts
// one ("Non pertinente" reads whole on two lines); a word as long as an address is cut still,
// past half the grid.
int GrigliaView::Parola_Piu_Larga(int colonna)
{
    const ModelloGriglia& m = m_griglia.Modello();
    if (m.rowCount() > kRigheAdattate)
        return 0;
    if (m_parolaPiuLarga.size() != m.columnCount())
        m_parolaPiuLarga = QList<int>(m.columnCount(), -1);
    int& piu_larga = m_parolaPiuLarga[colonna];
    if (piu_larga < 0) {
        piu_larga = 0;
        for (int r = 0; r < m.rowCount(); ++r)
            piu_larga = qMax(piu_larga, Parola_Piu_Larga(m.index(r, colonna).data().toString()));
    }
    if (piu_larga == 0)
        return 0;
    const int margini = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
    return qMin(piu_larga + margini, viewport()->width() / 2);
}

int GrigliaView::Parola_Piu_Larga(const QString& testo)
{
    // The same texts come back each time their question is shown.
    return m_parolaDelTesto.Di(testo, [&] {
        static const QRegularExpression spazi(QStringLiteral("\\s+"));
        const QFontMetrics metrica = fontMetrics();
        int piu_larga = 0;
        for (const QString& parola : testo.split(spazi, Qt::SkipEmptyParts))
            piu_larga = qMax(piu_larga, metrica.horizontalAdvance(parola));
        return piu_larga;
    });
}

// Each row as tall as its most wrapped cell, once the columns have their widths.
void GrigliaView::Adatta_Righe()
{
    // Rows keep their height while a cell is edited: the editor would jump with its row. A
    // hidden grid is fitted once shown, at the size it is shown at.
    if (state() == QAbstractItemView::EditingState || !isVisible() || m_inCarica)
        return;
    // Which columns a row's height is measured over depends on the room too.
    if (!m_righeDaAdattare && m_larghezzaAdattata == viewport()->width())
        return;
    if (model()->rowCount() <= kRigheAdattate) {
        // The table hears of the new heights once, here, as of the widths: told row by row it
        // would paint itself again after the question has been shown.
        QList<int> prima;
        for (int r = 0; r < model()->rowCount(); ++r)
            prima << rowHeight(r);
        {
            const QSignalBlocker zitto(verticalHeader());
            resizeRowsToContents();
        }
        bool cambiate = false;
        for (int r = 0; r < prima.size() && !cambiate; ++r)
            cambiate = rowHeight(r) != prima[r];
        if (cambiate) {
            updateGeometries();
            viewport()->update();
        }
    }
    m_righeDaAdattare = false;
    m_larghezzaAdattata = viewport()->width();
}

void GrigliaView::Testi_Cambiati(int prima, int ultima)
{
    m_righeDaAdattare = true;
    if (ultima < 0) {
        m_parolaPiuLarga.clear();
        return;
    }
    for (int c = qMax(0, prima); c <= ultima && c < m_parolaPiuLarga.size(); ++c)
        m_parolaPiuLarga[c] = -1;
}

void GrigliaView::changeEvent(QEvent* event)
{
    // Other letters, other widths.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_parolaDelTesto.Dimentica();
        if (auto* delegato = qobject_cast<DelegatoGriglia*>(itemDelegate()))
            delegato->Dimentica_Misure();
        Testi_Cambiati();
    }
    QTableView::changeEvent(event);
}

// The columns share the grid's width in the proportions of the layout, none narrower than
// its header (nor, where rows grow, its longest word): extra room goes to the columns by their
// layout width, missing room is taken from what each has above that. Only when those minimums
// alone are wider than the grid does it scroll sideways.
void GrigliaView::Distribuisci_Colonne()
{
    if (m_larghezzeUtente) {
        Adatta_Righe();
        return;
    }
    const ModelloGriglia& m = m_griglia.Modello();
    const QFontMetrics metrica = horizontalHeader()->fontMetrics();
    QList<int> visibili;
    QList<int> minime;
    QList<int> parole;
    for (int c = 0; c < m.columnCount(); ++c) {
        if (isColumnHidden(c))
            continue;
        visibili << c;
        minime << metrica.horizontalAdvance(m.Colonna(c).Intestazione) + 2 * metrica.averageCharWidth() + 6;
        parole << qMax(0, Parola_Piu_Larga(c) - minime.last());
    }
    if (visibili.isEmpty())
        return;
    const double disponibile = viewport()->width();
    // Longest words widen their columns as far as the grid has room: a grid that fits stays
    // without a sideways bar, one that scrolls anyway gives each word all it needs.
    const double sommaMinime = std::accumulate(minime.begin(), minime.end(), 0.0);
    const double sommaParole = std::accumulate(parole.begin(), parole.end(), 0.0);
    const double quota = sommaParole == 0 || sommaMinime >= disponibile
        ? 1.0
        : qMin(1.0, (disponibile - sommaMinime) / sommaParole);
    QList<double> larghezze;
    for (int k = 0; k < visibili.size(); ++k) {
        minime[k] += int(parole[k] * quota);
        larghezze << qMax(double(minime[k]), double(Twips(m.Colonna(visibili[k]).Larghezza)));
    }
    const double somma = std::accumulate(larghezze.begin(), larghezze.end(), 0.0);
    if (somma < disponibile) {
        for (double& l : larghezze)
            l += (disponibile - somma) * l / somma;
    } else {
        double margine = 0;
        for (int k = 0; k < larghezze.size(); ++k)
            margine += larghezze[k] - minime[k];
        const double togliere = qMin(somma - disponibile, margine);
        if (margine > 0)
            for (int k = 0; k < larghezze.size(); ++k)
                larghezze[k] -= togliere * (larghezze[k] - minime[k]) / margine;
    }
    // Whole pixels; the last column takes what rounding left over. The table hears of the
    // new widths once, here: told column by column it would paint itself again after the
    // question has been shown.
    bool cambiate = false;
    {
        const QSignalBlocker zitto(horizontalHeader());
        int usata = 0;
        for (int k = 0; k < visibili.size(); ++k) {
            int larghezza = qMax(minime[k], int(larghezze[k]));
            if (k == visibili.size() - 1)
                larghezza = qMax(minime[k], int(disponibile) - usata);
            // The header keeps a width of its own below its minimum: what changed is what it holds.
            const int prima = columnWidth(visibili[k]);
            setColumnWidth(visibili[k], larghezza);
            cambiate |= columnWidth(visibili[k]) != prima;
            usata += larghezza;
        }
    }
    if (cambiate) {
        m_righeDaAdattare = true;
        updateGeometries();
        viewport()->update();
    }
    Adatta_Righe();
}

void GrigliaView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    Distribuisci_Colonne();
}

void GrigliaView::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    Distribuisci_Colonne();
}

bool GrigliaView::viewportEvent(QEvent* event)
{
    // The vertical bar coming or going changes the room the columns share.
    if (event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, &GrigliaView::Distribuisci_Colonne, Qt::QueuedConnection);
    return QTableView::viewportEvent(event);
}

void GrigliaView::Fine_Carica()
{
    if (!std::exchange(m_inCarica, false))
        return;
    Distribuisci_Colonne();
}

void GrigliaView::Aggiorna()
{
    m_inCarica = false;
    const Controllo& c = f.GridEX1;
    // The row buttons take a line under the grid, at its left.
    const QRect area = TwipsRect(c.Left, c.Top, c.Width, c.Height);
    const int altezza = qMax(m_aggiungi->sizeHint().height(), m_elimina->sizeHint().height());
    const int spazio = altezza + 4;
    setGeometry(area.adjusted(0, 0, 0, -spazio));
    setVisible(c.Visible);
    int x = area.left();
    for (QPushButton* b : {m_aggiungi, m_elimina}) {
        const int larghezza = b->sizeHint().width();
        b->setGeometry(x, area.bottom() - altezza + 1, larghezza, altezza);
        b->setVisible(c.Visible);
        x += larghezza + 6;
    }
    Aggiorna_Pulsanti();
    const int r = m_griglia.Riga_Corrente - 1;
    const int col = qMax(m_griglia.Colonna_Corrente - 1, currentIndex().isValid() ? currentIndex().column() : 0);
    const bool altraColonna = m_griglia.Colonna_Corrente > 0 && m_griglia.Colonna_Corrente - 1 != currentIndex().column();
    if (r >= 0 && r < model()->rowCount() && (r != currentIndex().row() || altraColonna)) {
        const QModelIndex cella = model()->index(r, qMin(altraColonna ? m_griglia.Colonna_Corrente - 1 : col, model()->columnCount() - 1));
        setCurrentIndex(cella);
        scrollTo(cella);
    }
    // The rows laid out now, with the question: left to the view's own timer, the layout
    // would come after the first paint and paint the table a second time.
    if (c.Visible) {
        Distribuisci_Colonne();
        doItemsLayout();
    }
}

void GrigliaView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    Aggiorna_Pulsanti();
    m_griglia.Riga_Corrente = current.isValid() ? current.row() + 1 : 0;
    m_griglia.Colonna_Corrente = current.isValid() ? current.column() + 1 : 0;
    // Leaving the new-row line adds what was typed there, as the grid always did.
    if (previous.isValid() && current.row() != previous.row() && m_griglia.Modello().E_Riga_Nuova(previous.row()))
        m_griglia.Conferma_Modifica();
}

bool GrigliaView::Ai_Margini(bool avanti) const
{
    const QModelIndex corrente = currentIndex();
    // No cell yet: the grid's own first one is taken.
    if (!corrente.isValid())
        return false;
    const int righe = model()->rowCount();
    int colonna = corrente.column();
    do
        colonna += avanti ? 1 : -1;
    while (colonna >= 0 && colonna < model()->columnCount() && isColumnHidden(colonna));
    const bool fuoriRiga = colonna < 0 || colonna >= model()->columnCount();
    return fuoriRiga && corrente.row() == (avanti ? righe - 1 : 0);
}

QModelIndex GrigliaView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    if ((cursorAction == MoveNext || cursorAction == MovePrevious) && Ai_Margini(cursorAction == MoveNext))
        return QModelIndex();
    return QTableView::moveCursor(cursorAction, modifiers);
}

void GrigliaView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool avanti = hint == QAbstractItemDelegate::EditNextItem;
    if ((avanti || hint == QAbstractItemDelegate::EditPreviousItem) && Ai_Margini(avanti)) {
        // Out of the grid, so that what was typed in the new-row line is added.
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        Adatta_Righe();
        QWidget::focusNextPrevChild(avanti);
        return;
    }
    QTableView::closeEditor(editor, hint);
    Adatta_Righe();
}

void GrigliaView::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && Ai_Margini(event->key() == Qt::Key_Tab)) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState && currentIndex().isValid()) {
        m_griglia.Elimina_Riga(currentIndex().row() + 1);
        return;
    }
    QTableView::keyPressEvent(event);
}

// LostFocus of the grid: the focus went to another control of the same window (a message
// box or dialog is another window and commits nothing).
void GrigliaView::Focus_Cambiato(QWidget* prima, QWidget* dopo)
{
    if (!isVisible() || !prima || !dopo || dopo->window() != window())
        return;
    const bool eraQui = prima == this || isAncestorOf(prima);
    const bool eQui = dopo == this || isAncestorOf(dopo);
    if (eraQui && !eQui)
        m_griglia.Conferma_Modifica();
}
