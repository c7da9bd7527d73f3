/*
 * Reads every row of pdf_pagine in its order and keeps those whose DOCUMENTO equals `documento`,
 * ignoring case. Each kept page gets its print flag by comparing the stored selection of its
 * question, and then of its answer when the question matched, with the state the page asks for.
 * The list starts with one default record, which the first kept page overwrites, so a document
 * without pages still gets one entry.
 */
#include "document/SelezionePagine.h"

#include "data/Recordset.h"
#include "data/Sessione.h"

#include <QString>

namespace {

// The stored state of a question or answer equals the one the page asks for;
// a question or answer that does not exist drops the page.
bool Stato_Uguale(Connessione& c, const QString& sql, int id, const char* colonna, bool atteso)
{
    Recordset rs;
    rs.Open(sql, c, {id});
    // An id that matches no row leaves the recordset at its end, so the result is false and the
    // page is dropped.
    const bool uguale = !rs.Eof() && rs.Booleano(QString::fromLatin1(colonna)) == atteso;
    rs.Close();
    return uguale;
}

} // namespace

QList<PaginaDocumento> Seleziona_Pagine(Sessione& sessione, const QString& documento)
{
    Connessione& c = sessione.Connessione();
    QList<PaginaDocumento> pagine{PaginaDocumento{}};
    Recordset rs;
    rs.Open(QStringLiteral("select * from pdf_pagine order by ordine "), c);
    bool primo = true;
    // Without the column every row reads as "", which matches only the empty document name.
    const bool conDocumento = rs.HasField(QStringLiteral("DOCUMENTO"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString suo = conDocumento ? rs.Testo(QStringLiteral("DOCUMENTO")).trimmed() : QString();
        if (suo.compare(documento, Qt::CaseInsensitive) != 0)
            continue;
        PaginaDocumento p;
        p.ID_PAGINA_PDF = rs.Intero(QStringLiteral("ID_PAGINA_PDF"));
        p.dipende_da_domanda = rs.Intero(QStringLiteral("dipende_da_domanda"));
        p.dipende_da_risposta = rs.Intero(QStringLiteral("dipende_da_risposta"));
        p.risposta_selezionata = rs.Booleano(QStringLiteral("risposta_selezionata"));
        p.domanda_selezionata = rs.Booleano(QStringLiteral("domanda_selezionata"));
        p.Da_Stampare = true;
        // Without a governing question the answer is never looked at.
        if (p.dipende_da_domanda > 0) {
            p.Da_Stampare = Stato_Uguale(c, QStringLiteral("SElect * from domande where domanda_id = ?"),
                                         p.dipende_da_domanda, "DOMANDA_SELEZIONATA", p.domanda_selezionata);
            // The answer is looked up only after the question matched, so a page needs both to
            // match.
            if (p.dipende_da_risposta > 0 && p.Da_Stampare)
                p.Da_Stampare = Stato_Uguale(c, QStringLiteral("Select * from Risposte where Risposta_id = ?"),
                                             p.dipende_da_risposta, "RISPOSTA_SELEZIONATA", p.risposta_selezionata);
        }
        // For example, two kept rows give a list of two, while none leaves the single default
        // record, whose Da_Stampare is false.
        if (primo)
            pagine[0] = p;
        else
            pagine << p;
        primo = false;
    }
    rs.Close();
    return pagine;
}
