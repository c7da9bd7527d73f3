// Table questions without a window: layout files, the grid's column set-up, the rows written
// back to their table, and the checks before saving.
#include "FixtureGriglia.h"

#include "questionnaire/LayoutGriglia.h"
#include "questionnaire/VerificaTabella.h"

#include <QAbstractItemModelTester>

namespace {

// Adds two helpers to the fixture: committing a typed row and finding a column by its field name.
class GrigliaTest : public FixtureGriglia {
public:
    // A row typed into the new-row line and committed.
    void aggiungi(const QVariantMap& valori)
    {
        // The new-row line is expected last, so r = rowCount() - 1; while rows are still unread
        // the last row is a loaded one and the assertion stops the helper.
        const int r = m.rowCount() - 1;
        ASSERT_TRUE(m.E_Riga_Nuova(r));
        for (auto it = valori.begin(); it != valori.end(); ++it)
            ASSERT_TRUE(m.setData(m.index(r, colonna(it.key())), it.value()));
        ASSERT_TRUE(g.Conferma_Modifica());
    }
    // A case-sensitive linear search; an unknown field records a failure but returns column 0 so
    // the caller can go on.
    int colonna(const QString& campo) const
    {
        for (int c = 0; c < m.columnCount(); ++c)
            if (m.Colonna(c).Campo == campo)
                return c;
        ADD_FAILURE() << "no column " << campo.toStdString();
        return 0;
    }
};

TEST(LayoutGriglia, ParsesGoodFilesAndRejectsBrokenOnesWithAReason)
{
    // One valid layout for the defaults: column ID gives only field and kind, column A sets every
    // optional entry, and its list mixes a bare string with objects with and without "testo".
    const QByteArray buona = R"({"origine_dati": {"tabella": "T", "chiave": "ID", "ordine": "N"},
        "colonne": [{"campo": "ID", "tipo_modifica": 0},
                    {"campo": "A", "nome": "Alfa", "intestazione": "Colonna A", "tipo_modifica": 3, "visibile": false,
                     "larghezza": 900, "identificativo": "SELEZIONE",
                     "valori": ["x", {"valore": "2", "testo": "Due"}, {"valore": "3"}]}]})";
    LayoutGriglia l;
    QString errore;
    ASSERT_TRUE(Analizza_Layout_Griglia(buona, l, &errore)) << errore.toStdString();
    EXPECT_EQ(l.Tabella, "T");
    EXPECT_EQ(l.Ordine, "N");
    ASSERT_EQ(l.Colonne.size(), 2);
    EXPECT_EQ(l.Colonne[0].Nome, "ID");              // name and caption default to the field
    EXPECT_EQ(l.Colonne[0].Intestazione, "ID");
    EXPECT_TRUE(l.Colonne[0].Visibile);
    const ColonnaGriglia& a = l.Colonne[1];
    EXPECT_EQ(a.Nome, "Alfa");
    // A tipo_modifica of 3 reads as Modifica_Elenco.
    EXPECT_EQ(a.Tipo_Modifica, Modifica_Elenco);
    EXPECT_FALSE(a.Visibile);
    EXPECT_EQ(a.Larghezza, 900);
    EXPECT_EQ(a.Identificativo, "SELEZIONE");
    ASSERT_EQ(a.Valori.size(), 3);
    EXPECT_EQ(a.Valori[0].Valore, "x");
    EXPECT_EQ(a.Valori[1].Testo, "Due");
    // An entry without "testo" shows its own value, so "3" is both stored and shown.
    EXPECT_EQ(a.Valori[2].Testo, "3");

    // Each broken layout with a fragment expected in its error: unreadable text, no object,
    // missing sections, a table name holding SQL, a kind out of range or given as text, a misspelt
    // key, a non-boolean "visibile", an editable column whose field is the key in lower case, and
    // a column with no field.
    const std::pair<const char*, const char*> rotte[] = {
        {"{", "testo non leggibile"},
        {"[]", "oggetto"},
        {R"({"colonne": [{"campo": "A"}]})", "manca \"origine_dati\""},
        {R"({"origine_dati": {"tabella": "T; DROP TABLE DOMANDE", "chiave": "ID"}, "colonne": [{"campo": "A"}]})",
         "non è un nome valido"},
        {R"({"origine_dati": {"tabella": "T"}, "colonne": [{"campo": "A"}]})", "manca \"chiave\""},
        {R"({"origine_dati": {"tabella": "T", "chiave": "ID"}, "colonne": []})", "colonne"},
        {R"({"origine_dati": {"tabella": "T", "chiave": "ID"}, "colonne": [{"campo": "A", "tipo_modifica": 4}]})",
         "tipo_modifica"},
        {R"({"origine_dati": {"tabella": "T", "chiave": "ID"}, "colonne": [{"campo": "A", "tipo_modifica": "1"}]})",
         "tipo_modifica"},
        {R"({"origine_dati": {"tabella": "T", "chiave": "ID"}, "colonne": [{"campo": "A", "larghezzza": 10}]})",
         "voce sconosciuta \"larghezzza\""},
        {R"({"origine_dati": {"tabella": "T", "chiave": "ID"}, "colonne": [{"campo": "A", "visibile": "no"}]})",
         "visibile"},
        {R"({"origine_dati": {"tabella": "T", "chiave": "ID"}, "colonne": [{"campo": "id", "tipo_modifica": 1}]})",
         "chiave"},
        {R"({"origine_dati": {"tabella": "T", "chiave": "ID"}, "colonne": [{"intestazione": "senza campo"}]})",
         "manca \"campo\""},
    };
    for (const auto& [json, motivo] : rotte) {
        LayoutGriglia rotto;
        errore.clear();
        EXPECT_FALSE(Analizza_Layout_Griglia(json, rotto, &errore)) << json;
        EXPECT_TRUE(errore.contains(QString::fromUtf8(motivo))) << json << " -> " << errore.toStdString();
        // For every case here a refused layout leaves the output empty rather than half filled.
        EXPECT_TRUE(rotto.Vuoto());
    }
    // The exact text for a path that does not exist, which the missing-layout case below also
    // expects as a fragment.
    EXPECT_FALSE(Leggi_Layout_Griglia(QStringLiteral("/nessuna/cartella/x.json"), l, &errore));
    EXPECT_EQ(errore, "il file non è stato trovato");
}

