// The questionnaire the program ships: its data hold together, offices of different kinds can
// answer it through the engine, the risk levels follow the ratings, and the document then has
// every chapter it should.
#include "DocumentoMostrato.h"
#include "FakeUi.h"
#include "LetturaSql.h"
#include "PagineDocumento.h"
#include "StrumentiPdf.h"
#include "TempAppFolder.h"

#include "data/Database.h"
#include "data/Module1.h"
#include "data/Valori.h"
#include "data/Sessione.h"
#include "data/VerificheFirma.h"
#include "document/CreazioneDocumento.h"
#include "document/MappaFont.h"
#include "document/SelezionePagine.h"
#include "online/Profilo.h"
#include "questionnaire/Azioni.h"
#include "questionnaire/GrigliaTabella.h"
#include "questionnaire/LayoutGriglia.h"
#include "questionnaire/Questionario.h"
#include "registri/RegistroViolazioni.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// The shipped Q.LYT in a fresh application folder with the shipped files beside it.
class QuestionarioSpedito : public ::testing::Test {
protected:
    // Each test gets the shipped questionnaire unanswered. The members `app` and `fake` are built
    // before this body runs, so `app.dbPath()` already names the folder's database. The database
    // is replaced first; only then is the version read from it, so `Versione_Questionario` always
    // belongs to the file the test uses.
    QuestionarioSpedito()
    {
        EXPECT_TRUE(questionarioNuovo());
        // Set on the global state before any question is shown or any document made, as a string
        // like the other values kept in `G()`.
        G().Max_Len_Risposte = QStringLiteral("250");
        EXPECT_TRUE(Apri_Database());
        // The empty default leaves `Versione_Questionario` empty when the shipped file has no such
        // variable; the database is closed again right away, since every helper here opens and
        // closes it around its own work.
        G().Versione_Questionario = Leggi_Variabile(QStringLiteral("VERSIONE_QUESTIONARIO"), QString());
        Chiudi_Database();
    }

    // The shipped questionnaire, not yet answered, in place of the one in the folder.
    bool questionarioNuovo()
    {
        // `QFile::copy` refuses to overwrite an existing file, so the old database must go first;
        // otherwise the copy fails and the answers of an earlier walk would stay.
        QFile::remove(app.dbPath());
        // Only the copy's result is returned, so a failure to change permissions below does not
        // make the fresh questionnaire count as missing.
        const bool copiato = QFile::copy(TempAppFolder::builtBundledDatabase(), app.dbPath());
        // A copy keeps the source's permissions, and the built file may be read-only; the owner
        // must be able to write, because walking the questionnaire saves answers into it.
        QFile(app.dbPath()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return copiato;
    }

    // Each row comes back as one string with its fields joined by '|', which is why the checks
    // below cut rows with `section` and `split` on that character.
    static QStringList righe(const QString& sql) { return Righe_Sql(sql); }
    // The first field row, or an empty string when the query finds nothing, since
    // `QStringList::value` gives a default string past the end.
    static QString valore(const QString& sql) { return righe(sql).value(0); }

    // Makes the final document of the answers given, checks its structure and that every page
    // shows its heading, and gives its text; a copy goes where the variable names, for a look.
    QString Documento_Controllato(const char* variabile);

    // Declared before `fake`, so the folder exists before the fake UI and is removed only after
    // it; the constructor relies on this order to reach `app.dbPath()`.
    TempAppFolder app{true};
    // Collects every message the program shows; most tests require it to stay empty, and
    // `lastMessage()` is printed when it does not.
    ScopedFakeUi fake;
};

// Every rule is written as a query that selects the offenders, so an empty result means the
// shipped data keep that rule and any row found is shown in the failure.
TEST_F(QuestionarioSpedito, ISuoiDatiStannoInsieme)
{
    // Each query names what is wrong; none may find anything.
    const struct {
        // The rule in words, printed beside the rows that break it.
        const char* what;
        // Written so that a passing rule yields no rows: "one end", for instance, counts the
        // questions with `Domanda_Next = -1` and returns that count only through `HAVING COUNT(*)
        // <> 1`, so exactly one end gives nothing.
        const char* sql;
    } checks[] = {
        {"next question exists", "SELECT DOMANDA_ID FROM DOMANDE WHERE Domanda_Next <> -1 AND Domanda_Next NOT IN (SELECT DOMANDA_ID FROM DOMANDE)"},
        {"back question exists", "SELECT DOMANDA_ID FROM DOMANDE WHERE Domanda_Back NOT IN (SELECT DOMANDA_ID FROM DOMANDE)"},
        {"back and next agree", "SELECT a.DOMANDA_ID FROM DOMANDE a JOIN DOMANDE b ON b.DOMANDA_ID = a.Domanda_Next WHERE b.Domanda_Back <> a.DOMANDA_ID"},
        {"one end", "SELECT COUNT(*) FROM DOMANDE WHERE Domanda_Next = -1 HAVING COUNT(*) <> 1"},
        {"numbers unique and in range", "SELECT NUMERO FROM DOMANDE GROUP BY NUMERO HAVING COUNT(*) > 1 OR NUMERO < 1 OR NUMERO > (SELECT COUNT(*) FROM DOMANDE)"},
        {"every question reachable",
         "WITH RECURSIVE r(id) AS (SELECT 1 UNION SELECT d.Domanda_Next FROM DOMANDE d JOIN r ON d.DOMANDA_ID = r.id "
         "WHERE d.Domanda_Next > 0) SELECT DOMANDA_ID FROM DOMANDE WHERE DOMANDA_ID NOT IN (SELECT id FROM r)"},
        {"jumps go forward to a question", "SELECT RISPOSTA_ID FROM RISPOSTE WHERE VAI_A_DOMANDA > 0 AND "
                                           "(VAI_A_DOMANDA NOT IN (SELECT DOMANDA_ID FROM DOMANDE) OR VAI_A_DOMANDA <= DOMANDA_ID)"},
        {"conditions name an earlier answer and compare what they can",
         "SELECT d.DOMANDA_ID FROM DOMANDE d LEFT JOIN RISPOSTE r ON r.RISPOSTA_ID = d.DIPENDE_DA_RISPOSTA "
         "WHERE d.DIPENDE_DA_RISPOSTA > 0 AND (r.RISPOSTA_ID IS NULL OR r.DOMANDA_ID >= d.DOMANDA_ID OR d.CONDIZIONE NOT BETWEEN 0 AND 4 "
         "OR (d.CONDIZIONE BETWEEN 1 AND 3 AND (d.VALORE_CONDIZIONE IS NULL OR r.FORMATO NOT IN (0, 1, 2, 3))))"},
        {"resets name a question", "SELECT DOMANDA_ID FROM DOMANDE WHERE DOMANDA_CHE_MI_RESETTA > 0 AND DOMANDA_CHE_MI_RESETTA NOT IN (SELECT DOMANDA_ID FROM DOMANDE)"},
        {"resets name an answer", "SELECT DOMANDA_ID FROM DOMANDE WHERE RISPOSTA_CHE_MI_RESETTA > 0 AND RISPOSTA_CHE_MI_RESETTA NOT IN (SELECT RISPOSTA_ID FROM RISPOSTE)"},
        {"answers belong to a question", "SELECT RISPOSTA_ID FROM RISPOSTE WHERE DOMANDA_ID NOT IN (SELECT DOMANDA_ID FROM DOMANDE)"},
        {"questions have answers", "SELECT DOMANDA_ID FROM DOMANDE WHERE DOMANDA_ID NOT IN (SELECT DOMANDA_ID FROM RISPOSTE)"},
        {"types and formats known", "SELECT RISPOSTA_ID FROM RISPOSTE WHERE TIPO NOT BETWEEN 1 AND 4 OR FORMATO NOT BETWEEN 0 AND 5"},
        {"a long text never goes into a script line, where its line breaks would split the statement",
         "SELECT RISPOSTA_ID FROM RISPOSTE WHERE FORMATO = 5 AND (IFNULL(AZIONI_DA_ESEGUIRE_SE_SELEZIONATA, '') LIKE '%{TESTO_INSERITO}%' "
         "OR IFNULL(AZIONI_DA_ESEGUIRE_NON_SELEZIONATA, '') LIKE '%{TESTO_INSERITO}%')"},
        {"limits only where they are tested",
         "SELECT RISPOSTA_ID FROM RISPOSTE WHERE (Valore_Minimo IS NOT NULL OR Valore_Massimo IS NOT NULL) "
         "AND FORMATO NOT IN (2, 3, 4) AND NOT (TIPO = 3 AND FORMATO = 1)"},
        {"declarations on boxes and options", "SELECT RISPOSTA_ID FROM RISPOSTE WHERE RISPOSTA_WARNING IS NOT NULL AND TIPO NOT IN (1, 4)"},
        {"lists have a source", "SELECT RISPOSTA_ID FROM RISPOSTE WHERE TIPO = 3 AND IFNULL(Origine_dati, '') = ''"},
        {"defaults name a variable",
         "SELECT RISPOSTA_ID FROM RISPOSTE WHERE IFNULL(VALORE_DEFAULT, '') <> '' AND VALORE_DEFAULT NOT LIKE '{DATA%' "
         "AND VALORE_DEFAULT NOT IN (SELECT NOME FROM VARIABILI_GENERALI)"},
        {"checks name a question", "SELECT CONTROLLO_ID FROM CONTROLLI WHERE DOMANDA_ID NOT IN (SELECT DOMANDA_ID FROM DOMANDE)"},
        {"table questions have a layout and rows", "SELECT DOMANDA_ID FROM DOMANDE WHERE Formato_Domanda = 2 AND (IFNULL(file_layout, '') = '' OR IFNULL(SELEZIONE_X_PDF, '') = '')"},
        {"tables fit the page", "SELECT DOMANDA_ID FROM RISPOSTE WHERE DOMANDA_ID IN (SELECT DOMANDA_ID FROM DOMANDE WHERE Formato_Domanda = 2) "
                                "GROUP BY DOMANDA_ID HAVING SUM(CASE WHEN WIDHT_PDF = 0 THEN 50 ELSE WIDHT_PDF END) > 495"},
        {"table columns are fields of the printed rows",
         "SELECT RISPOSTA_ID FROM RISPOSTE r JOIN DOMANDE d USING (DOMANDA_ID) WHERE d.Formato_Domanda = 2 AND "
         "instr(' ' || replace(d.SELEZIONE_X_PDF, ',', ' ') || ' ', ' ' || r.CAPTION_RISPOSTA || ' ') = 0"},
        {"pages depend on a question", "SELECT ID_PAGINA_PDF FROM pdf_pagine WHERE dipende_da_domanda > 0 AND dipende_da_domanda NOT IN (SELECT DOMANDA_ID FROM DOMANDE)"},
        {"pages depend on an answer", "SELECT ID_PAGINA_PDF FROM pdf_pagine WHERE dipende_da_risposta > 0 AND (dipende_da_domanda <= 0 "
                                      "OR dipende_da_risposta NOT IN (SELECT RISPOSTA_ID FROM RISPOSTE))"},
        {"elements belong to a page", "SELECT ID FROM pdf_dati WHERE id_pagina_pdf NOT IN (SELECT ID_PAGINA_PDF FROM pdf_pagine)"},
        {"pages have elements", "SELECT ID_PAGINA_PDF FROM pdf_pagine WHERE ID_PAGINA_PDF NOT IN (SELECT id_pagina_pdf FROM pdf_dati)"},
        {"elements depend on a question", "SELECT ID FROM pdf_dati WHERE DIPENDE_DA_DOMANDA > 0 AND DIPENDE_DA_DOMANDA NOT IN (SELECT DOMANDA_ID FROM DOMANDE)"},
        {"elements depend on an answer", "SELECT ID FROM pdf_dati WHERE DIPENDE_DA_RISPOSTA > 0 AND DIPENDE_DA_RISPOSTA NOT IN (SELECT RISPOSTA_ID FROM RISPOSTE)"},
        {"element types and what they need",
         "SELECT ID FROM pdf_dati WHERE Tipo NOT BETWEEN 0 AND 15 OR (Tipo BETWEEN 4 AND 6 AND DIPENDE_DA_DOMANDA <= 0) "
         "OR (Tipo IN (5, 6) AND DOMANDA_SELEZIONATA <> 1) "
         "OR (Tipo IN (2, 3) AND DIPENDE_DA_RISPOSTA <= 0) OR (Tipo IN (0, 7, 9, 11, 12, 15) AND IFNULL(testo, '') = '')"},
        {"boxes fit the page", "SELECT ID FROM pdf_dati WHERE Tipo IN (0, 2, 9) AND \"left\" + (CASE WHEN Width = 0 THEN 595 ELSE Width END) > 595 "
                               "AND NOT (Centrato = 1 AND \"left\" > 0)"},
        // The risk assessment: each threat is rated by a question of two ratings, its measures are
        // answers that can be chosen, and the levels cover every score once.
        {"threat questions rate likelihood and impact",
         "SELECT r.CODICE FROM RISCHI r WHERE (SELECT COUNT(*) FROM RISPOSTE WHERE DOMANDA_ID = r.DOMANDA_ID) <> 2 "
         "OR (SELECT COUNT(*) FROM RISPOSTE WHERE DOMANDA_ID = r.DOMANDA_ID AND TIPO = 3 AND OBBLIGATORIA <> 0 AND "
         "((RISPOSTA_ID % 100 = 1 AND Origine_dati LIKE '%''PROBABILITA''%') OR (RISPOSTA_ID % 100 = 2 AND Origine_dati LIKE '%''IMPATTO''%'))) <> 2"},
        {"measures are answers one can choose",
         "SELECT m.ID FROM MISURE_RISCHIO m LEFT JOIN RISPOSTE r USING (RISPOSTA_ID) WHERE r.TIPO IS NULL OR r.TIPO NOT IN (1, 2, 4) "
         "OR m.CODICE NOT IN (SELECT CODICE FROM RISCHI)"},
        {"every threat has measures", "SELECT CODICE FROM RISCHI WHERE CODICE NOT IN (SELECT CODICE FROM MISURE_RISCHIO)"},
        {"answers kept out of the profile exist", "SELECT RISPOSTA_ID FROM ESPORTAZIONE_ESCLUSE WHERE RISPOSTA_ID NOT IN (SELECT RISPOSTA_ID FROM RISPOSTE)"},
        {"levels cover 1 to 16 once",
         "WITH RECURSIVE p(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM p WHERE n < 16) SELECT n FROM p "
         "WHERE (SELECT COUNT(*) FROM LIVELLI_RISCHIO WHERE n BETWEEN MINIMO AND MASSIMO) <> 1"},
    };
    // Comparing with an empty list makes gtest print every offending row, joined by '|', together
    // with the rule's text.
    for (const auto& c : checks)
        EXPECT_EQ(righe(QString::fromUtf8(c.sql)), QStringList()) << c.what;

    // Stored statements run as they are, and a table's rows have one field per printed column.
    for (const QString& riga : righe("SELECT RISPOSTA_ID, Origine_dati FROM RISPOSTE WHERE IFNULL(Origine_dati, '') <> '' "
                                     "UNION ALL SELECT DOMANDA_ID, SELEZIONE_X_PDF FROM DOMANDE WHERE IFNULL(SELEZIONE_X_PDF, '') <> '' "
                                     "UNION ALL SELECT CONTROLLO_ID, QUERY FROM CONTROLLI")) {
        // `section` from field 1 to the end keeps the whole statement, even when it holds '|'
        // itself, as in a `||` concatenation; only the id before the first '|' is dropped.
        const QString sql = riga.section(QLatin1Char('|'), 1);
        // Each stored statement, whether a list's source, a table's printed rows or a check's
        // query, is run on the shipped data; the test fails if running it throws.
        EXPECT_NO_THROW(righe(sql)) << riga.toStdString();
    }
    // For every table question this yields its id, its printed-rows statement and the number of
    // its answers that have a printed text; that count is the number of columns the document
    // prints.
    for (const QString& riga : righe("SELECT d.DOMANDA_ID, d.SELEZIONE_X_PDF, COUNT(*) FROM DOMANDE d JOIN RISPOSTE r USING (DOMANDA_ID) "
                                     "WHERE IFNULL(d.SELEZIONE_X_PDF, '') <> '' AND IFNULL(r.TESTO_RISPOSTE_PDF, '') <> '' GROUP BY d.DOMANDA_ID")) {
        // Three parts: `p[0]` the question, `p[1]` the statement, `p[2]` the count of printed
        // columns.
        const QStringList p = riga.split(QLatin1Char('|'));
        EXPECT_TRUE(Apri_Database());
        Recordset rs;
        // `LIMIT 0` fetches no row but still gives the statement's fields, so the field count is
        // known even when the table is empty.
        rs.Open(p[1] + QStringLiteral(" LIMIT 0"), G().Connessione);
        // A question whose statement selects two fields must have exactly two answers with a
        // printed text; one field more or less fails here with the question's id.
        EXPECT_EQ(rs.FieldCount(), p[2].toInt()) << "question " << p[0].toStdString();
        Chiudi_Database();
    }

    // The answer panel shows captions on one line (the document wraps every text it prints).
    const struct {
        // A query giving the answer id and the text to measure, joined by '|'.
        const char* sql;
        // The most characters one line of that text may hold.
        int massimo;
    } testi[] = {
        {"SELECT RISPOSTA_ID, CAPTION_RISPOSTA FROM RISPOSTE", 60},
    };
    // Each caption is cut at its CRLF breaks and every piece is measured on its own, so a caption
    // of two 50-character lines passes while a single 61-character line fails.
    for (const auto& t : testi)
        for (const QString& riga : righe(QString::fromUtf8(t.sql)))
            for (const QString& linea : riga.section(QLatin1Char('|'), 1).split(QStringLiteral("\r\n")))
                EXPECT_LE(linea.size(), t.massimo) << riga.section(QLatin1Char('|'), 0, 0).toStdString() << ": " << linea.toStdString();

    // An explanation names at most one value, and one that exists.
    static const QRegularExpression segnaposto(QStringLiteral("\\{([^}|]*)(\\|[^}]*)?\\}"));
    // The whole row, "id|explanation", is searched; group 1 is the placeholder's name and group 2
    // an optional part that starts with '|' inside the braces.
    for (const QString& riga : righe("SELECT DOMANDA_ID, Spiegazione_Domanda FROM DOMANDE")) {
        QStringList nomi;
        // `globalMatch` walks every placeholder of the row in order, so an explanation naming the
        // same value twice yields that name twice.
        for (auto it = segnaposto.globalMatch(riga); it.hasNext();) {
            const auto m = it.next();
            nomi << m.captured(1);
            // A placeholder without the '|' part must name a general variable: "{NOME}" is looked
            // up, while "{NOME|altro}" and `ESECUZIONE_INVENTORY` are not.
            if (m.captured(2).isEmpty() && m.captured(1) != QLatin1String("ESECUZIONE_INVENTORY")) {
                // The count comes back as text, so exactly one variable of that name compares
                // equal to "1"; none or two fail.
                EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) FROM VARIABILI_GENERALI WHERE NOME = '%1'").arg(m.captured(1))), "1")
                    << riga.toStdString();
            }
        }
        // Repeats of one name are dropped first, so only different names count against the limit
        // of one.
        nomi.removeDuplicates();
        // For instance "{A} ... {A}" passes with one name, while "{A} ... {B}" fails with two.
        EXPECT_LE(nomi.size(), 1) << riga.toStdString();
    }

