/*
 * Turns two readings of a questionnaire into the lines of a changes page. Fotografa reads the
 * answers through EsportaRisposte::Leggi, then reopens the session for question texts, answer
 * captions and risk levels, and renders each answer as text. Differenze compares two such
 * snapshots id by id and builds up to three sections. Modifiche_Da runs both readings, the kept
 * copy first, and turns any ErroreDatabase into an empty result.
 */
#include "questionnaire/ConfrontoRevisioni.h"

#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "data/Sessione.h"
#include "data/Valori.h"
#include "questionnaire/EsportaRisposte.h"

#include <QSet>

namespace {

// A cell as a person reads it: yes/no columns in words.
QString Cella(const QVariant& v)
{
    // A value counts as yes/no when it is a boolean or its trimmed text is exactly "True" or
    // "False"; any other text is returned trimmed, so "  12 " gives "12".
    const QString testo = v.toString().trimmed();
    if (v.typeId() == QMetaType::Bool || testo == QLatin1String("True") || testo == QLatin1String("False"))
        return Booleano_Valore(v) ? QStringLiteral("sì") : QStringLiteral("no");
    return testo;
}

// One table row as one line: its non-empty cells, joined with ", " in the map's column-name order,
// leaving out the key column so that rows compare by what the user filled in; e.g. {ID: 4, Nome:
// "Rossi", Attivo: true} with key ID gives "sì, Rossi".
QString Riga(const QVariantMap& riga, const QString& chiave)
{
    QStringList celle;
    for (auto it = riga.begin(); it != riga.end(); ++it)
        if (it.key() != chiave && !Cella(it.value()).isEmpty())
            celle << Cella(it.value());
    return celle.join(QStringLiteral(", "));
}

QString Nessuna(const QString& testo)
{
    return testo.isEmpty() ? QStringLiteral("(nessuna risposta)") : testo;
}

} // namespace

ConfrontoRevisioni::Fotografia ConfrontoRevisioni::Fotografa(Sessione& sessione, const Valori_Globali& valori)
{
    Fotografia f;
    FileRisposte file;
    // Leggi opens and closes the session itself, so it is opened again below for the texts that
    // the answers file does not carry.
    if (const Esito letto = EsportaRisposte::Leggi(sessione, valori, file); !letto)
        throw ErroreDatabase(letto.Messaggio());
    if (const Esito aperto = sessione.Apri(); !aperto)
        throw ErroreDatabase(aperto.Messaggio());
    Connessione& db = sessione.Connessione();
    QMap<int, QString> caption;
    Recordset rs;
    rs.Open(QStringLiteral("SELECT DOMANDA_ID, Testo_Domanda FROM DOMANDE"), db);
    for (; !rs.Eof(); rs.MoveNext())
        f.Domande[Valore_Intero(rs.Testo(0))] = rs.Testo(1);
    rs.Open(QStringLiteral("SELECT RISPOSTA_ID, CAPTION_RISPOSTA FROM RISPOSTE"), db);
    for (; !rs.Eof(); rs.MoveNext())
        caption[Valore_Intero(rs.Testo(0))] = rs.Testo(1).trimmed();
    // RISCHI may be missing: a failing query leaves Livelli empty, and Differenze then reports no
    // level changes.
    try {
        rs.Open(QStringLiteral("SELECT MINACCIA, LIVELLO FROM RISCHI ORDER BY NUMERO"), db);
        for (; !rs.Eof(); rs.MoveNext())
            f.Livelli[rs.Testo(0)] = rs.Testo(1);
    } catch (const ErroreDatabase&) {
        // a questionnaire without a risk assessment
    }
    rs.Close();
    sessione.Chiudi();
    for (auto it = file.Domande.begin(); it != file.Domande.end(); ++it) {
        if (it->Tabella) {
            QStringList righe;
            for (const QVariantMap& r : it->Righe)
                righe << Riga(r, it->Chiave);
            f.Righe[it.key()] = righe;
            continue;
        }
        QStringList scelte;
        for (auto r = it->Risposte.begin(); r != it->Risposte.end(); ++r) {
            // Unticked boxes are dropped; a ticked box (true) shows only its caption, and an
            // answer with text shows "caption: text", e.g. "Altro: fornitore esterno"; answers
            // follow RISPOSTA_ID order and are joined with "; ".
            if (r.value().typeId() == QMetaType::Bool && !r.value().toBool())
                continue;
            const QString testo = r.value().typeId() == QMetaType::Bool ? QString() : r.value().toString().trimmed();
            scelte << (testo.isEmpty() ? caption.value(r.key()) : caption.value(r.key()) + QStringLiteral(": ") + testo);
        }
        f.Risposte[it.key()] = scelte.join(QStringLiteral("; "));
    }
    return f;
}

