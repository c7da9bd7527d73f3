#pragma once

#include "questionnaire/FileRisposte.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class Questionario;
class Sessione;
struct Valori_Globali;

// What an import did, for the person who asked for it.
struct RapportoImportazione {
    bool Riuscita = false;
    QString Errore;                 // why it stopped: the engine's own message and the question's number
    QList<int> Raggiunte;           // the questions answered, in order
    QList<int> Non_Menzionate;      // reached, but the file says nothing of them: saved as shown
    QList<int> Non_Raggiunte;       // in the file, but the answers never led there
    QStringList Sconosciuti;        // ids and columns the questionnaire does not have
    QStringList Dichiarazioni;      // the declarations confirmed on the holder's behalf
    QStringList Da_Completare;      // with Continua_Dopo_Rifiuto: "Domanda n: why", left unanswered

    // The report as lines of text: the outcome first, then Dettagli.
    QString Testo() const;
    // What was passed over or not known, and the declarations confirmed; "" when nothing.
    QString Dettagli() const;
};

// Replays an answers file through the wizard engine as a user would answer: from question 1,
// each question reached gets the answers the file gives and is saved as ">" saves it, with its
// checks, declarations (confirmed), resets, scripts and jumps, up to the closing page.
class ImportaRisposte {
public:
    explicit ImportaRisposte(const FileRisposte& file) : m_file(file) {}

    // For answers of an older questionnaire: a question they cannot answer (a new one that asks
    // for something, a changed limit) is left unanswered for the user, listed in Da_Completare,
    // and the replay goes on with the question after it.
    bool Continua_Dopo_Rifiuto = false;

    // Into the questionnaire of `sessione`, all or nothing: the answers are replayed into a copy
    // that replaces the file only once the closing page is reached; on any failure the file is
    // as it was. The caller checks first that the questionnaire may still be changed.
    RapportoImportazione Importa(Sessione& sessione, const Valori_Globali& valori);

    // The replay itself, into the questionnaire of `q`'s session, with `q` as the engine.
    // Messages of the engine end it; nothing is shown. What was saved before a failure stays.
    RapportoImportazione Ripeti(Questionario& q);

private:
    bool Applica(Questionario& q, const FileRisposte::Domanda& voce, RapportoImportazione& r);
    bool Applica_Tabella(Questionario& q, const FileRisposte::Domanda& voce, RapportoImportazione& r);
    // The entries never reached and the names not known.
    void Completa_Rapporto(Sessione& sessione, RapportoImportazione& r) const;

    const FileRisposte& m_file;
};
