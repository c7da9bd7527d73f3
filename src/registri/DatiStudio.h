#pragma once

#include <QString>

class Connessione;

// The office as the questionnaire's answers name it, for the texts the registers draft.
struct DatiStudio {
    QString Denominazione;   // 101
    QString Indirizzo;       // 102, 103
    QString Titolare;        // 301
    QString Recapito;        // 304: where data subjects write
    QString Rappresentante;  // 305: a company's legal representative
    QString Dpo;             // 4702, when a DPO is designated

    // Reads the answers; what was never answered stays empty. Throws ErroreDatabase.
    static DatiStudio Leggi(Connessione& c);
};
