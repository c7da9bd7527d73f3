#pragma once

// Keeps the questionnaire's connection open across the steps of one operation that
// each open and close it on their own (the passes of a document): once a step has
// opened it, the next openings reuse it with the statements it has prepared, a closing
// only closes the recordsets, and the connection closes when the last holder goes.
// A connection with a transaction left open is still closed for real.
class ConnessioneTenuta {
public:
    ConnessioneTenuta();
    ~ConnessioneTenuta();
    ConnessioneTenuta(const ConnessioneTenuta&) = delete;
    ConnessioneTenuta& operator=(const ConnessioneTenuta&) = delete;

    // For Connetti_Database and Chiudi_Database: a holder lives and keeps the connection
    // that was opened under it (still open).
    static bool Tiene();
    // Connetti_Database has opened the connection: a living holder keeps it from now on.
    static void Aperta();
};