    // Layout files exist and describe their tables; fonts and images are known.
    for (const QString& layout : righe("SELECT DISTINCT file_layout FROM DOMANDE WHERE Formato_Domanda = 2")) {
        // Filled by `Leggi_Layout_Griglia` from the layout file named by the table question.
        LayoutGriglia g;
        QString errore;
        // The file is looked for in the application folder; a missing or unreadable layout fails
        // with the reader's own error text.
        EXPECT_TRUE(Leggi_Layout_Griglia(app.file(layout), g, &errore)) << layout.toStdString() << ": " << errore.toStdString();
        // A layout that reads as empty names no table, so there is nothing to query.
        if (!g.Vuoto()) {
            // The table the layout describes must exist in the shipped database and accept a plain
            // `SELECT *`.
            EXPECT_NO_THROW(righe(QStringLiteral("SELECT * FROM %1").arg(g.Tabella))) << layout.toStdString();
        }
    }
    // The names of the files that sit beside the database in the application folder.
    const QStringList files = QDir(app.path()).entryList(QDir::Files);
    // Elements of types 11 and 12 carry a file name in `testo`; each must be one of those files,
    // whatever its letter case.
    for (const QString& immagine : righe("SELECT DISTINCT testo FROM pdf_dati WHERE Tipo IN (11, 12)"))
        EXPECT_TRUE(files.contains(immagine, Qt::CaseInsensitive)) << immagine.toStdString();
    // `UNION` merges the two font columns and drops duplicates, so each font is checked once.
    for (const QString& font : righe("SELECT nome_font FROM pdf_dati UNION SELECT nome_font2 FROM pdf_dati")) {
        // An element that names no font has an empty value here and is not checked.
        if (!font.isEmpty()) {
            // Every font the document asks for must be known to the font map.
            EXPECT_TRUE(mappaFont(font).noto) << font.toStdString();
        }
    }
}

// What to answer to one question: the boxes, options and texts by answer id (the value is the
// text to type, "" for a box or option without text), or for a grid the values of named
// columns, one per row.
struct Scelte {
    // Answer id to the text to type; an empty text still means the box, option or list is chosen.
    QMap<int, QString> risposte;
    // Column field to its values, the value at position n going into row n of the grid.
    QMap<QString, QStringList> colonne;
    // Honoured only while the grid has no recorded rows; a grid that already has rows is still
    // filled.
    bool nessunaRiga = false; // a grid left empty
};
using Copione = QMap<int, Scelte>;

// Answers what is on screen: as the script says where it speaks of the question, otherwise the
// way a careful user would: every text filled to its format and limits, the first option or
// box that keeps to the main path, every list its first value, one row per empty grid.
class Compilatore {
public:
    // Keeps references to the questionnaire and to its form, so it must not outlive `q`; the
    // script is moved in and only read afterwards.
    Compilatore(Questionario& q, Copione copione = {}) : q(q), f(q.Form()), copione(std::move(copione)) {}

