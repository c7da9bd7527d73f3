#pragma once

#include <QByteArray>

// Splits RTF bytes into tokens. It never fails: bytes that make no sense are
// skipped, and the end of input simply ends the stream, so a truncated or noisy
// file still yields every token that can be read.
class RtfLexer {
public:
    enum Kind {
        End,          // no more input
        GroupStart,   // {
        GroupEnd,     // }
        Word,         // \name or \nameN
        Symbol,       // \ followed by one non-letter (\~ \{ \* ...)
        HexByte,      // \'xx
        Text,         // a run of plain bytes
        Binary,       // the data of \binN, already skipped; counts as one character
    };

    struct Token {
        Kind kind = End;
        QByteArray name;  // the control word, or the bytes of a text run
        int param = 0;
        bool hasParam = false;
        char symbol = 0;  // control symbol character, or the value of a hex byte
    };

    explicit RtfLexer(const QByteArray& data) : m_data(data) {}

    Token next();
    qsizetype position() const { return m_pos; }

private:
    Token readControl();

    const QByteArray& m_data;
    qsizetype m_pos = 0;
};
