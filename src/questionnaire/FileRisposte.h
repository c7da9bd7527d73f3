#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

// An answers file ("velar-risposte/1", UTF-8 JSON): the answers of a questionnaire outside
// Q.LYT, to carry them to another copy or to a newer questionnaire. docs/risposte.md
// describes it for the people who write one by hand.
class FileRisposte {
public:
    static const QString Formato;          // "velar-risposte/1"
    static constexpr qint64 kDimensioneMassima = 16 * 1024 * 1024;

    // What the file says of one question.
    struct Domanda {
        // RISPOSTA_ID -> true (ticked), false (not ticked, or left empty) or a text.
        QMap<int, QVariant> Risposte;
        // A table question: "righe" was given. Its rows hold cells by column field (a text,
        // true/false for a check box); with Chiave they update the rows whose Chiave column
        // holds the same value, otherwise they replace the table's rows.
        bool Tabella = false;
        QString Chiave;
        QList<QVariantMap> Righe;
        // Keys of the entry that name nothing this format knows: reported, never fatal.
        QStringList Sconosciute;

        bool Vuota() const { return Risposte.isEmpty() && !Tabella; }
    };

    QString Versione_Questionario;
    QMap<int, Domanda> Domande;             // by DOMANDA_ID
    QStringList Chiavi_Sconosciute;         // keys of "domande" that are no question id

    // Reads the file's text. False with the reason in Italian, the object left empty.
    bool Analizza(const QByteArray& json, QString* errore);
    bool Leggi(const QString& percorso, QString* errore);

    // The file's text: questions in id order, one a line, rows one a line.
    QByteArray Testo() const;
    // Writes the whole file or nothing (an earlier file stays as it was on failure).
    bool Scrivi(const QString& percorso, QString* errore) const;
};