TEST_F(GrigliaTest, TableQuestionLoadsItsLayoutAndSetsUpColumnsFromTheAnswers)
{
    // Question 20 shows as format 2, with the grid visible and VScroll1 hidden.
    q.Mostra_Domanda(20, true);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastMessage().toStdString();
    EXPECT_EQ(q.Formato_Domanda_Corrente, 2);
    EXPECT_TRUE(f.GridEX1.Visible);
    EXPECT_FALSE(f.VScroll1.Visible);
    ASSERT_EQ(m.columnCount(), 5);
    EXPECT_EQ(m.rowCount(), 1);                     // only the new-row line
    EXPECT_EQ(g.Righe(), 0);
    // Kind 5: the drop-down grid gets the two columns of the answer's Origine_dati.
    const ColonnaGriglia& so = m.Colonna(2);
    ASSERT_EQ(so.Tendina.size(), 6);
    EXPECT_EQ(so.Tendina[3], QStringList({"Linux", "Ubuntu"}));
    // One hidden Combo1 per answer; none is bound on this question.
    EXPECT_EQ(f.Combo1.UBound(), 4);
    EXPECT_EQ(g.Combo_Colonna(3), 0);

    // Moving to question 21 replaces the columns: 3 now instead of the 5 of question 20.
    q.Mostra_Domanda(21, true);
    EXPECT_EQ(m.columnCount(), 3);
    // Kind -1: the answer's combo box is bound to column 2 and lists the roles.
    EXPECT_EQ(f.Combo1(2).Tag, "2");
    EXPECT_EQ(f.Combo1(2).Lista, QStringList({"Medico", "Infermiere", "Segreteria", "Collaboratore esterno"}));
    // Combo_Colonna(2) == 2 pairs grid column 2 with Combo1(2), whose Tag holds the column number
    // as text.
    EXPECT_EQ(g.Combo_Colonna(2), 2);
    // Kind 3 without Origine_dati keeps the layout's own list.
    EXPECT_EQ(m.Colonna(2).Valori.size(), 3);

    // An ordinary question hides and unbinds the grid.
    q.Mostra_Domanda(3, true);
    EXPECT_FALSE(f.GridEX1.Visible);
    EXPECT_EQ(m.columnCount(), 0);
}

