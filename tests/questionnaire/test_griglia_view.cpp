// The grid of a table question on real widgets: one edit through each kind of editor.
#include "FixtureGriglia.h"

#include "questionnaire/GrigliaView.h"
#include "questionnaire/QuestionarioView.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest/QTest>

#include "VistaProva.h"

namespace {

class GrigliaViewTest : public FixtureGriglia {
public:
    GrigliaViewTest()
    {
        mostraConVista();
        view = Apri_Vista(q);
        grid = view->findChild<GrigliaView*>(QStringLiteral("GridEX1"));
    }
    void mostra(int domanda)
    {
        q.Mostra_Domanda(domanda, true);
        ASSERT_TRUE(grid->isVisible());
    }
    // Opens the editor of a cell and returns it.
    template <typename T>
    T* apri(int riga, int colonna, const QString& nome)
    {
        const QModelIndex i = m.index(riga, colonna);
        grid->setFocus();
        grid->setCurrentIndex(i);
        grid->edit(i);
        T* editor = grid->findChild<T*>(nome);
        EXPECT_NE(editor, nullptr) << nome.toStdString();
        return editor;
    }
    // A key to a widget; the grid commits an edit on the next turn of the event loop.
    static void tasto(QWidget* w, Qt::Key key)
    {
        QTest::keyClick(w, key);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Typing into the current cell: the first key opens its text box, the rest go into it.
    void scrivi(const QString& testo)
    {
        QTest::keyClicks(grid, testo.left(1));
        QTest::keyClicks(QApplication::focusWidget(), testo.mid(1));
        tasto(QApplication::focusWidget(), Qt::Key_Return);
    }
    QString cella(int riga, int colonna, int ruolo = Qt::DisplayRole)
    {
        return m.data(m.index(riga, colonna), ruolo).toString();
    }

    std::unique_ptr<QuestionarioView> view;
    GrigliaView* grid = nullptr;
};

TEST_F(GrigliaViewTest, StaffRowThroughTextComboAndListEditors)
{
    mostra(21);
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), "Ruolo");

    // Kind 1: typing on the new-row line opens a text box; Enter writes the cell.
    grid->setFocus();
    grid->setCurrentIndex(m.index(0, 0));
    scrivi(QStringLiteral("Anna Rossi"));
    EXPECT_EQ(cella(0, 0), "Anna Rossi");

