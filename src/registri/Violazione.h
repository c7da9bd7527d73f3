#pragma once

#include "system/Esito.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// One personal data breach as the office records it. The three answers that decide what must be
// done are unset until the holder gives them:
// - Rischio: the breach is likely to put people's rights and freedoms at risk (notify the Garante);
// - Rischio_Elevato: that risk is high (tell the people concerned);
// - Esenzione: the data were unintelligible to others (encrypted) or the measures taken since make
//   the high risk no longer likely, so the people need not be told.
struct Violazione {
    int ID = 0;
    QDateTime Scoperta;
    QString Descrizione;
    QString Dati_Persone;
    QString Conseguenze;
    QString Misure;
    std::optional<bool> Rischio;
    std::optional<bool> Rischio_Elevato;
    std::optional<bool> Esenzione;
    QString Motivazione;   // why it was not notified, or why late
    QDate Notificata_Il;   // sent to the Garante
    QDate Comunicata_Il;   // told to the people concerned
    int Origine_Id = 0;    // the questionnaire's row it records, if any

    // 72 hours from the moment the office became aware of it.
    QDateTime Termine() const;
    bool Da_Notificare() const { return Rischio.value_or(false); }
    bool Da_Comunicare() const { return Rischio_Elevato.value_or(false) && !Esenzione.value_or(false); }
    // Nothing more is due: assessed, and notified and told where needed.
    bool Chiusa() const;

    // What is checked before saving: a failure names the field in the office's words.
    Esito Verifica(const QDateTime& ora) const;

    // "mancano 41 ore e 20 minuti", "scaduto da 3 ore", for the countdown.
    QString Tempo_Al_Termine(const QDateTime& ora) const;
    // The state in one sentence, for the list and the window.
    QString Stato(const QDateTime& ora) const;
    // The register's printed cells: notification and communication, with the deadline.
    QString Testo_Notifica() const;
    QString Testo_Comunicazione() const;
};

// "16/12/2026 alle 10:30"
QString Data_Ora_Testo(const QDateTime& t);
