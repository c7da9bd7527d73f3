#include "document/ImpaginaTesto.h"

#include "document/WinAnsi.h"

namespace {

// Widths come from thousandths of the font size: a small tolerance keeps a line
// that fits exactly from being refused by rounding noise.
constexpr double kTolleranza = 1e-6;

bool aCapo(QChar c) { return c == u'\r' || c == u'\n'; }
bool bianco(QChar c) { return c == u' ' || c == u'\t'; }

// Index just past the line break starting at i (CR LF counts once).
int dopoACapo(const QString& t, int i)
{
    if (t[i] == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n')
        return i + 2;
    return i + 1;
}

double xRiga(Allineamento a, double x, double larghezzaBox, double larghezzaRiga)
{
    switch (a) {
    case Allineamento::Destra:
        return x + larghezzaBox - larghezzaRiga;
    case Allineamento::Centro:
        return x + (larghezzaBox - larghezzaRiga) / 2;
    default:
        return x;
    }
}

// The text in the fonts' encoding, once: a piece of it is measured without encoding it again.
class Codificato {
public:
    Codificato(const QString& testo, const MisureFont& m)
        : m_byte(m.codifica ? m.codifica(testo, &m_inizi) : inWinAnsi(testo, &m_inizi))
    {
    }
    // The bytes of the characters from `da` up to `a`, borrowed: valid while this object lives.
    QByteArray pezzo(qsizetype da, qsizetype a) const
    {
        return QByteArray::fromRawData(m_byte.constData() + m_inizi[da], m_inizi[a] - m_inizi[da]);
    }
    QByteArray copia(qsizetype da, qsizetype a) const { return m_byte.mid(m_inizi[da], m_inizi[a] - m_inizi[da]); }

private:
    QList<qsizetype> m_inizi;
    QByteArray m_byte;
};

int restoSignificativo(const QString& t, int da)
{
    for (int i = da; i < t.size(); ++i) {
        if (!bianco(t[i]) && !aCapo(t[i]))
            return int(t.size()) - da;
    }
    return 0;
}

// The longest piece from inizio up to fine (a word at most) that fits with its
// hyphen; at least one character so that the layout always advances.
int taglioParola(const Codificato& c, int inizio, int fine, double larghezza, const MisureFont& m)
{
    const double trattino = m.larghezza(QByteArrayLiteral("-"));
    int n = inizio + 1;
    while (n < fine && m.larghezza(c.pezzo(inizio, n + 1)) + trattino <= larghezza + kTolleranza)
        ++n;
    return n;
}

} // namespace

Impaginazione impagina(const QString& t, double x, double y, double larghezza, double altezza, Allineamento a,
                       const MisureFont& m)
{
    Impaginazione r;
    if (larghezza == 0 && altezza == 0) {
        RigaImpaginata riga;
        riga.testo = m.codifica ? m.codifica(t, nullptr) : inWinAnsi(t);
        riga.larghezza = m.larghezza(riga.testo);
        riga.base = y;
        riga.x = a == Allineamento::Destra ? x - riga.larghezza
               : a == Allineamento::Centro ? x - riga.larghezza / 2
                                           : x;
        r.righe << riga;
        return r;
    }

    const Codificato c(t, m);
    const double cima = y + altezza;
    int pos = 0;
    bool inizioParagrafo = true;
    while (pos < t.size()) {
        if (!inizioParagrafo) {
            while (pos < t.size() && bianco(t[pos]))
                ++pos;
            if (pos == t.size())
                break;
        }
        const double base = cima - m.ascendente - r.righe.size() * m.interlinea;
        if (base + m.discendente < y - kTolleranza) {
            r.avanzo = restoSignificativo(t, pos);
            return r;
        }

        // Take whole words while they fit; fine is the end of the last one taken.
        int fine = pos;
        int i = pos;
        bool interrotta = false; // the line ends at a soft break
        bool spezzata = false;   // inside a word
        while (i < t.size() && !aCapo(t[i])) {
            int inizioParola = i;
            while (inizioParola < t.size() && bianco(t[inizioParola]))
                ++inizioParola;
            int fineParola = inizioParola;
            while (fineParola < t.size() && !bianco(t[fineParola]) && !aCapo(t[fineParola]))
                ++fineParola;
            if (fineParola == inizioParola) { // only blanks up to the break or the end
                i = fineParola;
                break;
            }
            if (m.larghezza(c.pezzo(pos, fineParola)) <= larghezza + kTolleranza) {
                fine = fineParola;
                i = fineParola;
                continue;
            }
            if (fine == pos) { // a single word wider than the box
                fine = taglioParola(c, inizioParola, fineParola, larghezza, m);
                spezzata = fine < fineParola && t[fine - 1] != u'-';
            }
            interrotta = true;
            break;
        }

        RigaImpaginata riga;
        // At a paragraph's end the trailing blanks stay: they hold a right-aligned line off the edge.
        riga.testo = c.copia(pos, interrotta ? fine : i);
        if (spezzata)
            riga.testo += '-';
        riga.larghezza = m.larghezza(riga.testo);
        riga.base = base;
        riga.x = xRiga(a, x, larghezza, riga.larghezza);
        if (interrotta && a == Allineamento::Giustificato) {
            const qsizetype bianchi = riga.testo.count(' ');
            if (bianchi > 0)
                riga.spazioParola = (larghezza - riga.larghezza) / bianchi;
        }
        r.righe << riga;

        if (interrotta) {
            pos = fine;
            inizioParagrafo = false;
        } else {
            pos = i < t.size() ? dopoACapo(t, i) : i;
            inizioParagrafo = true;
        }
    }
    return r;
}

QStringList aCapo(const QString& testo, double primaRiga, double larghezza,
                  const std::function<double(const QString&)>& misura)
{
    if (misura(testo) <= primaRiga + kTolleranza)
        return {testo};
    QStringList righe;
    double spazio = primaRiga;
    QString riga;
    const auto entra = [&](const QString& t) { return misura(t) <= spazio + kTolleranza; };
    const auto chiudi = [&] {
        righe << riga;
        riga.clear();
        spazio = larghezza;
    };
    qsizetype i = 0;
    while (i < testo.size()) {
        qsizetype inizio = i; // the blanks before the word go with it, unless it opens a line
        while (i < testo.size() && testo[i] == u' ')
            ++i;
        const qsizetype inizioParola = i;
        while (i < testo.size() && testo[i] != u' ')
            ++i;
        if (i == inizioParola) // blanks at the end
            break;
        if (riga.trimmed().isEmpty())
            inizio = righe.isEmpty() ? inizio : inizioParola;
        const QString pezzo = testo.mid(inizio, i - inizio);
        if (entra(riga + pezzo)) {
            riga += pezzo;
            continue;
        }
        const QString parola = testo.mid(inizioParola, i - inizioParola);
        if (!riga.trimmed().isEmpty() || (righe.isEmpty() && spazio < larghezza)) {
            chiudi(); // the word starts the next line
            if (entra(parola)) {
                riga = parola;
                continue;
            }
        }
        // A word wider than a whole line: as many characters as fit on each, every
        // piece but the last with room for its hyphen.
        bool presi = false; // the line in hand holds part of the word
        for (qsizetype k = 0; k < parola.size(); ++k) {
            const QChar c = parola[k];
            const bool altri = k + 1 < parola.size() && c != u'-';
            if (presi && !entra(riga + c + (altri ? QStringLiteral("-") : QString()))) {
                if (!riga.endsWith(u'-'))
                    riga += u'-';
                chiudi();
            }
            riga += c;
            presi = true;
        }
    }
    righe << riga;
    return righe;
}
