/*
 * Rewrites a statement from the questionnaire's dialect by splitting it with Dividi_Sql, editing
 * the tokens in place in one pass, and joining their texts again. Because the tokens cover the
 * whole text and literals and comments are single tokens, nothing inside them is rewritten. A
 * token is removed by emptying its text, which keeps every index stable during the pass. The small
 * helpers classify tokens and skip blanks; toSingleQuoted and dateLiteral rewrite one literal
 * each.
 */
#include "data/JetSql.h"

#include "data/LessicoSql.h"

#include <QList>

namespace {

using Token = Lessema;
using Kind = Lessema;

bool isWord(const Token& t, const char* word)
{
    return t.tipo == Kind::Parola && t.testo.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool isName(const Token& t)
{
    return t.tipo == Kind::Parola || t.tipo == Kind::Nome_Tra_Parentesi;
}

// A blank or a comment: nothing SQLite reads.
bool isBlank(const Token& t)
{
    return t.tipo == Kind::Spazio || t.tipo == Kind::Commento;
}

// Index of the next token that is not blank, or -1.
int nextSolid(const QList<Token>& t, int from)
{
    for (int k = from; k < t.size(); ++k)
        if (!isBlank(t[k]))
            return k;
    return -1;
}

QString toSingleQuoted(const QString& doubleQuoted)
{
    // The outer quotes are stripped (only the opening one when the literal is unclosed), doubled
    // double quotes are undone and single quotes are doubled: "say ""x"" it's" becomes 'say "x"
    // it''s'.
    QString body = doubleQuoted.mid(1, doubleQuoted.size() - (doubleQuoted.endsWith(QLatin1Char('"')) ? 2 : 1));
    body.replace(QLatin1String("\"\""), QLatin1String("\""));
    body.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + body + QLatin1Char('\'');
}

QString dateLiteral(const QString& hashed)
{
    // The three parts are month, day and year, padded to 2, 2 and 4 digits: a month of 3 becomes
    // 03. A part that is not a number reads as 0.
    const QStringList parts = hashed.mid(1, hashed.size() - 2).trimmed().split(QLatin1Char('/'));
    if (parts.size() != 3)
        return hashed;
    // Dates between # are month/day/year.
    return QStringLiteral("'%1-%2-%3'")
        .arg(parts[2].toInt(), 4, 10, QLatin1Char('0'))
        .arg(parts[0].toInt(), 2, 10, QLatin1Char('0'))
        .arg(parts[1].toInt(), 2, 10, QLatin1Char('0'));
}

} // namespace

QString Traduci_Jet(const QString& statement)
{
    QList<Token> t = Dividi_Sql(statement);
    const int first = nextSolid(t, 0);
    // Only the first token that is not blank decides the kind of statement.
    const bool isUpdate = first >= 0 && isWord(t[first], "UPDATE");
    const bool isDelete = first >= 0 && isWord(t[first], "DELETE");

    bool inSet = false;
    // Index of the last token that still has text; a token emptied here is never counted.
    int prevSolid = -1;
    for (int k = 0; k < t.size(); ++k) {
        Token& tok = t[k];
        if (isBlank(tok))
            continue;
        if (tok.tipo == Kind::Parola) {
            // Only bare words are changed: [True] is a bracketed name and stays as it is.
            if (isWord(tok, "TRUE"))
                tok.testo = QStringLiteral("1");
            else if (isWord(tok, "FALSE"))
                tok.testo = QStringLiteral("0");
            else if (isUpdate && isWord(tok, "SET"))
                inSet = true;
            else if (isWord(tok, "WHERE"))
                inSet = false;
        } else if (tok.tipo == Kind::Letterale && tok.testo.startsWith(QLatin1Char('"'))) {
            // Only literals that begin with a double quote are rewritten; SQLite would read them
            // as names.
            tok.testo = toSingleQuoted(tok.testo);
        } else if (tok.tipo == Kind::Data) {
            tok.testo = dateLiteral(tok.testo);
        } else if (tok.testo == QLatin1String("&")) {
            tok.testo = QStringLiteral("||");
        } else if (isDelete && tok.testo == QLatin1String("*") && prevSolid == first) {
            tok.testo.clear();
            if (k + 1 < t.size() && t[k + 1].tipo == Kind::Spazio)
                t[k + 1].testo.clear();
        }

        // In SET, "T.col =" at an assignment's start becomes "col =".
        if (inSet && isName(tok) && prevSolid >= 0
            && (isWord(t[prevSolid], "SET") || t[prevSolid].testo == QLatin1String(","))) {
            // Example: in "UPDATE T SET T.a = 1, [T].[b] = 2", from "T" after SET the code finds
            // ".", "a" and "="; every token from "T" up to "a" is emptied, blanks included, giving
            // "SET a = 1, [b] = 2".
            const int dot = nextSolid(t, k + 1);
            const int col = dot >= 0 ? nextSolid(t, dot + 1) : -1;
            const int eq = col >= 0 ? nextSolid(t, col + 1) : -1;
            if (dot >= 0 && t[dot].testo == QLatin1String(".") && col >= 0 && isName(t[col]) && eq >= 0
                && t[eq].testo == QLatin1String("=")) {
                for (int m = k; m < col; ++m)
                    t[m].testo.clear();
                prevSolid = col;
                // The column name needs no rewriting, so the scan resumes after it with prevSolid
                // on it.
                k = col;
                continue;
            }
        }
        if (!tok.testo.isEmpty())
            prevSolid = k;
    }

    QString out;
    // The extra room covers growth from "&" becoming "||" and from doubled quotes.
    out.reserve(statement.size() + 8);
    for (const Token& tok : t)
        out += tok.testo;
    return out;
}
