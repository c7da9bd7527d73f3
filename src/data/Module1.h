#pragma once

#include "data/Connessione.h"
#include "data/Recordset.h"

#include <QString>

// The program-wide state: written at start-up, read everywhere; the connection and
// its recordset slots live here too. One instance, reached through G().
struct Module1 {
    QString Percorso_Applicazione;   // the executable's folder, ending in "/"
    QString Stringa_Connessione;     // "Data Source=<folder>Q.LYT;"
    QString Versione_Questionario;   // YYYYMMDD
    QString Data_Questionario;       // DD/MM/YYYY
    QString Indirizzo_Invio_Dati;
    QString Indirizzo_Aggiornamento;
    QString Indirizzo_Sito;
    QString Max_Len_Risposte;        // a number as text
    int Numero_Domande = 0;
    bool Splash_Iniziale = false;
    bool Stato_Esecuzioni[2] = {false, false};
    bool Inventario_Disponibile = false;
    bool Firewall_Installato = false;

    ::Connessione Connessione;
    Recordset Rs_Principale;
    Recordset Rs_Secondario;
    Recordset Rs_Origine;
    Recordset Rs_Documento;
    Recordset Rs_Variabili;
};

Module1& G();

// Back to the state before start-up: texts empty, numbers 0, flags False, connection closed.
void Azzera_Globali();