    // Called once per step, for the question now on screen.
    void Rispondi()
    {
        // The script is looked up by the current question's id; a question the script does not
        // mention gets `constEnd()`.
        const auto voce = copione.constFind(q.Domanda_Corrente);
        // A grid question is always filled, with the script's values when there are any and with
        // made-up rows otherwise; other questions follow the script, or are answered by
        // `Scegli_Da_Solo`.
        if (q.Formato_Domanda_Corrente == 2)
            Riempi_Griglia(voce == copione.constEnd() ? Scelte{} : *voce);
        else if (voce != copione.constEnd())
            Segui(*voce);
        else
            Scegli_Da_Solo();
    }

private:
    // Makes the screen match the script: every control is visited, so a box the script leaves out
    // is unticked rather than left as it was.
    void Segui(const Scelte& s)
    {
        // Control indexes start at 1 and can have gaps, hence the `Esiste` test on each one up to
        // `UBound()`.
        for (int i = 1; i <= f.LabelTipo.UBound(); ++i) {
            if (!f.LabelTipo.Esiste(i))
                continue;
            // The type label's tag holds the id of the answer the control stands for, the key used
            // by the script.
            const int id = f.LabelTipo(i).Tag.toInt();
            // Its caption holds the answer's type: 1 a box, 3 a list, 4 an option, as the branches
            // here treat them.
            const int tipo = f.LabelTipo(i).Caption.toInt();
            const bool scelta = s.risposte.contains(id);
            // A box is touched only when its state differs from the script, and `Check1_Click`
            // follows the change so the engine reacts as to a click; clicking an already right box
            // would run its actions a second time.
            if (tipo == 1 && (f.Check1(i).Value == 1) != scelta) {
                f.Check1(i).Value = scelta ? 1 : 0;
                q.Check1_Click(i);
            } else if (tipo == 4 && scelta) {
                // An option is chosen through the panel, which knows the option's group; nothing
                // is done for options the script leaves out.
                q.Pannello().Seleziona_Opzione(i);
            }
            // An empty scripted text means the answer is only chosen; a list gets its value as the
            // combo's text, anything else as the text box's.
            if (scelta && !s.risposte[id].isEmpty()) {
                if (tipo == 3)
                    f.Combo1(i).Text = s.risposte[id];
                else
                    f.Text1(i).Text = s.risposte[id];
            }
            // Any caption other than the exact "False" counts as needed, so those texts are filled
            // where the script left them empty.
            if (f.LabelNecessaria(i).Caption != QLatin1String("False"))
                Completa(i, tipo); // optional texts stay as the script left them
        }
    }

    // Chooses the way the main path goes: the first box or option that jumps nowhere.
    void Scegli_Da_Solo()
    {
        int scelta = 0;
        // Walking from the last control back, the first box or option met is taken, and any
        // earlier one whose answer has `VAI_A_DOMANDA` 0 replaces it; with options 1 (jump to 40),
        // 2 (no jump) and 3 (jump to 20) this ends on 2, and when every one jumps it ends on the
        // last.
        for (int i = f.LabelTipo.UBound(); i >= 1; --i) {
            const int tipo = f.LabelTipo.Esiste(i) ? f.LabelTipo(i).Caption.toInt() : 0;
            // The answer id is read from the box's tag, and each read opens the database anew.
            if ((tipo == 1 || tipo == 4) && (scelta == 0 || Colonna_Risposta(f.Check1(i).Tag.toInt(), "VAI_A_DOMANDA").toInt() == 0))
                scelta = i;
        }
        for (int i = 1; i <= f.LabelTipo.UBound(); ++i) {
            if (!f.LabelTipo.Esiste(i))
                continue;
            const int tipo = f.LabelTipo(i).Caption.toInt();
            // The chosen box is ticked only if it is not already, so its actions run once; other
            // boxes are left as they were.
            if (i == scelta && tipo == 1 && f.Check1(i).Value != 1) {
                f.Check1(i).Value = 1;
                q.Check1_Click(i);
            } else if (i == scelta && tipo == 4) {
                q.Pannello().Seleziona_Opzione(i);
            }
            // Every control, chosen or not, is completed, so lists and needed texts on screen are
            // never left empty.
            Completa(i, tipo);
        }
    }

    // A list left empty takes its first value; a text the answer needs gets one its limits admit.
    void Completa(int i, int tipo)
    {
        // An empty list takes the first of its values, or "Altro" when it has none.
        if (tipo == 3 && f.Combo1(i).Text.isEmpty())
            f.Combo1(i).Text = f.Combo1(i).Lista.value(0, QStringLiteral("Altro"));
        // Only a text box that exists, can be seen, can be typed into and is empty gets a value;
        // its tag holds the answer id and the format label's caption the format.
        if (f.Text1.Esiste(i) && f.Text1(i).Visible && f.Text1(i).Enabled && f.Text1(i).Text.isEmpty())
            f.Text1(i).Text = Testo_Per(f.Text1(i).Tag.toInt(), f.LabelFormato(i).Caption.toInt());
    }

    // Reads one column of one answer; the column name is put into the statement as it is, so only
    // the fixed names of this file are passed.
    static QString Colonna_Risposta(int risposta, const char* colonna)
    {
        QString valore;
        if (Apri_Database()) {
            Recordset rs;
            rs.Open(QStringLiteral("SELECT %1 FROM RISPOSTE WHERE RISPOSTA_ID = %2").arg(QLatin1String(colonna)).arg(risposta),
                    G().Connessione);
            // No row, or a database that does not open, gives an empty string, which callers treat
            // as "no value": a jump of 0, or no minimum.
            valore = rs.Eof() ? QString() : rs.Testo(0);
            Chiudi_Database();
        }
        return valore;
    }

    // The format of the grid column whose answer caption is the field's name, or 0 when there is
    // none or the database does not open.
    static int Formato_Colonna(int domanda, const QString& campo)
    {
        int formato = 0;
        if (Apri_Database()) {
            Recordset rs;
            // The two values are bound to the placeholders, so a field name is never put into the
            // statement's text.
            rs.Open(QStringLiteral("SELECT FORMATO FROM RISPOSTE WHERE DOMANDA_ID = ? AND CAPTION_RISPOSTA = ?"),
                    G().Connessione, {domanda, campo});
            formato = rs.Eof() ? 0 : rs.Intero(QStringLiteral("FORMATO"));
            Chiudi_Database();
        }
        return formato;
    }

    // A value the answer's limits admit, built from its stored minimum.
    static QString Testo_Per(int risposta, int formato)
    {
        const QString minimo = Colonna_Risposta(risposta, "Valore_Minimo");
        switch (formato) {
        case 2:
        case 3:
            // Numbers take the minimum when it is at least 1, otherwise 1: a minimum of "5" gives
            // "5", of "0" or none gives "1".
            return minimo.isEmpty() || Valore_Numerico(minimo) < 1 ? QStringLiteral("1") : minimo;
        case 4:
            // A date is computed from the minimum's expression, or from "{DATA}" when there is
            // none, against today.
            return Data_Calcolata(minimo.isEmpty() ? QStringLiteral("{DATA}") : minimo, QDate::currentDate());
        default:
            // Any other text names its answer: answer 101 becomes "Risposta 101", which the
            // paper-only test then finds as the office's name.
            return QStringLiteral("Risposta %1").arg(risposta);
        }
    }

    // Fills every editable cell: from the script where it speaks, with a made-up value where the
    // cell is empty and the script is silent.
    void Riempi_Griglia(const Scelte& s)
    {
        GrigliaTabella& g = q.Pannello().Griglia();
        ModelloGriglia& m = g.Modello();
        // "No rows" is kept only while the grid holds no records; with records the rows are filled
        // as usual.
        if (s.nessunaRiga && m.Righe_Record() == 0)
            return;
        // The rows there are, or as many as the script names (each new one typed on the grid's last line).
        int righe = qMax(1, m.Righe_Record());
        for (const QStringList& valori : s.colonne)
            righe = qMax(righe, int(valori.size()));
        for (int r = 0; r < righe; ++r) {
            for (int c = 0; c < m.columnCount(); ++c) {
                const ColonnaGriglia& col = m.Colonna(c);
                // Hidden columns and columns that cannot be edited are never written.
                if (!col.Visibile || col.Tipo_Modifica == Modifica_Nessuna)
                    continue;
                // The script's value for this row, or an empty variant when the column is not
                // scripted or its list is shorter than the rows.
                QVariant v = s.colonne.value(col.Campo).value(r);
                // An empty value is left alone when the script names the column, as a blank chosen
                // on purpose (the second `DATA_PROVA` of question 22), or when the cell already
                // holds something.
                if (v.toString().isEmpty() && (s.colonne.contains(col.Campo) || !m.Valore(r, c).toString().isEmpty()))
                    continue;
                if (v.toString().isEmpty()) {
                    // The fallback is "Voce" and the 1-based row number, kept only for columns
                    // that match no kind below; the typical office's test requires that none of it
                    // reaches the document.
                    v = QStringLiteral("Voce %1").arg(r + 1);
                    // Boxes are ticked, lists take their first value, combos the first item of the
                    // form combo the grid uses for that column, and date columns (format 4) today
                    // as dd/MM/yyyy.
                    if (col.Tipo_Modifica == Modifica_Casella)
                        v = 1;
                    else if (col.Tipo_Modifica == Modifica_Elenco && !col.Valori.isEmpty())
                        v = col.Valori.first().Valore;
                    else if (col.Tipo_Modifica == Modifica_Combo && g.Combo_Colonna(c) > 0)
                        v = f.Combo1(g.Combo_Colonna(c)).Lista.value(0, v.toString());
                    else if (Formato_Colonna(q.Domanda_Corrente, col.Campo) == 4)
                        v = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
                }
                // Each value goes through the model's `setData`, so the model's own checks and
                // warnings apply as for a typed cell.
                m.setData(m.index(r, c), v);
            }
            // Each row is confirmed before the next one is filled.
            m.Conferma_Modifiche();
        }
    }

    // The questionnaire being walked.
    Questionario& q;
    // The form taken from `q` when the filler is built.
    FormQuestionario& f;
    // The answers by question id; only read after construction.
    Copione copione;
};

// A document kept for whoever looks at it: VELAR_PDF_DIR names the folder.
void Conserva(const QString& file, const char* nome)
{
    // Without the variable nothing is kept and nothing is written outside the test folder.
    if (qEnvironmentVariableIsEmpty("VELAR_PDF_DIR"))
        return;
    // The copy takes the given name inside that folder.
    const QString copia = QDir(qEnvironmentVariable("VELAR_PDF_DIR")).filePath(QString::fromLatin1(nome));
    // `QFile::copy` does not overwrite, so a copy left by an earlier run goes first; the copy's
    // own result is not checked.
    QFile::remove(copia);
    QFile::copy(file, copia);
}

