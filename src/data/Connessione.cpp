#include "data/Connessione.h"

#include "data/ColonneRisultato.h"
#include "data/ErroreDatabase.h"
#include "data/Istruzione.h"
#include "data/JetSql.h"
#include "data/Recordset.h"

#include <QFile>
#include <QList>

#include <sqlite3.h>
#include <sys/stat.h>

#include <utility>

namespace {

// More distinct statements than one document prepares: beyond this the cache starts afresh.
constexpr int kMassimoIstruzioni = 1000;

// Tables without which the program cannot work: a file lacking one is not our questionnaire.
const char* const kTabelleRichieste[] = {"DOMANDE", "RISPOSTE", "VARIABILI_GENERALI", "INVENTORY",
                                         "INVENTORY_DEF", "ESPORTAZIONE", "pdf_pagine", "pdf_dati"};

// A statement that makes, changes or drops a table, an index or a view.
bool Cambia_Schema(const QString& sql)
{
    const QString inizio = sql.trimmed().left(6).toUpper();
    return inizio.startsWith(QLatin1String("CREATE")) || inizio.startsWith(QLatin1String("DROP"))
        || inizio.startsWith(QLatin1String("ALTER"));
}

bool onlyBlanksOrSemicolons(const char* tail)
{
    for (const char* p = tail; p && *p; ++p)
        if (*p != ';' && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n')
            return false;
    return true;
}

void bind(sqlite3_stmt* stmt, int index, const QVariant& v)
{
    if (v.isNull() || !v.isValid()) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        sqlite3_bind_int(stmt, index, v.toBool() ? 1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        sqlite3_bind_int64(stmt, index, v.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_bind_double(stmt, index, v.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        sqlite3_bind_blob(stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QByteArray utf8 = v.toString().toUtf8();
        sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

} // namespace

namespace {

// Another program holds the file: waiting longer does not help, closing it does.
bool In_Uso(sqlite3* db)
{
    const int codice = db ? (sqlite3_extended_errcode(db) & 0xff) : SQLITE_OK;
    return codice == SQLITE_BUSY || codice == SQLITE_LOCKED;
}

QString Messaggio_In_Uso(const QString& path)
{
    return QStringLiteral("Il questionario \"%1\" è in uso da un altro programma: chiudere quel programma e riprovare.")
        .arg(path);
}

} // namespace

namespace {
// The connections open in the process, for Transazioni_Aperte (one thread uses them).
// Never destroyed: a connection held by a static object may close after it at exit.
QList<const Connessione*>& Aperte()
{
    static auto* aperte = new QList<const Connessione*>;
    return *aperte;
}
} // namespace

Connessione::~Connessione()
{
    Close();
    Lascia_Riposo();
}

bool Connessione::Leggi_Identita(const QString& path, Identita* identita)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    identita->dispositivo = st.st_dev;
    identita->nodo = st.st_ino;
    identita->dimensione = st.st_size;
    identita->modifica = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    identita->cambio = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    identita->modo = st.st_mode;
    return true;
}

void Connessione::Lascia_Riposo()
{
    if (!m_riposo)
        return;
    // The statements kept are the resting connection's.
    Dimentica_Istruzioni();
    sqlite3_close_v2(std::exchange(m_riposo, nullptr));
}

bool Connessione::Solo_Istruzioni_Tenute() const
{
    int aperte = 0;
    for (sqlite3_stmt* s = sqlite3_next_stmt(m_db, nullptr); s; s = sqlite3_next_stmt(m_db, s)) {
        if (sqlite3_stmt_busy(s))
            return false;
        ++aperte;
    }
    // Every kept statement is one of them, each once: there is no other.
    return aperte == m_cache.size();
}

bool Connessione::Open(const QString& path, QString* error)
{
    Close();
    auto fail = [&](const QString& why) {
        if (m_db) {
            sqlite3_close_v2(m_db);
            m_db = nullptr;
        }
        if (error)
            *error = why;
        return false;
    };

    // One look at the file tells both that it is there and whether it is the one closed last.
    Identita ora;
    if (!Leggi_Identita(path, &ora)) {
        Lascia_Riposo();
        return fail(QStringLiteral("Il file del questionario \"%1\" non è stato trovato.").arg(path));
    }

    // The file closed last, untouched since, goes on with the schema already read; the checks
    // below are made all the same.
    if (m_riposo && path == m_path && ora == m_identitaRiposo) {
        m_db = std::exchange(m_riposo, nullptr);
    } else {
        Lascia_Riposo();
        const QByteArray native = QFile::encodeName(path);
        // One thread uses the connection: SQLite need not lock it at every call.
        if (sqlite3_open_v2(native.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
            return fail(QStringLiteral("Impossibile aprire il file del questionario \"%1\": %2")
                            .arg(path, m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("memoria esaurita")));
        sqlite3_busy_timeout(m_db, 3000);
        sqlite3_extended_result_codes(m_db, 1);
    }

    // Reading the schema is what reveals a file that is not a database at all.
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &stmt, nullptr) != SQLITE_OK)
        return fail(In_Uso(m_db) ? Messaggio_In_Uso(path)
                                 : QStringLiteral("Il file del questionario \"%1\" non è un database valido: è "
                                                  "danneggiato o di un altro tipo.")
                                       .arg(path));
    QStringList tables;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    const bool inUso = In_Uso(m_db);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        return fail(inUso ? Messaggio_In_Uso(path)
                          : QStringLiteral("Il file del questionario \"%1\" non è un database valido: è danneggiato o "
                                           "di un altro tipo.")
                                .arg(path));
    for (const char* required : kTabelleRichieste)
        if (!tables.contains(QLatin1String(required), Qt::CaseInsensitive))
            return fail(QStringLiteral("Il file del questionario \"%1\" è incompleto: manca la tabella %2.")
                            .arg(path, QLatin1String(required)));
    m_path = path;
    ++m_generazione;
    Aperte().append(this);
    return true;
}

bool Connessione::Close()
{
    ++m_generazione;
    if (!m_db)
        return true;
    // A transaction left open is undone: false tells that it could not be.
    bool ok = true;
    if (!sqlite3_get_autocommit(m_db))
        ok = sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK;
    Aperte().removeAll(this);
    // Kept only when nothing is left open on it but the statements kept for reuse, all reset,
    // so that it holds no lock on the file; they go on with it, prepared.
    Lascia_Riposo();
    if (ok && sqlite3_get_autocommit(m_db) && Solo_Istruzioni_Tenute() && Leggi_Identita(m_path, &m_identitaRiposo)) {
        m_riposo = std::exchange(m_db, nullptr);
        return true;
    }
    Dimentica_Istruzioni();
    ok = sqlite3_close_v2(m_db) == SQLITE_OK && ok;
    m_db = nullptr;
    return ok;
}

QString Connessione::Ultimo_Errore() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("connessione chiusa");
}

QString Connessione::Descrivi_Errore(const QString& formato, const QString& istruzione) const
{
    return In_Uso(m_db) ? Messaggio_In_Uso(m_path) : formato.arg(Ultimo_Errore(), istruzione);
}

void Connessione::Dimentica_Istruzioni()
{
    for (const Preparata& p : std::as_const(m_cache))
        sqlite3_finalize(p.stmt);
    m_cache.clear();
}

Connessione::Preparata Connessione::Prepara(const QString& sqliteStatement, const QVariantList& params)
{
    if (!m_db)
        throw ErroreDatabase(QStringLiteral("Il database del questionario non è aperto."));
    Preparata preparata = m_cache.take(sqliteStatement);
    sqlite3_stmt*& stmt = preparata.stmt;
    if (!stmt) {
        const QByteArray utf8 = sqliteStatement.toUtf8();
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &stmt, &tail) != SQLITE_OK || !stmt) {
            const QString why = Ultimo_Errore();
            const bool inUso = In_Uso(m_db);
            sqlite3_finalize(stmt);
            if (inUso)
                throw ErroreDatabase(Messaggio_In_Uso(m_path));
            throw ErroreDatabase(QStringLiteral("Istruzione SQL non valida (%1): %2").arg(why, sqliteStatement));
        }
        if (!onlyBlanksOrSemicolons(tail)) {
            // One line of a script is one statement: whatever follows is refused, not run.
            sqlite3_finalize(stmt);
            throw ErroreDatabase(QStringLiteral("Istruzione SQL non valida (più di un'istruzione): %1").arg(sqliteStatement));
        }
    }
    if (sqlite3_bind_parameter_count(stmt) != params.size()) {
        sqlite3_finalize(stmt);
        throw ErroreDatabase(QStringLiteral("Istruzione SQL non valida (parametri): %1").arg(sqliteStatement));
    }
    for (int i = 0; i < params.size(); ++i)
        bind(stmt, i + 1, params[i]);
    return preparata;
}

void Connessione::Restituisci(const QString& sqliteStatement, Preparata preparata, quint64 generazione)
{
    sqlite3_stmt* stmt = preparata.stmt;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    // A statement of an earlier opening, a second copy of the same text, or one that
    // changed the schema is not kept; after a change of schema nothing kept is.
    const bool schema = Cambia_Schema(sqliteStatement);
    if (generazione != m_generazione || !m_db || m_cache.contains(sqliteStatement) || schema) {
        sqlite3_finalize(stmt);
        if (schema && generazione == m_generazione)
            Dimentica_Istruzioni();
        return;
    }
    if (m_cache.size() >= kMassimoIstruzioni)
        Dimentica_Istruzioni();
    m_cache.insert(sqliteStatement, std::move(preparata));
}

QString Connessione::Traduci(const QString& statement)
{
    if (const auto gia = m_traduzioni.constFind(statement); gia != m_traduzioni.cend())
        return *gia;
    if (m_traduzioni.size() >= kMassimoIstruzioni)
        m_traduzioni.clear();
    return *m_traduzioni.insert(statement, Traduci_Jet(statement));
}

bool Connessione::Chiave_Primaria(const QString& tabella, const QString& colonna) const
{
    int primaryKey = 0;
    sqlite3_table_column_metadata(m_db, nullptr, tabella.toUtf8().constData(), colonna.toUtf8().constData(), nullptr,
                                  nullptr, nullptr, &primaryKey, nullptr);
    return primaryKey != 0;
}

int Connessione::Execute(const QString& statement, Recordset* into)
{
    return Execute(statement, {}, into);
}

int Connessione::Execute(const QString& statement, const QVariantList& params, Recordset* into)
{
    const QString sql = Traduci(statement);
    {
        Istruzione istruzione(*this, sql, params);
        if (istruzione.Colonne() == 0 || !into) {
            try {
                return istruzione.Esegui();
            } catch (const ErroreDatabase&) {
                // Named as the caller wrote it.
                throw ErroreDatabase(Descrivi_Errore(QStringLiteral("Errore nell'istruzione SQL (%1): %2"), statement));
            }
        }
    }
    into->Carica(*this, sql, params);
    return 0;
}

void Connessione::BeginTrans()
{
    Execute(QStringLiteral("BEGIN"));
}

void Connessione::CommitTrans()
{
    Execute(QStringLiteral("COMMIT"));
}

void Connessione::RollbackTrans()
{
    if (InTransazione())
        Execute(QStringLiteral("ROLLBACK"));
}

bool Connessione::InTransazione() const
{
    return m_db && !sqlite3_get_autocommit(m_db);
}

int Connessione::Transazioni_Aperte()
{
    int n = 0;
    for (const Connessione* c : Aperte())
        n += c->InTransazione() ? 1 : 0;
    return n;
}
