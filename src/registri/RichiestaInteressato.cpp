/*
 * Holds the rules of one data subject's request: the deadline from the day of receipt, the checks
 * before saving, the printed state, and the list of rights offered. Termine is used by both Stato
 * and the register's Salva, so an extension moves the deadline in both places.
 */
#include "registri/RichiestaInteressato.h"

namespace {

QString giorno(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// Three months with Proroga, one without. An invalid Ricevuta gives an invalid deadline.
QDate RichiestaInteressato::Termine() const
{
    // A month from the day of receipt; the 31st of a shorter month falls on its last day.
    return Ricevuta.addMonths(Proroga ? 3 : 1);
}

Esito RichiestaInteressato::Verifica(const QDate& oggi) const
{
    // Checks run in a fixed order and return the first failure, with the exclamation icon: receipt
    // day, requester, right, reason for an extension, then reply day.
    if (!Ricevuta.isValid())
        return Esito::Fallito(QStringLiteral("Indicare il giorno in cui la richiesta è arrivata."), Ui::vbExclamation);
    if (Ricevuta > oggi)
        return Esito::Fallito(QStringLiteral("La richiesta non può essere arrivata dopo oggi."), Ui::vbExclamation);
    if (Richiedente.trimmed().isEmpty())
        return Esito::Fallito(QStringLiteral("Indicare chi ha fatto la richiesta."), Ui::vbExclamation);
    if (Diritto.trimmed().isEmpty())
        return Esito::Fallito(QStringLiteral("Indicare che cosa è stato chiesto."), Ui::vbExclamation);
    if (Proroga && Motivo_Proroga.trimmed().isEmpty())
        return Esito::Fallito(QStringLiteral("La proroga di due mesi va motivata e comunicata all'interessato entro un mese "
                                             "dalla richiesta: scriverne il motivo."),
                              Ui::vbExclamation);
    if (Risposta_Il.isValid() && Risposta_Il < Ricevuta)
        return Esito::Fallito(QStringLiteral("La risposta non può precedere la richiesta."), Ui::vbExclamation);
    if (Risposta_Il.isValid() && Risposta_Il > oggi)
        return Esito::Fallito(QStringLiteral("La data della risposta è nel futuro."), Ui::vbExclamation);
    return Esito::Riuscito();
}

QString RichiestaInteressato::Stato(const QDate& oggi) const
{
    if (Risposta_Il.isValid()) {
        // A reply after the deadline is noted; a reply on the deadline day is not.
        QString s = QStringLiteral("Risposta data il %1").arg(giorno(Risposta_Il));
        if (Risposta_Il > Termine())
            s += QStringLiteral(", oltre il termine del %1").arg(giorno(Termine()));
        return s;
    }
    // Positive while the deadline is ahead: 5 gives "(mancano 5 giorni)", 0 gives "(scade oggi)"
    // and -3 gives "(scaduto da 3 giorni)".
    const qint64 giorni = oggi.daysTo(Termine());
    QString s = QStringLiteral("Da rispondere entro il %1").arg(giorno(Termine()));
    if (giorni > 1)
        s += QStringLiteral(" (mancano %1 giorni)").arg(giorni);
    else if (giorni == 1)
        s += QStringLiteral(" (manca 1 giorno)");
    else if (giorni == 0)
        s += QStringLiteral(" (scade oggi)");
    else
        s += giorni == -1 ? QStringLiteral(" (scaduto da 1 giorno)") : QStringLiteral(" (scaduto da %1 giorni)").arg(-giorni);
    return s;
}

QStringList RichiestaInteressato::Diritti()
{
    // A fixed list in display order; the last entry covers any other request.
    return {
        QStringLiteral("Accesso ai dati (art. 15)"),
        QStringLiteral("Copia della documentazione sanitaria"),
        QStringLiteral("Rettifica (art. 16)"),
        QStringLiteral("Cancellazione (art. 17)"),
        QStringLiteral("Limitazione (art. 18)"),
        QStringLiteral("Portabilità (art. 20)"),
        QStringLiteral("Opposizione (art. 21)"),
        QStringLiteral("Revoca del consenso (art. 7)"),
        QStringLiteral("Altra richiesta"),
    };
}
