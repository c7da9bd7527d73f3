/*
 * Carries the import and export menu actions through ui(). An import is refused on an executed
 * questionnaire; otherwise it reads the file, asks for confirmation, replays the answers under a
 * clessidra guard, shows the report, and sends the questionnaire back to its first question. An
 * export checks the destination, writes the answers and says where they went. A refused import or
 * export reports why through ui() and returns false.
 */
#include "controller/ScambioRisposte.h"

#include "controller/DestinazioneDocumento.h"
#include "controller/StatoEsecuzione.h"
#include "data/Module1.h"
#include "data/StatoApplicazione.h"
#include "questionnaire/EsportaRisposte.h"
#include "questionnaire/FileRisposte.h"
#include "questionnaire/ImportaRisposte.h"
#include "questionnaire/Questionario.h"
#include "system/Ui.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

bool ScambioRisposte::Importa(Questionario& motore, const QString& percorso)
{
    // Checked before the file is read, so an executed questionnaire never reaches the
    // confirmation.
    if (Questionario_Eseguito()) {
        ui().MsgBox(QStringLiteral("Il questionario del %1 risulta già eseguito: le risposte non possono essere "
                                   "importate. Preparare prima una nuova revisione.").arg(G().Data_Questionario),
                    Ui::vbExclamation);
        return false;
    }
    FileRisposte file;
    QString errore;
    if (!file.Leggi(percorso, &errore)) {
        ui().MsgBox(errore, Ui::vbCritical);
        return false;
    }
    const QString domanda =
        QStringLiteral("Importare le risposte del file %1?\r\n\r\nLe risposte attuali del questionario saranno "
                       "sostituite da quelle del file, domanda per domanda, come se fossero date a mano; le "
                       "dichiarazioni richieste saranno confermate a nome del titolare. Se una risposta non è "
                       "accettata, il questionario resta com'era.")
            .arg(QDir::toNativeSeparators(QFileInfo(percorso).fileName()));
    // Any answer but Yes cancels with nothing changed.
    if (ui().MsgBox(domanda, int(Ui::vbYesNo) | Ui::vbQuestion) != Ui::vbYes)
        return false;
    RapportoImportazione rapporto;
    {
        // The inner scope ends the clessidra guard before the report box appears, so the guard
        // covers only the replay.
        ClessidraAttiva clessidra;
        rapporto = ImportaRisposte(file).Importa(Sessione_Programma(), G());
    }
    // The report's plain newlines become \r\n for the message box, as in the other messages.
    ui().MsgBox(QString(rapporto.Testo()).replace(QLatin1Char('\n'), QStringLiteral("\r\n")),
                rapporto.Riuscita ? Ui::vbInformation : Ui::vbCritical);
    if (!rapporto.Riuscita)
        return false;
    motore.Command1_Click(0); // the answers are new: the questionnaire starts from the top
    return true;
}

bool ScambioRisposte::Esporta(const QString& percorso)
{
    // The dialog lets any name through, the questionnaire's own included.
    if (const Esito destinazione = Verifica_Destinazione(percorso, G().Percorso_Applicazione, Destinazione::Risposte);
        !destinazione)
        return destinazione.Mostra();
    const Esito esportato = EsportaRisposte::Esporta(Sessione_Programma(), G(), percorso);
    if (!esportato)
        return esportato.Mostra();
    ui().MsgBox(QStringLiteral("Le risposte sono state salvate nel file:\r\n") + QDir::toNativeSeparators(percorso),
                Ui::vbInformation);
    return true;
}

QString ScambioRisposte::Nome_Proposto()
{
    // The date in yyyyMMdd form keeps exported names in day order when sorted.
    return QStringLiteral("risposte_%1_%2.json")
        .arg(G().Versione_Questionario, QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
}