// Walks the questionnaire from the first question to the closing page, the holder confirming
// every declaration; fails at the first message. Gives the questions shown, in order.
QList<int> Percorri(FakeUi& fake, const Copione& copione = {})
{
    // A session of its own, opened on the database path taken from the connection string.
    Sessione sessione(Percorso_Da_Stringa(G().Stringa_Connessione));
    Questionario q(sessione, G());
    // Text widths are measured as 100 per character, so layout decisions do not depend on the
    // fonts of the machine: "Sì" measures 200.
    q.Pannello().TextWidth = [](const QString& text) { return int(text.size()) * 100; };
    // No view here: what the engine reports is shown as the views would show it.
    QObject::connect(&q, &Questionario::avviso,
                     [](const Esito& esito, const QString& titolo) { ui().MsgBox(esito.Messaggio(), esito.Icona(), titolo); });
    // Warnings of the grid's model are shown too, so a cell the model refuses shows a message like
    // any other.
    QObject::connect(&q.Pannello().Griglia().Modello(), &ModelloGriglia::avviso,
                     [](const Esito& esito) { (void)esito.Mostra(); });
    (void)q.Conta_Domande();
    // The walk always starts from question 1.
    q.Mostra_Domanda(1, true);
    Compilatore compilatore(q, copione);
    QList<int> percorso;
    // At most 200 steps, so a chain that loops ends the walk instead of the test; it stops as soon
    // as the closing page is visible.
    for (int passi = 0; passi < 200 && !q.Riepilogo_Visibile(); ++passi) {
        // The question is recorded before it is answered, so the returned path lists each question
        // shown, in order.
        percorso << q.Domanda_Corrente;
        compilatore.Rispondi();
        // Messages are cleared before every step, so what is left afterwards belongs to this
        // question alone.
        fake.messages.clear();
        fake.warningAnswers.clear(); // fill() alone asserts on a cleared list in Qt 6.4
        // Twenty `true` answers are queued, so every confirmation the step asks for, such as a
        // declaration the holder must confirm, is accepted.
        fake.warningAnswers.append(QList<bool>(20, true));
        // Button 2 moves the walk on from the question just answered.
        q.Command1_Click(2);
        EXPECT_TRUE(fake.messages.isEmpty()) << "question " << percorso.last() << ": " << fake.lastMessage().toStdString();
        // The first question that shows a message ends the walk; the failure above already names
        // it.
        if (!fake.messages.isEmpty())
            break;
    }
    fake.warningAnswers.clear(); // confirmations offered for whatever was asked, not owed
    // After a failure the path so far is returned without the closing-page check, whose message
    // would only repeat it.
    if (!fake.messages.isEmpty())
        return percorso;
    // The question ids joined by blanks, shown when the closing page is never reached.
    QStringList s;
    for (int d : percorso)
        s << QString::number(d);
    EXPECT_TRUE(q.Riepilogo_Visibile()) << "the closing page is reached; path: " << s.join(QLatin1Char(' ')).toStdString();
    return percorso;
}

// Every page the answers select shows its first heading in the document's text.
void Ogni_Pagina_Ha_Il_Suo_Titolo(const QString& testo, const std::function<QStringList(const QString&)>& righe)
{
    // If the questionnaire does not open, one failure is recorded and no page is checked.
    if (!Connetti_Database()) {
        ADD_FAILURE() << "the questionnaire does not open";
        return;
    }
    // The pages the program's session selects for the answers given; the database is closed before
    // `righe` opens it again for each heading.
    const QList<PaginaDocumento> selezionate = Seleziona_Pagine(Sessione_Programma());
    Chiudi_Database();
    int pagine = 0;
    for (const PaginaDocumento& p : selezionate) {
        // Pages selected but not to be printed are neither counted nor checked.
        if (!p.Da_Stampare)
            continue;
        ++pagine;
        // The page's first text element by `ordine` that holds no '{', so a heading still carrying
        // a placeholder is never looked for.
        const QStringList titolo = righe(QStringLiteral("SELECT testo FROM pdf_dati WHERE id_pagina_pdf = %1 AND Tipo = 0 "
                                                        "AND testo NOT LIKE '%{%' ORDER BY ordine LIMIT 1").arg(p.ID_PAGINA_PDF));
        // A page without such a heading is counted but its text is not looked for.
        if (!titolo.isEmpty()) {
            // The heading is simplified like the document's text, so a heading written over two
            // lines still matches.
            EXPECT_TRUE(testo.contains(titolo.first().simplified())) << "page " << p.ID_PAGINA_PDF << ": " << titolo.first().toStdString();
        }
    }
    // Fewer than twelve printed pages fails, whatever their headings.
    EXPECT_GE(pagine, 12);
}

// Fails and gives an empty string when no final document is made; otherwise the text of a document
// whose structure passed the check.
QString QuestionarioSpedito::Documento_Controllato(const char* variabile)
{
    // `false` asks for the final document; zero or fewer pages means it was refused.
    if (Crea_Documento_Mostrato(false) <= 0) {
        ADD_FAILURE() << "no document";
        return {};
    }
    // The final document's path as the program names it.
    const QString pdf = File_Documento(G());
    // An empty report means the structure check found nothing.
    EXPECT_EQ(controlloQpdf(pdf), QString());
    if (!qEnvironmentVariableIsEmpty(variabile))
        QFile::copy(pdf, qEnvironmentVariable(variabile));
    // `simplified` turns line breaks and runs of blanks into single blanks, so phrases cut across
    // lines still match.
    const QString testo = testoDelPdf(pdf).simplified();
    Ogni_Pagina_Ha_Il_Suo_Titolo(testo, righe);
    return testo;
}

TEST_F(QuestionarioSpedito, UnoStudioSoloSuCartaArrivaAllaFineEOttieneIlDocumento)
{
    // The first choice everywhere: paper only, so the computers and their threats are skipped;
    // no data that ask for particular care.
    const auto r = [](std::initializer_list<std::pair<const int, QString>> l) { return Scelte{QMap<int, QString>(l), {}}; };
    // Question 10 is scripted with no choice at all, which unticks every box there; question 50's
    // grid stays empty; every other question takes the main path by itself.
    const QList<int> percorso = Percorri(fake, {{10, r({})}, {50, Scelte{{}, {}, true}}});
    ASSERT_TRUE(fake.messages.isEmpty());
    // At least 25 questions are shown even on this shortest path.
    EXPECT_GE(percorso.size(), 25);
    // Questions that the paper-only answer must skip.
    for (int saltata : {11, 15, 16, 31, 34})
        EXPECT_FALSE(percorso.contains(saltata)) << saltata;

    // The failure shows the last message, which tells why the final document was refused.
    ASSERT_GT(Crea_Documento_Mostrato(false), 0) << fake.lastMessage().toStdString();
    const QString pdf = File_Documento(G());
    EXPECT_EQ(controlloQpdf(pdf), QString());
    Conserva(pdf, "solo-carta.pdf");
    const QString testo = testoDelPdf(pdf).simplified();
    Ogni_Pagina_Ha_Il_Suo_Titolo(testo, righe);
    // "Risposta 101" is the text the filler typed for answer 101.
    EXPECT_TRUE(testo.contains(QStringLiteral("Risposta 101"))) << "the office's name typed in question 1";
    EXPECT_TRUE(testo.contains(QStringLiteral("Nessuna violazione è stata annotata nel registro."))) << "the register, empty";
    EXPECT_TRUE(testo.contains(QStringLiteral("soltanto su carta")));
    // The footer's second number is the total of pages; the first footer found is enough.
    static const QRegularExpression piede(QStringLiteral("Pagina (\\d+) di (\\d+)"));
    const auto m = piede.match(testo);
    ASSERT_TRUE(m.hasMatch());
    // At least twelve pages in all.
    EXPECT_GE(m.captured(2).toInt(), 12);
}

// One doctor, one assistant, two computers, a software house, a paper archive.
Copione Studio_Tipico()
{
    // Builds a script entry of boxes, options and texts from a list of answer ids and texts.
    const auto r = [](std::initializer_list<std::pair<const int, QString>> l) { return Scelte{QMap<int, QString>(l), {}}; };
    // Builds a grid entry from a list of column fields and their values by row.
    const auto g = [](std::initializer_list<std::pair<const QString, QStringList>> l) { return Scelte{{}, QMap<QString, QStringList>(l)}; };
    // Keys are question ids and the map sorts them, so the order of the entries does not matter:
    // question 78 is listed after 38 but answered whenever the chain reaches it.
    return {
        {1, r({{101, "Studio medico dott. Mario Rossi"}, {102, "Via Roma 10"}, {103, "40121 Bologna (BO)"}, {104, "051 123456"}})},
        {2, r({{201, ""}})},
        {3, r({{301, "Mario Rossi"}, {302, "Medico di medicina generale"}, {304, "studio.rossi@example.it"}})},
        {4, r({{401, "2"}})},
        {5, r({{501, ""}})},
        {6, r({{602, ""}})},
        {7, r({{701, ""}, {702, ""}, {703, ""}, {704, ""}})},
        {10, r({})},
        {12, g({{"NOMINATIVO", {"Laura Bianchi"}}, {"MANSIONE", {"Assistente di studio"}}, {"AMBITO", {"Appuntamenti e accettazione"}},
                {"AUTORIZZAZIONE_SCRITTA", {"1"}}, {"ACCESSO_PC", {"1"}}})},
        {13, r({{1301, ""}})},
        {14, r({{1401, ""}, {1402, ""}, {1403, ""}, {1404, ""}, {1405, "15/01/2026"}})},
        {15, r({{1501, "2"}})},
        {16, g({{"NOME_PC", {"PC-AMBULATORIO", "PC-ACCETTAZIONE"}}, {"COLLOCAZIONE", {"Ambulatorio", "Accettazione"}},
                {"SISTEMA_OPERATIVO", {"Windows", "Windows"}}, {"UTILIZZATORI", {"Mario Rossi", "Laura Bianchi"}},
                {"PORTATILE", {"0", "0"}}, {"CIFRATO", {"1", "1"}}})},
        {17, r({{1701, ""}, {1704, ""}, {1706, ""}, {1707, ""}})},
        {18, r({{1801, ""}, {1804, ""}, {1805, ""}})},
        {19, r({{1901, ""}, {1902, ""}, {1903, ""}})},
        {20, r({{2001, ""}, {2005, ""}})},
        {21, r({{2101, "2"}, {2102, "10/06/2026"}})},
        {22, g({{"PERIODO", {"Giugno", "Dicembre"}}, {"ESITO", {"Riuscita", "Da eseguire"}}, {"DATA_PROVA", {"10/06/2026", ""}}})},
        {23, r({{2301, ""}, {2302, ""}, {2303, ""}})},
        {24, r({{2401, ""}})},
        {25, r({{2501, ""}, {2503, ""}, {2504, ""}, {2505, ""}})},
        {26, r({{2601, ""}})},
        {27, r({{2701, ""}, {2703, ""}, {2704, ""}})},
        {28, r({{2802, ""}, {2803, ""}, {2804, ""}})},
        {29, r({{2901, ""}})},
        {30, g({{"SOGGETTO", {"Medisoft srl"}}, {"VERIFICATO", {"1"}}})},
        {31, r({{3101, "2 - Poco probabile"}, {3102, "3 - Grave"}})},
        {32, r({{3201, "2 - Poco probabile"}, {3202, "3 - Grave"}})},
        {33, r({{3301, "1 - Improbabile"}, {3302, "3 - Grave"}})},
        {34, r({{3401, "1 - Improbabile"}, {3402, "2 - Significativo"}})},
        {35, r({{3501, "2 - Poco probabile"}, {3502, "2 - Significativo"}})},
        {36, r({{3601, "1 - Improbabile"}, {3602, "2 - Significativo"}})},
        {37, r({{3701, "1 - Improbabile"}, {3702, "3 - Grave"}})},
        {38, r({{3801, "2 - Poco probabile"}, {3802, "3 - Grave"}})},
        {78, r({{7801, "2 - Poco probabile"}, {7802, "3 - Grave"}})},
        {39, g({{"INTERVENTI", {"Verifica annuale delle credenziali"}}})},
        {40, r({{4001, ""}})},
        {42, r({{4201, ""}, {4202, ""}, {4203, ""}, {4204, ""}})},
        {43, r({{4301, ""}, {4302, ""}, {4303, ""}})},
        {44, r({{4401, ""}, {4402, ""}, {4403, ""}, {4404, ""}, {4405, ""}})},
        {45, r({{4501, ""}})},
        {50, Scelte{{}, {}, true}},
        {46, r({{4601, ""}})},
        {47, r({{4701, ""}})},
        {48, r({{4801, "Bologna"}, {4804, "Mario Rossi, titolare"}})},
        {49, r({{4901, ""}})},
        {70, r({{7001, ""}})},
        {71, r({{7101, ""}})},
        {72, r({})},
        {73, r({{7301, ""}, {7305, ""}, {7306, ""}, {7307, ""}, {7309, ""}})},
        {74, r({{7401, ""}})},
        {76, r({{7601, ""}, {7603, "24"}})},
        {77, r({{7703, ""}})},
        {79, r({{7905, ""}})},
        {80, r({{8001, ""}, {8002, ""}, {8004, ""}})},
    };
}

