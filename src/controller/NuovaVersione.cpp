/*
 * Handles a newer questionnaire taking the place of an older one. Aggiorna_Copia_Installata
 * snapshots the user's Q.LYT as Q.LYT.<version>.bak, then puts the installed files in place.
 * Copia_Precedente later finds the newest snapshot older than the current version. Offri_Ripresa
 * and Riprendi carry its answers over and record the questions whose wording changed, and
 * Riporta_Registri carries the registers. The settings store keeps each step's outcome under names
 * prefixed with the current version, so each step happens once per version. Each database read
 * connects and closes around itself.
 */
#include "controller/NuovaVersione.h"

#include "controller/StatoEsecuzione.h"
#include "data/AltroDatabase.h"
#include "data/CopiaDatabase.h"
#include "data/Database.h"
#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "data/StatoApplicazione.h"
#include "data/Valori.h"
#include "questionnaire/EsportaRisposte.h"
#include "registri/SchemaRegistri.h"
#include "system/Mod_Registry.h"
#include "system/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <filesystem>

namespace {

const QString kQuestionario = QStringLiteral("Q.LYT");

// What a user reads of each question: its texts and its answers' captions.
QMap<int, QString> Testi_Domande()
{
    QMap<int, QString> testi;
    if (!Connetti_Database())
        return testi;
    // The text, the explanation and the answer captions are joined with newlines, so any change to
    // what a user reads changes the string. On a database error the map is emptied rather than
    // left half-filled.
    try {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT DOMANDA_ID, Testo_Domanda, Spiegazione_Domanda FROM DOMANDE"), G().Connessione);
        for (; !rs.Eof(); rs.MoveNext())
            testi[Valore_Intero(rs.Testo(0))] = rs.Testo(1) + QLatin1Char('\n') + rs.Testo(2);
        rs.Open(QStringLiteral("SELECT DOMANDA_ID, CAPTION_RISPOSTA FROM RISPOSTE ORDER BY RISPOSTA_ID"), G().Connessione);
        for (; !rs.Eof(); rs.MoveNext())
            testi[Valore_Intero(rs.Testo(0))] += QLatin1Char('\n') + rs.Testo(1);
    } catch (const ErroreDatabase&) {
        testi.clear();
    }
    Chiudi_Database();
    return testi;
}

bool Ha_Risposte()
{
    if (!Connetti_Database())
        return true; // unreadable: offer nothing over it
    bool risposte = true;
    try {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) FROM DOMANDE WHERE DOMANDA_SELEZIONATA <> 0"), G().Connessione);
        // An empty result counts as having answers, and so does a failed query, so no offer is
        // made when the count is unknown.
        risposte = rs.Eof() || Valore_Intero(rs.Testo(0)) > 0;
    } catch (const ErroreDatabase&) {
    }
    Chiudi_Database();
    return risposte;
}

QString Nome_Valore(const QString& cosa)
{
    return G().Versione_Questionario + QLatin1Char('_') + cosa;
}

// Versions are eight digits: as texts of one length, the greater is the newer.
bool Piu_Recente(const QString& a, const QString& b)
{
    // "20240115" is newer than "20231201"; any text that is not a valid version makes the result
    // false.
    return Versione_Valida(a) && Versione_Valida(b) && a > b;
}

// Renames `da` over `a` in one step; `a` stays as it was on failure.
bool Sostituisci_File(const QString& da, const QString& a)
{
    std::error_code errore;
    // std::filesystem::rename replaces an existing target, and the error_code overload reports
    // failure instead of throwing.
    std::filesystem::rename(QFile::encodeName(da).toStdString(), QFile::encodeName(a).toStdString(), errore);
    return !errore;
}

// Puts a copy of `da` in place of `a` in one step, or leaves `a` as it was.
bool Sostituisci(const QString& da, const QString& a)
{
    const QString parziale = a + QStringLiteral(".part");
    QFile::remove(parziale);
    if (!QFile::copy(da, parziale) || !Sostituisci_File(parziale, a)) {
        QFile::remove(parziale);
        return false;
    }
    return true;
}

} // namespace

