#pragma once

#include "system/Esito.h"

#include <QDate>
#include <QString>

#include <functional>

// The year of a DPS: the date of the final document, kept beside the executed marker; the
// archive of that document when a new revision begins; the yearly reminder.
class Revisione {
public:
    // "Today", replaceable by tests.
    std::function<QDate()> Oggi = [] { return QDate::currentDate(); };

    // Records the date of the final document beside the marker (the file's own date).
    static bool Registra_Data_Documento();

    // The date of the final document: the recorded one, else the file's; invalid when neither is known.
    static QDate Data_Documento();

    // The review date the user gave in the answers ("Rivedere entro il"); invalid when none.
    static QDate Data_Revisione_Prevista();

    // "VELAR_<version>_<YYYYMMDD>.PDF" in the application folder for a document of `data`;
    // a name already taken gets "_2", "_3", ... so that no archive is ever replaced.
    static QString Nome_Archivio(const QDate& data);

    // Archives the final document under Nome_Archivio and clears the executed marker and its
    // date; the answers are not touched. The archive's path ("" when there was no document
    // to keep) in `archivio`. A failure leaves everything as it was (a document already
    // archived goes back to its name) and says why, for the caller to show; the archive
    // is only ever a new name, never reached through a link.
    [[nodiscard]] static Esito Nuova_Revisione(QString* archivio);

    // The questionnaire a final document was made from, kept beside its archive
    // ("VELAR_<version>_<YYYYMMDD>.LYT") with its answers file (".json"): the newest one, with
    // the date of its document in `data`; "" when none is kept.
    static QString Ultima_Revisione(QDate* data);

    // Why a new revision is due today: "" when it is not.
    QString Motivo_Promemoria() const;
};
