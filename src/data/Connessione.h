#pragma once

#include <QHash>
#include <QString>
#include <QVariantList>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;
class ColonneRisultato;
class Istruzione;
class Recordset;

// The connection to "Q.LYT". It speaks the questionnaire's SQL dialect (see JetSql.h);
// values that come from outside the program are passed as bound parameters.
// Statements it has prepared are kept, by their text, for the next use while it stays
// open, and across a Close and Open of the untouched file: one document prepares the same
// few hundred statements over and over, and so does each step of the questionnaire.
class Connessione {
public:
    Connessione() = default;
    ~Connessione();
    Connessione(const Connessione&) = delete;
    Connessione& operator=(const Connessione&) = delete;

    // Opens an existing database file read-write; never creates one. On failure
    // returns false with an Italian description of what is wrong with the file.
    bool Open(const QString& path, QString* error);
    // Closes, undoing a transaction left open; false when that or the closing failed
    // (the connection is closed all the same). Closed, the file is still held, unseen and
    // without a lock, for the next Open: when nothing about the file has changed by then
    // (same file, size, times and rights), that goes on with it and with the statements it
    // had prepared instead of reading the schema and preparing them again, which is most of
    // the cost of a short operation.
    bool Close();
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
    // Open connections of the process that are inside a transaction right now. Nothing may
    // ask the user while one is: the strict fake Ui of the tests checks this before every answer.
    static int Transazioni_Aperte();

    QString Ultimo_Errore() const;
    // The failure of the last call, for a message: that another program holds the file
    // (once the busy time-out has passed), or `formato` with Ultimo_Errore and `istruzione`.
    QString Descrivi_Errore(const QString& formato, const QString& istruzione) const;

    // A statement of the questionnaire's dialect in SQLite's (Traduci_Jet), translated once
    // per text: a document opens the same statements hundreds of times.
    QString Traduci(const QString& statement);

    // True when `colonna` is (part of) the primary key of `tabella`.
    bool Chiave_Primaria(const QString& tabella, const QString& colonna) const;

    // Prepared statements kept for reuse (for tests and measurements).
    int Istruzioni_In_Memoria() const { return int(m_cache.size()); }

private:
    friend class Istruzione;

    // A prepared statement, with the description of its result once it has been asked for.
    struct Preparata {
        sqlite3_stmt* stmt = nullptr;
        std::shared_ptr<const ColonneRisultato> colonne;
    };

    // Exactly one statement, already in SQLite's dialect, with its parameters bound:
    // the kept one for this text when there is one, else a new one. Throws ErroreDatabase.
    Preparata Prepara(const QString& sqliteStatement, const QVariantList& params);
    // Takes back a statement made by Prepara in the opening `generazione`.
    void Restituisci(const QString& sqliteStatement, Preparata preparata, quint64 generazione);
    void Dimentica_Istruzioni();

    // What tells a file that nothing has touched since it was closed.
    struct Identita {
        quint64 dispositivo = 0, nodo = 0;
        qint64 dimensione = 0, modifica = 0, cambio = 0;
        quint32 modo = 0;
        bool operator==(const Identita&) const = default;
    };
    static bool Leggi_Identita(const QString& path, Identita* identita);
    // Lets go of the file kept after Close, and of the statements kept with it.
    void Lascia_Riposo();
    // Nothing is prepared on the connection but the kept statements, none of them running.
    bool Solo_Istruzioni_Tenute() const;

    sqlite3* m_db = nullptr;
    sqlite3* m_riposo = nullptr; // closed, still held for the next Open of the same file
    Identita m_identitaRiposo;
    QString m_path;
    QHash<QString, Preparata> m_cache;
    QHash<QString, QString> m_traduzioni;
    quint64 m_generazione = 0; // changes at each opening and closing
};
