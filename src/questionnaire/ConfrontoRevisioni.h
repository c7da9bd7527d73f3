#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class Sessione;
struct Valori_Globali;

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

    // The questionnaire of `sessione` as it stands. Throws ErroreDatabase.
    static Fotografia Fotografa(Sessione& sessione, const Valori_Globali& valori);

    // The lines of the changes page ("" when nothing changed), from `prima` to `dopo`.
    static QStringList Differenze(const Fotografia& prima, const Fotografia& dopo);

    // Both at once: the kept copy `archivio` against the questionnaire of `sessione`; empty when
    // either cannot be read.
    static QStringList Modifiche_Da(Sessione& sessione, const Valori_Globali& valori, const QString& archivio);
};
