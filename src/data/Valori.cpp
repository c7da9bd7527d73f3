/*
 * Turns the texts and column values the program handles into numbers, Booleans and dates, and back
 * again. Valore_Numerico reads a leading number with "." as the decimal point, and Valore_Intero,
 * Booleano_Valore and Accorda_Numero build on it. The Italian readers first check a text against
 * one expression in E_Numero_Italiano, so Numero_Italiano and E_Intero_Italiano agree on what
 * counts as a number. The date and version helpers work on fixed patterns and return an invalid or
 * empty result instead of failing.
 */
#include "data/Valori.h"

#include <QLocale>
#include <QRegularExpression>

#include <cfenv>
#include <cmath>
#include <limits>

double Valore_Numerico(const QString& text)
{
    // Blanks anywhere are skipped, as the classic reading of a leading number does.
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t'))
            s.append(c);

    // The sign, whole digits and fraction are scanned by hand so that only the leading number is
    // converted: for " 12.5abc" the scan stops before "a" and the result is 12.5. Only ASCII
    // digits count.
    int i = 0;
    const int n = s.size();
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ++i;
    const int digitsStart = i;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128)
        ++i;
    bool anyDigit = i > digitsStart;
    if (i < n && s[i] == QLatin1Char('.')) {
        ++i;
        const int fracStart = i;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128)
            ++i;
        anyDigit = anyDigit || i > fracStart;
    }
    // A sign or a lone "." without digits is not a number: "-" and "." give 0, while "-.5" gives
    // -0.5.
    if (!anyDigit)
        return 0.0;
    int end = i;
    // An exponent is taken only when digits follow it: "1e+" stops at "1" and gives 1, while "2E3"
    // gives 2000.
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        int j = i + 1;
        if (j < n && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-')))
            ++j;
        const int expStart = j;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128)
            ++j;
        if (j > expStart)
            end = j;
    }
    bool ok = false;
    const double v = s.left(end).toDouble(&ok);
    // A value beyond the range of a double gives 0, never an infinity.
    return ok && std::isfinite(v) ? v : 0.0;
}