    // Kind -1: the answer's combo box, with its list; Escape leaves the cell as it was.
    auto* combo = apri<QComboBox>(0, 1, QStringLiteral("Combo1_2"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 4);
    combo->setEditText(QStringLiteral("Primario"));
    tasto(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(cella(0, 1), "");
    combo = apri<QComboBox>(0, 1, QStringLiteral("Combo1_2"));
    ASSERT_NE(combo, nullptr);
    combo->setEditText(QStringLiteral("  Infermiere "));
    tasto(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(cella(0, 1), "Infermiere");

    // Kind 3: the column's value list; the value is stored, the text shown.
    auto* elenco = apri<QComboBox>(0, 2, QStringLiteral("Elenco_3"));
    ASSERT_NE(elenco, nullptr);
    elenco->setCurrentIndex(1);
    tasto(elenco, Qt::Key_Return);
    EXPECT_EQ(cella(0, 2), "Inserimento e modifica");
    EXPECT_EQ(cella(0, 2, Qt::EditRole), "2");

    // Nothing is written until the row is committed; ">" commits, checks and saves.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM PERSONALE_INCARICATO"), "0");
    QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("Command1_2")), Qt::LeftButton);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastMessage().toStdString();
    EXPECT_EQ(valore("SELECT NOMINATIVO || '|' || RUOLO || '|' || PROFILO FROM PERSONALE_INCARICATO"),
              "Anna Rossi|Infermiere|2");
    EXPECT_EQ(q.Domanda_Corrente, 5);
    EXPECT_FALSE(grid->isVisible());
}

TEST_F(GrigliaViewTest, ComputerRowThroughDropDownGridCheckBoxHelpAndDelete)
{
    app.exec("INSERT INTO POSTAZIONI (ID, NOME_PC, SISTEMA_OPERATIVO) VALUES (3, 'Segreteria', 'Windows 11')");
    mostra(20);

    // Kind 5: the drop-down grid shows both columns and stores the second.
    auto* tendina = apri<QComboBox>(0, 2, QStringLiteral("GridEX2"));
    ASSERT_NE(tendina, nullptr);
    EXPECT_EQ(tendina->currentText(), "Windows 11");
    EXPECT_EQ(tendina->model()->columnCount(), 2);
    EXPECT_EQ(tendina->model()->index(2, 0).data().toString(), "Linux");
    tendina->setCurrentIndex(2);
    tasto(tendina, Qt::Key_Return);
    EXPECT_EQ(valore("SELECT SISTEMA_OPERATIVO FROM POSTAZIONI WHERE ID = 3"), "Debian");

    // Kind 2: Space on the cell ticks the box and writes it.
    grid->setFocus();
    grid->setCurrentIndex(m.index(0, 3));
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(valore("SELECT ANTIVIRUS FROM POSTAZIONI WHERE ID = 3"), "True");

    // Kind 0: no editor; a double click shows the whole text in the help window.
    const QRect rect = grid->visualRect(m.index(0, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(fake.helps, QStringList({"3"}));
    EXPECT_EQ(grid->findChild<QLineEdit*>(), nullptr);

    // Delete asks first: No keeps the row, Yes removes it.
    grid->setCurrentIndex(m.index(0, 1));
    fake.answers.enqueue(Ui::vbNo);
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(fake.lastMessage(), "Conferma l'eliminazione della riga?");
    EXPECT_EQ(valore("SELECT COUNT(*) FROM POSTAZIONI"), "1");
    fake.answers.enqueue(Ui::vbYes);
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM POSTAZIONI"), "0");
    EXPECT_EQ(m.rowCount(), 1);
}

TEST_F(GrigliaViewTest, LeavingTheGridAddsTheRowTypedOnTheNewRowLine)
{
    mostra(20);
    grid->setFocus();
    grid->setCurrentIndex(m.index(0, 1));
    scrivi(QStringLiteral("Ambulatorio"));
    EXPECT_EQ(valore("SELECT COUNT(*) FROM POSTAZIONI"), "0");
    view->findChild<QPushButton*>(QStringLiteral("Command1_0"))->setFocus();
    EXPECT_EQ(valore("SELECT NOME_PC FROM POSTAZIONI"), "Ambulatorio");
    EXPECT_EQ(m.rowCount(), 2);
}

// A write the table refuses: the view tells the user once the model's call is over, never
// from inside it.
TEST_F(GrigliaViewTest, TheViewShowsWhatTheModelReportsAfterItsCall)
{
    app.exec("INSERT INTO POSTAZIONI (ID, NOME_PC) VALUES (1, 'PC 1');"
             "CREATE TRIGGER NO_NOTA BEFORE UPDATE ON POSTAZIONI WHEN NEW.NOTE = 'vietata' "
             "BEGIN SELECT RAISE(ABORT, 'nota non ammessa'); END;");
    mostra(20);
    ASSERT_TRUE(m.setData(m.index(0, 4), QStringLiteral("vietata")));
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastMessage().toStdString();
    QTRY_COMPARE(fake.messages.size(), 1);
    EXPECT_TRUE(fake.lastMessage().startsWith("Impossibile salvare la riga 1 della tabella"));
    EXPECT_TRUE(fake.lastMessage().contains("nota non ammessa"));
}

// The columns fill the grid whatever the layout's widths, with or without the vertical bar,
// and no header is cut: each is also whole in its tooltip.
TEST_F(GrigliaViewTest, ColumnsShareTheWidthAndHeadersStayWhole)
{
    for (int r = 1; r <= 30; ++r)
        app.exec(QStringLiteral("INSERT INTO POSTAZIONI (ID, NOME_PC) VALUES (%1, 'PC %1')").arg(r));
    for (const int domanda : {21, 20}) {
        mostra(domanda);
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->verticalScrollBar()->isVisible(), domanda == 20);
        int somma = 0;
        for (int c = 0; c < m.columnCount(); ++c) {
            if (grid->isColumnHidden(c))
                continue;
            somma += grid->columnWidth(c);
            const QString testo = m.headerData(c, Qt::Horizontal).toString();
            EXPECT_EQ(m.headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString(), testo);
            EXPECT_GT(grid->columnWidth(c), grid->horizontalHeader()->fontMetrics().horizontalAdvance(testo)) << c;
        }
        EXPECT_EQ(somma, grid->viewport()->width()) << domanda;
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible()) << domanda;
    }
}

// A cell's text wider than its column wraps and its row grows to show it whole, no word cut;
// a row of short texts keeps its one line, and the columns still fill the grid.
TEST_F(GrigliaViewTest, RowsGrowToShowWrappedTextsWhole)
{
    const QString lunga = "Portatile del medico per le visite domiciliari";
    const QString parola = "Ambulatoriopediatricosud";
    app.exec(QStringLiteral("INSERT INTO POSTAZIONI (ID, NOME_PC, NOTE) VALUES (1, '%1', '%2'), (2, 'PC 2', 'Note')")
                 .arg(parola, lunga));
    mostra(20);
    QCoreApplication::processEvents();
    const int nome = 1, note = 4;
    const int riga = grid->verticalHeader()->defaultSectionSize();
    const QFontMetrics fm = grid->fontMetrics();
    EXPECT_GE(grid->columnWidth(nome), fm.horizontalAdvance(parola)) << "the longest word is whole";
    const QRect testo = fm.boundingRect(QRect(0, 0, grid->columnWidth(note) - 8, 10000), Qt::TextWordWrap, lunga);
    ASSERT_GT(testo.height(), fm.height()) << "the note wraps";
    EXPECT_GE(grid->rowHeight(0), testo.height());
    EXPECT_EQ(grid->rowHeight(1), riga);
    int somma = 0;
    for (int c = 0; c < m.columnCount(); ++c)
        somma += grid->isColumnHidden(c) ? 0 : grid->columnWidth(c);
    EXPECT_EQ(somma, grid->viewport()->width());
}

// A table whose rows grow to their texts is painted once as its question comes up: the rows are
// fitted before that paint, not announced afterwards for a second paint of the whole table.
TEST_F(GrigliaViewTest, AGrowingTableIsPaintedOnceWhenItsQuestionComesUp)
{
    app.exec(QStringLiteral("INSERT INTO POSTAZIONI (ID, NOME_PC, NOTE) VALUES (1, 'PC 1', '%1'), (2, 'PC 2', 'Note')")
                 .arg(QStringLiteral("Portatile del medico per le visite domiciliari").repeated(3)));
    struct Pitture : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } pitture;
    grid->viewport()->installEventFilter(&pitture);
    mostra(20);
    QTest::qWait(100);
    EXPECT_GT(grid->rowHeight(0), grid->rowHeight(1)) << "the first row grew";
    EXPECT_EQ(pitture.n, 1);
}

} // namespace
