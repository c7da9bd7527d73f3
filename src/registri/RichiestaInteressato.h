#pragma once

#include "system/Esito.h"

#include <QDate>
#include <QString>
#include <QStringList>

// A request from a data subject (access, copy of the records, rectification...). The answer is
// due without undue delay and within one month of receipt; the holder may extend it by two
// further months when the request is complex or requests are many, telling the person within
// the first month (art. 12(3)).
struct RichiestaInteressato {
    int ID = 0;
    QDate Ricevuta;
    QString Richiedente;
    QString Diritto;
    QString Descrizione;
    bool Proroga = false;
    QString Motivo_Proroga;
    QDate Risposta_Il;
    QString Esito_Risposta;

    QDate Termine() const;
    Esito Verifica(const QDate& oggi) const;
    // "Da rispondere entro il 13/01/2027 (mancano 31 giorni)", "Risposta data il ...".
    QString Stato(const QDate& oggi) const;

    // The rights offered in the window's list.
    static QStringList Diritti();
};
