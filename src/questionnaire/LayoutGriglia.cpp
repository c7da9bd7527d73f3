/*
 * Checks and reads a grid layout from JSON: Leggi_Layout_Griglia opens the file and hands its
 * bytes to Analizza_Layout_Griglia, which walks the root, the data source and each column through
 * small helpers. Each helper fills fields, writes its Italian reason into `errore` and returns
 * false at the first fault, and the caller only relays it. Unknown keys are faults at every level,
 * and the result reaches the caller's layout only when the whole text is accepted.
 */
#include "questionnaire/LayoutGriglia.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace {

// Compared with file.size() before readAll, so a larger file is never loaded.
constexpr qint64 kMaxLayoutBytes = 1024 * 1024;

// A typo in a key would otherwise be ignored silently and the column would behave oddly.
bool Chiavi_Note(const QJsonObject& o, const QSet<QString>& note, const QString& dove, QString* errore)
{
    // Only the first unknown key is named, in QJsonObject's sorted key order.
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!note.contains(it.key())) {
            *errore = QStringLiteral("voce sconosciuta \"%1\" in %2").arg(it.key(), dove);
            return false;
        }
    return true;
}

// An absent or null key leaves `out` as it was, so the struct's default stays. A present value
// must be a string and is stored trimmed, so "  " becomes empty.
bool Testo(const QJsonObject& o, const QString& chiave, QString& out, const QString& dove, QString* errore)
{
    const QJsonValue v = o.value(chiave);
    if (v.isUndefined() || v.isNull())
        return true;
    if (!v.isString()) {
        *errore = QStringLiteral("\"%1\" in %2 deve essere un testo").arg(chiave, dove);
        return false;
    }
    out = v.toString().trimmed();
    return true;
}

// With `richiesto` false an empty or absent value is accepted. Otherwise an empty value fails
// E_Identificatore and is reported as missing, while a non-empty value that is not an identifier
// is quoted in the message.
bool Identificatore(const QJsonObject& o, const QString& chiave, QString& out, bool richiesto, const QString& dove,
                    QString* errore)
{
    if (!Testo(o, chiave, out, dove, errore))
        return false;
    if (out.isEmpty() && !richiesto)
        return true;
    if (!E_Identificatore(out)) {
        *errore = out.isEmpty() ? QStringLiteral("manca \"%1\" in %2").arg(chiave, dove)
                                : QStringLiteral("\"%1\" in %2 non è un nome valido: %3").arg(chiave, dove, out);
        return false;
    }
    return true;
}

// Each entry is either a string, used as both stored value and shown text, or an object with
// "valore" and "testo" where a missing text falls back to the value. For example {"valore": "1"}
// gives Valore and Testo both "1". Entries are appended to what `out` already holds.
bool Valori(const QJsonValue& v, QList<VoceElenco>& out, const QString& dove, QString* errore)
{
    if (v.isUndefined() || v.isNull())
        return true;
    if (!v.isArray()) {
        *errore = QStringLiteral("\"valori\" in %1 deve essere un elenco").arg(dove);
        return false;
    }
    for (const QJsonValue& voce : v.toArray()) {
        if (voce.isString()) {
            out.append({voce.toString(), voce.toString()});
        } else if (voce.isObject()) {
            const QJsonObject o = voce.toObject();
            VoceElenco e;
            if (!Chiavi_Note(o, {QStringLiteral("valore"), QStringLiteral("testo")}, dove, errore)
                || !Testo(o, QStringLiteral("valore"), e.Valore, dove, errore)
                || !Testo(o, QStringLiteral("testo"), e.Testo, dove, errore))
                return false;
            if (e.Testo.isEmpty())
                e.Testo = e.Valore;
            out.append(e);
        } else {
            *errore = QStringLiteral("una voce di \"valori\" in %1 non è un testo").arg(dove);
            return false;
        }
    }
    return true;
}

// `n` counts from 1 and only names the column in messages. After the names are read, Nome falls
// back to Campo and Intestazione to Nome, so a column with only "campo": "ETA" shows "ETA" as
// both.
bool Colonna(const QJsonValue& v, int n, ColonnaGriglia& c, QString* errore)
{
    const QString dove = QStringLiteral("colonna %1").arg(n);
    if (!v.isObject()) {
        *errore = QStringLiteral("la %1 non è un oggetto").arg(dove);
        return false;
    }
    const QJsonObject o = v.toObject();
    static const QSet<QString> note = {QStringLiteral("nome"), QStringLiteral("intestazione"), QStringLiteral("campo"),
                                       QStringLiteral("tipo_modifica"), QStringLiteral("visibile"),
                                       QStringLiteral("larghezza"), QStringLiteral("valori"),
                                       QStringLiteral("identificativo")};
    if (!Chiavi_Note(o, note, dove, errore) || !Identificatore(o, QStringLiteral("campo"), c.Campo, true, dove, errore)
        || !Testo(o, QStringLiteral("nome"), c.Nome, dove, errore)
        || !Testo(o, QStringLiteral("intestazione"), c.Intestazione, dove, errore)
        || !Testo(o, QStringLiteral("identificativo"), c.Identificativo, dove, errore)
        || !Valori(o.value(QStringLiteral("valori")), c.Valori, dove, errore))
        return false;
    if (c.Nome.isEmpty())
        c.Nome = c.Campo;
    if (c.Intestazione.isEmpty())
        c.Intestazione = c.Nome;

    const QJsonValue tipo = o.value(QStringLiteral("tipo_modifica"));
    if (!tipo.isUndefined()) {
        // toInt gives -100 for anything that is not a whole number, and -100 is not among the
        // kinds. The other checks reject strings and fractions, so 1.0 is accepted as 1 while "1"
        // or 1.5 fail.
        const int t = tipo.toInt(-100);
        static const QSet<int> noti = {Modifica_Combo, Modifica_Nessuna, Modifica_Testo, Modifica_Casella,
                                       Modifica_Elenco, Modifica_Griglia};
        if (!tipo.isDouble() || tipo.toDouble() != t || !noti.contains(t)) {
            *errore = QStringLiteral("\"tipo_modifica\" della %1 non è tra quelli ammessi (-1, 0, 1, 2, 3, 5)").arg(dove);
            return false;
        }
        c.Tipo_Modifica = t;
    }
    const QJsonValue visibile = o.value(QStringLiteral("visibile"));
    if (!visibile.isUndefined()) {
        if (!visibile.isBool()) {
            *errore = QStringLiteral("\"visibile\" della %1 deve essere true o false").arg(dove);
            return false;
        }
        c.Visibile = visibile.toBool();
    }
    const QJsonValue larghezza = o.value(QStringLiteral("larghezza"));
    if (!larghezza.isUndefined()) {
        // A non-integer gives -1 and fails. The range is inclusive, so 20000 passes and 20001
        // fails.
        const int l = larghezza.toInt(-1);
        if (!larghezza.isDouble() || l < 0 || l > 20000) {
            *errore = QStringLiteral("\"larghezza\" della %1 deve essere un numero di twip da 0 a 20000").arg(dove);
            return false;
        }
        c.Larghezza = l;
    }
    return true;
}

} // namespace