QStringList ConfrontoRevisioni::Differenze(const Fotografia& prima, const Fotografia& dopo)
{
    // A question's text comes from the newer snapshot, falling back to the older one for a
    // question that no longer exists.
    const auto domanda = [&](int id) { return dopo.Domande.value(id, prima.Domande.value(id)); };
    QStringList risposte;
    // Ids from both snapshots, sorted ascending, so a question answered on only one side shows
    // "(nessuna risposta)" on the other.
    QSet<int> ids(prima.Risposte.keyBegin(), prima.Risposte.keyEnd());
    ids.unite(QSet<int>(dopo.Risposte.keyBegin(), dopo.Risposte.keyEnd()));
    QList<int> ordinati(ids.begin(), ids.end());
    std::sort(ordinati.begin(), ordinati.end());
    for (int id : ordinati) {
        const QString a = prima.Risposte.value(id);
        const QString b = dopo.Risposte.value(id);
        if (a == b)
            continue;
        risposte << domanda(id) << QStringLiteral("    Prima: ") + Nessuna(a) << QStringLiteral("    Ora: ") + Nessuna(b);
    }
    QStringList tabelle;
    QSet<int> tab(prima.Righe.keyBegin(), prima.Righe.keyEnd());
    tab.unite(QSet<int>(dopo.Righe.keyBegin(), dopo.Righe.keyEnd()));
    QList<int> tabOrdinate(tab.begin(), tab.end());
    std::sort(tabOrdinate.begin(), tabOrdinate.end());
    for (int id : tabOrdinate) {
        QStringList righe;
        // Rows are matched by their whole text, so a row with one changed cell shows as one
        // removed and one added, and a repeated row counts as present once it appears at all.
        for (const QString& r : dopo.Righe.value(id))
            if (!prima.Righe.value(id).contains(r))
                righe << QStringLiteral("    Aggiunta: ") + r;
        for (const QString& r : prima.Righe.value(id))
            if (!dopo.Righe.value(id).contains(r))
                righe << QStringLiteral("    Tolta: ") + r;
        if (!righe.isEmpty())
            tabelle << domanda(id) << righe;
    }
    QStringList livelli;
    // Only threats present in both snapshots are compared; one that appears or disappears is not
    // reported.
    for (auto it = dopo.Livelli.begin(); it != dopo.Livelli.end(); ++it)
        if (prima.Livelli.contains(it.key()) && prima.Livelli[it.key()] != it.value())
            livelli << it.key() + QStringLiteral(": da ") + prima.Livelli[it.key()] + QStringLiteral(" a ") + it.value();

    QStringList righe;
    const auto sezione = [&righe](const QString& titolo, const QStringList& voci) {
        if (voci.isEmpty())
            return;
        if (!righe.isEmpty())
            righe << QString();
        righe << titolo << voci;
    };
    sezione(QStringLiteral("Risposte cambiate"), risposte);
    sezione(QStringLiteral("Righe delle tabelle aggiunte e tolte"), tabelle);
    sezione(QStringLiteral("Livelli di rischio cambiati"), livelli);
    if (righe.isEmpty())
        righe << QStringLiteral("Nessuna risposta è cambiata.");
    return righe;
}

QStringList ConfrontoRevisioni::Modifiche_Da(Sessione& sessione, const Valori_Globali& valori, const QString& archivio)
{
    // The kept copy is read on a session of its own: the questionnaire's stays as it is.
    Sessione copia(archivio);
    try {
        const Fotografia prima = Fotografa(copia, valori);
        const Fotografia dopo = Fotografa(sessione, valori);
        return Differenze(prima, dopo);
    } catch (const ErroreDatabase&) {
        sessione.Chiudi();
        return {};
    }
}
