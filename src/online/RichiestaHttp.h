#pragma once

#include "system/Esito.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The two requests the online services make: a form POST and a download. Both are
// synchronous for the caller: they wait in a local event loop that repaints the
// windows but lets no user input through, so nothing can start a second request.

struct RispostaHttp {
    enum class Esito {
        Risposta,     // the server answered (whatever its status)
        Connessione,  // no connection: host unknown or unreachable, refused, timed out
        Errore,       // anything else that broke the exchange, a redirect to another server too
        Rifiutato,    // the address was refused before anything was sent
        Annullato     // the user stopped it
    };
    Esito esito = Esito::Errore;
    int stato = 0;            // HTTP status code
    QString testoStato;       // the status text as the server wrote it ("OK")
    QString posizione;        // the Location of a redirect, as written
    QByteArray corpo;
    QString descrizione;      // what went wrong, for Esito::Errore
};

// How long a request may wait without receiving anything before it is dropped as a
// lost connection, and how long it may last in all: a server that sends a byte now
// and then must not keep the program waiting for ever. A download has an overall
// limit of its own, whatever the size, and stops when over a whole window of time it
// brings less than the minimum rate. Tests shorten them.
struct TempiRete {
    int postMs = 30000;
    int scaricamentoMs = 20000;
    int totaleMs = 60000;
    int scaricamentoTotaleMs = 10 * 60 * 1000;
    int finestraVelocitaMs = 30000;
    qint64 byteAlSecondoMinimi = 8 * 1024;
};
TempiRete& Tempi_Rete();

// A limit as a message says it: "10 minuti", "1 minuto", "2 secondi".
QString Durata(int ms);

// True for an address that may carry the user's data or bring code: HTTPS, or plain
// HTTP to this machine only.
bool Indirizzo_Ammesso(const QString& indirizzo);

// Requests follow redirects only on the same scheme, host and port (at most five), and
// refuse an address that Indirizzo_Ammesso does not admit before connecting. A form goes
// again whole after a 307 or 308, once per redirect; the other redirects fetch the new page.

// POSTs `corpo` as "application/x-www-form-urlencoded", bytes as given.
RispostaHttp Invia_Modulo(const QString& indirizzo, const QByteArray& corpo);

// Where a download goes as it arrives, instead of memory.
struct Destinazione {
    // Takes the next bytes; false stops the download (the write failed).
    std::function<bool(const QByteArray&)> scrivi;
    // How far it is (totale: the announced length, 0 when unknown); false when the user
    // cancelled. Called as bytes arrive and a few times a second while none do.
    std::function<bool(qint64 ricevuti, qint64 totale)> avanzamento;
};

// GETs the address, writing the body to `destinazione` as it arrives (the answer's corpo
// stays empty). Takes at most `massimo` + 1 bytes: a longer body is cut there, so a size
// check still fails. While it runs only the progress can take input: it must be modal.
RispostaHttp Scarica_Url(const QString& indirizzo, qint64 massimo, const Destinazione& destinazione);

// The failure of a request that got no answer, with the error icon, for the caller to
// show: the two network messages, or for a refused address one that names `variabile`,
// the general variable of Q.LYT that holds it.
Esito Errore_Rete(const RispostaHttp& risposta, const QString& indirizzo, const QString& variabile);
Esito Errore_Rete(RispostaHttp::Esito esito, const QString& descrizione);
