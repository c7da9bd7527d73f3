// The questionnaire the program ships: its data hold together, a plausible office can answer
// every question through the engine, and the document then has every page it should.
#include "FakeUi.h"
#include "StrumentiPdf.h"
#include "TempAppFolder.h"

#include "data/Database.h"
#include "data/Module1.h"
#include "data/Valori.h"
#include "document/CreazioneDocumento.h"
#include "document/MappaFont.h"
#include "document/SelezionePagine.h"
#include "questionnaire/GrigliaTabella.h"
#include "questionnaire/LayoutGriglia.h"
#include "questionnaire/Questionario.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The shipped Q.LYT in a fresh application folder with the shipped files beside it.
class QuestionarioSpedito : public ::testing::Test {
protected:
    QuestionarioSpedito()
    {
        QFile::remove(app.dbPath());
        EXPECT_TRUE(QFile::copy(TempAppFolder::builtBundledDatabase(), app.dbPath()));
        QFile(app.dbPath()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        G().Max_Len_Risposte = QStringLiteral("250");
        EXPECT_TRUE(Apri_Database());
        G().Versione_Questionario = Leggi_Variabile(QStringLiteral("VERSIONE_QUESTIONARIO"), QString());
        Chiudi_Database();
    }

    // Every row of a query, each row's columns joined by "|".
    static QStringList righe(const QString& sql)
    {
        QStringList out;
        EXPECT_TRUE(Apri_Database());
        Recordset rs;
        rs.Open(sql, G().Connessione);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList campi;
            for (int c = 0; c < rs.FieldCount(); ++c)
                campi << rs.Testo(c);
            out << campi.join(QLatin1Char('|'));
        }
        rs.Close();
        Chiudi_Database();
        return out;
    }

    TempAppFolder app{true};
    ScopedFakeUi fake;
};