TEST_F(GrigliaTest, DropDownListFromOrigineDatiIsSetOnEveryColumnOfThatName)
{
    // Two list columns: RUOLO by field and PROFILO by its nome "ruolo", which differs only in
    // case; the Origine_dati list reaches both and replaces RUOLO's own ["vecchio"].
    scriviLayout(QStringLiteral("doppio.json"), R"({"origine_dati": {"tabella": "PERSONALE_INCARICATO", "chiave": "ID"},
        "colonne": [{"campo": "RUOLO", "tipo_modifica": 3, "valori": ["vecchio"]},
                    {"campo": "PROFILO", "nome": "ruolo", "tipo_modifica": 3},
                    {"campo": "NOMINATIVO", "tipo_modifica": 1}]})");
    // The inserted row stores RUOLO '2' and PROFILO '9', and '9' matches none of the four list
    // values.
    app.exec("UPDATE DOMANDE SET file_layout = 'doppio.json' WHERE DOMANDA_ID = 21;"
             "INSERT INTO PERSONALE_INCARICATO (NOMINATIVO, RUOLO, PROFILO) VALUES ('Anna', '2', '9');");
    q.Mostra_Domanda(21, true);
    ASSERT_EQ(m.columnCount(), 3);
    for (int c : {0, 1}) {
        ASSERT_EQ(m.Colonna(c).Valori.size(), 4) << c;
        // The first entry has value "1" and text "Medico", so values are 1-based positions as
        // text, and the stored '2' shows as "Infermiere".
        EXPECT_EQ(m.Colonna(c).Valori[0].Valore, "1");
        EXPECT_EQ(m.Colonna(c).Valori[0].Testo, "Medico");
    }
    // Stored by position, shown by text; a value outside the list shows as it is.
    EXPECT_EQ(m.data(m.index(0, 0)).toString(), "Infermiere");
    EXPECT_EQ(m.data(m.index(0, 0), Qt::EditRole).toString(), "2");
    // '9' is outside the list, so the stored text is shown unchanged.
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), "9");
    // The answer's combo box is created but bound to nothing.
    EXPECT_EQ(f.Combo1(2).Tag, "");
}

TEST_F(GrigliaTest, MissingBrokenOrMismatchedLayoutIsReportedAndTheQuestionStillShows)
{
    struct Caso {
        const char* nome;
        const char* prepara;
        QByteArray json;
        const char* motivo;
    };
    // Each case makes question 21's layout unusable: the file missing, the name NULL or leading
    // out of the layout folder, the text broken, or a table or field absent from the database.
    const Caso casi[] = {
        {"missing", "UPDATE DOMANDE SET file_layout = 'manca.json' WHERE DOMANDA_ID = 21", {}, "non è stato trovato"},
        {"no name", "UPDATE DOMANDE SET file_layout = NULL WHERE DOMANDA_ID = 21", {}, "nome del file non è valido"},
        {"outside the folder", "UPDATE DOMANDE SET file_layout = '../Q.LYT' WHERE DOMANDA_ID = 21", {},
         "nome del file non è valido"},
        {"broken", "UPDATE DOMANDE SET file_layout = 'rotto.json' WHERE DOMANDA_ID = 21", "{\"origine_dati\": ",
         "testo non leggibile"},
        {"no such table", "UPDATE DOMANDE SET file_layout = 'rotto.json' WHERE DOMANDA_ID = 21",
         R"({"origine_dati": {"tabella": "NON_ESISTE", "chiave": "ID"}, "colonne": [{"campo": "A"}]})",
         "la tabella \"NON_ESISTE\" non esiste"},
        {"no such field", "UPDATE DOMANDE SET file_layout = 'rotto.json' WHERE DOMANDA_ID = 21",
         R"({"origine_dati": {"tabella": "POSTAZIONI", "chiave": "ID"}, "colonne": [{"campo": "COGNOME"}]})",
         "non ha il campo \"COGNOME\""},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        app.exec(caso.prepara);
        if (!caso.json.isEmpty())
            scriviLayout(QStringLiteral("rotto.json"), caso.json);
        q.Mostra_Domanda(20, true);             // a good grid first: it must not stay behind
        ASSERT_EQ(m.columnCount(), 5);
        fake.messages.clear();
        q.Mostra_Domanda(21, true);
        // Each failing load gives exactly one warning, with the cause inside its text.
        ASSERT_EQ(fake.messages.size(), 1);
        EXPECT_TRUE(fake.lastMessage().startsWith("Impossibile mostrare la tabella di questa domanda"));
        EXPECT_TRUE(fake.lastMessage().contains(QString::fromUtf8(caso.motivo))) << fake.lastMessage().toStdString();
        EXPECT_EQ(fake.messages[0].buttonsAndIcon, Ui::vbExclamation);
        EXPECT_EQ(q.Domanda_Corrente, 21);
        EXPECT_EQ(f.TestoSezione.Caption, "Quali persone usano i computer dello studio?");
        EXPECT_TRUE(f.GridEX1.Visible);
        // The grid stays visible but empty, with no columns and no rows, so nothing of question 20
        // remains in it.
        EXPECT_EQ(m.columnCount(), 0);
        EXPECT_EQ(m.rowCount(), 0);
    }
    // With the layout unusable the question cannot be answered with rows, but it can be passed.
    fake.messages.clear();
    // With Min_Risposte at 0 the empty grid passes the check, so Command1_Click(2) moves on to
    // question 5 without messages.
    app.exec("UPDATE DOMANDE SET Min_Risposte = 0 WHERE DOMANDA_ID = 21");
    q.Mostra_Domanda(21, true);
    fake.messages.clear();
    q.Command1_Click(2);
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_EQ(q.Domanda_Corrente, 5);
}

