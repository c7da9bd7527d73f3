#include "questionnaire/GrigliaView.h"

#include "questionnaire/FormQuestionario.h"
#include "questionnaire/GrigliaTabella.h"
#include "system/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>

namespace {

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
    connect(model(), &QAbstractItemModel::modelReset, this, &GrigliaView::Applica_Colonne);
    connect(model(), &QAbstractItemModel::headerDataChanged, this, &GrigliaView::Applica_Colonne);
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
    for (int c = 0; c < m.columnCount(); ++c) {
        setColumnHidden(c, !m.Colonna(c).Visibile);
        setColumnWidth(c, Twips(m.Colonna(c).Larghezza));
    }
    verticalHeader()->setDefaultSectionSize(qMax(Twips(f.Combo1(0).Height), fontMetrics().height() + 6));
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