// Anchored at both ends, so the whole name must match and be 1 to 64 characters long: "_a1"
// passes, while "1a" and "" fail.
bool E_Identificatore(const QString& nome)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,63}$"));
    return re.match(nome).hasMatch();
}

// Builds into a local LayoutGriglia and copies it into `layout` only at the end, so on any failure
// the caller's layout is untouched. `errore` may be null, and then the reason is dropped.
bool Analizza_Layout_Griglia(const QByteArray& json, LayoutGriglia& layout, QString* errore)
{
    QString motivo;
    auto fallisce = [&](const QString& perche) {
        if (errore)
            *errore = perche;
        return false;
    };
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    // The message carries Qt's parse error text and the offset where reading stopped.
    if (pe.error != QJsonParseError::NoError)
        return fallisce(QStringLiteral("testo non leggibile (%1, carattere %2)").arg(pe.errorString()).arg(pe.offset));
    if (!doc.isObject())
        return fallisce(QStringLiteral("il file deve contenere un oggetto"));
    const QJsonObject radice = doc.object();
    if (!Chiavi_Note(radice, {QStringLiteral("origine_dati"), QStringLiteral("colonne")}, QStringLiteral("radice"), &motivo))
        return fallisce(motivo);

    LayoutGriglia l;
    const QJsonValue origine = radice.value(QStringLiteral("origine_dati"));
    if (!origine.isObject())
        return fallisce(QStringLiteral("manca \"origine_dati\""));
    const QJsonObject o = origine.toObject();
    const QString dove = QStringLiteral("origine_dati");
    if (!Chiavi_Note(o, {QStringLiteral("tabella"), QStringLiteral("chiave"), QStringLiteral("ordine"),
                         QStringLiteral("chiave_risposte")}, dove, &motivo)
        || !Identificatore(o, QStringLiteral("tabella"), l.Tabella, true, dove, &motivo)
        || !Identificatore(o, QStringLiteral("chiave"), l.Chiave, true, dove, &motivo)
        || !Identificatore(o, QStringLiteral("ordine"), l.Ordine, false, dove, &motivo)
        || !Identificatore(o, QStringLiteral("chiave_risposte"), l.Chiave_Risposte, false, dove, &motivo))
        return fallisce(motivo);
    // With no "ordine" the rows are sorted by the key alone.
    if (l.Ordine.isEmpty())
        l.Ordine = l.Chiave;

    const QJsonValue colonne = radice.value(QStringLiteral("colonne"));
    if (!colonne.isArray() || colonne.toArray().isEmpty())
        return fallisce(QStringLiteral("manca l'elenco \"colonne\""));
    int n = 0;
    for (const QJsonValue& v : colonne.toArray()) {
        ColonnaGriglia c;
        // ++n numbers the columns from 1 in messages. The key check that follows ignores case, so
        // a column on "ID" with key "id" must state "tipo_modifica" 0 explicitly, since an
        // unstated kind defaults to text.
        if (!Colonna(v, ++n, c, &motivo))
            return fallisce(motivo);
        // The key is written by the database; a column bound to it could change a row's identity.
        if (c.Campo.compare(l.Chiave, Qt::CaseInsensitive) == 0 && c.Tipo_Modifica != Modifica_Nessuna)
            return fallisce(QStringLiteral("la colonna %1 mostra la chiave \"%2\" e deve avere \"tipo_modifica\" 0")
                                .arg(n)
                                .arg(l.Chiave));
        l.Colonne.append(c);
    }
    layout = l;
    return true;
}

// A directory and a path that cannot be opened both give the same "not found" message.
bool Leggi_Layout_Griglia(const QString& percorso, LayoutGriglia& layout, QString* errore)
{
    QFile file(percorso);
    if (!QFileInfo(percorso).isFile() || !file.open(QIODevice::ReadOnly)) {
        if (errore)
            *errore = QStringLiteral("il file non è stato trovato");
        return false;
    }
    if (file.size() > kMaxLayoutBytes) {
        if (errore)
            *errore = QStringLiteral("il file è troppo grande");
        return false;
    }
    return Analizza_Layout_Griglia(file.readAll(), layout, errore);
}
