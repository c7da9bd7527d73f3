/*
 * Keeps the program session's connection opened and closed around each operation, reads named
 * variables through a chain of sources, and counts nested database operations in the application
 * state. Leggi_Variabile tries computed flags, then the settings store, then two tables, and stops
 * at the first non-empty value. A database error during the lookups is swallowed and leaves the
 * value empty. Each OperazioneDatabase raises a depth counter shared through Stato_Applicazione
 * and lowers it when it goes, so Operazione_In_Corso is true while any of them lives.
 */
#include "data/Database.h"

#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "data/StatoApplicazione.h"
#include "system/Mod_Registry.h"
#include "system/Ui.h"

QString Percorso_Da_Stringa(const QString& connectionString)
{
    static const QLatin1String key("Data Source=");
    // The key is found without regard to case: "Mode=1;DATA SOURCE=C:/q/Q.LYT;X=2" gives
    // "C:/q/Q.LYT". With no ';' after the key the rest of the string is taken; with no key the
    // result is an empty string.
    const int at = connectionString.indexOf(key, 0, Qt::CaseInsensitive);
    if (at < 0)
        return QString();
    const int start = at + key.size();
    const int end = connectionString.indexOf(QLatin1Char(';'), start);
    return connectionString.mid(start, end < 0 ? -1 : end - start);
}

Esito Connetti_Database()
{
    // No event processing while the file opens: input cannot re-enter a half-open connection.
    return Sessione_Programma().Apri();
}

bool Apri_Database()
{
    return Connetti_Database().Mostra();
}

bool Chiudi_Database()
{
    return Sessione_Programma().Chiudi();
}

QString Leggi_Variabile(const QString& name, const QString& indicator)
{
    return Leggi_Variabile(G().Connessione, G(), name, indicator);
}

QString Leggi_Variabile(Connessione& c, const Valori_Globali& g, const QString& name, const QString& indicator)
{
    QString value;
    // Computed names are answered from the globals passed in; Stato_Esecuzioni[0] stands for the
    // questionnaire.
    if (name == QLatin1String("INSTALLAZIONE_FIREWALL"))
        value = g.Firewall_Installato ? QStringLiteral("è installato") : QStringLiteral("non è installato");
    else if (name == QLatin1String("ESECUZIONE_INVENTORY"))
        value = g.Inventario_Disponibile ? QStringLiteral("è stata eseguita") : QStringLiteral("non è stata eseguita");
    else if (name == QLatin1String("ESECUZIONE_QUESTIONARIO"))
        value = g.Stato_Esecuzioni[0] ? QStringLiteral("è stato compilato") : QStringLiteral("non è stato compilato");

    // The settings store is asked only when no computed value was found and an indicator is given.
    if (value.isEmpty() && !indicator.isEmpty())
        value = Leggi_Registro_O_Vuoto(name, indicator);

    // Names come from stored texts: they are bound, never spliced into the statement.
    auto lookup = [&](const QString& sql, const QVariantList& params) {
        Recordset rs;
        rs.Open(sql, c, params);
        // Only the first row's VALORE is used; Testo turns Null into "", so a row with a Null
        // value lets the next source be tried.
        if (!rs.Eof())
            value = rs.Testo(QStringLiteral("VALORE"));
    };
    try {
        if (value.isEmpty())
            lookup(QStringLiteral("SELECT * FROM VARIABILI_GENERALI WHERE NOME = ?"), {name});
        // INVENTORY is matched on both name and indicator, and only when VARIABILI_GENERALI gave
        // nothing.
        if (value.isEmpty())
            lookup(QStringLiteral("SELECT * FROM INVENTORY WHERE SEZIONE = ? AND INDICATORE = ?"), {name, indicator});
    } catch (const ErroreDatabase&) {
    }
    return value;
}

bool Operazione_In_Corso()
{
    return Stato_Applicazione().Profondita_Operazioni > 0;
}

OperazioneDatabase::OperazioneDatabase()
{
    ++Stato_Applicazione().Profondita_Operazioni;
}

OperazioneDatabase::~OperazioneDatabase()
{
    // A reset in the middle of an operation has already brought the count to zero.
    int& profondita = Stato_Applicazione().Profondita_Operazioni;
    // The guard keeps the count from going below zero.
    if (profondita > 0)
        --profondita;
}