TEST_F(GrigliaTest, RowsRoundTripThroughTheTable)
{
    // Row ID 7 is the only row, so row 0 shows it and row 1 is the new-row line headed "*".
    app.exec("INSERT INTO POSTAZIONI (ID, NOME_PC, SISTEMA_OPERATIVO, ANTIVIRUS) VALUES (7, 'Segreteria', 'Debian', 1)");
    q.Mostra_Domanda(20, true);
    // Built after the load, the tester checks every later change to m and fails the test at once
    // on a broken signal or index.
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(m.rowCount(), 2);
    EXPECT_EQ(m.headerData(0, Qt::Vertical).toString(), "1");
    EXPECT_EQ(m.headerData(1, Qt::Vertical).toString(), "*");
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), "Segreteria");
    // ANTIVIRUS 1 shows as Qt::Checked in column 3.
    EXPECT_EQ(m.data(m.index(0, 3), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(m.flags(m.index(0, 0)) & Qt::ItemIsEditable);     // the key, read-only
    EXPECT_TRUE(m.flags(m.index(0, 3)) & Qt::ItemIsUserCheckable);

    // Update: written at once, typed text only as a bound value.
    const QString insidia = QStringLiteral("x'); DROP TABLE DOMANDE; --");
    ASSERT_TRUE(m.setData(m.index(0, 4), insidia));
    ASSERT_TRUE(m.setData(m.index(0, 3), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(m.In_Sospeso());
    // The hostile text is stored as the literal value, and DOMANDE keeps its 9 rows.
    EXPECT_EQ(valore("SELECT NOTE FROM POSTAZIONI WHERE ID = 7"), insidia);
    // Unchecking writes at once, and the column then reads back as "False".
    EXPECT_EQ(valore("SELECT ANTIVIRUS FROM POSTAZIONI WHERE ID = 7"), "False");
    EXPECT_EQ(valore("SELECT COUNT(*) FROM DOMANDE"), "9");
    // An emptied cell holds Null.
    ASSERT_TRUE(m.setData(m.index(0, 4), QStringLiteral("  ")));
    EXPECT_EQ(valore("SELECT COALESCE(NOTE, 'null') FROM POSTAZIONI WHERE ID = 7"), "null");

    // Insert: typed into the new-row line, added on commit with its key from the table.
    ASSERT_TRUE(m.setData(m.index(1, 1), QStringLiteral("Ambulatorio")));
    ASSERT_TRUE(m.setData(m.index(1, 3), Qt::Checked, Qt::CheckStateRole));
    // Typing into the new-row line writes nothing: POSTAZIONI keeps its one row and Righe stays 1
    // until the commit.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM POSTAZIONI"), "1");
    EXPECT_EQ(g.Righe(), 1);
    ASSERT_TRUE(g.Conferma_Modifica());
    ASSERT_EQ(m.rowCount(), 3);
    EXPECT_EQ(g.Righe(), 2);
    // The table gives the new row key 8, after 7, and the row sits at index 1, before the new-row
    // line.
    EXPECT_EQ(m.data(m.index(1, 0)).toString(), "8");
    EXPECT_EQ(m.data(m.index(2, 1)).toString(), "");           // the new-row line is empty again
    EXPECT_EQ(valore("SELECT NOME_PC || '/' || ANTIVIRUS FROM POSTAZIONI WHERE ID = 8"), "Ambulatorio/1");
    // Typed and emptied again: nothing to add.
    ASSERT_TRUE(m.setData(m.index(2, 1), QStringLiteral("x")));
    ASSERT_TRUE(m.setData(m.index(2, 1), QString()));
    ASSERT_TRUE(g.Conferma_Modifica());
    EXPECT_EQ(m.rowCount(), 3);

    // Delete: asked first; No keeps the row, Yes removes it from the table.
    fake.answers.enqueue(Ui::vbNo);
    EXPECT_FALSE(g.Elimina_Riga(1));
    EXPECT_EQ(fake.lastMessage(), "Conferma l'eliminazione della riga?");
    EXPECT_EQ(fake.messages.last().buttonsAndIcon, int(Ui::vbYesNo) | Ui::vbQuestion);
    EXPECT_EQ(g.Righe(), 2);
    fake.answers.enqueue(Ui::vbYes);
    EXPECT_TRUE(g.Elimina_Riga(1));
    EXPECT_EQ(g.Righe(), 1);
    EXPECT_EQ(valore("SELECT GROUP_CONCAT(ID) FROM POSTAZIONI"), "8");
    const qsizetype chieste = fake.messages.size();
    // After the deletion index 2 is the new-row line, so nothing is asked and false is returned.
    EXPECT_FALSE(g.Elimina_Riga(2));                             // the new-row line: nothing asked
    EXPECT_EQ(fake.messages.size(), chieste);

    // The shown rows are the table's: a fresh load reads the same.
    q.Mostra_Domanda(20, true);
    EXPECT_EQ(g.Righe(), 1);
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), "Ambulatorio");
}

TEST_F(GrigliaTest, AWriteThatFailsKeepsTheValueOnScreenAndBlocksSaving)
{
    // Two triggers refuse an insert with NOME_PC 'prova' and an update setting NOTE to 'vietata',
    // so each write path can be made to fail at will.
    app.exec("CREATE TRIGGER NO_PROVA BEFORE INSERT ON POSTAZIONI WHEN NEW.NOME_PC = 'prova' "
             "BEGIN SELECT RAISE(ABORT, 'nome non ammesso'); END;"
             "CREATE TRIGGER NO_MODIFICA BEFORE UPDATE ON POSTAZIONI WHEN NEW.NOTE = 'vietata' "
             "BEGIN SELECT RAISE(ABORT, 'nota non ammessa'); END;"
             "INSERT INTO POSTAZIONI (ID, NOME_PC, SISTEMA_OPERATIVO) VALUES (1, 'Segreteria', 'Debian');");
    q.Mostra_Domanda(20, true);

    // Insert refused: the typed row stays in the new-row line, and ">" does not pass.
    ASSERT_TRUE(m.setData(m.index(1, 1), QStringLiteral("prova")));
    ASSERT_TRUE(m.setData(m.index(1, 2), QStringLiteral("Debian")));
    // Command1_Click(2) commits the pending row first; the refusal shows one critical message,
    // keeps question 20 and leaves the typed row pending on screen.
    q.Command1_Click(2);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.lastMessage().startsWith("Impossibile aggiungere la nuova riga alla tabella"));
    EXPECT_TRUE(fake.lastMessage().contains("nome non ammesso"));
    EXPECT_EQ(fake.messages[0].buttonsAndIcon, Ui::vbCritical);
    EXPECT_EQ(q.Domanda_Corrente, 20);
    EXPECT_TRUE(m.In_Sospeso());
    EXPECT_EQ(m.data(m.index(1, 1)).toString(), "prova");
    // The question stays unmarked while its grid could not be saved.
    EXPECT_EQ(selezionata(20), "False");

    // Corrected, it goes in.
    ASSERT_TRUE(m.setData(m.index(1, 1), QStringLiteral("Ambulatorio")));
    ASSERT_TRUE(g.Conferma_Modifica());
    EXPECT_EQ(valore("SELECT COUNT(*) FROM POSTAZIONI"), "2");

    // Update refused: the value stays pending on screen and is tried again on commit.
    fake.messages.clear();
    // A refused update is reported at once, naming row 1, while the cell keeps showing the refused
    // value.
    ASSERT_TRUE(m.setData(m.index(0, 4), QStringLiteral("vietata")));
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.lastMessage().startsWith("Impossibile salvare la riga 1 della tabella"));
    EXPECT_EQ(m.data(m.index(0, 4)).toString(), "vietata");
    // While the update is still pending the table check fails and reports again, a second message;
    // once the trigger is dropped the same check writes the value and passes.
    EXPECT_FALSE(Verifica_Risposta_tabella(sessione, g, f, 20));
    EXPECT_EQ(fake.messages.size(), 2);
    app.exec("DROP TRIGGER NO_MODIFICA");
    EXPECT_TRUE(Verifica_Risposta_tabella(sessione, g, f, 20));
    EXPECT_EQ(valore("SELECT NOTE FROM POSTAZIONI WHERE ID = 1"), "vietata");
}

