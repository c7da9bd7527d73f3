/*
 * Implements the breach record's deadline, checks and state texts, and the date-and-time text used
 * in its messages. Termine is the base of every time measure: Tempo_Al_Termine, Stato and
 * Testo_Notifica all count against it. The three optional answers are read in a fixed order,
 * Rischio, then Rischio_Elevato, then Esenzione. A later answer matters only once the earlier one
 * says the breach goes further, and Chiusa, Stato and the two register texts all follow that
 * order.
 */
#include "registri/Violazione.h"

namespace {

constexpr qint64 kOreNotifica = 72;

QString giorno(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// Whole minutes only, with seconds dropped: 3725 seconds is 62 minutes, so 1 hour and 2 minutes,
// giving "1 ora e 2 minuti"; 7200 gives "2 ore"; anything under a minute gives "0 minuti".
QString durata(qint64 secondi)
{
    const qint64 minuti = secondi / 60;
    const qint64 ore = minuti / 60;
    const qint64 resto = minuti % 60;
    const QString h = ore == 1 ? QStringLiteral("1 ora") : QStringLiteral("%1 ore").arg(ore);
    if (ore == 0)
        return resto == 1 ? QStringLiteral("1 minuto") : QStringLiteral("%1 minuti").arg(resto);
    if (resto == 0)
        return h;
    return h + (resto == 1 ? QStringLiteral(" e 1 minuto") : QStringLiteral(" e %1 minuti").arg(resto));
}

} // namespace

QString Data_Ora_Testo(const QDateTime& t)
{
    return giorno(t.date()) + QStringLiteral(" alle ") + t.time().toString(QStringLiteral("HH:mm"));
}

QDateTime Violazione::Termine() const
{
    // Counted in real hours: a change to or from summer time moves the clock, not the deadline.
    return Scoperta.addSecs(kOreNotifica * 3600);
}

// Trace: an unset Rischio is open; a false Rischio is closed with no further step; a true Rischio
// needs a notification date and an answer on Rischio_Elevato; a high risk also needs the Esenzione
// answer; last, when a message is still due, its date.
bool Violazione::Chiusa() const
{
    if (!Rischio.has_value())
        return false;
    if (!*Rischio)
        return true;
    if (!Notificata_Il.isValid() || !Rischio_Elevato.has_value())
        return false;
    if (*Rischio_Elevato && !Esenzione.has_value())
        return false;
    return !Da_Comunicare() || Comunicata_Il.isValid();
}

Esito Violazione::Verifica(const QDateTime& ora) const
{
    if (!Scoperta.isValid())
        return Esito::Fallito(QStringLiteral("Indicare la data e l'ora in cui la violazione è stata scoperta."),
                              Ui::vbExclamation);
    // A minute of grace: the clock of the form and the saving's may differ.
    if (Scoperta > ora.addSecs(60))
        return Esito::Fallito(QStringLiteral("La violazione non può essere stata scoperta dopo questo momento (%1).")
                                  .arg(Data_Ora_Testo(ora)),
                              Ui::vbExclamation);
    if (Descrizione.trimmed().isEmpty())
        return Esito::Fallito(QStringLiteral("Descrivere che cosa è successo."), Ui::vbExclamation);
    // Dates are compared by day, so a notification on the day of discovery is accepted whatever
    // the hour of discovery.
    if (Notificata_Il.isValid() && Notificata_Il < Scoperta.date())
        return Esito::Fallito(QStringLiteral("La notifica al Garante non può precedere la scoperta della violazione."),
                              Ui::vbExclamation);
    if (Comunicata_Il.isValid() && Comunicata_Il < Scoperta.date())
        return Esito::Fallito(QStringLiteral("La comunicazione agli interessati non può precedere la scoperta della violazione."),
                              Ui::vbExclamation);
    // The future checks use the day of ora, so a date equal to today's passes them.
    if (Notificata_Il.isValid() && Notificata_Il > ora.date())
        return Esito::Fallito(QStringLiteral("La data della notifica al Garante è nel futuro."), Ui::vbExclamation);
    if (Comunicata_Il.isValid() && Comunicata_Il > ora.date())
        return Esito::Fallito(QStringLiteral("La data della comunicazione agli interessati è nel futuro."),
                              Ui::vbExclamation);
    // Rischio == false holds only when the answer is given and negative; an unset Rischio skips
    // this check.
    if (Rischio == false && Motivazione.trimmed().isEmpty())
        return Esito::Fallito(QStringLiteral("Se la violazione non va notificata, scrivere perché il rischio per le persone "
                                             "è improbabile: il registro deve poterlo dimostrare (art. 33, par. 5)."),
                              Ui::vbExclamation);
    return Esito::Riuscito();
}

QString Violazione::Tempo_Al_Termine(const QDateTime& ora) const
{
    // Positive while the deadline is ahead; at exactly the deadline secondi is 0 and the text
    // reads "mancano 0 minuti".
    const qint64 secondi = ora.secsTo(Termine());
    if (secondi >= 0)
        return QStringLiteral("mancano ") + durata(secondi);
    return QStringLiteral("scaduto da ") + durata(-secondi);
}

QString Violazione::Stato(const QDateTime& ora) const
{
    const QString termine = QStringLiteral("termine per la notifica: %1, %2")
                                .arg(Data_Ora_Testo(Termine()), Tempo_Al_Termine(ora));
    if (!Rischio.has_value())
        return QStringLiteral("Da valutare (") + termine + QLatin1Char(')');
    if (!*Rischio)
        return QStringLiteral("Non da notificare: rischio improbabile");
    // Past the deadline the notification is still due, now together with the reasons for the
    // delay.
    if (!Notificata_Il.isValid()) {
        if (ora > Termine())
            return QStringLiteral("Da notificare subito al Garante, indicando i motivi del ritardo (")
                + termine + QLatin1Char(')');
        return QStringLiteral("Da notificare al Garante (") + termine + QLatin1Char(')');
    }
    // After notification the open steps come in order: the answer on Rischio_Elevato, then the
    // Esenzione answer when the risk is high, then the message date when Da_Comunicare holds.
    if (!Rischio_Elevato.has_value() || (*Rischio_Elevato && !Esenzione.has_value()))
        return QStringLiteral("Notificata il %1; valutare se avvisare gli interessati").arg(giorno(Notificata_Il));
    if (Da_Comunicare() && !Comunicata_Il.isValid())
        return QStringLiteral("Notificata il %1; avvisare gli interessati senza ingiustificato ritardo")
            .arg(giorno(Notificata_Il));
    return QStringLiteral("Conclusa");
}

QString Violazione::Testo_Notifica() const
{
    const QString termine = QStringLiteral("Termine: %1.").arg(Data_Ora_Testo(Termine()));
    if (!Rischio.has_value())
        return QStringLiteral("Da valutare. ") + termine;
    if (!*Rischio)
        return QStringLiteral("Non notificata: rischio improbabile per le persone. ") + Motivazione.trimmed();
    if (!Notificata_Il.isValid())
        return QStringLiteral("Da notificare. ") + termine;
    QString testo = QStringLiteral("Notificata il %1. ").arg(giorno(Notificata_Il)) + termine;
    // Lateness here is by calendar day: a notification on the Termine's day counts as on time even
    // after the hour, and the reasons are added only when Motivazione is filled.
    if (Notificata_Il > Termine().date() && !Motivazione.trimmed().isEmpty())
        testo += QStringLiteral(" Motivi del ritardo: ") + Motivazione.trimmed();
    return testo;
}

QString Violazione::Testo_Comunicazione() const
{
    // Still to assess when Rischio is unset, or when it is true and Rischio_Elevato is unanswered.
    // A false Rischio falls through and, with Rischio_Elevato unset, reads as not due through
    // value_or.
    if (!Rischio.has_value() || (*Rischio && !Rischio_Elevato.has_value()))
        return QStringLiteral("Da valutare.");
    if (!Rischio_Elevato.value_or(false))
        return QStringLiteral("Non dovuta: il rischio non è elevato.");
    if (!Esenzione.has_value())
        return QStringLiteral("Rischio elevato: da valutare.");
    if (*Esenzione)
        return QStringLiteral("Non dovuta: dati incomprensibili a terzi o rischio elevato non più probabile "
                              "(art. 34, par. 3).");
    if (!Comunicata_Il.isValid())
        return QStringLiteral("Da fare senza ingiustificato ritardo.");
    return QStringLiteral("Avvisati il %1.").arg(giorno(Comunicata_Il));
}
