/*
 * Checks an ordinary question's answer panel before it is saved, and stops at the first fault.
 * Verifica_Risposta runs the internal Verifica inside a catch-all, so any exception becomes one
 * generic failed outcome. Verifica walks the answers in the order given and reads each text from
 * Combo1 or Text1. A fault returns through Esame::Errore, which builds the failed Esito and asks
 * the form to flag the control. Once every answer passes, the option rule and the
 * Max_Risp/Min_Risp count rules are checked.
 */
#include "questionnaire/VerificaRisposte.h"

#include "data/CodiciRisposta.h"
#include "data/Module1.h"
#include "data/Valori.h"
#include "questionnaire/FormQuestionario.h"

namespace {

const QString kRispostaMancante = QStringLiteral("E' necessario inserire una risposta");
const QString kFormato = QStringLiteral("Formato risposta non valido");

// The first fault ends the check: its message, then the focus on the control if it can take it.
class Esame {
public:
    // Keeps the form by reference, so it lives only within one Verifica call on that form.
    explicit Esame(FormQuestionario& form) : f(form) {}

    // Looks up Text1 for the name "Text1" and Combo1 for any other name. Focus is asked only for a
    // visible control. Passing false for richiedeAbilitato lets a disabled but visible control be
    // flagged too, which the list answers use.
    Esito Errore(const QString& messaggio, const QString& array, int i, bool richiedeAbilitato = true)
    {
        const Controllo& c = array == QLatin1String("Text1") ? f.Text1(i) : f.Combo1(i);
        if (c.Visible && (c.Enabled || !richiedeAbilitato))
            f.Segnala_Campo(array, i);
        return Esito::Fallito(messaggio, Ui::vbCritical);
    }