QString NuovaVersione::Versione_Di(const QString& file)
{
    if (!QFileInfo(file).isFile())
        return QString();
    return Con_Altro_Database(file, [] {
        return Connetti_Database() ? Leggi_Variabile(QStringLiteral("VERSIONE_QUESTIONARIO"), QString()) : QString();
    });
}

bool NuovaVersione::Aggiorna_Copia_Installata(const QString& installata, const QString& dati)
{
    const QDir da(installata);
    const QDir a(dati);
    const QString nuova = Versione_Di(da.filePath(kQuestionario));
    const QString attuale = Versione_Di(a.filePath(kQuestionario));
    // Nothing is done, and success is reported, when the installed questionnaire is not strictly
    // newer or either version cannot be read.
    if (!Piu_Recente(nuova, attuale))
        return true;
    // The answers first: without their snapshot nothing is replaced.
    // An earlier snapshot of the same version holds older answers: it goes once the new one is whole.
    const QString copia = a.filePath(kQuestionario + QLatin1Char('.') + attuale + QStringLiteral(".bak"));
    const QString temporanea = copia + QStringLiteral(".tmp");
    QFile::remove(temporanea);
    if (!Copia_Database(a.filePath(kQuestionario), temporanea) || !Sostituisci_File(temporanea, copia)) {
        QFile::remove(temporanea);
        return false;
    }
    // If the questionnaire itself cannot be replaced, the other files are left untouched, so they
    // still match the questionnaire in place.
    if (!Sostituisci(da.filePath(kQuestionario), a.filePath(kQuestionario)))
        return false;
    // The texts, layouts and pictures go with the questionnaire they belong to.
    bool riuscito = true;
    for (const QFileInfo& file : da.entryInfoList(QDir::Files))
        if (!file.isExecutable() && file.fileName() != kQuestionario)
            riuscito = Sostituisci(file.filePath(), a.filePath(file.fileName())) && riuscito;
    return riuscito;
}

QString NuovaVersione::Copia_Precedente()
{
    static const QRegularExpression nome(QStringLiteral("^Q\\.LYT\\.(\\d{8})\\.bak$"));
    QString migliore;
    QString versioneMigliore;
    for (const QString& file : QDir(G().Percorso_Applicazione).entryList(QDir::Files)) {
        const QString versione = nome.match(file).captured(1);
        // Only snapshots strictly older than the current version qualify, and the newest of them
        // wins. With snapshots 20230101 and 20231201 and version 20240115, "Q.LYT.20231201.bak" is
        // chosen. Names that do not match capture no version, and Piu_Recente rejects them.
        if (Piu_Recente(G().Versione_Questionario, versione) && (versioneMigliore.isEmpty() || versione > versioneMigliore)) {
            migliore = file;
            versioneMigliore = versione;
        }
    }
    return migliore;
}

bool NuovaVersione::Offri_Ripresa()
{
    // No offer once the questionnaire is executed, or once this version has already asked.
    if (Questionario_Eseguito() || !Leggi_Registro_O_Vuoto(Chiave_Applicazione(), Nome_Valore(QStringLiteral("RIPRESA"))).isEmpty())
        return false;
    const QString copia = Copia_Precedente();
    // No offer either without an older snapshot, or when the current questionnaire already has a
    // selected answer, so answers already given are never overwritten.
    if (copia.isEmpty() || Ha_Risposte())
        return false;
    // Split on dots, "Q.LYT.20231201.bak" has "20231201" as its section 2.
    const QString vecchia = Data_Da_Versione(copia.section(QLatin1Char('.'), 2, 2));
    const int risposta = ui().MsgBox(
        QStringLiteral("Riprendere le risposte della versione precedente?\r\n\r\nIl questionario è ora quello del %1. "
                       "Le risposte date nella versione del %2 possono essere riportate in questa, domanda per domanda; "
                       "le domande nuove o cambiate saranno segnate \"Nuova\" finché non vi si risponde.\r\n"
                       "Le risposte precedenti restano comunque nel file %3.")
            .arg(G().Data_Questionario, vecchia, copia),
        int(Ui::vbYesNo) | Ui::vbQuestion);
    // Asked once: the answer, either way, is remembered with the version.
    Scrivi_Registro(Chiave_Applicazione(), Nome_Valore(QStringLiteral("RIPRESA")),
                    risposta == Ui::vbYes ? QStringLiteral("Si") : QStringLiteral("No"));
    if (risposta != Ui::vbYes)
        return false;
    RapportoImportazione rapporto;
    {
        ClessidraAttiva clessidra;
        rapporto = Riprendi(copia);
    }
    ui().MsgBox(QString(rapporto.Testo()).replace(QLatin1Char('\n'), QStringLiteral("\r\n")),
                rapporto.Riuscita ? Ui::vbInformation : Ui::vbCritical);
    return rapporto.Riuscita;
}