// The rows of a small table T checked against the limits and the column definitions.
TEST_F(GrigliaTest, RowChecksAsATable)
{
    // A and B are text columns checked by the definitions, H is hidden and R read-only, and C1 and
    // C2 become check boxes only in the cases that add them.
    app.exec("CREATE TABLE T (ID INTEGER PRIMARY KEY, A TEXT, B TEXT, H TEXT, R TEXT, C1 BOOLEAN, C2 BOOLEAN)");
    const QByteArray testo = R"({"campo": "A", "intestazione": "Colonna A"}, {"campo": "B", "intestazione": "Colonna B"},
        {"campo": "H", "visibile": false}, {"campo": "R", "tipo_modifica": 0})";
    struct Caso {
        const char* nome;
        QByteArray colonne;               // extra columns of the layout after the text ones
        QList<QVariantMap> righe;
        QList<DefinizioneColonna> definizioni;
        const char* max;
        const char* min;
        QString messaggio;                // "" = passes
        int riga = 0;                     // current row after a fault in a row
    };
    const QVariantMap piena{{"A", "a"}, {"B", "b"}};
    const QVariantMap senzaB{{"A", "a"}, {"B", ""}};
    const QVariantMap primaSpunta{{"A", "a"}, {"C1", true}};
    const QVariantMap secondaSpunta{{"A", "a"}, {"C2", true}};
    const QVariantMap nessunaSpunta{{"A", "a"}};
    // Definition names match fields regardless of case, so "b" makes column B required.
    const QList<DefinizioneColonna> bRichiesta{{"A", false}, {"b", true}};
    const QByteArray unaCasella = R"(, {"campo": "C1", "tipo_modifica": 2})";
    const QByteArray dueCaselle = R"(, {"campo": "C1", "tipo_modifica": 2}, {"campo": "C2", "tipo_modifica": 2})";
    const QByteArray selezione = R"(, {"campo": "C1", "tipo_modifica": 2, "identificativo": "selezione"})";
    // Max and min are passed as text: "" sets no bound, and in the too-few-rows case a maximum of
    // "0" sets none either, since one row raises only the minimum message. Later definitions of a
    // field override earlier ones.
    const Caso casi[] = {
        {"required column empty in row 3", {}, {piena, piena, senzaB}, bRichiesta, "", "",
         "Inserire un valore nella colonna 'Colonna B' della riga 3", 3},
        {"optional column empty", {}, {senzaB}, {{"A", true}}, "", "", ""},
        {"last definition decides", {}, {senzaB}, {{"B", true}, {"B", false}}, "", "", ""},
        {"hidden and read-only columns are not checked", {}, {piena}, {{"H", true}, {"R", true}}, "", "", ""},
        {"no definition: not required", {}, {nessunaSpunta}, {}, "", "", ""},
        {"cells carry no format rule", {}, {QVariantMap{{"A", "abc"}}}, {{"A", true}}, "", "", ""},
        {"too many rows", {}, {piena, piena, piena}, {}, "2", "", "E' possibile inserire un massimo di 2 righe"},
        {"rows up to the maximum; the new-row line does not count", {}, {piena, piena}, {}, "2", "2", ""},
        {"too few rows", {}, {piena}, {}, "0", "2", "E' necessario inserire almeno 2 righe"},
        {"empty grid with a minimum", {}, {}, {}, "", "1", "E' necessario inserire almeno 1 riga"},
        {"one check-box column: a row without a tick passes", unaCasella, {nessunaSpunta}, {}, "", "", ""},
        {"two check-box columns: a tick per row", dueCaselle, {primaSpunta, secondaSpunta, nessunaSpunta}, {}, "", "",
         "E' necessario selezionare una opzione", 3},
        {"selection: ticks bounded, rows not", selezione, {primaSpunta, primaSpunta, primaSpunta}, {}, "2", "",
         "E' possibile selezionare un massimo di 2 risposte"},
        {"selection: within limits whatever the rows", selezione, {primaSpunta, nessunaSpunta, primaSpunta}, {}, "2",
         "2", ""},
        {"selection: too few ticks", selezione, {nessunaSpunta}, {}, "", "1",
         "E' necessario selezionare almeno 1 risposta"},
    };
    // Each case starts from an empty T, rewrites t.json and reloads the grid, so the cases share
    // only the table definition.
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        app.exec("DELETE FROM T");
        scriviLayout(QStringLiteral("t.json"), R"({"origine_dati": {"tabella": "T", "chiave": "ID"}, "colonne": [)" + testo
                                                   + caso.colonne + "]}");
        g.Carica_Tabella(QStringLiteral("t.json"));
        ASSERT_TRUE(fake.messages.isEmpty()) << fake.lastMessage().toStdString();
        for (const QVariantMap& r : caso.righe)
            aggiungi(r);
        // Every typed row must be committed before the check runs.
        ASSERT_EQ(g.Righe(), caso.righe.size());
        const bool ok = Verifica_Righe_Tabella(g, caso.definizioni, QString::fromLatin1(caso.max),
                                               QString::fromLatin1(caso.min));
        EXPECT_EQ(ok, caso.messaggio.isEmpty());
        // A passing case expects lastMessage() to be empty, so a check that passes shows no
        // message.
        EXPECT_EQ(fake.lastMessage(), caso.messaggio);
        if (!ok) {
            EXPECT_EQ(fake.messages.last().buttonsAndIcon, Ui::vbCritical);
        }
        // For a fault in a row the grid moves Riga_Corrente to the 1-based row named in the
        // message, 3 for the third row.
        if (caso.riga) {
            EXPECT_EQ(g.Riga_Corrente, caso.riga);
        }
        fake.messages.clear();
    }
}