// The questions in the order of the chain.
QStringList Catena(const std::function<QStringList(const QString&)>& righe)
{
    // Follows `Domanda_Next` from question 1 until a link of zero or less, one id per row, in the
    // order the links are followed.
    return righe("WITH RECURSIVE c(id) AS (SELECT 1 UNION ALL SELECT d.Domanda_Next FROM DOMANDE d JOIN c ON d.DOMANDA_ID = c.id "
                 "WHERE d.Domanda_Next > 0) SELECT id FROM c");
}

TEST_F(QuestionarioSpedito, UnoStudioTipicoOttieneUnDocumentoCompleto)
{
    // The typical office's script; any message on the way fails the walk.
    const QList<int> percorso = Percorri(fake, Studio_Tipico());
    ASSERT_TRUE(fake.messages.isEmpty());
    QList<int> attese;
    // The whole chain less questions 11, 41, 75 and 81, which these answers must never reach.
    for (const QString& d : Catena(righe))
        if (!QList<int>{11, 41, 75, 81}.contains(d.toInt())) // no contradiction, no high risk, no cameras, no DPO
            attese << d.toInt();
    // The path must equal the chain in order, so a question shown too many or too few, or out of
    // place, fails.
    EXPECT_EQ(percorso, attese);

    // The record, the processor named from the answers, the computed assessment.
    EXPECT_EQ(righe("SELECT CODICE, STRUMENTI FROM TRATTAMENTI WHERE ATTIVO <> 0 ORDER BY ID"),
              QStringList({"CARTELLE|Carta e computer", "PRESCRIZIONI|Solo computer", "APPUNTAMENTI|Carta e computer",
                           "FATTURAZIONE|Solo computer"}));
    // The boolean column reads back as the text "True".
    EXPECT_EQ(righe("SELECT SOGGETTO, ATTO_ART28 FROM RESPONSABILI WHERE ATTIVO <> 0"), QStringList({"Medisoft srl|True"}));
    // The nine scores are the products of the ratings scripted for questions 31 to 38 and 78, in
    // that order: 2 × 3 = 6 Medio, 1 × 3 = 3 Basso, 1 × 2 = 2 Basso, 2 × 2 = 4 Medio.
    EXPECT_EQ(righe("SELECT NUMERO, PUNTEGGIO, LIVELLO FROM RISCHI ORDER BY NUMERO"),
              QStringList({"1|6|Medio", "2|6|Medio", "3|3|Basso", "4|2|Basso", "5|4|Medio", "6|2|Basso", "7|3|Basso", "8|6|Medio",
                           "9|6|Medio"}));
    // The measures of one threat, joined by "; " in the stored order of the answers chosen for it.
    EXPECT_EQ(valore("SELECT MISURE FROM RISCHI WHERE CODICE = 'PERDITA'"),
              "copia giornaliera; copia fuori sede o scollegata; prova di ripristino eseguita");
    // The summary answer names the highest score, 6 of the 16 possible, and its level.
    EXPECT_EQ(valore("SELECT TESTO_RISPOSTA FROM RISPOSTE WHERE RISPOSTA_ID = 4001"), "6 su 16, livello medio");

    // With `VELAR_PDF_STUDIO_TIPICO` set, a copy of the document is written there.
    const QString testo = Documento_Controllato("VELAR_PDF_STUDIO_TIPICO");
    // Every chapter heading must appear in the document's text.
    for (const char* capitolo : {"1. Premessa e dati dello studio", "2. Registro delle attività di trattamento", "3. Persone autorizzate",
                                 "4. Misure di sicurezza", "Registro delle prove di ripristino", "5. Responsabili del trattamento",
                                 "6. Valutazione dei rischi", "7. Informativa e diritti", "8. Violazioni dei dati personali",
                                 "9. Valutazione d'impatto", "10. Revisione, dichiarazioni e firma"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(capitolo))) << capitolo;
    // Every legal reference the text must cite.
    for (const char* riferimento : {"Regolamento (UE) 2016/679", "25 maggio 2018", "10 agosto 2018, n. 101", "9 febbraio 2012, n. 5",
                                    "n. 55 del 7 marzo 2019", "art. 5, par. 2", "art. 30", "art. 9, par. 2, lett. h)", "art. 29",
                                    "art. 2-quaterdecies", "art. 32", "art. 28", "artt. 13 e 14", "artt. 15-22", "72 ore",
                                    "art. 33, par. 5", "art. 34", "art. 35", "art. 37"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(riferimento))) << riferimento;
    // Answers typed in the script must reach the document.
    for (const char* dato : {"Studio medico dott. Mario Rossi", "Laura Bianchi", "Accettazione", "Medisoft srl",
                             "Programmi dannosi", "6 su 16, livello medio", "studio.rossi@example.it"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(dato))) << dato;
    // No cell was left to the filler's "Voce" fallback.
    EXPECT_FALSE(testo.contains(QStringLiteral("Voce 1"))) << "every cell of the tables was answered by the script";
}

// The typical office answering every further obligation on its fullest path: a group practice
// under the national health service, with radiology, minors, cameras, a DPO, online reports,
// the dossier and the electronic health record.
Copione Studio_Completo()
{
    // Same helper as in the typical office, for boxes, options and texts.
    const auto r = [](std::initializer_list<std::pair<const int, QString>> l) { return Scelte{QMap<int, QString>(l), {}}; };
    // Starts from the typical office; each assignment replaces a question's whole entry, so
    // answers not listed there are unticked.
    Copione c = Studio_Tipico();
    // Answer 705 is added to the four the typical office gives.
    c[7] = r({{701, ""}, {702, ""}, {703, ""}, {704, ""}, {705, ""}});
    c[10] = r({{1005, ""}});
    c[40] = r({{4001, ""}, {4002, "Nota sul paziente Giovanni Neri"}});
    c[45] = r({{4502, "Referto di Carla Gialli inviato per errore"}});
    // One row of the breach register, in the grid of question 50.
    c[50] = Scelte{{}, {{"DATA", {"12/03/2026"}}, {"DESCRIZIONE", {"Referto inviato per errore a un altro paziente"}},
                        {"NOTIFICA", {"Non notificata: rischio improbabile, referto cancellato dal destinatario"}}}};
    c[46] = r({{4601, QStringLiteral("pazienti anche minori seguiti per la sola cura, non su larga scala, senza monitoraggio")}});
    c[47] = r({{4702, "Anna Verdi, dpo@example.it"}});
    c[70] = r({{7002, "Mario Rossi e Luca Neri, cartelle e gestionale"}});
    c[71] = r({{7101, ""}});
    c[72] = r({{7201, ""}, {7202, ""}});
    c[73] = r({{7301, ""}, {7303, "Paolo Blu"}, {7305, ""}, {7306, ""}, {7307, ""}, {7308, ""}, {7309, ""}});
    c[74] = r({{7402, ""}});
    c[75] = r({{7501, ""}, {7502, "48"}, {7503, ""}, {7505, ""}});
    c[76] = r({{7601, ""}, {7602, ""}, {7603, "24"}});
    c[77] = r({{7701, ""}, {7702, ""}, {7703, ""}, {7704, ""}});
    // 1 × 4 = 4, the case that must not be low however unlikely.
    c[78] = r({{7801, "1 - Improbabile"}, {7802, "4 - Gravissimo"}});
    c[79] = r({{7901, ""}, {7902, ""}, {7903, ""}, {7904, ""}});
    c[80] = r({{8001, ""}, {8002, ""}, {8003, ""}, {8004, ""}});
    c[81] = r({{8101, ""}, {8102, "01/02/2026"}});
    return c;
}

TEST_F(QuestionarioSpedito, UnoStudioCompletoHaNelDocumentoOgniAdempimento)
{
    // The walk must reach the closing page with no message.
    const QList<int> percorso = Percorri(fake, Studio_Completo());
    ASSERT_TRUE(fake.messages.isEmpty());
    // Each of these further questions must be on the path.
    for (int d : {70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81})
        EXPECT_TRUE(percorso.contains(d)) << d;

    // The record follows the answers: care under the national health service, radiology on a
    // row of its own, minors counted from majority, the electronic record on consent.
    EXPECT_EQ(valore("SELECT BASE_GIURIDICA FROM TRATTAMENTI WHERE CODICE = 'CARTELLE'"),
              "Cura nel SSN: art. 6, par. 1, lett. c) ed e); art. 9, par. 2, lett. h), e par. 3");
    EXPECT_EQ(valore("SELECT CONSERVAZIONE FROM TRATTAMENTI WHERE CODICE = 'CARTELLE'"),
              "10 anni dall'ultima prestazione; per i minori, 10 anni dalla maggiore età");
    EXPECT_EQ(valore("SELECT CONSERVAZIONE || '|' || ATTIVO FROM TRATTAMENTI WHERE CODICE = 'RADIOLOGIA'"),
              "Almeno 10 anni (d.m. 14 febbraio 1997)|1");
    EXPECT_EQ(valore("SELECT BASE_GIURIDICA || '|' || CATEGORIE FROM TRATTAMENTI WHERE CODICE = 'APPUNTAMENTI'"),
              "Cura: art. 6, par. 1, lett. b); art. 9, par. 2, lett. h)|Anagrafici, di contatto e relativi alla salute");
    EXPECT_EQ(valore("SELECT FINALITA || '|' || CONSERVAZIONE FROM TRATTAMENTI WHERE CODICE = 'FSE'"),
              "Alimentazione del fascicolo, senza consenso (d.l. 34/2020); consultazione solo con il consenso del paziente "
              "(d.m. 7 settembre 2023); rapporti con il SSN|10 anni dall'ultima prestazione, come la cartella; il fascicolo lo "
              "conserva la Regione");
    // The score, level and measures are joined by '|' in SQL so one comparison covers all three.
    EXPECT_EQ(valore("SELECT PUNTEGGIO || '|' || LIVELLO || '|' || MISURE FROM RISCHI WHERE CODICE = 'ABUSI'"),
              "4|Medio|registro degli accessi del gestionale; autorizzazioni individuali; credenziali personali; istruzioni scritte; "
              "accessi al dossier registrati");

    // With `VELAR_PDF_STUDIO_COMPLETO` set, a copy of the document is written there.
    const QString testo = Documento_Controllato("VELAR_PDF_STUDIO_COMPLETO");
    const struct {
        // The subject, printed when one of its words is missing.
        const char* punto;
        // Words that must all be found in the text.
        QStringList parole;
    } punti[] = {
        {"consent", {"linee guida del Garante del 19 novembre 2009", "linee guida del Garante del 4 giugno 2015",
                     "consenso alla consultazione (d.m. 7 settembre 2023)", "senza bisogno di consenso (d.l. 19 maggio 2020, n. 34)"}},
        {"system administrators", {"Amministratori di sistema", "Paolo Blu", "designato per iscritto",
                                   "conservate per almeno sei mesi", "una volta all'anno l'operato"}},
        {"video surveillance", {"Videosorveglianza", "cartello con l'informativa", "dopo 48 ore", "legge 20 maggio 1970, n. 300"}},
        {"improper access", {"Accesso indebito", "controlla questo registro degli accessi"}},
        {"disposal, restore time, physical", {"13 ottobre 2008", "entro 24 ore", "gruppo di continuità (UPS)", "armadi ignifughi",
                                              "vietato installare programmi", "La formazione del personale tratta"}},
        {"retention", {"almeno dieci anni (d.m. 14 febbraio 1997)", "fino alla maggiore età e poi per dieci anni"}},
        {"legal basis", {"in convenzione con il Servizio sanitario nazionale", "art. 6, par. 1, lett. c) ed e)"}},
        {"joint controllers", {"Contitolari del trattamento", "Mario Rossi e Luca Neri", "art. 26"}},
        {"DPO", {"Responsabile della protezione dei dati (art. 30, par. 1, lett. a)): Anna Verdi", "comunicati al Garante",
                 "art. 37, par. 7"}},
        {"rights and notices", {"prima copia della documentazione clinica", "art. 15, par. 3", "Sistema Tessera Sanitaria",
                                "responsabilità genitoriale", "procedura telematica"}},
        {"risk method", {"4 quasi certo", "4 gravissimo", "non è mai a livello basso", "4 - Quasi certo", "Gravissimo"}},
    };
    // Each word is looked for on its own, so one missing word names itself and its subject.
    for (const auto& p : punti)
        for (const QString& parola : p.parole)
            EXPECT_TRUE(testo.contains(parola)) << p.punto << ": " << parola.toStdString();

    // The profile keeps the office's data and leaves out the free texts about patients.
    ASSERT_TRUE(Esporta_Dati_XML());
    // The data of every export record, joined into one string.
    QString profilo;
    for (const RecordEsportazione& r : Lista_Esportazione())
        profilo += r.dati;
    // Names are compared in their URL-encoded form, as `Codifica_URL` gives them.
    EXPECT_TRUE(profilo.contains(Codifica_URL(QStringLiteral("Studio medico dott. Mario Rossi"))));
    // The patient names typed into the free texts of answers 4002 and 4502 must not reach the
    // profile.
    for (const char* riservato : {"Giovanni Neri", "Carla Gialli"})
        EXPECT_FALSE(profilo.contains(Codifica_URL(QString::fromUtf8(riservato)))) << riservato;
}

