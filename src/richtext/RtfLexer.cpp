#include "richtext/RtfLexer.h"

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Longer names exist in no writer; the cap keeps noise from building huge tokens.
constexpr int kMaxWordLength = 32;

RtfLexer::Token token(RtfLexer::Kind kind)
{
    RtfLexer::Token t;
    t.kind = kind;
    return t;
}

} // namespace

RtfLexer::Token RtfLexer::next()
{
    const qsizetype size = m_data.size();
    while (m_pos < size) {
        const char c = m_data[m_pos];
        if (c == '{') {
            ++m_pos;
            return token(GroupStart);
        }
        if (c == '}') {
            ++m_pos;
            return token(GroupEnd);
        }
        if (c == '\\') {
            Token t = readControl();
            if (t.kind != End)
                return t;
            continue; // a meaningless escape: skip it and read on
        }
        // A run of plain text; line ends and other control bytes carry no text in RTF.
        Token t = token(Text);
        while (m_pos < size) {
            const char b = m_data[m_pos];
            if (b == '{' || b == '}' || b == '\\')
                break;
            if (static_cast<unsigned char>(b) >= 0x20 || b == '\t')
                t.name.append(b);
            ++m_pos;
        }
        if (!t.name.isEmpty())
            return t;
    }
    return token(End);
}

// Reads what follows a backslash. Returns End for an escape that means nothing,
// having consumed it, so that the caller reads on.
RtfLexer::Token RtfLexer::readControl()
{
    const qsizetype size = m_data.size();
    ++m_pos; // the backslash
    if (m_pos >= size)
        return token(End);
    const char c = m_data[m_pos];

    if (!isLetter(c)) {
        ++m_pos;
        if (c == '\'') {
            const int hi = m_pos < size ? hexValue(m_data[m_pos]) : -1;
            const int lo = m_pos + 1 < size ? hexValue(m_data[m_pos + 1]) : -1;
            if (hi < 0 || lo < 0)
                return token(End);
            m_pos += 2;
            Token t = token(HexByte);
            t.symbol = static_cast<char>(hi * 16 + lo);
            return t;
        }
        if (c == '\r' || c == '\n') { // a backslash before a line end is a paragraph mark
            Token t = token(Word);
            t.name = "par";
            return t;
        }
        Token t = token(Symbol);
        t.symbol = c;
        return t;
    }

    Token t = token(Word);
    while (m_pos < size && isLetter(m_data[m_pos])) {
        if (t.name.size() < kMaxWordLength)
            t.name.append(m_data[m_pos]);
        ++m_pos;
    }
    bool negative = false;
    if (m_pos + 1 < size && m_data[m_pos] == '-' && isDigit(m_data[m_pos + 1])) {
        negative = true;
        ++m_pos;
    }
    if (m_pos < size && isDigit(m_data[m_pos])) {
        long long value = 0;
        while (m_pos < size && isDigit(m_data[m_pos])) {
            if (value < 0x7fffffffLL)
                value = value * 10 + (m_data[m_pos] - '0');
            ++m_pos;
        }
        value = qMin(value, 0x7fffffffLL);
        t.param = static_cast<int>(negative ? -value : value);
        t.hasParam = true;
    }
    if (m_pos < size && m_data[m_pos] == ' ')
        ++m_pos; // the delimiter belongs to the word

    if (t.name == "bin" && t.hasParam && t.param > 0) {
        // Raw bytes follow; they may contain braces and must not be read as RTF.
        m_pos += qMin<qsizetype>(t.param, size - m_pos);
        return token(Binary);
    }
    return t;
}
