#pragma once

#include "questionnaire/MisureRicordate.h"

#include <QStyledItemDelegate>
#include <QTableView>

class GrigliaTabella;
class QComboBox;
class QPushButton;
struct FormQuestionario;

// An open list as wide as its longest entry (never narrower than its box), so that no entry
// is cut where the eye reads it.
void Elenco_Leggibile(QComboBox* combo);

// The editors of the grid's columns, by edit kind: -1 a combo box that accepts typed text,
// filled from the bound Combo1's list; 3 a drop-down of the column's value list; 5 the
// drop-down grid GridEX2 (two columns, no headers, the second one is stored); 1 a text box.
// Kinds 0 and 2 have no editor (read-only; check box). A text cell is edited in a box of a few
// wrapped lines, over the rows below, so that a long text is read whole while it is typed;
// Enter writes it, as in any cell.
class DelegatoGriglia : public QStyledItemDelegate {
    Q_OBJECT
public:
    DelegatoGriglia(GrigliaTabella& griglia, const FormQuestionario& form, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The size a cell's text asks for, kept by what decides it: the same texts come back at the
    // same widths each time their question is shown, and laying each out again to fit the rows
    // was most of showing a short table.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Other letters, other sizes.
    void Dimentica_Misure() { m_misure.Dimentica(); }
    // A cell cut short shows its whole text in a tooltip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    GrigliaTabella& m_griglia;
    const FormQuestionario& f;
    mutable MisureRicordate<QSize> m_misure{4096};
};

// GridEX1: the rows of a table question. Mirrors the engine's grid (visibility, place, current
// cell) on Aggiorna and shows what the model reports; a double click on a read-only cell shows its text, Delete removes the
// current record after asking, and leaving the grid commits what was typed in it. Rows are
// added and deleted with the mouse too: two buttons under the grid and its right-click menu.
class GrigliaView : public QTableView {
    Q_OBJECT
public:
    GrigliaView(GrigliaTabella& griglia, const FormQuestionario& form, QWidget* parent = nullptr);

    void Aggiorna();

    // "Aggiungi riga": the first cell of the new-row line, ready for typing.
    void Aggiungi_Riga();
    // "Elimina riga": the current record, after the confirmation that Delete asks.
    void Elimina_Riga();
    // The two buttons under the grid, in their Tab order.
    QList<QWidget*> Pulsanti() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void changeEvent(QEvent* event) override;

private:
    void Applica_Colonne();
    void Distribuisci_Colonne();
    void Adatta_Righe();
    int Parola_Piu_Larga(int colonna);
    int Parola_Piu_Larga(const QString& testo);
    // The texts of columns `prima`..`ultima` changed (-1: all of them): their words are measured
    // again and the rows fitted again, at the next distribution.
    void Testi_Cambiati(int prima = 0, int ultima = -1);
    // The table read for a question is set up: its rows are fitted now.
    void Fine_Carica();
    // The current cell is the last (first) one Tab (Shift+Tab) reaches in the grid.
    bool Ai_Margini(bool avanti) const;
    void Focus_Cambiato(QWidget* prima, QWidget* dopo);
    void Menu_Righe(const QPoint& punto);
    void Aggiorna_Pulsanti();

    GrigliaTabella& m_griglia;
    const FormQuestionario& f;
    // The user set a column's width: the grid no longer shares its width out by itself.
    bool m_larghezzeUtente = false;
    QPushButton* m_aggiungi = nullptr;
    QPushButton* m_elimina = nullptr;
    // The widest word of each column, in pixels, kept while its texts stay the same (-1: not
    // measured). The grid is laid out several times as a question comes up: measuring every
    // word each time made the table the slowest question to show.
    QList<int> m_parolaPiuLarga;
    MisureRicordate<int> m_parolaDelTesto{4096}; // a cell's text -> its widest word, in pixels
    // The rows are fitted again only when a text, a column's width or the room changed.
    bool m_righeDaAdattare = true;
    int m_larghezzaAdattata = -1;
    bool m_inCarica = false; // a question's table is being read and set up
};