// A table longer than one reading: the grid shows the first rows at once and reads the rest as
// it is scrolled; the count and the check cover every row, read or not.
TEST_F(GrigliaTest, LongTablesAreReadAsNeededAndCheckedWhole)
{
    // n = 2 * Righe_Per_Lettura + 50 gives two full readings and a partial third; the last row, ID
    // n, then gets A NULL so the required check fails there.
    const int n = 2 * ModelloGriglia::Righe_Per_Lettura + 50;
    app.exec("CREATE TABLE T (ID INTEGER PRIMARY KEY, A TEXT)");
    app.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                            " INSERT INTO T (ID, A) SELECT i, 'riga ' || i FROM n").arg(n));
    app.exec(QStringLiteral("UPDATE T SET A = NULL WHERE ID = %1").arg(n));
    scriviLayout(QStringLiteral("t.json"),
                 R"({"origine_dati": {"tabella": "T", "chiave": "ID"}, "colonne": [{"campo": "A", "intestazione": "Colonna A"}]})");
    const QList<DefinizioneColonna> richiesta{{"A", true}};
    for (const bool scorri : {true, false}) {
        SCOPED_TRACE(scorri ? "scrolled to the end" : "checked before scrolling");
        g.Carica_Tabella(QStringLiteral("t.json"));
        // Only the first reading is loaded, so rowCount equals Righe_Per_Lettura and the last
        // shown row is a data row, while Righe() already reports all n.
        EXPECT_EQ(m.rowCount(), ModelloGriglia::Righe_Per_Lettura);
        EXPECT_EQ(g.Righe(), n);
        EXPECT_FALSE(m.E_Riga_Nuova(m.rowCount() - 1));
        if (scorri) {
            // The tester reads on as a view does, and checks each reading's signals.
            QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
            // fetchMore runs until canFetchMore is false, two more readings here, leaving n + 1
            // rows with the new-row line at index n.
            while (m.canFetchMore(QModelIndex()))
                m.fetchMore(QModelIndex());
            EXPECT_EQ(m.rowCount(), n + 1);
            // Index n - 2 holds ID n - 1 because IDs start at 1.
            EXPECT_EQ(m.data(m.index(n - 2, 0)).toString(), QStringLiteral("riga %1").arg(n - 1));
            EXPECT_TRUE(m.E_Riga_Nuova(n));
        }
        // In both passes the check finds the empty A in row n, and afterwards every row plus the
        // new-row line is loaded, scrolled or not.
        EXPECT_FALSE(Verifica_Righe_Tabella(g, richiesta, QString(), QString()));
        EXPECT_EQ(fake.lastMessage(), QStringLiteral("Inserire un valore nella colonna 'Colonna A' della riga %1").arg(n));
        EXPECT_EQ(g.Riga_Corrente, n);
        EXPECT_EQ(m.rowCount(), n + 1);
        EXPECT_EQ(g.Righe(), n);
        fake.messages.clear();
    }
}

