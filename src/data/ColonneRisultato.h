#pragma once

#include <QHash>
#include <QList>
#include <QString>

class Istruzione;

// The columns of a statement's result, read once for each prepared statement (a document
// opens the same few statements hundreds of times): names, base tables, origins, and
// which hold Yes/No values. A column is found by name without regard to case.
class ColonneRisultato {
public:
    struct Colonna {
        QString nome;
        QString tabella;  // base table, empty for an expression
        QString origine;  // column name in its base table
        bool booleana = false;
    };

    explicit ColonneRisultato(const Istruzione& istruzione);

    qsizetype size() const { return m_colonne.size(); }
    const Colonna& operator[](qsizetype i) const { return m_colonne[i]; }

    // The index of a column, -1 when there is none; "TABLE.COLUMN" picks the column of
    // that table in a join.
    int Indice(const QString& nome) const;

private:
    int cerca(const QString& nome) const;

    QList<Colonna> m_colonne;
    // The names as callers ask for them: the same few, row after row.
    mutable QHash<QString, int> m_chiesti;
};
