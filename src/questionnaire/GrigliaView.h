#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

class GrigliaTabella;
struct FormQuestionario;

// The editors of the grid's columns, by edit kind: -1 a combo box that accepts typed text,
// filled from the bound Combo1's list; 3 a drop-down of the column's value list; 5 the
// drop-down grid GridEX2 (two columns, no headers, the second one is stored); 1 a text box.
// Kinds 0 and 2 have no editor (read-only; check box).
class DelegatoGriglia : public QStyledItemDelegate {
    Q_OBJECT
public:
    DelegatoGriglia(GrigliaTabella& griglia, const FormQuestionario& form, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    GrigliaTabella& m_griglia;
    const FormQuestionario& f;
};

// GridEX1: the rows of a table question. Mirrors the engine's grid (visibility, place, current
// cell) on Aggiorna; a double click on a read-only cell shows its text, Delete removes the
// current record after asking, and leaving the grid commits what was typed in it.
class GrigliaView : public QTableView {
    Q_OBJECT
public:
    GrigliaView(GrigliaTabella& griglia, const FormQuestionario& form, QWidget* parent = nullptr);

    void Aggiorna();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void Applica_Colonne();
    void Distribuisci_Colonne();
    void Adatta_Righe();
    int Parola_Piu_Larga(int colonna) const;
    void Focus_Cambiato(QWidget* prima, QWidget* dopo);

    GrigliaTabella& m_griglia;
    const FormQuestionario& f;
};
