#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// What changed in the answers since an earlier revision: the questions whose answers differ
// (before and after), the rows added to and removed from each table, the risk levels that
// moved. Read from a kept copy of the questionnaire of that revision and from Q.LYT.
class ConfrontoRevisioni {
public:
    // What a revision's answers say, as a person reads them.
    struct Fotografia {
        QMap<int, QString> Domande;       // DOMANDA_ID -> its text
        QMap<int, QString> Risposte;      // ordinary question on the path -> its chosen answers
        QMap<int, QStringList> Righe;     // table question on the path -> its rows
        QMap<QString, QString> Livelli;   // threat -> its risk level
    };

    // The questionnaire of the connection as it stands. Throws ErroreDatabase.
    static Fotografia Fotografa();

    // The lines of the changes page ("" when nothing changed), from `prima` to `dopo`.
    static QStringList Differenze(const Fotografia& prima, const Fotografia& dopo);

    // Both at once: the kept copy `archivio` against Q.LYT; empty when it cannot be read.
    static QStringList Modifiche_Da(const QString& archivio);
};
