/*
 * Builds the two texts a breach calls for from a Violazione and the office's DatiStudio: the
 * notification to the Garante and the letter to the people concerned. Each text is a list of lines
 * joined with CRLF. Blank fields go through oppure, so a missing answer shows as the placeholder
 * instead of an empty line. The anonymous helpers format the holder and the contact point used by
 * the texts.
 */
#include "registri/TestiViolazione.h"

#include <QStringList>

namespace {

const QString kDaCompletare = QStringLiteral("[da completare]");

// Trims first, so a field holding only spaces also counts as missing, and a filled one is returned
// without its surrounding spaces.
QString oppure(const QString& testo)
{
    const QString t = testo.trimmed();
    return t.isEmpty() ? kDaCompletare : t;
}

// With Titolare A, Denominazione B and Indirizzo C the result is "A (B), C"; a Denominazione equal
// to the Titolare is not repeated, and an empty Titolare becomes the placeholder.
QString titolare(const DatiStudio& s)
{
    QString t = oppure(s.Titolare);
    if (!s.Denominazione.isEmpty() && s.Denominazione != s.Titolare)
        t += QStringLiteral(" (") + s.Denominazione + QLatin1Char(')');
    if (!s.Indirizzo.isEmpty())
        t += QStringLiteral(", ") + s.Indirizzo;
    return t;
}

// The data protection officer is preferred; without one the office's Recapito is used, or the
// placeholder when that is blank too.
QString contatto(const DatiStudio& s)
{
    if (!s.Dpo.isEmpty())
        return QStringLiteral("il responsabile della protezione dei dati, ") + s.Dpo;
    return oppure(s.Recapito);
}

} // namespace

QString TestiViolazione::Per_Il_Garante(const Violazione& v, const DatiStudio& s, const QDateTime& ora)
{
    QStringList t;
    t << QStringLiteral("NOTIFICA DI UNA VIOLAZIONE DEI DATI PERSONALI (art. 33 del Regolamento (UE) 2016/679)")
      << QStringLiteral("Testo da riportare nella procedura telematica di notifica disponibile sul sito del Garante per la "
                        "protezione dei dati personali (www.garanteprivacy.it).")
      << QString();
    t << QStringLiteral("Titolare del trattamento: ") + titolare(s);
    if (!s.Rappresentante.isEmpty())
        t << QStringLiteral("Legale rappresentante: ") + s.Rappresentante;
    t << QStringLiteral("Recapito per le comunicazioni: ") + oppure(s.Recapito);
    t << (s.Dpo.isEmpty() ? QStringLiteral("Responsabile della protezione dei dati: non designato.")
                          : QStringLiteral("Responsabile della protezione dei dati: ") + s.Dpo);
    t << QString();
    t << QStringLiteral("Momento in cui il titolare ne è venuto a conoscenza: ") + Data_Ora_Testo(v.Scoperta) + QLatin1Char('.');
    // The delay line appears only once the 72-hour Termine has passed at the moment of drafting;
    // its reasons come from Motivazione, the same field that holds why a breach was not notified.
    if (ora > v.Termine())
        t << QStringLiteral("La notifica è fatta oltre le 72 ore (termine: %1). Motivi del ritardo (art. 33, par. 1): %2")
                 .arg(Data_Ora_Testo(v.Termine()), oppure(v.Motivazione));
    t << QStringLiteral("Natura della violazione (che cosa è successo): ") + oppure(v.Descrizione);
    t << QStringLiteral("Categorie e numero approssimativo degli interessati e dei dati coinvolti: ") + oppure(v.Dati_Persone);
    t << QStringLiteral("Probabili conseguenze per gli interessati: ") + oppure(v.Conseguenze);
    t << QStringLiteral("Misure adottate o proposte, anche per attenuarne i possibili effetti negativi: ") + oppure(v.Misure);
    // The first matching case wins: an unset Rischio_Elevato is still open, a risk that is not
    // high needs no message, an exemption cancels it, and otherwise the text gives the date
    // already recorded or announces the message. Rischio itself is not read here.
    QString comunicazione;
    if (!v.Rischio_Elevato.has_value())
        comunicazione = QStringLiteral("da valutare.");
    else if (!*v.Rischio_Elevato)
        comunicazione = QStringLiteral("non prevista, perché il rischio per gli interessati non è elevato.");
    else if (v.Esenzione.value_or(false))
        comunicazione = QStringLiteral("non prevista, perché i dati erano incomprensibili a chi non è autorizzato o le misure "
                                       "adottate rendono non più probabile il rischio elevato (art. 34, par. 3).");
    else if (v.Comunicata_Il.isValid())
        comunicazione = QStringLiteral("effettuata il %1.").arg(v.Comunicata_Il.toString(QStringLiteral("dd/MM/yyyy")));
    else
        comunicazione = QStringLiteral("sarà effettuata senza ingiustificato ritardo (art. 34).");
    t << QStringLiteral("Comunicazione agli interessati: ") + comunicazione;
    t << QString()
      << QStringLiteral("Se alcune informazioni non sono ancora disponibili, la notifica può essere fatta subito e completata "
                        "in fasi successive (art. 33, par. 4).");
    return t.join(QStringLiteral("\r\n"));
}

QString TestiViolazione::Per_Gli_Interessati(const Violazione& v, const DatiStudio& s)
{
    // The office's name in the letter is Denominazione, falling back to Titolare or to the
    // placeholder.
    const QString studio = s.Denominazione.isEmpty() ? oppure(s.Titolare) : s.Denominazione;
    QStringList t;
    t << QStringLiteral("Gentile signora, gentile signore,")
      << QString()
      << QStringLiteral("le scriviamo per informarla che il %1 %2 ha scoperto una violazione della sicurezza che "
                        "riguarda i suoi dati personali. Gliene diamo notizia, come prevede l'art. 34 del Regolamento "
                        "(UE) 2016/679, perché può comportare un rischio elevato per lei.")
             .arg(v.Scoperta.date().toString(QStringLiteral("dd/MM/yyyy")), studio)
      << QString()
      << QStringLiteral("Che cosa è successo: ") + oppure(v.Descrizione)
      << QStringLiteral("Quali dati sono coinvolti: ") + oppure(v.Dati_Persone)
      << QStringLiteral("Che cosa può comportare per lei: ") + oppure(v.Conseguenze)
      << QStringLiteral("Che cosa abbiamo fatto e che cosa faremo: ") + oppure(v.Misure)
      << QString()
      << QStringLiteral("Per qualsiasi domanda, e per esercitare i suoi diritti, può rivolgersi a: ") + contatto(s) + QLatin1Char('.')
      << QStringLiteral("Può anche proporre reclamo al Garante per la protezione dei dati personali (www.garanteprivacy.it).")
      << QString()
      << QStringLiteral("Distinti saluti")
      << oppure(s.Rappresentante.isEmpty() ? s.Titolare : s.Rappresentante)
      << QStringLiteral("per il titolare del trattamento, ") + studio;
    // Without a legal representative the signer is the holder itself, so the last line drops the
    // "on behalf of" wording: with Titolare A and no Rappresentante the letter ends with "A" and
    // then "titolare del trattamento".
    if (s.Rappresentante.isEmpty())
        t.last() = QStringLiteral("titolare del trattamento");
    return t.join(QStringLiteral("\r\n"));
}