    FormQuestionario& f;
};

// The refusal of a badly written answer says what form is expected.
QString Formato_Errato(const QString& messaggio, short formato)
{
    // Only the three formats with a fixed shape get a hint; any other code returns the message
    // unchanged.
    switch (formato) {
    case Formato_Intero: return messaggio + QStringLiteral(": scrivere un numero intero, per esempio 3");
    case Formato_Numero: return messaggio + QStringLiteral(": scrivere un numero, per esempio 2,5");
    case Formato_Data: return messaggio + QStringLiteral(": scrivere la data nella forma GG/MM/AAAA, per esempio 31/01/2026");
    default: return messaggio;
    }
}

// "1 risposta", "2 risposte".
QString Risposte(double n)
{
    // The singular is used only for exactly 1; for n = 2 the text ends in " risposte".
    return Numero_In_Testo(n) + (n == 1 ? QStringLiteral(" risposta") : QStringLiteral(" risposte"));
}

// The settings text is shown as written; long-text answers show Lunghezza_Testo_Lungo instead.
QString Troppo_Lunga(short formato, const QString& maxLen)
{
    return QStringLiteral("Risposta troppo lunga: massimo caratteri consentiti: ")
        + (formato == Formato_Testo_Lungo ? QString::number(Lunghezza_Testo_Lungo) : maxLen);
}

Esito Verifica(FormQuestionario& f, const QList<RispostaPannello>& risposte, const Valori_Globali& valori)
{
    Esame esame(f);
    // Compared with the trimmed length, so with a limit of 50 a text of 51 characters is too long.
    const double maxLen = Valore_Numerico(valori.Max_Len_Risposte);
    const QString text1 = QStringLiteral("Text1");
    const QString combo1 = QStringLiteral("Combo1");
    int conteggio = 0;
    bool opzioneRichiesta = false;
    bool opzioneScelta = false;

    using Richiesta = RispostaPannello::Richiesta;
    // An answer whose index has no Check1 control is skipped, and it does not count.
    for (const RispostaPannello& r : risposte) {
        const int i = r.Indice;
        if (!f.Check1.Esiste(i))
            continue;
        const int tipo = r.Tipo;
        const short formato = r.Formato;
        // The text is trimmed before every test, so a box holding only spaces counts as empty.
        const QString t = (tipo == Risposta_Elenco ? f.Combo1(i).Text : f.Text1(i).Text).trimmed();
        const bool lunga = t.size() > (formato == Formato_Testo_Lungo ? double(Lunghezza_Testo_Lungo) : maxLen);
        const bool formatoErrato = !Verifica_formato_risposta(t, formato);

        switch (tipo) {
        // A ticked box counts even when its text is optional. Its text is tested only when
        // Necessaria is Sempre, in this order: empty, length, format.
        case Risposta_Casella:
            if (f.Check1(i).Value != 1)
                break;
            ++conteggio;
            if (r.Necessaria != Richiesta::Sempre)
                break;
            if (t.isEmpty())
                return esame.Errore(kRispostaMancante, text1, i);
            if (lunga)
                return esame.Errore(Troppo_Lunga(formato, valori.Max_Len_Risposte), text1, i);
            if (formatoErrato)
                return esame.Errore(Formato_Errato(kFormato, formato), text1, i);
            break;
        case Risposta_Testo:
            // An empty free text passes unless it is required. Format is tested only on non-empty
            // text, and only non-empty text counts.
            if (t.isEmpty() && r.Necessaria == Richiesta::Sempre)
                return esame.Errore(kRispostaMancante, text1, i);
            if (lunga)
                return esame.Errore(Troppo_Lunga(formato, valori.Max_Len_Risposte), text1, i);
            if (!t.isEmpty() && formatoErrato)
                return esame.Errore(Formato_Errato(kFormato, formato), text1, i);
            if (!t.isEmpty())
                ++conteggio;
            break;
        case Risposta_Elenco:
            // A missing required choice flags the combo directly, skipping the visibility test
            // that Esame applies.
            if (t.isEmpty() && r.Necessaria == Richiesta::Sempre) {
                f.Segnala_Campo(combo1, i);
                return Esito::Fallito(kRispostaMancante + QLatin1Char(' '), Ui::vbCritical);
            }
            if (!t.isEmpty() && formatoErrato)
                return esame.Errore(Formato_Errato(kFormato, formato), combo1, i, false);
            if (lunga)
                return esame.Errore(Troppo_Lunga(formato, valori.Max_Len_Risposte), combo1, i, false);
            if (!t.isEmpty())
                ++conteggio;
            break;
        // Any option marked Sempre sets opzioneRichiesta, selected or not. A selected option needs
        // its text only when Necessaria is Se_Selezionata, tested for empty, then format, then
        // length. opzioneScelta is set only after those tests pass.
        case Risposta_Opzione: {
            const bool seSelezionato = r.Necessaria == Richiesta::Se_Selezionata;
            if (r.Necessaria == Richiesta::Sempre)
                opzioneRichiesta = true;
            if (f.Option1(i).Value != 1)
                break;
            ++conteggio;
            if (t.isEmpty() && seSelezionato)
                return esame.Errore(kRispostaMancante + QLatin1Char(' '), text1, i);
            if (seSelezionato && formatoErrato)
                return esame.Errore(Formato_Errato(QStringLiteral("Foramto risposta non valido"), formato), text1, i);
            if (seSelezionato && lunga)
                return esame.Errore(Troppo_Lunga(formato, valori.Max_Len_Risposte), text1, i);
            opzioneScelta = true;
            break;
        }
        default:
            break;
        }
    }

    // Once any option is marked Sempre, at least one option must be selected and pass its checks.
    if (opzioneRichiesta && !opzioneScelta) {
        return Esito::Fallito(QStringLiteral("E' necessario selezionare almeno una opzione"), Ui::vbCritical);
    }
    // A bound of 0 or less turns that test off. With Max_Risp 2 and three answers counted, the
    // maximum message is returned. The maximum is tested before the minimum.
    const double massimo = Valore_Numerico(f.Max_Risp.Text);
    if (massimo > 0 && conteggio > massimo) {
        return Esito::Fallito(QStringLiteral("E' possibile selezionare un massimo di ") + Risposte(massimo),
                              Ui::vbCritical);
    }
    const double minimo = Valore_Numerico(f.Min_Risp.Text);
    if (minimo > 0 && conteggio < minimo) {
        return Esito::Fallito(QStringLiteral("E' necessario selezionare almeno ") + Risposte(minimo),
                              Ui::vbCritical);
    }
    return Esito::Riuscito();
}

} // namespace

// A whole number must pass E_Numero_Italiano and contain neither '.' nor ','. So "3" passes, while
// "3,0" and "1.000" fail. Any other code accepts any text, empty included.
bool Verifica_formato_risposta(const QString& testo, short formato)
{
    switch (formato) {
    case Formato_Intero:
        return E_Numero_Italiano(testo) && !testo.contains(QLatin1Char('.')) && !testo.contains(QLatin1Char(','));
    case Formato_Numero:
        return E_Numero_Italiano(testo);
    case Formato_Data:
        return E_Data_Italiana(testo);
    default:
        return true;
    }
}

// An exception of any type from Verifica becomes the same generic failure with the critical icon.
Esito Verifica_Risposta(FormQuestionario& f, const QList<RispostaPannello>& risposte, const Valori_Globali& valori)
{
    try {
        return Verifica(f, risposte, valori);
    } catch (...) {
        return Esito::Fallito(QStringLiteral("Errore nella verifica della domanda"), Ui::vbCritical);
    }
}
