#include "document/SelezionePagine.h"

#include "data/Database.h"
#include "data/Module1.h"
#include "data/StatoApplicazione.h"

#include <QString>

namespace {

// The module's memory in the application state.
struct Pagine_Selezionate {
    QList<PaginaDocumento> elenco;
};

} // namespace

QList<PaginaDocumento>& Pagine_Documento()
{
    return Stato_Applicazione().Parte<Pagine_Selezionate>().elenco;
}

namespace {

// The stored state of a question or answer equals the one the page asks for;
// a question or answer that does not exist drops the page.
bool Stato_Uguale(const QString& sql, int id, const char* colonna, bool atteso)
{
    Recordset& rs = G().Rs_Secondario;
    rs.Open(sql, G().Connessione, {id});
    const bool uguale = !rs.Eof() && rs.Booleano(QString::fromLatin1(colonna)) == atteso;
    rs.Close();
    return uguale;
}

} // namespace

void Seleziona_Pagine(const QString& documento)
{
    QList<PaginaDocumento>& pagine = Pagine_Documento();
    pagine = {PaginaDocumento{}};
    if (!Apri_Database())
        return;

    Recordset& rs = G().Rs_Principale;
    rs.Open(QStringLiteral("select * from pdf_pagine order by ordine "), G().Connessione);
    bool primo = true;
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
            p.Da_Stampare = Stato_Uguale(QStringLiteral("SElect * from domande where domanda_id = ?"),
                                         p.dipende_da_domanda, "DOMANDA_SELEZIONATA", p.domanda_selezionata);
            if (p.dipende_da_risposta > 0 && p.Da_Stampare)
                p.Da_Stampare = Stato_Uguale(QStringLiteral("Select * from Risposte where Risposta_id = ?"),
                                             p.dipende_da_risposta, "RISPOSTA_SELEZIONATA", p.risposta_selezionata);
        }
        if (primo)
            pagine[0] = p;
        else
            pagine << p;
        primo = false;
    }
    rs.Close();
    Chiudi_Database();
}