TEST_F(QuestionarioSpedito, LaSintesiDellaNormativaCopreOgniAdempimento)
{
    // The summary of the rules that ships in the application folder.
    const QString pdf = app.file(QStringLiteral("TestoUnico.pdf"));
    EXPECT_EQ(controlloQpdf(pdf), QString());
    const QString testo = testoDelPdf(pdf).simplified();
    // The date line, "Aggiornato al", a day, a month word and a year from 2000 on.
    static const QRegularExpression data(QStringLiteral("Aggiornato al \\d{1,2} \\w+ 20\\d\\d"));
    EXPECT_TRUE(data.match(testo).hasMatch());
    // Every footer found adds its page number; the total is taken from the last one.
    static const QRegularExpression piede(QStringLiteral("Pagina (\\d+) di (\\d+)"));
    QList<int> pagine;
    int totale = 0;
    for (auto it = piede.globalMatch(testo); it.hasNext();) {
        const auto m = it.next();
        pagine << m.captured(1).toInt();
        totale = m.captured(2).toInt();
    }
    // At least two pages, so the numbering test below means something.
    ASSERT_GE(totale, 2);
    QList<int> tutte;
    for (int n = 1; n <= totale; ++n)
        tutte << n;
    // The numbers must run from 1 to the total exactly, so a footer missing, repeated or out of
    // order fails.
    EXPECT_EQ(pagine, tutte) << "every page carries its number";
    // Each word is looked for without regard to letter case.
    for (const char* parola :
         {"referti online", "19 novembre 2009", "4 giugno 2015", "decreto-legge 19 maggio 2020, n. 34", "7 settembre 2023",
          "amministratore di sistema", "27 novembre 2008", "access log", "videosorveglianza", "n. 3/2019", "8 aprile 2010",
          "legge 20 maggio 1970, n. 300", "registro degli accessi del gestionale", "13 ottobre 2008", "tempo di ripristino",
          "gruppo di continuità", "armadi ignifughi", "installare programmi", "14 febbraio 1997", "maggiore età",
          "art. 6, par. 1, lett. c) ed e)", "appuntamenti", "contitolari del trattamento", "art. 26", "art. 30, par. 1, lett. a)",
          "art. 37, par. 7", "art. 15, par. 3", "Sistema Tessera Sanitaria", "responsabilità genitoriale", "procedura telematica",
          "art. 83, par. 4", "fino a 10 milioni di euro", "2 %", "art. 83, par. 5", "art. 166", "art. 167",
          "quasi certo", "gravissimo non risulta mai a rischio basso"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(parola), Qt::CaseInsensitive)) << parola;
}

