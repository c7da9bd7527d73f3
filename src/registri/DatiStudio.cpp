/*
 * Builds the office's details from a fixed set of questionnaire answers read in one query. The
 * switch copies each answer's trimmed text into its field, and two answers are joined into the
 * address.
 */
#include "registri/DatiStudio.h"

#include "data/Connessione.h"
#include "data/Recordset.h"

DatiStudio DatiStudio::Leggi(Connessione& c)
{
    DatiStudio d;
    Recordset rs;
    rs.Open(QStringLiteral("SELECT RISPOSTA_ID, TESTO_RISPOSTA, RISPOSTA_SELEZIONATA FROM RISPOSTE "
                           "WHERE RISPOSTA_ID IN (101, 102, 103, 301, 304, 305, 4702)"),
            c);
    QString via;
    QString comune;
    // An ID with no row leaves its field empty. For 4702 the text is kept only when
    // RISPOSTA_SELEZIONATA is true.
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString testo = rs.Testo(QStringLiteral("TESTO_RISPOSTA")).trimmed();
        switch (rs.Intero(QStringLiteral("RISPOSTA_ID"))) {
        case 101: d.Denominazione = testo; break;
        case 102: via = testo; break;
        case 103: comune = testo; break;
        case 301: d.Titolare = testo; break;
        case 304: d.Recapito = testo; break;
        case 305: d.Rappresentante = testo; break;
        case 4702:
            if (rs.Booleano(QStringLiteral("RISPOSTA_SELEZIONATA")))
                d.Dpo = testo;
            break;
        default: break;
        }
    }
    // Adds a comma only when both parts are present: "Via Roma 1" and "Milano" give "Via Roma 1,
    // Milano". A single part is kept as it is.
    d.Indirizzo = via.isEmpty() || comune.isEmpty() ? via + comune : via + QStringLiteral(", ") + comune;
    return d;
}
