#pragma once

#include "data/Connessione.h"
#include "data/Recordset.h"

#include <QString>

// The program's global values, written at start-up and read everywhere.
struct Valori_Globali {
    QString Percorso_Applicazione;   // the executable's folder, ending in "/"
    QString Cartella_Documenti;      // where documents are written, ending in "/"; empty: as above
    QString Stringa_Connessione;     // "Data Source=<folder>Q.LYT;"
    QString Versione_Questionario;   // YYYYMMDD
    QString Data_Questionario;       // DD/MM/YYYY
    QString Indirizzo_Invio_Dati;
    QString Indirizzo_Aggiornamento;
    QString Indirizzo_Sito;
    QString Max_Len_Risposte;        // a number as text
    bool Splash_Iniziale = false;
    bool Stato_Esecuzioni[2] = {false, false};
    bool Inventario_Disponibile = false;
    bool Firewall_Installato = false;
};

// The globals together with the connection. It lives inside the application's state
// (StatoApplicazione) and is reached through G(); its connection is the one of the program's
// session.
struct Module1 : Valori_Globali {
    explicit Module1(::Connessione& connessione) : Connessione(connessione) {}
    Module1(const Module1&) = delete;
    Module1& operator=(const Module1&) = delete;

    ::Connessione& Connessione;

    // Back to the state before start-up, in place: texts empty, numbers 0, flags False,
    // connection closed. References to it stay valid.
    void Azzera();
};

// The globals of the application's state.
Module1& G();

// Resets the whole application state (the globals and every module's memory) in place.
void Azzera_Globali();
