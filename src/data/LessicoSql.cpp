/*
 * Splits a statement into tokens in one left-to-right scan: each turn of the loop reads one token
 * from i up to j and classifies it. A character that starts no known kind becomes a one-character
 * Simbolo. Each character ends up in exactly one token, in order, so joining the token texts gives
 * back the statement. Unclosed literals, brackets and block comments run to the end of the text
 * instead of failing.
 */
#include "data/LessicoSql.h"

namespace {

bool Carattere_Di_Parola(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

} // namespace

QList<Lessema> Dividi_Sql(const QString& s)
{
    QList<Lessema> out;
    int i = 0;
    const int n = s.size();
    // Lookahead that reads a null character past the end, so checks at the last position need no
    // bounds test.
    auto a = [&](int k) { return k < n ? s[k] : QChar(); };
    while (i < n) {
        const QChar c = s[i];
        int j = i + 1;
        Lessema::Tipo tipo = Lessema::Simbolo;
        if (c.isSpace()) {
            while (j < n && s[j].isSpace())
                ++j;
            tipo = Lessema::Spazio;
        } else if (c == QLatin1Char('-') && a(i + 1) == QLatin1Char('-')) {
            // The newline is left out of the comment and begins the next Spazio token.
            while (j < n && s[j] != QLatin1Char('\n'))
                ++j;
            tipo = Lessema::Commento;
        } else if (c == QLatin1Char('/') && a(i + 1) == QLatin1Char('*')) {
            const int fine = s.indexOf(QLatin1String("*/"), i + 2); // "/*/" does not close itself
            j = fine < 0 ? n : fine + 2;
            tipo = Lessema::Commento;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A literal ends at its quote unless the quote is doubled.
            while (j < n) {
                if (s[j] == c) {
                    if (a(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            tipo = Lessema::Letterale;
        } else if (c == QLatin1Char('[')) {
            // A ']' cannot appear inside a bracketed name: the first ']' closes it.
            while (j < n && s[j] != QLatin1Char(']'))
                ++j;
            if (j < n)
                ++j;
            tipo = Lessema::Nome_Tra_Parentesi;
        } else if (c == QLatin1Char('#')) {
            const int chiusa = s.indexOf(QLatin1Char('#'), j);
            // A '#' is a date only when another '#' follows within 22 characters; otherwise it
            // stays a lone Simbolo.
            if (chiusa > 0 && chiusa - j <= 22) {
                j = chiusa + 1;
                tipo = Lessema::Data;
            }
        } else if (c.isDigit()) {
            // Digits and dots run together, so "1.2.3" is a single Numero.
            while (j < n && (s[j].isDigit() || s[j] == QLatin1Char('.')))
                ++j;
            tipo = Lessema::Numero;
        } else if (Carattere_Di_Parola(c)) {
            // Letters, digits, '_' and '$' make up a word; a token beginning with a digit was
            // already taken as a number.
            while (j < n && Carattere_Di_Parola(s[j]))
                ++j;
            tipo = Lessema::Parola;
        }
        out.append({tipo, i, s.mid(i, j - i)});
        i = j;
    }
    return out;
}
