#pragma once

#include <QString>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;
class Recordset;

// The connection to "Q.LYT". It speaks the questionnaire's SQL dialect (see JetSql.h);
// values that come from outside the program are passed as bound parameters.
class Connessione {
public:
    Connessione() = default;
    ~Connessione();
    Connessione(const Connessione&) = delete;
    Connessione& operator=(const Connessione&) = delete;

    // Opens an existing database file read-write; never creates one. On failure
    // returns false with an Italian description of what is wrong with the file.
    bool Open(const QString& path, QString* error);
    void Close();
    int State() const { return m_db ? 1 : 0; }
    const QString& Percorso() const { return m_path; }

    // Runs one statement. A SELECT fills `into` (when given). Throws ErroreDatabase.
    // Returns the number of rows changed by an UPDATE, INSERT or DELETE.
    int Execute(const QString& statement, Recordset* into = nullptr);
    int Execute(const QString& statement, const QVariantList& params, Recordset* into = nullptr);

    // All-or-nothing groups of statements.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool InTransazione() const;

    // For our own code: prepares exactly one statement, already in SQLite's dialect.
    sqlite3_stmt* Prepara(const QString& sqliteStatement, const QVariantList& params);
    QString Ultimo_Errore() const;
    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
    QString m_path;
};
