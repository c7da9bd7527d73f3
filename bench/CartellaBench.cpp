/*
 * Builds a throw-away copy of the application folder with its own Q.LYT database, points the
 * Module1 globals returned by G() at it, and fills that database through sqlite3 directly so that
 * a benchmark starts from an answered questionnaire. The constructor copies the files and reads
 * the questionnaire version. Each esegui call opens and closes the database once, so
 * rispondi_a_tutto joins its statements into one BEGIN/COMMIT string before completa_tabelle fills
 * the grids that the layouts name. The free functions time repeated runs, read peak memory and
 * print result rows.
 */
#include "CartellaBench.h"

#include "data/Database.h"
#include "data/Module1.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

CartellaBench::CartellaBench(const QString& questionario)
{
    // When the temporary folder could not be made, m_valida stays false and nothing is copied or
    // set in the globals.
    if (!m_dir.isValid())
        return;
    m_valida = true;
    const QDir app(QStringLiteral(VELAR_APP_DIR));
    for (const QFileInfo& f : app.entryInfoList(QDir::Files)) {
        // Executables and any Q.LYT already in the folder are skipped, because the chosen
        // questionnaire is copied in separately below. A failed copy clears m_valida through &=,
        // but the loop carries on.
        if (!f.isExecutable() && f.fileName() != QLatin1String("Q.LYT"))
            m_valida &= QFile::copy(f.filePath(), m_dir.filePath(f.fileName()));
    }
    // An empty questionario falls back to the file named by VELAR_BENCH_QLYT.
    m_valida &= QFile::copy(questionario.isEmpty() ? QStringLiteral(VELAR_BENCH_QLYT) : questionario,
                            m_dir.filePath(QStringLiteral("Q.LYT")));
    // Owner read and write are set on the copy so that the database can be written.
    QFile::setPermissions(m_dir.filePath(QStringLiteral("Q.LYT")), QFile::ReadOwner | QFile::WriteOwner);

    Module1& g = G();
    g.Percorso_Applicazione = path();
    // path() already ends with '/', so this yields "Data Source=<folder>/Q.LYT;".
    g.Stringa_Connessione = QStringLiteral("Data Source=") + path() + QStringLiteral("Q.LYT;");
    g.Max_Len_Risposte = QStringLiteral("250");
    // The version is read only when every copy succeeded and the database opens; otherwise
    // Versione_Questionario keeps its earlier value.
    if (m_valida && Apri_Database()) {
        g.Versione_Questionario = Leggi_Variabile(QStringLiteral("VERSIONE_QUESTIONARIO"), QString());
        Chiudi_Database();
    }
    // A failed set-up is only reported here and the object is still built, so callers must check
    // valida().
    if (!m_valida)
        std::fprintf(stderr, "cartella di prova non pronta in %s\n", qPrintable(path()));
}

QString CartellaBench::path() const
{
    // The slash is added so that callers can append file names directly.
    return m_dir.path() + QLatin1Char('/');
}

bool CartellaBench::esegui(const QString& sql) const
{
    sqlite3* db = nullptr;
    // Each call opens its own connection. sql may hold several statements, which sqlite3_exec runs
    // in order, stopping at the first error.
    bool ok = sqlite3_open(QFile::encodeName(path() + QStringLiteral("Q.LYT")).constData(), &db) == SQLITE_OK;
    char* errore = nullptr;
    // Exec is skipped when the open failed; errore then stays null and the message comes from
    // sqlite3_errmsg.
    ok = ok && sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &errore) == SQLITE_OK;
    if (!ok)
        std::fprintf(stderr, "SQL di preparazione: %s\n", errore ? errore : sqlite3_errmsg(db));
    // Both calls run on every path; sqlite3_free and sqlite3_close accept null.
    sqlite3_free(errore);
    sqlite3_close(db);
    return ok;
}