TEST_F(QuestionarioSpedito, ISuoiDatiStannoInsieme)
{
    // Each query names what is wrong; none may find anything.
    const struct {
        const char* what;
        const char* sql;
    } checks[] = {
        {"next question exists", "SELECT DOMANDA_ID FROM DOMANDE WHERE Domanda_Next <> -1 AND Domanda_Next NOT IN (SELECT DOMANDA_ID FROM DOMANDE)"},
        {"back question exists", "SELECT DOMANDA_ID FROM DOMANDE WHERE Domanda_Back NOT IN (SELECT DOMANDA_ID FROM DOMANDE)"},
        {"back and next agree", "SELECT a.DOMANDA_ID FROM DOMANDE a JOIN DOMANDE b ON b.DOMANDA_ID = a.Domanda_Next WHERE b.Domanda_Back <> a.DOMANDA_ID"},
        {"one end", "SELECT COUNT(*) FROM DOMANDE WHERE Domanda_Next = -1 HAVING COUNT(*) <> 1"},
        {"every question reachable",
         "WITH RECURSIVE r(id) AS (SELECT 1 UNION SELECT d.Domanda_Next FROM DOMANDE d JOIN r ON d.DOMANDA_ID = r.id "
         "WHERE d.Domanda_Next > 0) SELECT DOMANDA_ID FROM DOMANDE WHERE DOMANDA_ID NOT IN (SELECT id FROM r)"},
        {"jumps go forward to a question", "SELECT RISPOSTA_ID FROM RISPOSTE WHERE VAI_A_DOMANDA > 0 AND "
                                           "(VAI_A_DOMANDA NOT IN (SELECT DOMANDA_ID FROM DOMANDE) OR VAI_A_DOMANDA <= DOMANDA_ID)"},
        {"conditions name an earlier answer",
         "SELECT d.DOMANDA_ID FROM DOMANDE d LEFT JOIN RISPOSTE r ON r.RISPOSTA_ID = d.DIPENDE_DA_RISPOSTA "
         "WHERE d.DIPENDE_DA_RISPOSTA > 0 AND (r.RISPOSTA_ID IS NULL OR r.DOMANDA_ID >= d.DOMANDA_ID OR d.CONDIZIONE NOT BETWEEN 0 AND 4)"},
        {"resets name a question", "SELECT DOMANDA_ID FROM DOMANDE WHERE DOMANDA_CHE_MI_RESETTA > 0 AND DOMANDA_CHE_MI_RESETTA NOT IN (SELECT DOMANDA_ID FROM DOMANDE)"},
        {"resets name an answer", "SELECT DOMANDA_ID FROM DOMANDE WHERE RISPOSTA_CHE_MI_RESETTA > 0 AND RISPOSTA_CHE_MI_RESETTA NOT IN (SELECT RISPOSTA_ID FROM RISPOSTE)"},
        {"answers belong to a question", "SELECT RISPOSTA_ID FROM RISPOSTE WHERE DOMANDA_ID NOT IN (SELECT DOMANDA_ID FROM DOMANDE)"},
        {"questions have answers", "SELECT DOMANDA_ID FROM DOMANDE WHERE DOMANDA_ID NOT IN (SELECT DOMANDA_ID FROM RISPOSTE)"},
        {"types and formats known", "SELECT RISPOSTA_ID FROM RISPOSTE WHERE TIPO NOT BETWEEN 1 AND 4 OR FORMATO NOT BETWEEN 0 AND 4"},
        {"lists have a source", "SELECT RISPOSTA_ID FROM RISPOSTE WHERE TIPO = 3 AND IFNULL(Origine_dati, '') = ''"},
        {"defaults name a variable",
         "SELECT RISPOSTA_ID FROM RISPOSTE WHERE IFNULL(VALORE_DEFAULT, '') NOT IN ('', '{DATA}') "
         "AND VALORE_DEFAULT NOT IN (SELECT NOME FROM VARIABILI_GENERALI)"},
        {"table questions have a layout and rows", "SELECT DOMANDA_ID FROM DOMANDE WHERE Formato_Domanda = 2 AND (IFNULL(file_layout, '') = '' OR IFNULL(SELEZIONE_X_PDF, '') = '')"},
        {"pages depend on a question", "SELECT ID_PAGINA_PDF FROM pdf_pagine WHERE dipende_da_domanda > 0 AND dipende_da_domanda NOT IN (SELECT DOMANDA_ID FROM DOMANDE)"},
        {"pages depend on an answer", "SELECT ID_PAGINA_PDF FROM pdf_pagine WHERE dipende_da_risposta > 0 AND dipende_da_risposta NOT IN (SELECT RISPOSTA_ID FROM RISPOSTE)"},
        {"elements belong to a page", "SELECT ID FROM pdf_dati WHERE id_pagina_pdf NOT IN (SELECT ID_PAGINA_PDF FROM pdf_pagine)"},
        {"elements depend on a question", "SELECT ID FROM pdf_dati WHERE DIPENDE_DA_DOMANDA > 0 AND DIPENDE_DA_DOMANDA NOT IN (SELECT DOMANDA_ID FROM DOMANDE)"},
        {"elements depend on an answer", "SELECT ID FROM pdf_dati WHERE DIPENDE_DA_RISPOSTA > 0 AND DIPENDE_DA_RISPOSTA NOT IN (SELECT RISPOSTA_ID FROM RISPOSTE)"},
        {"element types known", "SELECT ID FROM pdf_dati WHERE Tipo NOT BETWEEN 0 AND 13"},
    };
    for (const auto& c : checks)
        EXPECT_EQ(righe(QString::fromUtf8(c.sql)), QStringList()) << c.what;

    // Stored statements run as they are.
    for (const QString& riga : righe("SELECT RISPOSTA_ID, Origine_dati FROM RISPOSTE WHERE IFNULL(Origine_dati, '') <> '' "
                                     "UNION ALL SELECT DOMANDA_ID, SELEZIONE_X_PDF FROM DOMANDE WHERE IFNULL(SELEZIONE_X_PDF, '') <> ''")) {
        const QString sql = riga.section(QLatin1Char('|'), 1);
        EXPECT_NO_THROW(righe(sql)) << riga.toStdString();
    }

    // Layout files exist and describe their tables; fonts and images are known.
    for (const QString& layout : righe("SELECT DISTINCT file_layout FROM DOMANDE WHERE Formato_Domanda = 2")) {
        LayoutGriglia g;
        QString errore;
        EXPECT_TRUE(Leggi_Layout_Griglia(app.file(layout), g, &errore)) << layout.toStdString() << ": " << errore.toStdString();
        if (!g.Vuoto()) {
            EXPECT_NO_THROW(righe(QStringLiteral("SELECT * FROM %1").arg(g.Tabella))) << layout.toStdString();
        }
    }
    const QStringList files = QDir(app.path()).entryList(QDir::Files);
    for (const QString& immagine : righe("SELECT DISTINCT testo FROM pdf_dati WHERE Tipo = 12"))
        EXPECT_TRUE(files.contains(immagine, Qt::CaseInsensitive)) << immagine.toStdString();
    for (const QString& font : righe("SELECT nome_font FROM pdf_dati UNION SELECT nome_font2 FROM pdf_dati")) {
        if (!font.isEmpty()) {
            EXPECT_TRUE(mappaFont(font).noto) << font.toStdString();
        }
    }
}

