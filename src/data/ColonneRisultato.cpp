/*
 * Reads each result column's name, base table, origin and Yes/No kind once, then answers name
 * lookups through a per-object cache, so rows after the first cost one hash lookup.
 */
#include "data/ColonneRisultato.h"

#include "data/Istruzione.h"

ColonneRisultato::ColonneRisultato(const Istruzione& istruzione)
{
    const int n = istruzione.Colonne();
    m_colonne.reserve(n);
    for (int i = 0; i < n; ++i) {
        Colonna c;
        c.nome = istruzione.Nome_Colonna(i);
        c.tabella = istruzione.Tabella_Colonna(i);
        c.origine = istruzione.Origine_Colonna(i);
        const QString tipo = istruzione.Tipo_Dichiarato(i).toUpper();
        // The declared type is upper-cased before the comparison, so "yesno" or "Bit" also mark a
        // Yes/No column.
        c.booleana = tipo == QLatin1String("BOOLEAN") || tipo == QLatin1String("YESNO") || tipo == QLatin1String("BIT");
        m_colonne.append(c);
    }
}

int ColonneRisultato::Indice(const QString& nome) const
{
    const auto trovato = m_chiesti.constFind(nome);
    if (trovato != m_chiesti.cend())
        return *trovato;
    const int i = cerca(nome);
    // A miss is cached as -1 as well, so a name that is absent is searched only once.
    m_chiesti.insert(nome, i);
    return i;
}

int ColonneRisultato::cerca(const QString& nome) const
{
    for (int i = 0; i < m_colonne.size(); ++i)
        if (m_colonne[i].nome.compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    // This second pass runs only after no column matched the whole name: "R.NOME" finds column
    // NOME of base table R, while a name that starts with a dot (punto 0) or has no dot gets no
    // second pass.
    const int punto = nome.indexOf(QLatin1Char('.'));
    if (punto > 0) {
        const QString tabella = nome.left(punto);
        const QString colonna = nome.mid(punto + 1);
        for (int i = 0; i < m_colonne.size(); ++i)
            if (m_colonne[i].tabella.compare(tabella, Qt::CaseInsensitive) == 0
                && m_colonne[i].nome.compare(colonna, Qt::CaseInsensitive) == 0)
                return i;
    }
    return -1;
}