int Arrotonda_Intero(double value)
{
    if (!std::isfinite(value))
        return 0;
    // The rounding mode is set for this call and then restored, so halves go to the even neighbour
    // (2.5 gives 2, 3.5 gives 4) whatever mode the caller had set.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    double r = std::nearbyint(value);
    std::fesetround(saved);
    r = std::clamp(r, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
    return int(r);
}

int Valore_Intero(const QString& text)
{
    return Arrotonda_Intero(Valore_Numerico(text));
}

QString Testo_Valore(const QVariant& value, bool isBoolean)
{
    if (value.isNull() || !value.isValid())
        return QString();
    if (isBoolean)
        return Booleano_Valore(value) ? QStringLiteral("True") : QStringLiteral("False");
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double: {
        const double d = value.toDouble();
        // Whole values below 1e15 print without a decimal part (3.0 gives "3"). Other values keep
        // 15 significant digits, so 0.1 gives "0.1" and not its binary tail.
        if (std::floor(d) == d && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    case QMetaType::LongLong:
    case QMetaType::Int:
        return QString::number(value.toLongLong());
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

bool Booleano_Valore(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return false;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::LongLong:
    case QMetaType::Int:
        return value.toLongLong() != 0;
    case QMetaType::Double:
        return value.toDouble() != 0.0;
    default: {
        // Texts are read as "True" or "False" in any case, otherwise by their leading number, so
        // "-1" is true while "0.0" and "abc" are false.
        const QString t = value.toString().trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        return Valore_Numerico(t) != 0.0;
    }
    }
}

namespace {

const QRegularExpression& numeroItaliano()
{
    // Thousands dots are accepted loosely between digits, as the classic locale-aware test does.
    static const QRegularExpression re(QStringLiteral(
        "^\\s*[+-]?\\s*(\\d[\\d.]*)?(,\\d*)?([eE][+-]?\\d+)?\\s*$"));
    return re;
}

} // namespace

bool E_Numero_Italiano(const QString& text)
{
    const auto m = numeroItaliano().match(text);
    if (!m.hasMatch())
        return false;
    // The fraction capture includes its comma, so a size above 1 means there is a digit after it:
    // ",5" passes, but "," alone does not.
    const QString intPart = m.captured(1);
    const QString frac = m.captured(2);
    // At least one digit somewhere, and the exponent only after digits.
    const bool digits = !intPart.isEmpty() || frac.size() > 1;
    return digits;
}

double Numero_Italiano(const QString& text)
{
    if (!E_Numero_Italiano(text))
        return 0.0;
    // Blanks are removed, thousands dots are removed, and the comma becomes the point: " - 1.000,5
    // " reads as -1000.5.
    QString s = text.simplified().remove(QLatin1Char(' '));
    s.remove(QLatin1Char('.'));
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

bool E_Intero_Italiano(const QString& text)
{
    return E_Numero_Italiano(text) && !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char(','));
}

QDate Data_Italiana(const QString& text)
{
    // The back-reference forces both separators to be the same: "5/3/99" matches, but "5/3-99"
    // does not.
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{1,4})\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return QDate();
    const int day = m.captured(1).toInt();
    const int month = m.captured(3).toInt();
    const QString y = m.captured(4);
    int year = y.toInt();
    // Years of one or two digits are windowed ("29" becomes 2029, "30" becomes 1930). Three digits
    // are refused, and four are taken as written.
    if (y.size() <= 2)
        year += year < 30 ? 2000 : 1900;
    else if (y.size() == 3)
        return QDate();
    return QDate(year, month, day); // invalid for 31/02 and the like
}

QString Accorda_Numero(const QString& testo, const QString& risposta)
{
    static const QRegularExpression re(QStringLiteral("\\{PLURALE:([^|{}]*)\\|([^{}]*)\\}"));
    if (!testo.contains(QStringLiteral("{PLURALE:")))
        return testo;
    // One form is chosen for every marker in the text: "{PLURALE:anno|anni}" gives "anno" for the
    // answer "1" and "anni" for "3" or for a text that is not a number.
    const bool uno = E_Numero_Italiano(risposta.trimmed()) && Valore_Numerico(risposta) == 1;
    QString out = testo;
    out.replace(re, uno ? QStringLiteral("\\1") : QStringLiteral("\\2"));
    return out;
}

QString Data_Calcolata(const QString& testo, const QDate& oggi)
{
    // Only a text that is the marker alone, apart from surrounding blanks, is computed.
    // QDate::addMonths keeps the day unless the target month is shorter, so the 31st plus one
    // month lands on that month's last day.
    static const QRegularExpression re(QStringLiteral("^\\{DATA(?:([+-]\\d{1,3})M)?\\}$"));
    const auto m = re.match(testo.trimmed());
    if (!m.hasMatch())
        return testo;
    const int mesi = m.captured(1).isEmpty() ? 0 : m.captured(1).toInt();
    return oggi.addMonths(mesi).toString(QStringLiteral("dd/MM/yyyy"));
}

bool E_Data_Italiana(const QString& text)
{
    return Data_Italiana(text).isValid();
}

QString Numero_In_Testo(double value)
{
    static const QLocale it(QLocale::Italian, QLocale::Italy);
    QLocale loc = it;
    // No thousands separator is used: 1234.5 prints as "1234,5".
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    if (std::floor(value) == value && std::fabs(value) < 1e15)
        return loc.toString(qint64(value));
    return loc.toString(value, 'g', 15);
}

QString Data_Da_Versione(const QString& versione)
{
    // The pieces are cut by position with no check; Versione_Valida is what guarantees the text
    // has eight digits.
    return versione.right(2) + QLatin1Char('/') + versione.mid(4, 2) + QLatin1Char('/') + versione.left(4);
}

bool Versione_Valida(const QString& versione)
{
    if (versione.size() != 8)
        return false;
    for (const QChar c : versione)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}
