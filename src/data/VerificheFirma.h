#pragma once

#include <QList>
#include <QString>

class Connessione;
class Esito;
class Sessione;

// The checks run before the document is signed: the questionnaire's table CONTROLLI,
// one row per check (content, not code). Each row's query returns the rows in conflict
// (none when all is well); its message may name them through "{ELENCO}" (the first
// column of every row, joined by ", "); DOMANDA_ID is the question where it is put
// right; BLOCCANTE keeps the final document from being made while it fails.
struct VerificaFirma {
    int id = 0;
    QString messaggio;
    int domanda_id = 0;
    int numero = 0;       // the question's number as the counter shows it (0: none)
    bool bloccante = false;
};

// The checks that fail on the stored answers, in the table's order; none when the
// questionnaire has no table of checks. Needs the connection open. A check whose query
// cannot run is reported as failing and blocking, with the reason: a broken check
// never lets a document through.
QList<VerificaFirma> Verifiche_Da_Rivedere(Connessione& c);

// The same, opening and closing the connection itself; false in `letto` when the
// questionnaire cannot be opened (the reason has been shown).
QList<VerificaFirma> Leggi_Verifiche_Da_Rivedere(bool* letto = nullptr);
// The same on `sessione`, opening and closing it; `aperto` says why it could not be opened.
QList<VerificaFirma> Leggi_Verifiche_Da_Rivedere(Sessione& sessione, Esito& aperto);

// Some check keeps the final document from being made.
bool Blocca_Documento_Definitivo(const QList<VerificaFirma>& verifiche);