bool CartellaBench::rispondi_a_tutto(int righeTabella) const
{
    // The TIPO 4 update ticks only the lowest RISPOSTA_ID of each DOMANDA_ID. The Valore_Minimo
    // update comes after the format-based text, so it overrides that text for TIPO 3 rows with a
    // non-blank minimum.
    QString sql = QStringLiteral(
        "BEGIN;"
        "UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 1;"
        "UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1 WHERE TIPO = 1 OR TIPO = 2 OR TIPO = 3;"
        "UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1 WHERE TIPO = 4 AND RISPOSTA_ID IN"
        " (SELECT MIN(RISPOSTA_ID) FROM RISPOSTE WHERE TIPO = 4 GROUP BY DOMANDA_ID);"
        "UPDATE RISPOSTE SET TESTO_RISPOSTA = CASE FORMATO WHEN 2 THEN '3' WHEN 3 THEN '2.5'"
        " WHEN 4 THEN '15/01/2026' ELSE 'Risposta di prova, studio medico Rossi' END"
        " WHERE RISPOSTA_SELEZIONATA <> 0 AND (TIPO = 2 OR TIPO = 3 OR Prevede_Input <> 0);"
        // A list with a least value (a scale) gets that value.
        "UPDATE RISPOSTE SET TESTO_RISPOSTA = Valore_Minimo WHERE RISPOSTA_SELEZIONATA <> 0"
        " AND TIPO = 3 AND trim(COALESCE(Valore_Minimo, '')) <> '';"
        "INSERT INTO TRATTAMENTI (DESCRIZIONE, FINALITA, BASE_GIURIDICA, CATEGORIE, STRUMENTI) VALUES"
        " ('Cartelle cliniche', 'Cura dei pazienti', 'Cura', 'Dati sanitari', 'Carta e computer'),"
        " ('Fatturazione', 'Adempimenti fiscali', 'Obbligo di legge', 'Dati comuni', 'Solo computer'),"
        " ('Appuntamenti', 'Organizzazione', 'Contratto', 'Dati comuni', 'Carta e computer');"
        "INSERT INTO COMPUTER (NOME_PC, COLLOCAZIONE, SISTEMA_OPERATIVO, UTILIZZATORI, CIFRATO, PORTATILE) VALUES"
        " ('PC-STUDIO', 'Studio medico', 'Linux', 'Titolare', 1, 1),"
        " ('PC-SEGRETERIA', 'Segreteria', 'Linux', 'Segretaria', 0, 1);"
        "INSERT INTO PROVE_RIPRISTINO (NUMERO_PROVA, DESCRIZIONE, PERIODO) VALUES"
        " (1, 'Ripristino delle cartelle', 'Giugno'), (2, 'Ripristino completo', 'Dicembre');"
        "INSERT INTO RESPONSABILI (SOGGETTO, ATTIVITA, SEDE, ATTO_ART28, VERIFICATO) VALUES"
        " ('Medisoft', 'Software house del programma gestionale', 'Italia', 1, 1),"
        " ('Studio Bianchi', 'Elaborazione delle paghe', 'Italia', 1, 0);");
    sql += Sql_Incaricati(righeTabella);
    // completa_tabelle runs only once the batch has committed, in a transaction of its own.
    return esegui(sql + QStringLiteral("COMMIT;")) && completa_tabelle();
}

