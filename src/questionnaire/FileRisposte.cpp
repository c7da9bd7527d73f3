/*
 * Reads and writes the answers file, a JSON text tagged with Formato. Analizza checks the root and
 * hands each question object to Analizza_Domanda, which sorts its keys into answers, rows, the key
 * column and unknown names; Leggi adds the file read and a size limit. Testo assembles the text by
 * hand from compact pieces so that each table row stands on a line of its own, and Scrivi hands it
 * to FileAtomico.
 */
#include "questionnaire/FileRisposte.h"

#include "questionnaire/LayoutGriglia.h"
#include "system/FileAtomico.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

const QString FileRisposte::Formato = QStringLiteral("velar-risposte/1");

namespace {

// A positive whole number written plainly ("12", not "012" or "+12"): the ids of the file.
int Id_Da_Chiave(const QString& chiave)
{
    // The text must come back unchanged when the number is printed again: "12" gives 12, while
    // "012", "+12", "0" and "-3" give 0, which the callers read as not an id.
    bool ok = false;
    const int id = chiave.toInt(&ok);
    return ok && id > 0 && QString::number(id) == chiave ? id : 0;
}

// A table cell as the grid stores it: a text, or 1/0 for a check box; null for nothing.
bool Valore_Cella(const QJsonValue& v, QVariant& cella)
{
    // Numbers become text: a whole value prints without a decimal part (3.0 gives "3"), any other
    // with up to 15 significant digits (0.1 gives "0.1"); arrays and objects are refused.
    switch (v.type()) {
    case QJsonValue::String: cella = v.toString(); return true;
    case QJsonValue::Bool: cella = v.toBool(); return true;
    case QJsonValue::Double: {
        const double d = v.toDouble();
        cella = d == double(qint64(d)) ? QVariant(QString::number(qint64(d))) : QVariant(QString::number(d, 'g', 15));
        return true;
    }
    case QJsonValue::Null: cella = QString(); return true;
    default: return false;
    }
}

bool Analizza_Domanda(const QString& chiave, const QJsonObject& o, FileRisposte::Domanda& d, QString* errore)
{
    const auto fallisci = [&](const QString& perche) {
        if (errore)
            *errore = QStringLiteral("Domanda %1 del file di risposte: %2").arg(chiave, perche);
        return false;
    };
    // Keys are sorted by kind: "righe" and "chiave" have their own meaning, a plain positive
    // number is an answer id, and every other name is kept in Sconosciute rather than refused.
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString nome = it.key();
        if (nome == QLatin1String("righe")) {
            if (!it.value().isArray())
                return fallisci(QStringLiteral("\"righe\" deve essere un elenco di righe."));
            d.Tabella = true;
            const QJsonArray righe = it.value().toArray();
            for (qsizetype r = 0; r < righe.size(); ++r) {
                if (!righe[r].isObject())
                    return fallisci(QStringLiteral("la riga %1 non è un oggetto.").arg(r + 1));
                QVariantMap celle;
                const QJsonObject riga = righe[r].toObject();
                for (auto c = riga.begin(); c != riga.end(); ++c) {
                    QVariant cella;
                    if (!Valore_Cella(c.value(), cella))
                        return fallisci(QStringLiteral("il valore di \"%1\" nella riga %2 non è un testo, un numero o "
                                                       "true/false.").arg(c.key()).arg(r + 1));
                    celle.insert(c.key(), cella);
                }
                d.Righe << celle;
            }
        } else if (nome == QLatin1String("chiave")) {
            if (!it.value().isString() || !E_Identificatore(it.value().toString()))
                return fallisci(QStringLiteral("\"chiave\" deve essere il nome di una colonna."));
            d.Chiave = it.value().toString();
        } else if (const int id = Id_Da_Chiave(nome); id > 0) {
            const QJsonValue v = it.value();
            if (!v.isBool() && !v.isString())
                return fallisci(QStringLiteral("la risposta %1 deve essere true, false o un testo.").arg(nome));
            // An answer keeps its JSON kind: true/false as a boolean, a text as a string.
            d.Risposte.insert(id, v.toVariant());
        } else {
            d.Sconosciute << nome;
        }
    }
    // Checked after the loop, so the rule holds whatever order the keys come in.
    if (!d.Chiave.isEmpty() && !d.Tabella)
        return fallisci(QStringLiteral("\"chiave\" vale solo insieme a \"righe\"."));
    return true;
}

