/*
 * Holds a whole query result in memory and writes edits back to the base tables one row at a time.
 * Carica runs the statement through an Istruzione, copies every row's values together with an
 * untouched copy and per-column change flags, and replaces its state only after all rows were
 * read. Navigation skips rows marked deleted, and every typed getter reads through current(),
 * which throws when there is no live row. Imposta marks values as changed; Update and Delete hand
 * the row to writeBack, which builds one UPDATE or DELETE per base table, addresses a single rowid
 * by key or by every column, and requires exactly one changed row.
 */
#include "data/Recordset.h"

#include "data/ColonneRisultato.h"
#include "data/Connessione.h"
#include "data/ErroreDatabase.h"
#include "data/Istruzione.h"
#include "data/Valori.h"

#include <algorithm>
#include <limits>

namespace {

// A whole number stored as one, read without its text: what reading the text gives.
bool interoMemorizzato(const QVariant& v, bool booleana, qlonglong* n)
{
    const int tipo = v.typeId();
    // Columns flagged as Boolean and values not stored as integers go through their text: a stored
    // 7 is read directly, a stored "7" through Valore_Numerico.
    if (booleana || (tipo != QMetaType::LongLong && tipo != QMetaType::Int))
        return false;
    *n = v.toLongLong();
    return true;
}

QString quoted(const QString& name)
{
    // Inner double quotes are doubled: a"b becomes "a""b".
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

} // namespace

void Recordset::Open(const QString& statement, Connessione& conn, const QVariantList& params)
{
    Carica(conn, conn.Traduci(statement), params);
}

void Recordset::Carica(Connessione& conn, const QString& sqliteStatement, const QVariantList& params)
{
    // Closing first means that a failure while preparing or reading leaves the recordset closed
    // rather than still showing its old rows.
    Close();
    QList<Row> rows;
    // Errors from preparation are outside the try and reach the caller unchanged; only errors
    // while stepping are rethrown with a reading message.
    Istruzione stmt(conn, sqliteStatement, params);
    std::shared_ptr<const ColonneRisultato> columns = stmt.Descrizione();
    const int count = int(columns->size());
    try {
        while (stmt.Passo()) {
            Row r;
            r.values.reserve(count);
            for (int i = 0; i < count; ++i)
                r.values.append(stmt.Valore(i));
            r.original = r.values;
            r.changed = QList<bool>(count, false);
            rows.append(std::move(r));
        }
    } catch (const ErroreDatabase&) {
        throw ErroreDatabase(conn.Descrivi_Errore(QStringLiteral("Errore nella lettura dei dati (%1): %2"), sqliteStatement));
    }

    m_conn = &conn;
    m_statement = sqliteStatement;
    m_params = params;
    m_columns = std::move(columns);
    m_rows = std::move(rows);
    m_pos = 0;
    // The state is set only here, after every row was read.
    m_open = true;
}

void Recordset::Close()
{
    m_open = false;
    m_conn = nullptr;
    m_columns.reset();
    m_rows.clear();
    m_pos = 0;
}

bool Recordset::Eof() const
{
    return !m_open || m_pos >= m_rows.size();
}

bool Recordset::Bof() const
{
    // True on an empty result and after MovePrevious went before the first row.
    return !m_open || m_pos < 0 || m_rows.isEmpty();
}

void Recordset::skipDeleted(int step)
{
    // Stops at -1 or at the row count, whichever side the step leads to.
    while (m_pos >= 0 && m_pos < m_rows.size() && m_rows[m_pos].deleted)
        m_pos += step;
}

void Recordset::MoveNext()
{
    // At the end the position stays at the row count and does not grow.
    if (m_pos < m_rows.size())
        ++m_pos;
    skipDeleted(1);
}

void Recordset::MovePrevious()
{
    if (m_pos >= 0)
        --m_pos;
    skipDeleted(-1);
}

void Recordset::MoveFirst()
{
    m_pos = 0;
    skipDeleted(1);
}

void Recordset::MoveLast()
{
    m_pos = int(m_rows.size()) - 1;
    skipDeleted(-1);
    // When every row is deleted or there are none, the position goes to the end so that Eof is
    // true: with 2 deleted rows it goes 1, then -1, then 2.
    if (m_pos < 0)
        m_pos = int(m_rows.size());
}

int Recordset::RecordCount() const
{
    int n = 0;
    for (const Row& r : m_rows)
        n += r.deleted ? 0 : 1;
    return n;
}

void Recordset::Requery()
{
    if (!m_open)
        throw ErroreDatabase(QStringLiteral("Il recordset non è aperto."));
    // Copies are needed because Carica's Close clears m_conn, and Carica then assigns m_statement
    // and m_params from arguments that would otherwise refer to those same members.
    Connessione* conn = m_conn;
    const QString statement = m_statement;
    const QVariantList params = m_params;
    Carica(*conn, statement, params);
}

int Recordset::FieldCount() const
{
    return m_columns ? int(m_columns->size()) : 0;
}

QString Recordset::FieldName(int index) const
{
    return index >= 0 && index < FieldCount() ? (*m_columns)[index].nome : QString();
}

int Recordset::indexOf(const QString& name) const
{
    return m_columns ? m_columns->Indice(name) : -1;
}

int Recordset::requireIndex(const QString& name) const
{
    const int i = indexOf(name);
    if (i < 0)
        throw ErroreDatabase(QStringLiteral("Campo \"%1\" non trovato.").arg(name));
    return i;
}

const Recordset::Row& Recordset::current() const
{
    // A row removed by Delete is no longer current, so reads throw until the cursor moves.
    if (Eof() || m_pos < 0 || m_rows[m_pos].deleted)
        throw ErroreDatabase(QStringLiteral("Nessun record corrente."));
    return m_rows[m_pos];
}

Recordset::Row& Recordset::current()
{
    return const_cast<Row&>(static_cast<const Recordset*>(this)->current());
}

QVariant Recordset::Valore(const QString& name) const
{
    return Valore(requireIndex(name));
}

QVariant Recordset::Valore(int index) const
{
    const Row& r = current();
    if (index < 0 || index >= r.values.size())
        throw ErroreDatabase(QStringLiteral("Campo %1 non trovato.").arg(index));
    return r.values[index];
}

QString Recordset::Testo(const QString& name) const
{
    return Testo(requireIndex(name));
}

QString Recordset::Testo(int index) const
{
    // The column's Boolean flag selects the "True"/"False" text.
    return Testo_Valore(Valore(index), index >= 0 && index < FieldCount() && (*m_columns)[index].booleana);
}

bool Recordset::Booleano(const QString& name) const
{
    return Booleano_Valore(Valore(name));
}

double Recordset::Numero(const QString& name) const
{
    const int i = requireIndex(name);
    qlonglong n = 0;
    if (interoMemorizzato(Valore(i), (*m_columns)[i].booleana, &n))
        return double(n);
    return Valore_Numerico(Testo(i));
}

int Recordset::Intero(const QString& name) const
{
    const int i = requireIndex(name);
    qlonglong n = 0;
    if (interoMemorizzato(Valore(i), (*m_columns)[i].booleana, &n))
        return int(std::clamp<qlonglong>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return Valore_Intero(Testo(i));
}

void Recordset::Imposta(const QString& name, const QVariant& value)
{
    const int i = requireIndex(name);
    Row& r = current();
    QVariant v = value;
    // A Boolean is stored as 0 or 1 so that it is written back as an integer.
    if (v.typeId() == QMetaType::Bool)
        v = QVariant(qlonglong(v.toBool() ? 1 : 0));
    r.values[i] = v;
    // The change flags decide which tables are written and which columns go into SET.
    r.changed[i] = true;
}

void Recordset::Update()
{
    // A write with nowhere to go is a lost answer: it fails, never passes in silence.
    if (!m_open)
        throw ErroreDatabase(QStringLiteral("Il recordset non è aperto."));
    // current() throws when there is no live row, so nothing is written without one.
    writeBack(current(), false);
}

void Recordset::Delete()
{
    Row& r = current();
    writeBack(r, true);
    // The row is marked deleted only after the DELETE succeeded.
    r.deleted = true;
}

// Asked only when a row is written back: most recordsets are only read.
bool Recordset::isKey(int column) const
{
    const ColonneRisultato::Colonna& c = (*m_columns)[column];
    return m_conn->Chiave_Primaria(c.tabella, c.origine);
}

// Finds the row in its base table by the key columns the result holds, or by every
// column of that table it holds when there is no key, and writes it (or deletes it).
void Recordset::writeBack(Row& row, bool remove)
{
    QStringList tables;
    const ColonneRisultato& columns = *m_columns;
    for (int i = 0; i < columns.size(); ++i) {
        const ColonneRisultato::Colonna& c = columns[i];
        // Expression columns have no table and are never written; tables are compared without
        // regard to case so each is written once.
        if (c.tabella.isEmpty() || tables.contains(c.tabella, Qt::CaseInsensitive))
            continue;
        // An update writes every table that has a changed column; a delete uses only the first
        // table found.
        if (remove ? tables.isEmpty() : row.changed[i])
            tables << c.tabella;
    }
    if (remove && tables.isEmpty())
        throw ErroreDatabase(QStringLiteral("Impossibile eliminare: il risultato non proviene da una tabella."));

    for (const QString& table : tables) {
        QStringList sets;
        QVariantList params;
        QList<int> keys;
        QList<int> all;
        for (int i = 0; i < columns.size(); ++i) {
            const ColonneRisultato::Colonna& c = columns[i];
            if (c.tabella.compare(table, Qt::CaseInsensitive) != 0)
                continue;
            all << i;
            if (isKey(i))
                keys << i;
            // SET placeholders come before the WHERE ones in the text, so their values are added
            // to params first.
            if (!remove && row.changed[i]) {
                sets << quoted(c.origine) + QStringLiteral(" = ?");
                params << row.values[i];
            }
        }
        // With no key column in the result, the row is matched on every column it holds from that
        // table.
        const QList<int>& match = keys.isEmpty() ? all : keys;
        QStringList where;
        for (int i : match) {
            where << quoted(columns[i].origine) + QStringLiteral(" IS ?");
            params << row.original[i];
        }
        // Example: for table T with key id read as 5 and name changed, the statement is UPDATE "T"
        // SET "name" = ? WHERE rowid = (SELECT rowid FROM "T" WHERE "id" IS ? LIMIT 1) with params
        // new name, 5; LIMIT 1 picks one row among identical ones.
        const QString locate = QStringLiteral("rowid = (SELECT rowid FROM %1 WHERE %2 LIMIT 1)")
                                   .arg(quoted(table), where.join(QLatin1String(" AND ")));
        const QString sql = remove ? QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoted(table), locate)
                                   : QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                         .arg(quoted(table), sets.join(QLatin1String(", ")), locate);
        int cambiate = 0;
        {
            Istruzione stmt(*m_conn, sql, params);
            try {
                cambiate = stmt.Esegui();
            } catch (const ErroreDatabase&) {
                throw ErroreDatabase(QStringLiteral("Impossibile salvare i dati (%1).").arg(m_conn->Ultimo_Errore()));
            }
        }
        // No changed row means the stored row no longer matches the values read.
        if (cambiate != 1)
            throw ErroreDatabase(QStringLiteral("Impossibile trovare la riga da aggiornare nella tabella %1.").arg(table));
    }
    // The read values are updated only after every table was written, so a later Update matches
    // the new values.
    row.original = row.values;
    row.changed.fill(false);
}
