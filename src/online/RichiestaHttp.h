#pragma once

#include <QByteArray>
#include <QString>

// The two requests the online services make: a form POST and a download. Both are
// synchronous for the caller: they wait in a local event loop that repaints the
// windows but lets no user input through, so nothing can start a second request.

struct RispostaHttp {
    enum class Esito {
        Risposta,     // the server answered (whatever its status)
        Connessione,  // no connection: host unknown or unreachable, refused, timed out
        Errore        // anything else that broke the exchange
    };
    Esito esito = Esito::Errore;
    int stato = 0;            // HTTP status code
    QString testoStato;       // the status text as the server wrote it ("OK")
    QByteArray corpo;
    QString descrizione;      // what went wrong, for Esito::Errore
};

// How long a request may wait without receiving anything before it is dropped as
// a lost connection. Tests shorten them.
struct TempiRete {
    int postMs = 30000;
    int scaricamentoMs = 20000;
};
TempiRete& Tempi_Rete();

// POSTs `corpo` as "application/x-www-form-urlencoded", bytes as given.
RispostaHttp Invia_Modulo(const QString& indirizzo, const QByteArray& corpo);

// GETs the address, following redirects only on the same host. Keeps at most
// `massimo` + 1 bytes: a longer body is cut there (so a size check still fails)
// rather than held whole in memory.
RispostaHttp Scarica_Url(const QString& indirizzo, qint64 massimo);

// The two network messages, with the error icon.
void Mostra_Errore_Rete(RispostaHttp::Esito esito, const QString& descrizione);
