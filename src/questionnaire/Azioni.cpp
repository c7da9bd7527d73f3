#include "questionnaire/Azioni.h"

#include "data/Connessione.h"
#include "data/ErroreDatabase.h"
#include "data/LessicoSql.h"
#include "data/Recordset.h"
#include "data/Valori.h"
#include "questionnaire/TestoNonAdatto.h"

#include <QRegularExpression>
#include <QStringList>

#include <climits>
#include <cmath>
#include <optional>

namespace {

const QString kTestoInserito = QStringLiteral("{TESTO_INSERITO}");
const QString kContatore = QStringLiteral("{CONTATORE}");
const QString kItera = QStringLiteral("ITERA:");
const QString kRiempi = QStringLiteral("RIEMPI:");
const QString kAggiungi = QStringLiteral("AGGIUNGI:");
const QChar kSeparatore = QLatin1Char('|');

// Digits with an optional sign and decimal point: the only text that may stand bare in SQL.
bool E_Numero_Semplice(const QString& text)
{
    static const QRegularExpression numero(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    return numero.match(text).hasMatch();
}

// What the inserted text may become at a place of the statement, by the token that holds
// it as the database layer reads the statement: the two readings are one.
enum class Contesto { Codice, Apice, Virgolette, Commento };

Contesto Contesto_Di(const Lessema& l)
{
    switch (l.tipo) {
    case Lessema::Letterale:
        return l.testo.startsWith(QLatin1Char('\'')) ? Contesto::Apice : Contesto::Virgolette;
    case Lessema::Commento:
        return Contesto::Commento;
    default: // a name in brackets or a #date# takes what code takes: a number
        return Contesto::Codice;
    }
}

// One statement from a piece of the script: "{TESTO_INSERITO}" becomes the inserted text
// in the form its place allows, "{CONTATORE}" (when a counter is given) the counter.
// The inserted text can therefore never change what the statement does.
QString Componi(const QString& modello, const QString& testo, std::optional<int> contatore = std::nullopt)
{
    QString out;
    out.reserve(modello.size() + testo.size());
    const QList<Lessema> lessemi = Dividi_Sql(modello);
    qsizetype k = 0; // the token that holds position i
    int i = 0;
    while (i < modello.size()) {
        while (lessemi[k].inizio + lessemi[k].testo.size() <= i)
            ++k;
        if (QStringView(modello).mid(i).startsWith(kTestoInserito)) {
            switch (Contesto_Di(lessemi[k])) {
            case Contesto::Apice:
                out += QString(testo).replace(QLatin1Char('\''), QLatin1String("''"));
                break;
            case Contesto::Virgolette:
                out += QString(testo).replace(QLatin1Char('"'), QLatin1String("\"\""));
                break;
            case Contesto::Commento:
                break; // nothing in a comment reaches the database
            case Contesto::Codice:
                if (!E_Numero_Semplice(testo))
                    throw TestoNonAdatto(
                        QStringLiteral("Azione non eseguita: il testo inserito \"%1\" non è un numero e "
                                       "non può essere usato in questa istruzione: %2")
                            .arg(testo, modello));
                // "-" followed by "-1" would start a comment
                if (out.endsWith(QLatin1Char('-')) && (testo.startsWith(QLatin1Char('-'))))
                    out += QLatin1Char(' ');
                out += testo;
            }
            i += kTestoInserito.size();
            continue;
        }
        if (contatore && QStringView(modello).mid(i).startsWith(kContatore)) {
            out += QString::number(*contatore);
            i += kContatore.size();
            continue;
        }
        out += modello[i];
        ++i;
    }
    return out;
}

// How many times a "for k = 1 to limite" loop runs; a limit beyond 32 bits overflows.
int Ripetizioni(double limite)
{
    if (!(limite >= 1))
        return 0;
    if (limite > INT_MAX)
        throw ErroreDatabase(QStringLiteral("Azione non eseguita: il numero %1 è troppo grande.")
                                 .arg(Numero_In_Testo(limite)));
    return int(std::floor(limite));
}

void Esegui(Connessione& db, const QString& statement)
{
    db.Execute(statement);
}

// Opens a count query in `rs`; returns its record count.
int Apri_Conteggio(Connessione& db, Recordset& rs, const QString& query)
{
    rs.Open(query, db);
    if (!rs.Eof())
        rs.MoveLast();
    return rs.RecordCount();
}

// Repeats the statement with {CONTATORE} = 1, 2, ... volte.
void Ripeti(Connessione& db, const QString& modello, const QString& testo, int volte)
{
    for (int k = 1; k <= volte; ++k)
        Esegui(db, Componi(modello, testo, k));
}

// Brings the rows of the count query to exactly n: adds with the statement, or deletes
// the first rows in the query's order.
void Riempi(Connessione& db, const QString& riga, const QString& testo, double n)
{
    const QString modello = QString(riga).remove(kRiempi);
    const int p = modello.indexOf(kSeparatore);
    if (p < 0)
        throw ErroreDatabase(QStringLiteral("Azione non valida (manca il separatore \"|\"): %1").arg(riga));
    Recordset rs;
    const int c = Apri_Conteggio(db, rs, Componi(modello.left(p), testo));
    if (n > c) {
        rs.Close();
        Ripeti(db, modello.mid(p + 1), testo, Ripetizioni(n - c));
    } else if (n < c) {
        rs.MoveFirst();
        for (int k = Ripetizioni(c - n); k > 0; --k) {
            rs.Delete();
            rs.MoveNext();
        }
    }
}

// Runs the first statement when the count query finds nothing, the second otherwise.
void Aggiungi(Connessione& db, const QString& riga, const QString& testo)
{
    const QString modello = QString(riga).remove(kAggiungi);
    const int p1 = modello.indexOf(kSeparatore);
    const int p2 = p1 >= 0 ? modello.indexOf(kSeparatore, p1 + 1) : -1;
    if (p2 < 0)
        return; // an incomplete line is skipped, as it always was
    int c;
    {
        Recordset rs;
        c = Apri_Conteggio(db, rs, Componi(modello.left(p1), testo));
    }
    Esegui(db, Componi(c == 0 ? modello.mid(p1 + 1, p2 - p1 - 1) : modello.mid(p2 + 1), testo));
}

} // namespace

void Esegui_azioni(Connessione& db, const QString& azioni, const QString& testo_inserito)
{
    if (azioni.isEmpty())
        return;
    // n is read from the text as typed, before any escaping.
    const double n = Valore_Numerico(testo_inserito);
    // Lines and keywords come from the script alone, so a typed CR LF, "|" or keyword
    // stays inside its literal.
    const QStringList righe = azioni.split(QStringLiteral("\r\n"));
    for (const QString& riga : righe) {
        if (riga.trimmed().isEmpty())
            continue;
        if (riga.contains(kItera))
            Ripeti(db, QString(riga).remove(kItera), testo_inserito, Ripetizioni(n));
        else if (riga.contains(kRiempi))
            Riempi(db, riga, testo_inserito, n);
        else if (riga.contains(kAggiungi))
            Aggiungi(db, riga, testo_inserito);
        else
            Esegui(db, Componi(riga, testo_inserito));
    }
}