bool NuovaVersione::Riporta_Registri()
{
    // Done once per version: the stored snapshot name marks it. Without a snapshot there is
    // nothing to carry over.
    if (!Leggi_Registro_O_Vuoto(Chiave_Applicazione(), Nome_Valore(QStringLiteral("REGISTRI"))).isEmpty())
        return true;
    const QString copia = Copia_Precedente();
    if (copia.isEmpty())
        return true;
    Esito esito = Connetti_Database();
    if (esito)
        esito = ::Riporta_Registri(G().Connessione, G().Percorso_Applicazione + copia);
    Chiudi_Database();
    // On failure the marker stays unwritten, so the transfer is attempted again on a later call.
    if (!esito.Mostra())
        return false;
    Scrivi_Registro(Chiave_Applicazione(), Nome_Valore(QStringLiteral("REGISTRI")), copia);
    return true;
}

RapportoImportazione NuovaVersione::Riprendi(const QString& copia)
{
    const QString percorso = G().Percorso_Applicazione + copia;
    FileRisposte file;
    // The old answers and the old question texts are both read inside Con_Altro_Database; the
    // current texts are read after it, from the questionnaire in use.
    const auto [letto, precedenti] = Con_Altro_Database(percorso, [&file] {
        const Esito esito = EsportaRisposte::Leggi(Sessione_Programma(), G(), file);
        return std::pair{esito, Testi_Domande()};
    });
    RapportoImportazione rapporto;
    if (!letto) {
        rapporto.Errore = letto.Messaggio();
        return rapporto;
    }
    ImportaRisposte importa(file);
    importa.Continua_Dopo_Rifiuto = true;
    rapporto = importa.Importa(Sessione_Programma(), G());
    if (!rapporto.Riuscita)
        return rapporto;
    QSet<int> nuove;
    const QMap<int, QString> attuali = Testi_Domande();
    // A question counts as new when it is missing from the old file, or when its text, explanation
    // or captions differ in any character.
    for (auto it = attuali.begin(); it != attuali.end(); ++it)
        if (!precedenti.contains(it.key()) || precedenti[it.key()] != it.value())
            nuove.insert(it.key());
    Salva_Domande_Nuove(nuove);
    return rapporto;
}

QSet<int> NuovaVersione::Domande_Nuove()
{
    QSet<int> domande;
    // Stored as comma-separated ids; empty parts and ids not above zero are dropped.
    for (const QString& id : Leggi_Registro_O_Vuoto(Chiave_Applicazione(), Nome_Valore(QStringLiteral("NUOVE")))
                                 .split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (Valore_Intero(id) > 0)
            domande.insert(Valore_Intero(id));
    return domande;
}

void NuovaVersione::Salva_Domande_Nuove(const QSet<int>& domande)
{
    // Sorted so that the same set is always stored as the same text: {12, 3} is stored as "3,12".
    QList<int> ordinate(domande.begin(), domande.end());
    std::sort(ordinate.begin(), ordinate.end());
    QStringList testi;
    for (int id : ordinate)
        testi << QString::number(id);
    Scrivi_Registro(Chiave_Applicazione(), Nome_Valore(QStringLiteral("NUOVE")), testi.join(QLatin1Char(',')));
}
