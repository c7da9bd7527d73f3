#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>

class ColonneRisultato;
class Connessione;
struct sqlite3_stmt;

// One prepared statement of a connection, in SQLite's dialect, with its parameters bound.
// It comes from the connection's cache of prepared statements and goes back to it when the
// object goes, however the caller leaves (a throw included). Only the data layer's own code
// and the grid model run statements this way; the rest of the program uses
// Connessione::Execute and Recordset.
class Istruzione {
public:
    // Prepares (or takes from the cache) exactly one statement and binds `params`.
    // Throws ErroreDatabase when the connection is closed, the text is not one valid
    // statement, or the number of parameters differs from the statement's.
    Istruzione(Connessione& conn, const QString& sqliteStatement, const QVariantList& params = {});
    ~Istruzione();
    Istruzione(const Istruzione&) = delete;
    Istruzione& operator=(const Istruzione&) = delete;

    // Advances to the next result row: true when there is one, false at the end.
    // Throws ErroreDatabase when the statement fails.
    bool Passo();
    // Runs the statement to its end; the number of rows it changed.
    int Esegui();

    int Colonne() const;
    // The current row's value: integer, real, text, bytes, or an invalid QVariant for Null.
    QVariant Valore(int colonna) const;
    QString Nome_Colonna(int colonna) const;
    // The base table and column a result column comes from; "" for an expression.
    QString Tabella_Colonna(int colonna) const;
    QString Origine_Colonna(int colonna) const;
    QString Tipo_Dichiarato(int colonna) const;
    // The same for every column, read once for the prepared statement and kept with it.
    std::shared_ptr<const ColonneRisultato> Descrizione() const;

private:
    Connessione& m_conn;
    QString m_sql;
    sqlite3_stmt* m_stmt = nullptr;
    quint64 m_generazione = 0; // the connection's opening it was prepared in
    mutable std::shared_ptr<const ColonneRisultato> m_colonne;
};