// A doctor working alone: no paragraph about staff, numbers that agree, one place and date.
TEST_F(QuestionarioSpedito, UnMedicoCheLavoraDaSoloFirmaUnDocumentoSenzaPersonale)
{
    // Same helper as in the typical office.
    const auto r = [](std::initializer_list<std::pair<const int, QString>> l) { return Scelte{QMap<int, QString>(l), {}}; };
    Copione copione = Studio_Tipico();
    // One person in all, where the typical office answers two.
    copione[4] = r({{401, "1"}});
    // The second computer is portable, marked as "Sì" rather than "1".
    copione[16] = Scelte{{}, {{"NOME_PC", {"PC-AMBULATORIO", "PC-PORTATILE"}}, {"COLLOCAZIONE", {"Ambulatorio", "Borsa del medico"}},
                              {"SISTEMA_OPERATIVO", {"Windows", "Windows"}}, {"UTILIZZATORI", {"Mario Rossi", "Mario Rossi"}},
                              {"PORTATILE", {"0", "Sì"}}, {"CIFRATO", {"1", "1"}}}};
    // The walk must reach the closing page with no message.
    const QList<int> percorso = Percorri(fake, copione);
    ASSERT_TRUE(fake.messages.isEmpty());
    // The staff questions are skipped once the holder is the only person.
    for (int saltata : {12, 13, 14})
        EXPECT_FALSE(percorso.contains(saltata)) << saltata;
    // No check before signing may fail, so the final document is allowed.
    EXPECT_EQ(Leggi_Verifiche_Da_Rivedere().size(), 0);
    ASSERT_GT(Crea_Documento_Mostrato(false), 0) << fake.lastMessage().toStdString();
    Conserva(File_Documento(G()), "medico-solo.pdf");
    const QString testo = testoDelPdf(File_Documento(G())).simplified();
    // The count of one is written in the singular.
    EXPECT_TRUE(testo.contains(QStringLiteral("Nello studio tratta dati 1 persona, titolare compreso."))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Nello studio opera soltanto il titolare")));
    // None of these may appear: plural and staff wording, the filler's fallback, a placeholder's
    // '{' left unreplaced, and the phrases these answers exclude.
    for (const char* estraneo : {"1 persone", "Chi tratta dati sotto l'autorità del titolare", "Le persone autorizzate sono",
                                 "Voce 1", "{", "SI ", "lo notifica", "senza ritardo"})
        EXPECT_FALSE(testo.contains(QString::fromUtf8(estraneo))) << estraneo;
    // One "Luogo:" label in the whole text.
    EXPECT_EQ(testo.count(QStringLiteral("Luogo:")), 1);
    // The place from answer 4801 is followed by the date label once, on the signature's line.
    EXPECT_EQ(testo.count(QStringLiteral("Bologna Data:")), 1) << "place and date once, on the line of the signature";
    // The declaration that the answers are true comes before the holder's confirmation.
    EXPECT_LT(testo.indexOf(QStringLiteral("sono veritiere")), testo.indexOf(QStringLiteral("Il titolare conferma la dichiarazione")));
    EXPECT_TRUE(testo.contains(QStringLiteral("senza ingiustificato ritardo")));
    // Today plus twelve months, written dd/MM/yyyy as the document prints it.
    const QString entro = QDate::currentDate().addMonths(12).toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_TRUE(testo.contains(QStringLiteral("Il documento sarà rivisto entro il ") + entro)) << "a year from the day it is made";
}

// A dental practice of seven, run by a company: names in Romanian, Polish and Greek, minors
// among the patients, a cloud in the EU, a staff of six with two dentists.
Copione Studio_Dentistico()
{
    // Same helper as in the typical office.
    const auto r = [](std::initializer_list<std::pair<const int, QString>> l) { return Scelte{QMap<int, QString>(l), {}}; };
    // Same helper for grids.
    const auto g = [](std::initializer_list<std::pair<const QString, QStringList>> l) { return Scelte{{}, QMap<QString, QStringList>(l)}; };
    // The typical office changed question by question; each assignment replaces a whole entry.
    Copione c = Studio_Tipico();
    // Names in Polish, Romanian and Greek letters, so the text must survive from the answers to
    // the PDF's text.
    c[1] = r({{101, "Studio Dentistico Łódź srl"}, {102, "Via Ștefan cel Mare 3"}, {103, "20121 Milano (MI)"}, {104, "02 555 1234"}});
    c[2] = r({{203, ""}});
    c[3] = r({{301, "Studio Dentistico Łódź srl"}, {302, "Legale rappresentante della società"}, {304, "privacy@dentisti.example.it"},
              {305, "Ștefania Popescu-Łukasiewicz"}});
    c[4] = r({{401, "7"}});
    c[5] = r({{502, "Γιώργος Παπαδόπουλος"}});
    c[7] = r({{701, ""}, {702, ""}, {703, ""}, {704, ""}, {705, ""}, {706, ""}});
    c[10] = r({{1005, ""}});
    c[72] = r({{7201, ""}, {7202, ""}}); // radiographs, and minors' records kept from majority
    // Six people besides the holder, matching the seven of answer 401.
    c[12] = g({{"NOMINATIVO", {"Ștefania Popescu-Łukasiewicz", "Γιώργος Παπαδόπουλος", "Anna Kowalska", "Luca Neri", "Sara Gialli", "Elena Blu"}},
               {"MANSIONE", {"Odontoiatra", "Odontoiatra", "Igienista dentale", "Assistente di studio", "Assistente di studio", "Segreteria"}},
               {"AMBITO", {"Tutti i trattamenti", "Tutti i trattamenti", "Cartelle cliniche e referti", "Appuntamenti e accettazione",
                           "Appuntamenti e accettazione", "Fatturazione e contabilità"}},
               {"AUTORIZZAZIONE_SCRITTA", {"1", "1", "1", "1", "1", "1"}}, {"ACCESSO_PC", {"Sì", "Sì", "Sì", "Sì", "Sì", "Sì"}}});
    c[15] = r({{1501, "3"}});
    c[16] = g({{"NOME_PC", {"PC-RIUNITO-1", "PC-RIUNITO-2", "PC-SEGRETERIA"}}, {"COLLOCAZIONE", {"Sala 1", "Sala 2", "Accettazione"}},
               {"SISTEMA_OPERATIVO", {"Windows", "Windows", "Windows"}}, {"UTILIZZATORI", {"Odontoiatri", "Odontoiatri", "Segreteria"}},
               {"PORTATILE", {"0", "0", "0"}}, {"CIFRATO", {"1", "1", "1"}}});
    c[24] = r({{2402, "DentalCloud (server in Germania)"}});
    c[29] = r({{2901, ""}, {2903, ""}, {2904, ""}});
    // The second processor's name and place are blank on purpose: a scripted empty value leaves
    // the cell as it was.
    c[30] = g({{"SOGGETTO", {"Dentalsoft srl", "", "Studio Paghe Bianchi"}}, {"SEDE", {"Italia", "", "Italia"}},
               {"ATTO_ART28", {"1", "1", "1"}}, {"VERIFICATO", {"1", "1", "1"}}});
    c[46] = r({{4601, QStringLiteral("i dati dei pazienti, anche minori, sono trattati per la sola cura odontoiatrica, non su larga "
                                     "scala e senza nuove tecnologie né monitoraggio sistematico")}});
    c[47] = r({{4701, QStringLiteral("studio odontoiatrico che tratta i dati sanitari dei propri pazienti non su larga scala "
                                     "(considerando 91 del Regolamento; provvedimento del Garante n. 55 del 7 marzo 2019)")}});
    c[48] = r({{4801, "Milano"}, {4804, "Ștefania Popescu-Łukasiewicz, legale rappresentante"}});
    return c;
}

TEST_F(QuestionarioSpedito, UnoStudioDentisticoDiSettePersoneFirmaSoloCioCheEVero)
{
    // The path is not kept; only reaching the end without a message matters here.
    Percorri(fake, Studio_Dentistico());
    ASSERT_TRUE(fake.messages.isEmpty());
    // No check may fail; the first failure's message is shown.
    const QList<VerificaFirma> verifiche = Leggi_Verifiche_Da_Rivedere();
    EXPECT_TRUE(verifiche.isEmpty()) << verifiche.value(0).messaggio.toStdString();
    // The failure shows the last message, which tells why the final document was refused.
    ASSERT_GT(Crea_Documento_Mostrato(false), 0) << fake.lastMessage().toStdString();
    const QString pdf = File_Documento(G());
    EXPECT_EQ(controlloQpdf(pdf), QString());
    Conserva(pdf, "studio-dentistico.pdf");
    const QString testo = testoDelPdf(pdf).simplified();
    // Data from the answers and wording fit for a company of seven must all appear.
    for (const char* dato : {"Studio Dentistico Łódź srl", "Via Ștefan cel Mare 3", "Γιώργος Παπαδόπουλος", "Anna Kowalska",
                             "Nello studio trattano dati 7 persone, titolare compreso.", "Studio Dentistico Łódź srl il legale rappresentante Ștefania Popescu-Łukasiewicz",
                             "Documento sulla protezione dei dati personali", "Reg. (UE) 2016/679", "SÌ", "DentalCloud",
                             "Nessuna violazione è stata annotata nel registro.", "Chi tratta dati sotto l'autorità del titolare"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(dato))) << dato;
    for (const char* estraneo : {"singolo professionista sanitario che", "1 persone", "Voce 1", "{"})
        EXPECT_FALSE(testo.contains(QString::fromUtf8(estraneo))) << estraneo;
    // The PDF's information, as `informazioniPdf` reports it, one field per line.
    const QString info = informazioniPdf(pdf);
    // The author is the holder named in answer 301.
    EXPECT_TRUE(info.contains(QStringLiteral("Author:          Studio Dentistico Łódź srl\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           Documento sulla protezione dei dati personali\n"))) << info.toStdString();
}

TEST_F(QuestionarioSpedito, SoloCartaConRicetteElettronicheChiedeComeRisolvere)
{
    // "Paper only", yet the record holds an activity that is electronic by nature: question 11
    // asks which is right, and "the office uses computers too" brings back the computer questions.
    const auto r = [](std::initializer_list<std::pair<const int, QString>> l) { return Scelte{QMap<int, QString>(l), {}}; };
    // Paper only (601) while answer 702 is chosen, and 1102 says the office uses computers too.
    QList<int> percorso = Percorri(fake, {{6, r({{601, ""}})}, {7, r({{702, ""}})}, {11, r({{1102, ""}})}});
    ASSERT_TRUE(fake.messages.isEmpty());
    EXPECT_TRUE(percorso.contains(11));
    EXPECT_TRUE(percorso.contains(15)) << "the computers are asked about after all";
    // Question 6 now has 602 chosen instead of 601: the engine changed the earlier answer.
    EXPECT_EQ(righe("SELECT RISPOSTA_ID FROM RISPOSTE WHERE DOMANDA_ID = 6 AND RISPOSTA_SELEZIONATA <> 0"), QStringList({"602"}));

    // Keeping "paper only" corrects the record instead, and the computers stay out; but an
    // e-prescription cannot turn into paper: it stays on the computer, and the check before
    // signing names it, so only a draft can be made.
    EXPECT_TRUE(Apri_Database());
    // Every question and answer is reset in place, so the second walk starts unanswered on the
    // same file.
    G().Connessione.Execute(QStringLiteral("UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 0"));
    G().Connessione.Execute(QStringLiteral("UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 0, TESTO_RISPOSTA = ''"));
    Chiudi_Database();
    // The same start, but 1101 keeps "paper only".
    percorso = Percorri(fake, {{6, r({{601, ""}})}, {7, r({{702, ""}})}, {11, r({{1101, ""}})}});
    ASSERT_TRUE(fake.messages.isEmpty());
    EXPECT_TRUE(percorso.contains(11));
    EXPECT_FALSE(percorso.contains(15));
    // An e-prescription stays on the computer, whatever the answer to question 11.
    EXPECT_EQ(valore("SELECT STRUMENTI FROM TRATTAMENTI WHERE CODICE = 'PRESCRIZIONI'"), "Solo computer");
    // Zero pages: the final document is refused, and the message names the activity.
    EXPECT_EQ(Crea_Documento_Mostrato(false), 0);
    EXPECT_TRUE(fake.lastMessage().contains(QStringLiteral("Ricette elettroniche, certificati e referti")))
        << fake.lastMessage().toStdString();
    // Cleared, so the draft starts with no message left from the refusal.
    fake.messages.clear();

    // The count behind the question is no part of the text: the sentence ends as written.
    ASSERT_GT(Crea_Documento_Mostrato(true), 0);
    const QString testo = testoDelPdf(File_Documento(G())).simplified();
    // The draft is a separate file; its first page lists what to review.
    const QString prima = testoPagina(File_Documento(G(), true), 1).simplified();
    EXPECT_TRUE(prima.contains(QStringLiteral("Da rivedere prima della firma"))) << prima.toStdString();
    EXPECT_TRUE(prima.contains(QStringLiteral("Ricette elettroniche, certificati e referti"))) << prima.toStdString();
    const QString frase = QStringLiteral("nessun computer tratta dati personali.");
    ASSERT_TRUE(testo.contains(frase));
    // The sentence must end as written: no count may follow it, as " 0" would.
    EXPECT_FALSE(testo.contains(frase + QStringLiteral(" 0"))) << testo.mid(testo.indexOf(frase), 60).toStdString();
}

// Each check before signing, on the typical office changed in one place: the change that
// contradicts another answer makes exactly that check fail (and, when it is a blocking one,
// block the final document), the change that agrees leaves every check passing.
TEST_F(QuestionarioSpedito, OgniControlloPrimaDellaFirmaScattaSoloSullaContraddizione)
{
    // Same helper as in the typical office.
    const auto r = [](std::initializer_list<std::pair<const int, QString>> l) { return Scelte{QMap<int, QString>(l), {}}; };
    // Same helper for grids.
    const auto g = [](std::initializer_list<std::pair<const QString, QStringList>> l) { return Scelte{{}, QMap<QString, QStringList>(l)}; };
    // A reason fit for an associated practice, used by several cases.
    const QString motivoAssociato = QStringLiteral("studio associato che tratta i dati sanitari dei propri pazienti non su larga "
                                                   "scala (considerando 91 del Regolamento)");
    // Each case changes the typical office in a few questions and names the checks that must then
    // fail.
    const struct Caso {
        // Printed through `SCOPED_TRACE` with any failure of the case.
        const char* nome;
        // Entries that replace the typical office's for their questions.
        Copione modifiche;
        QList<int> falliti; // the checks expected to fail; none: the document can be signed
    } casi[] = {
        {"the office as it is", {}, {}},
        {"'singolo professionista' for an associated practice, its doctors not joint controllers", {{2, r({{205, ""}})}}, {2, 71}},
        {"a reason fit for an associated practice", {{2, r({{205, ""}})}, {47, r({{4701, motivoAssociato}})}}, {71}},
        {"an associated practice whose doctors are joint controllers",
         {{2, r({{205, ""}})}, {47, r({{4701, motivoAssociato}})}, {70, r({{7002, QStringLiteral("Mario Rossi e Luca Neri")}})}}, {}},
        {"'singolo professionista' with a second doctor on the staff",
         {{12, g({{"NOMINATIVO", {"Laura Bianchi", "Paolo Verdi"}}, {"MANSIONE", {"Assistente di studio", "Medico"}},
                  {"AUTORIZZAZIONE_SCRITTA", {"1", "1"}}})}},
         {2}},
        {"DPIA 'not needed' with minors and the default reason", {{10, r({{1005, ""}})}, {72, r({{7202, ""}})}}, {3}},
        {"DPIA 'not needed' with a reason about the minors",
         {{10, r({{1005, ""}})}, {72, r({{7202, ""}})},
          {46, r({{4601, QStringLiteral("pazienti minori seguiti singolarmente, non su larga scala")}})}},
         {}},
        {"minors without their records' retention", {{10, r({{1005, ""}})},
          {46, r({{4601, QStringLiteral("pazienti minori seguiti singolarmente, non su larga scala")}})}}, {72}},
        {"DPIA 'not needed' with remote consultation", {{26, r({{2603, ""}})}}, {3}},
        {"a cloud outside the EU and no transfer in the record",
         {{24, r({{2403, QStringLiteral("CloudX Inc. (USA), clausole contrattuali tipo")}})}}, {4}},
        {"a cloud outside the EU with its safeguard in the record",
         {{24, r({{2403, QStringLiteral("CloudX Inc. (USA), clausole contrattuali tipo")}})},
          {9, g({{"TRASFERIMENTI", {"Clausole contrattuali tipo (art. 46)"}}})}},
         {}},
        {"'Nessuno' beside a processor", {{29, r({{2901, ""}, {2907, ""}})}}, {5}},
        {"a person not authorised in writing", {{12, g({{"NOMINATIVO", {"Laura Bianchi"}}, {"AUTORIZZAZIONE_SCRITTA", {"0"}}})}}, {6}},
        {"not yet authorised, as the answer says",
         {{12, g({{"NOMINATIVO", {"Laura Bianchi"}}, {"AUTORIZZAZIONE_SCRITTA", {"0"}}})}, {13, r({{1303, ""}})}}, {}},
        {"a company without its legal representative",
         {{3, r({{301, "Studio Rossi srl"}, {302, "Legale rappresentante della società"}, {304, "a@b.it"}})},
          {47, r({{4701, motivoAssociato}})}},
         {9}},
        {"a company with its legal representative",
         {{3, r({{301, "Studio Rossi srl"}, {302, "Legale rappresentante della società"}, {304, "a@b.it"}, {305, "Mario Rossi"}})},
          {47, r({{4701, motivoAssociato}})}},
         {}},
        {"a company keeping the reason of a single professional",
         {{3, r({{301, "Studio Rossi srl"}, {302, "Legale rappresentante della società"}, {304, "a@b.it"}, {305, "Mario Rossi"}})}},
         {2}},
        {"breaches in the year and an empty register", {{45, r({{4502, QStringLiteral("un referto inviato al paziente sbagliato")}})}}, {10}},
        {"breaches in the year and the register", {{45, r({{4502, QStringLiteral("un referto inviato al paziente sbagliato")}})},
         {50, g({{"DATA", {"03/03/2026"}}, {"DESCRIZIONE", {"Referto inviato per posta elettronica al paziente sbagliato"}}})}}, {}},
        {"a GP caring only privately", {{71, r({{7103, ""}})}}, {70}},
        {"a paediatrician silent on minors' records", {{2, r({{202, ""}})}}, {72}},
        {"a paediatrician keeping minors' records from majority", {{2, r({{202, ""}})}, {72, r({{7202, ""}})}}, {}},
        {"online reports without written consents", {{79, r({{7901, ""}})}}, {73}},
        {"online reports with written consents", {{79, r({{7901, ""}, {7904, ""}})}}, {}},
        {"an outside administrator not designated", {{73, r({{7302, ""}})}}, {74}},
    };
    // The ids of the blocking checks, as text, read once from the shipped questionnaire.
    const QStringList bloccanti = righe("SELECT CONTROLLO_ID FROM CONTROLLI WHERE BLOCCANTE <> 0");
    for (const Caso& c : casi) {
        // Every failure inside the loop shows the case's name.
        SCOPED_TRACE(c.nome);
        // A fresh questionnaire for each case, so no answer of an earlier case stays.
        ASSERT_TRUE(questionarioNuovo());
        Copione copione = Studio_Tipico();
        // Each change replaces the whole entry of its question, not single answers.
        for (auto it = c.modifiche.cbegin(); it != c.modifiche.cend(); ++it)
            copione[it.key()] = it.value();
        // The walk must reach the closing page with no message before the checks are read.
        Percorri(fake, copione);
        ASSERT_TRUE(fake.messages.isEmpty()) << fake.lastMessage().toStdString();
        QList<int> falliti;
        bool blocca = false;
        // The ids are kept in the order `Leggi_Verifiche_Da_Rivedere` gives them, and the
        // comparison below depends on that order.
        for (const VerificaFirma& v : Leggi_Verifiche_Da_Rivedere()) {
            falliti << v.id;
            blocca = blocca || v.bloccante;
            // No failing check's message may keep a placeholder.
            EXPECT_FALSE(v.messaggio.contains(u'{')) << v.messaggio.toStdString();
        }
        // Exactly the expected checks fail, in the same order; a case expecting none must find
        // none.
        EXPECT_EQ(falliti, c.falliti);
        // The document is blocked exactly when one expected check is blocking: `{2, 71}` blocks if
        // either 2 or 71 is among the blocking ids.
        EXPECT_EQ(blocca, std::any_of(c.falliti.cbegin(), c.falliti.cend(),
                                      [&](int id) { return bloccanti.contains(QString::number(id)); }));
        // Several cases expect only check 2; each copy replaces the previous, so the last of them
        // is kept.
        if (c.falliti == QList<int>{2})
            Conserva(app.dbPath(), "contraddizione.qlyt"); // answers to look at on the closing page
    }
}

// A breach the window recorded in the twelve months before signing contradicts the answer that
// there were none, and blocks the final document until the answer says so; an older one does not.
TEST_F(QuestionarioSpedito, UnaViolazioneAnnotataNelRegistroContraddiceIlNoDeiDodiciMesi)
{
    // Same helper as in the typical office.
    const auto r = [](std::initializer_list<std::pair<const int, QString>> l) { return Scelte{QMap<int, QString>(l), {}}; };
    // One instant for the breach's date and for saving it, so the date in the expected message is
    // exact.
    const QDateTime ora = QDateTime::currentDateTime();
    const struct Caso {
        const char* nome;
        // How many days before now the breach was discovered.
        int giorniFa;
        // The answer to question 45 in this case.
        Scelte risposta;
        // Check 11 fails only for a breach within the twelve months and the answer "No".
        QList<int> falliti;
    } casi[] = {
        {"'No' beside a breach of two months ago", 60, r({{4501, ""}}), {11}},
        {"'No' beside a breach of thirteen months ago", 400, r({{4501, ""}}), {}},
        {"'Sì' with the breach of two months ago", 60, r({{4502, QStringLiteral("un referto inviato per errore")}}), {}},
    };
    // Each case walks a fresh questionnaire, then adds one breach to the register.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(questionarioNuovo());
        Copione copione = Studio_Tipico();
        // Only question 45 differs from the typical office.
        copione[45] = c.risposta;
        Percorri(fake, copione);
        ASSERT_TRUE(fake.messages.isEmpty()) << fake.lastMessage().toStdString();
        // A breach judged of no risk, with its reason.
        Violazione v;
        v.Scoperta = ora.addDays(-c.giorniFa);
        v.Descrizione = QStringLiteral("Referto consegnato al paziente sbagliato");
        v.Rischio = false;
        v.Motivazione = QStringLiteral("Referto restituito chiuso il giorno stesso");
        ASSERT_TRUE(Apri_Database());
        // Saved at the shared instant; the result tells whether the register took it.
        const Esito salvata = RegistroViolazioni(G().Connessione).Salva(v, ora);
        Chiudi_Database();
        ASSERT_TRUE(salvata) << salvata.Messaggio().toStdString();
        QList<int> falliti;
        for (const VerificaFirma& v : Leggi_Verifiche_Da_Rivedere()) {
            falliti << v.id;
            // Every failing check here must block the final document.
            EXPECT_TRUE(v.bloccante);
            // The message names the discovery date in dd/MM/yyyy and tells where to answer.
            EXPECT_EQ(v.messaggio, QStringLiteral("La risposta dice che nei dodici mesi precedenti non ci sono state "
                                                  "violazioni, ma il registro delle violazioni ne contiene (scoperte il ")
                                       + ora.addDays(-c.giorniFa).date().toString(QStringLiteral("dd/MM/yyyy"))
                                       + QStringLiteral("): indicarle in questa domanda."));
        }
        // 60 days gives `{11}`; 400 days, past twelve months, gives none; "Sì" gives none.
        EXPECT_EQ(falliti, c.falliti);
    }
}

