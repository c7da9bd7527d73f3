#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>

class ColonneRisultato;
class Connessione;

// A client-side recordset: the rows are read whole when it is opened. Columns are
// looked up by name without regard to case ("TABLE.COLUMN" picks one of a join).
// Changed values are written back with Update, by the key of the row's base table.
class Recordset {
public:
    // Opens a SELECT (questionnaire dialect). Throws ErroreDatabase.
    void Open(const QString& statement, Connessione& conn, const QVariantList& params = {});
    void Close();
    int State() const { return m_open ? 1 : 0; }

    bool Eof() const;
    bool Bof() const;
    void MoveNext();
    void MovePrevious();
    void MoveFirst();
    void MoveLast();
    int RecordCount() const;
    void Requery();

    int FieldCount() const;
    QString FieldName(int index) const;
    bool HasField(const QString& name) const { return indexOf(name) >= 0; }

    // The current row's value: raw, as text (Null -> "", Yes/No -> "True"/"False"),
    // as Boolean, as number (Valore_Numerico of the text), as whole number.
    QVariant Valore(const QString& name) const;
    QVariant Valore(int index) const;
    QString Testo(const QString& name) const;
    QString Testo(int index) const;
    bool Booleano(const QString& name) const;
    double Numero(const QString& name) const;
    int Intero(const QString& name) const;

    // Sets a value of the current row; Update writes the changed values back (throws
    // ErroreDatabase on a closed recordset or with no current row).
    void Imposta(const QString& name, const QVariant& value);
    void Update();
    // Removes the current row from its base table; the cursor stays on it until moved.
    void Delete();

    // Filled by Connessione::Execute.
    void Carica(Connessione& conn, const QString& sqliteStatement, const QVariantList& params);

private:
    struct Row {
        QVariantList values;
        QVariantList original;
        QList<bool> changed;
        bool deleted = false;
    };

    int indexOf(const QString& name) const;
    int requireIndex(const QString& name) const;
    const Row& current() const;
    Row& current();
    void skipDeleted(int step);
    bool isKey(int column) const;
    void writeBack(Row& row, bool remove);

    Connessione* m_conn = nullptr;
    QString m_statement;
    QVariantList m_params;
    std::shared_ptr<const ColonneRisultato> m_columns; // null while closed
    QList<Row> m_rows;
    int m_pos = 0;
    bool m_open = false;
};
