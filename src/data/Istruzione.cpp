/*
 * Wraps one prepared SQLite statement taken from its connection's cache through Prepara and handed
 * back through Restituisci when the object is destroyed, even when an exception leaves the scope.
 * Passo steps it and turns any result code other than a row or the end into ErroreDatabase. Esegui
 * steps it to its end. The column accessors read SQLite's per-column data for the current row or
 * statement. Descrizione keeps a column description that travels with the statement in and out of
 * the cache.
 */
#include "data/Istruzione.h"

#include "data/ColonneRisultato.h"
#include "data/Connessione.h"
#include "data/ErroreDatabase.h"

#include <sqlite3.h>

namespace {

QString Testo_Utf8(const char* s)
{
    // SQLite returns a null pointer for names it does not have, such as the table of an expression
    // column; these become a null QString.
    return s ? QString::fromUtf8(s) : QString();
}

} // namespace

Istruzione::Istruzione(Connessione& conn, const QString& sqliteStatement, const QVariantList& params)
    : m_conn(conn), m_sql(sqliteStatement)
{
    Connessione::Preparata p = m_conn.Prepara(sqliteStatement, params);
    m_stmt = p.stmt;
    m_colonne = std::move(p.colonne);
    // The connection's generation at preparation is kept and handed back to Restituisci with the
    // statement.
    m_generazione = m_conn.m_generazione;
}

Istruzione::~Istruzione()
{
    // The column description goes back with the statement, so a later Istruzione on the same text
    // can reuse it.
    m_conn.Restituisci(m_sql, {m_stmt, std::move(m_colonne)}, m_generazione);
}

std::shared_ptr<const ColonneRisultato> Istruzione::Descrizione() const
{
    // A statement SQLite had to prepare again after a change of schema may have other columns.
    if (!m_colonne || m_colonne->size() != Colonne())
        m_colonne = std::make_shared<const ColonneRisultato>(*this);
    return m_colonne;
}

bool Istruzione::Passo()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Any code other than a row or the end, such as a constraint failure, becomes an exception
    // whose message names the statement.
    throw ErroreDatabase(m_conn.Descrivi_Errore(QStringLiteral("Errore nell'istruzione SQL (%1): %2"), m_sql));
}

int Istruzione::Esegui()
{
    while (Passo()) {
    }
    // The count is read right after the run, so it refers to this statement when it was an INSERT,
    // UPDATE or DELETE.
    return sqlite3_changes(m_conn.m_db);
}

int Istruzione::Colonne() const
{
    return sqlite3_column_count(m_stmt);
}

QVariant Istruzione::Valore(int i) const
{
    // SQLite stores a type per value rather than per column, so the type is checked for each row;
    // Null falls through to the default case.
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, i));
    case SQLITE_TEXT:
        // The byte length is passed so that text holding a NUL character is read whole.
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i)),
                                          sqlite3_column_bytes(m_stmt, i)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(m_stmt, i)), sqlite3_column_bytes(m_stmt, i)));
    default:
        return QVariant();
    }
}

QString Istruzione::Nome_Colonna(int i) const
{
    return Testo_Utf8(sqlite3_column_name(m_stmt, i));
}

QString Istruzione::Tabella_Colonna(int i) const
{
    return Testo_Utf8(sqlite3_column_table_name(m_stmt, i));
}

QString Istruzione::Origine_Colonna(int i) const
{
    return Testo_Utf8(sqlite3_column_origin_name(m_stmt, i));
}

QString Istruzione::Tipo_Dichiarato(int i) const
{
    return Testo_Utf8(sqlite3_column_decltype(m_stmt, i));
}
