#include "data/JetSql.h"

#include <QList>

namespace {

enum class Kind { Word, Bracket, Literal, Number, Punct, Space, Date };

struct Token {
    Kind kind;
    QString text;
};

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Splits a statement into tokens, keeping every character so that joining them gives it back.
QList<Token> tokenize(const QString& s)
{
    QList<Token> out;
    int i = 0;
    const int n = s.size();
    while (i < n) {
        const QChar c = s[i];
        int j = i + 1;
        Kind kind = Kind::Punct;
        if (c.isSpace()) {
            while (j < n && s[j].isSpace())
                ++j;
            kind = Kind::Space;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A literal ends at its quote unless the quote is doubled.
            while (j < n) {
                if (s[j] == c) {
                    if (j + 1 < n && s[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            kind = Kind::Literal;
        } else if (c == QLatin1Char('[')) {
            while (j < n && s[j] != QLatin1Char(']'))
                ++j;
            if (j < n)
                ++j;
            kind = Kind::Bracket;
        } else if (c == QLatin1Char('#')) {
            const int close = s.indexOf(QLatin1Char('#'), j);
            if (close > 0 && close - j <= 22) {
                j = close + 1;
                kind = Kind::Date;
            }
        } else if (c.isDigit()) {
            while (j < n && (s[j].isDigit() || s[j] == QLatin1Char('.')))
                ++j;
            kind = Kind::Number;
        } else if (isWordChar(c)) {
            while (j < n && isWordChar(s[j]))
                ++j;
            kind = Kind::Word;
        }
        out.append({kind, s.mid(i, j - i)});
        i = j;
    }
    return out;
}

bool isWord(const Token& t, const char* word)
{
    return t.kind == Kind::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool isName(const Token& t)
{
    return t.kind == Kind::Word || t.kind == Kind::Bracket;
}

// Index of the next token that is not blank, or -1.
int nextSolid(const QList<Token>& t, int from)
{
    for (int k = from; k < t.size(); ++k)
        if (t[k].kind != Kind::Space)
            return k;
    return -1;
}

QString toSingleQuoted(const QString& doubleQuoted)
{
    QString body = doubleQuoted.mid(1, doubleQuoted.size() - (doubleQuoted.endsWith(QLatin1Char('"')) ? 2 : 1));
    body.replace(QLatin1String("\"\""), QLatin1String("\""));
    body.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + body + QLatin1Char('\'');
}

QString dateLiteral(const QString& hashed)
{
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
    QList<Token> t = tokenize(statement);
    const int first = nextSolid(t, 0);
    const bool isUpdate = first >= 0 && isWord(t[first], "UPDATE");
    const bool isDelete = first >= 0 && isWord(t[first], "DELETE");

    bool inSet = false;
    int prevSolid = -1;
    for (int k = 0; k < t.size(); ++k) {
        Token& tok = t[k];
        if (tok.kind == Kind::Space)
            continue;
        if (tok.kind == Kind::Word) {
            if (isWord(tok, "TRUE"))
                tok.text = QStringLiteral("1");
            else if (isWord(tok, "FALSE"))
                tok.text = QStringLiteral("0");
            else if (isUpdate && isWord(tok, "SET"))
                inSet = true;
            else if (isWord(tok, "WHERE"))
                inSet = false;
        } else if (tok.kind == Kind::Literal && tok.text.startsWith(QLatin1Char('"'))) {
            tok.text = toSingleQuoted(tok.text);
        } else if (tok.kind == Kind::Date) {
            tok.text = dateLiteral(tok.text);
        } else if (tok.text == QLatin1String("&")) {
            tok.text = QStringLiteral("||");
        } else if (isDelete && tok.text == QLatin1String("*") && prevSolid == first) {
            tok.text.clear();
            if (k + 1 < t.size() && t[k + 1].kind == Kind::Space)
                t[k + 1].text.clear();
        }

        // In SET, "T.col =" at an assignment's start becomes "col =".
        if (inSet && isName(tok) && prevSolid >= 0
            && (isWord(t[prevSolid], "SET") || t[prevSolid].text == QLatin1String(","))) {
            const int dot = nextSolid(t, k + 1);
            const int col = dot >= 0 ? nextSolid(t, dot + 1) : -1;
            const int eq = col >= 0 ? nextSolid(t, col + 1) : -1;
            if (dot >= 0 && t[dot].text == QLatin1String(".") && col >= 0 && isName(t[col]) && eq >= 0
                && t[eq].text == QLatin1String("=")) {
                for (int m = k; m < col; ++m)
                    t[m].text.clear();
                prevSolid = col;
                k = col;
                continue;
            }
        }
        if (!tok.text.isEmpty())
            prevSolid = k;
    }

    QString out;
    out.reserve(statement.size() + 8);
    for (const Token& tok : t)
        out += tok.text;
    return out;
}
