#include "questionnaire/GrigliaView.h"

#include "questionnaire/FormQuestionario.h"
#include "questionnaire/GrigliaTabella.h"
#include "system/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <numeric>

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

} // namespace

DelegatoGriglia::DelegatoGriglia(GrigliaTabella& griglia, const FormQuestionario& form, QObject* parent)
    : QStyledItemDelegate(parent), m_griglia(griglia), f(form)
{
}

QWidget* DelegatoGriglia::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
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
        return combo;
    }
    case Modifica_Elenco: {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("Elenco_%1").arg(index.column() + 1));
        for (const VoceElenco& voce : colonna.Valori)
            combo->addItem(voce.Testo, voce.Valore);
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
    default:
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
}

void DelegatoGriglia::setEditorData(QWidget* editor, const QModelIndex& index) const
{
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
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Arrows move between cells; Tab leaves the grid for the next control.
    setTabKeyNavigation(false);
    setAccessibleName(QStringLiteral("Tabella delle risposte"));
    connect(model(), &QAbstractItemModel::modelReset, this, &GrigliaView::Applica_Colonne);
    connect(model(), &QAbstractItemModel::headerDataChanged, this, &GrigliaView::Applica_Colonne);
    // New texts may ask for other widths, then other heights.
    connect(model(), &QAbstractItemModel::dataChanged, this, &GrigliaView::Distribuisci_Colonne);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &GrigliaView::Distribuisci_Colonne);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        m_griglia.Cella_Click(index.row() + 1, index.column() + 1);
    });
    connect(qApp, &QApplication::focusChanged, this, &GrigliaView::Focus_Cambiato);
    Applica_Colonne();
    setVisible(false);
}

void GrigliaView::Applica_Colonne()
{
    const ModelloGriglia& m = m_griglia.Modello();
    for (int c = 0; c < m.columnCount(); ++c)
        setColumnHidden(c, !m.Colonna(c).Visibile);
    const int riga = qMax(Twips(f.Combo1(0).Height), fontMetrics().height() + 6);
    verticalHeader()->setDefaultSectionSize(riga);
    verticalHeader()->setMinimumSectionSize(riga);
    verticalHeader()->setMaximumSectionSize(riga + (kRigheDiTesto - 1) * fontMetrics().lineSpacing());
    Distribuisci_Colonne();
}

// Where rows grow, the room a column needs for its longest word, so that wrapping never cuts
// one ("Non pertinente" reads whole on two lines); a word as long as an address is cut still,
// past half the grid.
int GrigliaView::Parola_Piu_Larga(int colonna) const
{
    const ModelloGriglia& m = m_griglia.Modello();
    if (m.rowCount() > kRigheAdattate)
        return 0;
    static const QRegularExpression spazi(QStringLiteral("\\s+"));
    int piu_larga = 0;
    for (int r = 0; r < m.rowCount(); ++r)
        for (const QString& parola : m.index(r, colonna).data().toString().split(spazi, Qt::SkipEmptyParts))
            piu_larga = qMax(piu_larga, fontMetrics().horizontalAdvance(parola));
    if (piu_larga == 0)
        return 0;
    const int margini = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
    return qMin(piu_larga + margini, viewport()->width() / 2);
}

// Each row as tall as its most wrapped cell, once the columns have their widths.
void GrigliaView::Adatta_Righe()
{
    if (model()->rowCount() <= kRigheAdattate)
        resizeRowsToContents();
}

// The columns share the grid's width in the proportions of the layout, none narrower than
// its header (nor, where rows grow, its longest word): extra room goes to the columns by their
// layout width, missing room is taken from what each has above that. Only when those minimums
// alone are wider than the grid does it scroll sideways.
void GrigliaView::Distribuisci_Colonne()
{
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
            cambiate |= columnWidth(visibili[k]) != larghezza;
            setColumnWidth(visibili[k], larghezza);
            usata += larghezza;
        }
    }
    if (cambiate) {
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

bool GrigliaView::viewportEvent(QEvent* event)
{
    // The vertical bar coming or going changes the room the columns share.
    if (event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, &GrigliaView::Distribuisci_Colonne, Qt::QueuedConnection);
    return QTableView::viewportEvent(event);
}

void GrigliaView::Aggiorna()
{
    const Controllo& c = f.GridEX1;
    setGeometry(TwipsRect(c.Left, c.Top, c.Width, c.Height));
    setVisible(c.Visible);
    const int r = m_griglia.Riga_Corrente - 1;
    const int col = qMax(m_griglia.Colonna_Corrente - 1, currentIndex().isValid() ? currentIndex().column() : 0);
    if (r >= 0 && r < model()->rowCount() && r != currentIndex().row())
        setCurrentIndex(model()->index(r, qMin(col, model()->columnCount() - 1)));
    // The rows laid out now, with the question: left to the view's own timer, the layout
    // would come after the first paint and paint the table a second time.
    if (c.Visible)
        doItemsLayout();
}

void GrigliaView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    m_griglia.Riga_Corrente = current.isValid() ? current.row() + 1 : 0;
    m_griglia.Colonna_Corrente = current.isValid() ? current.column() + 1 : 0;
    // Leaving the new-row line adds what was typed there, as the grid always did.
    if (previous.isValid() && current.row() != previous.row() && m_griglia.Modello().E_Riga_Nuova(previous.row()))
        m_griglia.Conferma_Modifica();
}

void GrigliaView::keyPressEvent(QKeyEvent* event)
{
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