// The questionnaire not yet answered: the checks say so, and only a draft can be made.
TEST_F(QuestionarioSpedito, UnQuestionarioSenzaRisposteDaSoloUnaBozza)
{
    // The fixture's questionnaire is unanswered, and no question is walked.
    QList<int> falliti;
    for (const VerificaFirma& v : Leggi_Verifiche_Da_Rivedere())
        falliti << v.id;
    // Exactly checks 1 and 8 fail, in that order.
    EXPECT_EQ(falliti, QList<int>({1, 8}));
    // Zero pages: the final document is refused.
    EXPECT_EQ(Crea_Documento_Mostrato(false), 0);
    EXPECT_TRUE(fake.lastMessage().startsWith(QStringLiteral("Il documento definitivo non può essere creato")))
        << fake.lastMessage().toStdString();
    // Cleared, so the draft's text is not mixed with the refusal.
    fake.messages.clear();
    // A draft can always be made.
    EXPECT_GT(Crea_Documento_Mostrato(true), 0);
    // The draft's first page says the questionnaire is not complete.
    EXPECT_TRUE(testoPagina(File_Documento(G(), true), 1).contains(QStringLiteral("Il questionario non è completo")));
}

// The ratings' scripts are run directly, without walking the questionnaire.
TEST_F(QuestionarioSpedito, IlLivelloDiRischioSegueLeValutazioni)
{
    // The stored scripts of threat 1, run as saving its question runs them: the level is the
    // product's band, and the overall level is the highest score's.
    const struct {
        // The likelihood as the list shows it.
        const char* probabilita;
        // The impact as the list shows it.
        const char* impatto;
        // The expected score, the product of the two leading digits.
        const char* punteggio;
        // The level of that score's band: 1–3 Basso, 4–6 Medio, 8–9 Alto, 12–16 Molto alto in
        // these cases.
        const char* livello;
    } casi[] = {
        {"1 - Improbabile", "1 - Limitato", "1", "Basso"},         {"1 - Improbabile", "3 - Grave", "3", "Basso"},
        {"2 - Poco probabile", "2 - Significativo", "4", "Medio"}, {"3 - Probabile", "2 - Significativo", "6", "Medio"},
        {"4 - Quasi certo", "2 - Significativo", "8", "Alto"},     {"3 - Probabile", "3 - Grave", "9", "Alto"},
        {"4 - Quasi certo", "3 - Grave", "12", "Molto alto"},      {"4 - Quasi certo", "4 - Gravissimo", "16", "Molto alto"},
        // However unlikely, a threat whose harm would be gravissimo is never low.
        {"1 - Improbabile", "4 - Gravissimo", "4", "Medio"},
    };
    // The script stored on answer 3101, the likelihood of threat 1.
    const QString probabilita = valore("SELECT AZIONI_DA_ESEGUIRE_SE_SELEZIONATA FROM RISPOSTE WHERE RISPOSTA_ID = 3101");
    // The script stored on answer 3102, the impact of threat 1.
    const QString impatto = valore("SELECT AZIONI_DA_ESEGUIRE_SE_SELEZIONATA FROM RISPOSTE WHERE RISPOSTA_ID = 3102");
    for (const auto& c : casi) {
        EXPECT_TRUE(Apri_Database());
        // Both scripts run on one open connection, each with the text chosen as its value; the
        // score reflects both only after the second.
        Esegui_azioni(G().Connessione, probabilita, QString::fromUtf8(c.probabilita));
        Esegui_azioni(G().Connessione, impatto, QString::fromUtf8(c.impatto));
        Chiudi_Database();
        // Score and level joined by '|' in SQL, compared in one go.
        EXPECT_EQ(valore("SELECT PUNTEGGIO || '|' || LIVELLO FROM RISCHI WHERE NUMERO = 1"), QStringLiteral("%1|%2").arg(c.punteggio, c.livello))
            << c.probabilita << " x " << c.impatto;
        // The overall level is the case's level in lower case: "molto alto" for 4 × 4 = 16.
        EXPECT_EQ(valore("SELECT VALORE FROM VARIABILI_GENERALI WHERE NOME = 'LIVELLO_RISCHIO'"), QString::fromUtf8(c.livello).toLower());
        // The other threats, off the path, do not count.
        EXPECT_EQ(valore("SELECT group_concat(DISTINCT LIVELLO) FROM RISCHI WHERE NUMERO > 1"), "Non pertinente");
    }
}

} // namespace

// The Qt application is built before gtest reads its flags and runs the tests.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv); // text widths and images need Qt Gui
    ::testing::InitGoogleTest(&argc, argv);
    // Non-zero when any test fails.
    return RUN_ALL_TESTS();
}