bool CartellaBench::completa_tabelle() const
{
    // Each table question's layout names its table and columns: every row gets a value in each
    // column the user can fill, and an empty table one row, so that each grid passes its check.
    sqlite3* db = nullptr;
    // If the open or the prepare fails, this list stays empty and only "BEGIN;COMMIT;" is run.
    QStringList file;
    if (sqlite3_open(QFile::encodeName(path() + QStringLiteral("Q.LYT")).constData(), &db) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT file_layout FROM DOMANDE WHERE Formato_Domanda = 2", -1, &st, nullptr);
        while (st && sqlite3_step(st) == SQLITE_ROW)
            file << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    // Closed before esegui opens its own connection.
    sqlite3_close(db);
    QString sql = QStringLiteral("BEGIN;");
    for (const QString& nome : file) {
        QFile f(path() + nome.trimmed());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // Unreadable or non-object JSON gives an empty object, whose empty table name makes the
        // loop skip it.
        const QJsonObject layout = QJsonDocument::fromJson(f.readAll()).object();
        const QString tabella = layout.value(QStringLiteral("origine_dati")).toObject().value(QStringLiteral("tabella")).toString();
        if (tabella.isEmpty())
            continue;
        // Inserts one row only when the table is empty; rowid NULL lets SQLite choose the id.
        sql += QStringLiteral("INSERT INTO \"%1\" (rowid) SELECT NULL WHERE NOT EXISTS (SELECT 1 FROM \"%1\");").arg(tabella);
        for (const QJsonValue& c : layout.value(QStringLiteral("colonne")).toArray()) {
            const QJsonObject colonna = c.toObject();
            const QString campo = colonna.value(QStringLiteral("campo")).toString();
            // A missing tipo_modifica reads as 1. Type 0 columns are left alone, type 2 gets 1,
            // and any other type takes the first "valore" of valori, e.g. [{"valore":"A"}] gives
            // 'A', or else the fixed text.
            const int tipo = colonna.value(QStringLiteral("tipo_modifica")).toInt(1);
            const QJsonArray valori = colonna.value(QStringLiteral("valori")).toArray();
            QString valore = QStringLiteral("'Valore di prova'");
            if (tipo == 0)
                continue;
            if (tipo == 2)
                valore = QStringLiteral("1");
            else if (!valori.isEmpty())
                valore = QStringLiteral("'%1'").arg(valori.first().toObject().value(QStringLiteral("valore")).toString());
            // Only NULL or blank cells are set, so values already present are kept.
            sql += QStringLiteral("UPDATE \"%1\" SET \"%2\" = %3 WHERE \"%2\" IS NULL OR trim(\"%2\") = '';")
                       .arg(tabella, campo, valore);
        }
    }
    return esegui(sql + QStringLiteral("COMMIT;"));
}

QString Sql_Incaricati(int righe)
{
    // One statement for any number of rows: the set-up stays quick at 10 000.
    return QStringLiteral(
               "WITH RECURSIVE n(i) AS (SELECT 1 WHERE %1 > 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
               " INSERT INTO INCARICATI (NOMINATIVO, MANSIONE, AMBITO, ACCESSO_PC, AUTORIZZAZIONE_SCRITTA)"
               " SELECT 'Incaricato ' || i || ' Esposito', 'Assistente di studio', 'Accoglienza e archivio', 1, 1"
               " FROM n;")
        .arg(righe);
}

double mediana_ms(int volte, const std::function<void()>& operazione, const std::function<void()>& preparazione)
{
    std::vector<double> tempi;
    // volte must be at least 1, because the result indexes the vector without a check.
    for (int i = 0; i < volte; ++i) {
        // Preparation runs before the timer starts, so it is never timed.
        if (preparazione)
            preparazione();
        QElapsedTimer t;
        t.start();
        operazione();
        tempi.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(tempi.begin(), tempi.end());
    // For an even count this takes the upper middle value: sorted [1, 2, 3, 4] gives index 2,
    // which is 3.
    return tempi[tempi.size() / 2];
}

double memoria_massima_mib()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    // Dividing by 1024 turns the value into MiB, e.g. 204800 gives 200.0.
    return uso.ru_maxrss / 1024.0; // kilobytes on Linux
}

void riga(const QString& misura, const QString& valore, const QString& obiettivo)
{
    // The name is padded to 64, the value is right-aligned in 14 and the target is padded to 22;
    // longer texts widen their cell. The flush shows each row at once even when output is piped.
    std::printf("| %-64s | %14s | %-22s |\n", qPrintable(misura), qPrintable(valore), qPrintable(obiettivo));
    std::fflush(stdout);
}
