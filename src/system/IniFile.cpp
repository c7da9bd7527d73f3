#include "system/IniFile.h"

#include "system/Windows1252.h"

#include <QFile>

namespace {

bool Spazio(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f';
}

// Blanks as Windows drops them; unlike QString::trimmed, a no-break space (0xA0) stays.
QString Pulisci(QStringView testo)
{
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && Spazio(testo[inizio]))
        ++inizio;
    while (fine > inizio && Spazio(testo[fine - 1]))
        --fine;
    return testo.mid(inizio, fine - inizio).toString();
}

QString Senza_Spazi_Finali(const QString& testo)
{
    qsizetype fine = testo.size();
    while (fine > 0 && Spazio(testo[fine - 1]))
        --fine;
    return testo.left(fine);
}

// A value written between two equal quotes, single or double, is given without them.
QString Senza_Virgolette(const QString& valore)
{
    if (valore.size() >= 2 && (valore.front() == u'"' || valore.front() == u'\'') && valore.back() == valore.front())
        return valore.mid(1, valore.size() - 2);
    return valore;
}

// The text folded one character at a time, as a comparison without regard to case folds it:
// two names that compare equal get the same key.
QString Piegato(const QString& testo)
{
    QString piegato = testo;
    for (QChar& c : piegato) {
        if (c.isSurrogate()) { // beyond the first plane: character by character
            piegato.clear();
            for (const char32_t u : testo.toUcs4())
                piegato.append(QStringView(QChar::fromUcs4(QChar::toCaseFolded(u))));
            break;
        }
        c = c.toCaseFolded();
    }
    return piegato;
}

// Where a name appears twice the first one counts.
void Prima_Volta(QHash<QString, qsizetype>& indice, const QString& piegato, qsizetype posizione)
{
    if (!indice.contains(piegato))
        indice.insert(piegato, posizione);
}

} // namespace

QStringList IniFile::Leggi_Righe(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList righe = Da_Windows1252(file.read(Dimensione_Massima)).split(u'\n');
    // The line end after the last line starts no further line.
    if (righe.back().isEmpty())
        righe.removeLast();
    for (QString& riga : righe) {
        if (riga.endsWith(u'\r'))
            riga.chop(1);
    }
    return righe;
}

IniFile::IniFile(const QString& path)
    : m_righe(Leggi_Righe(path))
{
    qsizetype corrente = -1;
    for (const QString& riga : m_righe) {
        const QString testo = Pulisci(riga);
        if (testo.isEmpty() || testo.startsWith(u';'))
            continue;
        if (testo.startsWith(u'[')) {
            const qsizetype chiusa = testo.indexOf(u']');
            m_sezioni.append({Pulisci(QStringView(testo).mid(1, chiusa < 0 ? -1 : chiusa - 1)), {}, {}});
            corrente = m_sezioni.size() - 1;
            Prima_Volta(m_primaSezione, Piegato(m_sezioni.back().nome), corrente);
            continue;
        }
        const qsizetype uguale = testo.indexOf(u'=');
        if (corrente < 0 || uguale < 0)
            continue;
        Sezione& sezione = m_sezioni[corrente];
        sezione.voci.append({Pulisci(QStringView(testo).left(uguale)),
                             Senza_Virgolette(Pulisci(QStringView(testo).mid(uguale + 1)))});
        Prima_Volta(sezione.prima, Piegato(sezione.voci.back().first), sezione.voci.size() - 1);
    }
}

// The first section of that name: a repeated section is never read.
const IniFile::Sezione* IniFile::Trova(const QString& section) const
{
    const auto trovata = m_primaSezione.constFind(Piegato(section));
    return trovata == m_primaSezione.cend() ? nullptr : &m_sezioni[*trovata];
}

int IniFile::Leggi(const QString& section, const QString& key, const QString& defaultValue,
                   QString* value, int size) const
{
    QString testo = Senza_Spazi_Finali(defaultValue);
    if (const Sezione* s = Trova(section))
        if (const auto voce = s->prima.constFind(Piegato(key)); voce != s->prima.cend())
            testo = s->voci[*voce].second;
    testo.truncate(qMax(size - 1, 0));
    if (value)
        *value = testo;
    return int(testo.size());
}

QStringList IniFile::Chiavi(const QString& section) const
{
    QStringList chiavi;
    if (const Sezione* s = Trova(section))
        for (qsizetype i = 0; i < s->voci.size(); ++i)
            if (s->prima.value(Piegato(s->voci[i].first)) == i)
                chiavi << s->voci[i].first;
    return chiavi;
}