// A text as a JSON string, quotes and escapes included.
QByteArray Json_Testo(const QString& testo)
{
    // The text goes through a one-element array so that QJsonDocument escapes it; the compact form
    // is ["..."], and cutting the first and last byte leaves the quoted string, e.g. a"b gives
    // "a\"b".
    return QJsonDocument(QJsonArray{testo}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

QByteArray Compatto(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QJsonValue Json_Cella(const QVariant& v)
{
    // A boolean stays a boolean and a null becomes ""; every other value is written as its text,
    // so a number read through Valore_Cella goes back as a string.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    return v.isNull() ? QString() : v.toString();
}

} // namespace

bool FileRisposte::Analizza(const QByteArray& json, QString* errore)
{
    *this = FileRisposte();
    const auto fallisci = [&](const QString& perche) {
        if (errore)
            *errore = perche;
        *this = FileRisposte();
        return false;
    };
    QJsonParseError analisi;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &analisi);
    if (analisi.error != QJsonParseError::NoError)
        return fallisci(QStringLiteral("Il file di risposte non è un testo JSON valido (%1, carattere %2).")
                            .arg(analisi.errorString())
                            .arg(analisi.offset));
    const QJsonObject radice = doc.object();
    if (!doc.isObject() || radice.value(QStringLiteral("formato")).toString() != Formato)
        return fallisci(QStringLiteral("Il file non è un file di risposte nel formato %1.").arg(Formato));
    // versione_questionario may be absent, which leaves an empty text, but when present it must be
    // a string.
    const QJsonValue versione = radice.value(QStringLiteral("versione_questionario"));
    if (!versione.isUndefined() && !versione.isString())
        return fallisci(QStringLiteral("\"versione_questionario\" del file di risposte deve essere un testo (AAAAMMGG)."));
    Versione_Questionario = versione.toString();
    const QJsonValue domande = radice.value(QStringLiteral("domande"));
    if (!domande.isObject())
        return fallisci(QStringLiteral("Il file di risposte non ha l'elenco \"domande\"."));
    const QJsonObject elenco = domande.toObject();
    for (auto it = elenco.begin(); it != elenco.end(); ++it) {
        // Keys that are not plain positive ids are listed in Chiavi_Sconosciute and skipped, not
        // refused.
        const int id = Id_Da_Chiave(it.key());
        if (id == 0) {
            Chiavi_Sconosciute << it.key();
            continue;
        }
        if (!it.value().isObject())
            return fallisci(QStringLiteral("Domanda %1 del file di risposte: deve essere un oggetto { ... }.").arg(it.key()));
        Domanda d;
        QString perche;
        if (!Analizza_Domanda(it.key(), it.value().toObject(), d, &perche))
            return fallisci(perche);
        Domande.insert(id, d);
    }
    return true;
}

bool FileRisposte::Leggi(const QString& percorso, QString* errore)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errore)
            *errore = QStringLiteral("Impossibile leggere il file di risposte %1: %2").arg(percorso, file.errorString());
        return false;
    }
    // The size is checked before anything is read, so an oversized file is refused without loading
    // it.
    if (file.size() > kDimensioneMassima) {
        if (errore)
            *errore = QStringLiteral("Il file di risposte %1 è troppo grande per essere un file di risposte.").arg(percorso);
        return false;
    }
    return Analizza(file.readAll(), errore);
}

QByteArray FileRisposte::Testo() const
{
    QByteArray testo = "{\n  \"formato\": " + Json_Testo(Formato) + ",\n  \"versione_questionario\": "
        + Json_Testo(Versione_Questionario) + ",\n  \"domande\": {";
    bool prima = true;
    // Questions go in ascending id order; the names kept in Sconosciute and Chiavi_Sconosciute are
    // not written back.
    for (auto it = Domande.begin(); it != Domande.end(); ++it) {
        const Domanda& d = it.value();
        testo += prima ? "\n    \"" : ",\n    \"";
        prima = false;
        testo += QByteArray::number(it.key()) + "\": ";
        QJsonObject risposte;
        for (auto r = d.Risposte.begin(); r != d.Risposte.end(); ++r)
            risposte.insert(QString::number(r.key()), QJsonValue::fromVariant(r.value()));
        if (!d.Tabella) {
            testo += Compatto(risposte);
            continue;
        }
        if (!d.Chiave.isEmpty())
            risposte.insert(QStringLiteral("chiave"), d.Chiave);
        // The rows go last, one a line, so that a person can read and edit them.
        QByteArray apertura = Compatto(risposte);
        apertura.chop(1);
        testo += apertura + (risposte.isEmpty() ? "" : ",") + "\"righe\": [";
        for (qsizetype r = 0; r < d.Righe.size(); ++r) {
            QJsonObject riga;
            for (auto c = d.Righe[r].begin(); c != d.Righe[r].end(); ++c)
                riga.insert(c.key(), Json_Cella(c.value()));
            testo += (r == 0 ? "\n      " : ",\n      ") + Compatto(riga);
        }
        // An empty table closes on the same line as []}, a filled one on a line of its own.
        testo += d.Righe.isEmpty() ? "]}" : "\n    ]}";
    }
    testo += "\n  }\n}\n";
    return testo;
}

bool FileRisposte::Scrivi(const QString& percorso, QString* errore) const
{
    // Whole or not at all: a full disk leaves an older file as it was, never half of a new one.
    FileAtomico file(percorso);
    if (!file.Apri() || !file.Scrivi(Testo()) || !file.Conferma()) {
        if (errore)
            *errore = QStringLiteral("Impossibile scrivere il file di risposte %1: %2").arg(percorso, file.Errore());
        return false;
    }
    return true;
}