// Answers what is on screen the way a careful user would: every text filled to its format and
// limits, the first option or box chosen, every list given its first value, one row per grid.
class Compilatore {
public:
    explicit Compilatore(Questionario& q) : q(q), f(q.Form()) {}

    void Rispondi()
    {
        if (q.Formato_Domanda_Corrente == 2) {
            Riempi_Griglia();
            return;
        }
        // The first box or option that keeps to the main path (no jump), else the first one.
        int scelta = 0;
        for (int i = f.LabelTipo.UBound(); i >= 1; --i) {
            const int tipo = f.LabelTipo.Esiste(i) ? f.LabelTipo(i).Caption.toInt() : 0;
            if ((tipo == 1 || tipo == 4) && (scelta == 0 || Colonna_Risposta(f.Check1(i).Tag.toInt(), "VAI_A_DOMANDA").toInt() == 0))
                scelta = i;
        }
        for (int i = 1; i <= f.LabelTipo.UBound(); ++i) {
            if (!f.LabelTipo.Esiste(i))
                continue;
            const int tipo = f.LabelTipo(i).Caption.toInt();
            if (i == scelta && tipo == 1) {
                f.Check1(i).Value = 1;
                q.Check1_Click(i);
            } else if (i == scelta && tipo == 4) {
                q.Pannello().Seleziona_Opzione(i);
            } else if (tipo == 3) {
                f.Combo1(i).Text = f.Combo1(i).Lista.value(0, QStringLiteral("Altro"));
            }
            if (f.Text1.Esiste(i) && f.Text1(i).Visible && f.Text1(i).Enabled && (tipo == 2 || f.Text1(i).Text.isEmpty()))
                f.Text1(i).Text = Testo_Per(f.Text1(i).Tag.toInt(), f.LabelFormato(i).Caption.toInt());
        }
    }

private:
    static QString Colonna_Risposta(int risposta, const char* colonna)
    {
        QString valore;
        if (Apri_Database()) {
            Recordset rs;
            rs.Open(QStringLiteral("SELECT %1 FROM RISPOSTE WHERE RISPOSTA_ID = %2").arg(QLatin1String(colonna)).arg(risposta),
                    G().Connessione);
            valore = rs.Eof() ? QString() : rs.Testo(0);
            Chiudi_Database();
        }
        return valore;
    }

