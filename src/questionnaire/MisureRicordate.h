#pragma once

#include <QHash>
#include <QString>

// Sizes measured from a text, kept by a key for the next time the same text comes back (the
// grid lays the same cells out each time their question is shown). At most `massimo` are
// kept: past that the whole store starts again, which costs one new measure each.
template <typename Misura>
class MisureRicordate {
public:
    explicit MisureRicordate(qsizetype massimo)
        : m_massimo(massimo)
    {
    }

    // The size kept for `chiave`, or the one `misura()` gives, kept from now on.
    template <typename Misuratore>
    Misura Di(const QString& chiave, Misuratore&& misura)
    {
        if (const auto nota = m_misure.constFind(chiave); nota != m_misure.cend())
            return *nota;
        if (m_misure.size() >= m_massimo)
            m_misure.clear();
        return *m_misure.insert(chiave, misura());
    }

    // Other letters or another style: every size is measured again.
    void Dimentica() { m_misure.clear(); }

private:
    qsizetype m_massimo;
    QHash<QString, Misura> m_misure;
};
