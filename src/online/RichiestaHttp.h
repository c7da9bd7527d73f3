#pragma once

#include "system/Esito.h"

#include <QByteArray>
#include <QString>

// The two requests the online services make: a form POST and a download. Both are
// synchronous for the caller: they wait in a local event loop that repaints the
// windows but lets no user input through, so nothing can start a second request.

struct RispostaHttp {
    enum class Esito {
        Risposta,     // the server answered (whatever its status)
        Connessione,  // no connection: host unknown or unreachable, refused, timed out
        Errore,       // anything else that broke the exchange, a redirect to another server too
        Rifiutato     // the address was refused before anything was sent
    };
    Esito esito = Esito::Errore;
    int stato = 0;            // HTTP status code
    QString testoStato;       // the status text as the server wrote it ("OK")
    QByteArray corpo;
    QString descrizione;      // what went wrong, for Esito::Errore
};

// How long a request may wait without receiving anything before it is dropped as a
// lost connection, and how long it may last in all: a server that sends a byte now
// and then must not keep the program waiting for ever. A download may last longer
// when the file is large. Tests shorten them.
struct TempiRete {
    int postMs = 30000;
    int scaricamentoMs = 20000;
    int totaleMs = 60000;
};
TempiRete& Tempi_Rete();

// True for an address that may carry the user's data or bring code: HTTPS, or plain
// HTTP to this machine only.
bool Indirizzo_Ammesso(const QString& indirizzo);

// Requests follow redirects only on the same scheme, host and port, and refuse an
// address that Indirizzo_Ammesso does not admit before connecting.

// POSTs `corpo` as "application/x-www-form-urlencoded", bytes as given.
RispostaHttp Invia_Modulo(const QString& indirizzo, const QByteArray& corpo);

// GETs the address. Keeps at most `massimo` + 1 bytes: a longer body is cut there
// (so a size check still fails) rather than held whole in memory.
RispostaHttp Scarica_Url(const QString& indirizzo, qint64 massimo);

// The failure of a request that got no answer, with the error icon, for the caller to
// show: the two network messages, or for a refused address one that names `variabile`,
// the general variable of Q.LYT that holds it.
Esito Errore_Rete(const RispostaHttp& risposta, const QString& indirizzo, const QString& variabile);
Esito Errore_Rete(RispostaHttp::Esito esito, const QString& descrizione);