// Rows that can no longer be read while scrolling: the model shows nothing itself (the strict
// Ui would fail), it reports once and the table ends with what was read.
TEST_F(GrigliaTest, AReadingThatFailsIsReportedNotShown)
{
    mostraConVista();
    app.exec(QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY, A TEXT);"
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                            " INSERT INTO T (ID, A) SELECT i, 'riga ' || i FROM n")
                 .arg(ModelloGriglia::Righe_Per_Lettura + 10));
    scriviLayout(QStringLiteral("t.json"),
                 R"({"origine_dati": {"tabella": "T", "chiave": "ID"}, "colonne": [{"campo": "A", "intestazione": "A"}]})");
    g.Carica_Tabella(QStringLiteral("t.json"));
    ASSERT_TRUE(m.canFetchMore(QModelIndex()));
    QList<Esito> avvisi;
    // Warnings are collected from m's avviso signal, with senzaVista as the context of the
    // connection.
    QObject::connect(&m, &ModelloGriglia::avviso, &senzaVista, [&avvisi](const Esito& e) { avvisi << e; });
    // Dropping T after the first reading makes the next fetchMore fail.
    app.exec("DROP TABLE T");
    m.fetchMore(QModelIndex());
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastMessage().toStdString();
    ASSERT_EQ(avvisi.size(), 1);
    EXPECT_TRUE(avvisi[0].Messaggio().startsWith("Impossibile leggere le altre righe della tabella:"))
        << avvisi[0].Messaggio().toStdString();
    EXPECT_EQ(avvisi[0].Icona(), Ui::vbCritical);
    // After the failure no further reading is offered, and the new-row line follows the rows
    // already read.
    EXPECT_FALSE(m.canFetchMore(QModelIndex()));
    EXPECT_TRUE(m.E_Riga_Nuova(ModelloGriglia::Righe_Per_Lettura));
}

