#include "system/Windows1252.h"

namespace {

// Unicode of bytes 0x80-0x9F; every other byte is its own Latin-1 character.
constexpr char16_t Tabella_80_9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

// Our own table rather than a codec, so the result does not depend on how Qt was built.
QString Da_Windows1252(const QByteArray& bytes)
{
    QString testo(bytes.size(), Qt::Uninitialized);
    QChar* out = testo.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b <= 0x9F) ? QChar(Tabella_80_9F[b - 0x80]) : QChar(b);
    }
    return testo;
}

char In_Windows1252(QChar carattere)
{
    const char16_t u = carattere.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (int i = 0; i < 32; ++i) {
        if (Tabella_80_9F[i] == u)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

QByteArray In_Windows1252(const QString& testo)
{
    QByteArray out;
    out.reserve(testo.size());
    for (const QChar q : testo) {
        if (q.isLowSurrogate()) // its pair's first half has already written the '?'
            continue;
        out.append(In_Windows1252(q));
    }
    return out;
}
