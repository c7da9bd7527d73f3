#pragma once

#include "questionnaire/ImportaRisposte.h"

#include <QSet>
#include <QString>

// A newer questionnaire keeps the answers of the older one. The older Q.LYT stays beside the new
// one as its snapshot "Q.LYT.<versione>.bak" (left by an update, or made here when an installed
// copy finds a newer questionnaire installed); its answers are offered once and replayed through
// the new version, and the questions that are new or changed are marked until answered.
class NuovaVersione {
public:
    // An installed copy: when the Q.LYT of the installed folder is newer than the data folder's,
    // the data folder's becomes the snapshot of its version and the installed files replace the
    // program's files there. Nothing is replaced when the snapshot cannot be made. False when
    // something failed (the data folder's Q.LYT is then as it was).
    static bool Aggiorna_Copia_Installata(const QString& installata, const QString& dati);

    // The snapshot of the newest version older than the one in use, in the application folder;
    // "" when there is none.
    static QString Copia_Precedente();

    // Once per version, when an older snapshot exists and no question of the version in use has
    // been answered yet: "Riprendere le risposte della versione precedente?". Yes replays them
    // and shows the report; No keeps the empty questionnaire. The snapshot stays either way.
    // True when answers were taken over.
    static bool Offri_Ripresa();

    // Once per version, when an older snapshot exists: its breach and requests registers are
    // copied into this version's, which start empty. They are the office's records, not answers,
    // so they are carried whatever the holder says of the answers. False when copying failed
    // (the reason shown; the snapshot keeps them and the copy is tried again at the next start).
    static bool Riporta_Registri();

    // Replays the answers of the snapshot `copia` (a file name in the application folder) into
    // Q.LYT, leaving aside what the new version refuses, and marks the new or changed questions.
    static RapportoImportazione Riprendi(const QString& copia);

    // The questions marked "Nuova" in the version in use, and keeping them.
    static QSet<int> Domande_Nuove();
    static void Salva_Domande_Nuove(const QSet<int>& domande);

    // The version a Q.LYT file names; "" when it cannot be read.
    static QString Versione_Di(const QString& file);
};