TEST_F(GrigliaTest, NextChecksTheGridAndStoresTheQuestionsMark)
{
    q.Mostra_Domanda(20, true);
    // With no rows, the step to the next question shows the minimum message and stays on 20.
    q.Command1_Click(2);
    EXPECT_EQ(fake.lastMessage(), "E' necessario inserire almeno 1 riga");
    EXPECT_EQ(q.Domanda_Corrente, 20);

    // Only the new-row line is typed into; the click below commits it before checking, as Righe()
    // == 1 shows.
    ASSERT_TRUE(m.setData(m.index(0, 1), QStringLiteral("Segreteria")));
    q.Command1_Click(2);
    EXPECT_EQ(fake.lastMessage(), "Inserire un valore nella colonna 'Sistema operativo' della riga 1");
    EXPECT_EQ(g.Righe(), 1);                         // the row went in before the check
    EXPECT_EQ(g.Riga_Corrente, 1);
    EXPECT_EQ(g.Colonna_Corrente, 3) << "the empty cell is made current";
    EXPECT_EQ(f.Focus_Array, "GridEX1");

    ASSERT_TRUE(m.setData(m.index(0, 2), QStringLiteral("Debian")));
    fake.messages.clear();
    q.Command1_Click(2);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastMessage().toStdString();
    EXPECT_EQ(q.Domanda_Corrente, 21);
    // A save that passes sets the question's mark to "True".
    EXPECT_EQ(selezionata(20), "True");

    // A table question saved with no rows loses its mark; the next question is unchanged.
    app.exec("UPDATE DOMANDE SET Min_Risposte = 0 WHERE DOMANDA_ID = 21");
    // Question 21 starts marked; saved with no rows and Min_Risposte 0, it loses the mark and the
    // step goes on to question 5.
    app.exec("UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 1 WHERE DOMANDA_ID = 21");
    q.Mostra_Domanda(21, true);
    q.Command1_Click(2);
    EXPECT_EQ(q.Domanda_Corrente, 5);
    EXPECT_EQ(selezionata(21), "False");
}

TEST_F(GrigliaTest, ReadOnlyCellShowsItsWholeTextOthersDoNot)
{
    // Row ID 41 has only NOME_PC set.
    app.exec("INSERT INTO POSTAZIONI (ID, NOME_PC) VALUES (41, 'Segreteria')");
    q.Mostra_Domanda(20, true);
    // Of the four clicks only (1, 1) shows help, holding "41", the ID of the one row; (1, 2), (0,
    // 1) and (1, 0) show nothing.
    g.Cella_Click(1, 2);
    EXPECT_TRUE(fake.helps.isEmpty());
    g.Cella_Click(1, 1);
    EXPECT_EQ(fake.helps, QStringList({"41"}));
    g.Cella_Click(0, 1);
    g.Cella_Click(1, 0);
    EXPECT_EQ(fake.helps.size(), 1);
}

} // namespace