    static QString Testo_Per(int risposta, int formato)
    {
        const QString minimo = Colonna_Risposta(risposta, "Valore_Minimo");
        switch (formato) {
        case 2:
        case 3:
            return minimo.isEmpty() || Valore_Numerico(minimo) < 1 ? QStringLiteral("1") : minimo;
        case 4:
            return minimo.isEmpty() ? QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) : minimo;
        default:
            return QStringLiteral("Risposta %1").arg(risposta);
        }
    }

    void Riempi_Griglia()
    {
        GrigliaTabella& g = q.Pannello().Griglia();
        ModelloGriglia& m = g.Modello();
        const int righe = qMax(1, m.Righe_Record());
        for (int r = 0; r < righe; ++r) {
            for (int c = 0; c < m.columnCount(); ++c) {
                const ColonnaGriglia& col = m.Colonna(c);
                if (!col.Visibile || col.Tipo_Modifica == Modifica_Nessuna || !m.Valore(r, c).toString().isEmpty())
                    continue;
                QVariant v = QStringLiteral("Voce %1").arg(r + 1);
                if (col.Tipo_Modifica == Modifica_Casella)
                    v = 1;
                else if (col.Tipo_Modifica == Modifica_Elenco && !col.Valori.isEmpty())
                    v = col.Valori.first().Valore;
                else if (col.Tipo_Modifica == Modifica_Combo && g.Combo_Colonna(c) > 0)
                    v = f.Combo1(g.Combo_Colonna(c)).Lista.value(0, v.toString());
                m.setData(m.index(r, c), v);
            }
        }
        m.Conferma_Modifiche();
    }

    Questionario& q;
    FormQuestionario& f;
};

TEST_F(QuestionarioSpedito, UnoStudioLoCompilaEOttieneIlDocumentoIntero)
{
    Questionario q;
    q.Pannello().TextWidth = [](const QString& text) { return int(text.size()) * 100; };
    q.Conta_Domande();
    q.Mostra_Domanda(1, true);
    Compilatore compilatore(q);
    QList<int> percorso;
    for (int passi = 0; passi < 200 && !q.Riepilogo_Visibile(); ++passi) {
        percorso << q.Domanda_Corrente;
        compilatore.Rispondi();
        fake.messages.clear();
        fake.warningAnswers.fill(true, 20); // the holder confirms every declaration
        q.Command1_Click(2);
        ASSERT_TRUE(fake.messages.isEmpty()) << "question " << percorso.last() << ": " << fake.lastMessage().toStdString();
    }
    ASSERT_TRUE(q.Riepilogo_Visibile()) << "the closing page is reached; path: " << [&] { QStringList s; for (int d : percorso) s << QString::number(d); return s.join(QLatin1Char(' ')).toStdString(); }();
    EXPECT_GE(percorso.size(), 35) << "most questions are on the path";

    ASSERT_GT(Crea_Documento(false), 0);
    const QString pdf = File_Documento();
    EXPECT_EQ(controlloQpdf(pdf), QString());
    const QString testo = testoDelPdf(pdf).simplified();

    // Every selected page shows its first heading.
    Seleziona_Pagine();
    int pagine = 0;
    for (const PaginaDocumento& p : Pagine_Documento()) {
        if (!p.Da_Stampare)
            continue;
        ++pagine;
        const QStringList titolo = righe(QStringLiteral("SELECT testo FROM pdf_dati WHERE id_pagina_pdf = %1 AND Tipo = 0 "
                                                        "AND testo NOT LIKE '%{%' ORDER BY ordine LIMIT 1").arg(p.ID_PAGINA_PDF));
        if (!titolo.isEmpty()) {
            EXPECT_TRUE(testo.contains(titolo.first().simplified())) << "page " << p.ID_PAGINA_PDF << ": " << titolo.first().toStdString();
        }
    }
    EXPECT_GE(pagine, 10);
    EXPECT_TRUE(testo.contains(QStringLiteral("Risposta 101"))) << "the office's name typed in question 1";
    static const QRegularExpression piede(QStringLiteral("Pagina (\\d+) di (\\d+)"));
    const auto m = piede.match(testo);
    ASSERT_TRUE(m.hasMatch());
    EXPECT_GE(m.captured(2).toInt(), 10);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv); // text widths and images need Qt Gui
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
