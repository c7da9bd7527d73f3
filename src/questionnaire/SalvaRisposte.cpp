#include "questionnaire/SalvaRisposte.h"

#include "data/CodiciRisposta.h"
#include "data/ErroreDatabase.h"
#include "data/Recordset.h"
#include "data/Sessione.h"
#include "data/Valori.h"
#include "questionnaire/Azioni.h"
#include "questionnaire/FormQuestionario.h"
#include "questionnaire/TestoNonAdatto.h"
#include "system/Ui.h"

#include <iostream>

namespace {

// A refusal that ends the saving before anything is written, with what the user is to be told
// (nothing when the user refused a declaration).
struct Rifiuto {
    Esito esito;
    QString titolo;
};

QString Id(int id)
{
    return QString::number(id);
}

// The first answer on the panel with this id; null when none has it.
const RispostaPannello* Risposta_Con_Id(const QList<RispostaPannello>& risposte, int risposta_id)
{
    for (const RispostaPannello& r : risposte)
        if (r.Risposta_id == risposta_id)
            return &r;
    return nullptr;
}

// The limit message for a selected answer's text, or "" when it lies within them.
QString Fuori_Limiti(int formato, const QString& testo, const QString& limiteMinimo, const QString& limiteMassimo)
{
    // A date limit may be counted from today ("{DATA}", "{DATA+13M}").
    const QDate oggi = QDate::currentDate();
    const QString vmin = Data_Calcolata(limiteMinimo, oggi);
    const QString vmax = Data_Calcolata(limiteMassimo, oggi);
    const double valore = Valore_Numerico(testo);
    const bool date = formato == Formato_Data && E_Data_Italiana(testo);
    if (!vmin.isEmpty()) {
        const double minimo = Valore_Numerico(vmin);
        const bool sotto = (Formato_Numerico(formato) && minimo != 0 && minimo > valore)
            || (Formato_Testuale(formato) && minimo > valore)
            || (date && E_Data_Italiana(vmin) && Data_Italiana(vmin) > Data_Italiana(testo));
        if (sotto)
            return QStringLiteral("Valore minimo risposta ") + vmin;
    }
    if (!vmax.isEmpty()) {
        const double massimo = Valore_Numerico(vmax);
        if (Formato_Numerico(formato) && massimo != 0 && massimo < valore)
            return QStringLiteral("Valore massimo risposta ") + vmax;
        if (Formato_Testuale(formato) && massimo < valore)
            return QStringLiteral("Valore masimo risposta ") + vmax;
        if (date && E_Data_Italiana(vmax) && Data_Italiana(vmax) < Data_Italiana(testo))
            return QStringLiteral("Valore massimo risposta ") + vmax;
    }
    return QString();
}

void Metti_Focus(FormQuestionario& f, int i)
{
    for (auto [array, controlli] : {std::pair{QStringLiteral("Text1"), &f.Text1},
                                    std::pair{QStringLiteral("Combo1"), &f.Combo1}}) {
        const Controllo& c = (*controlli)(i);
        if (c.Visible && c.Enabled)
            f.Segnala_Campo(array, i);
    }
}

// The user reads what to do; the statements and the typed text go to standard error for
// whoever maintains the questionnaire.
Esito Azione_Fallita(int risposta_id, const QString& caption, const QString& azioni, const QString& testo,
                            const QString& descrizione, bool colpaDelTesto)
{
    std::cerr << "velar-vozud: azioni della risposta " << risposta_id << " non eseguite: "
              << descrizione.toStdString() << "\n  istruzioni: " << azioni.toStdString()
              << "\n  testo inserito ({TESTO_INSERITO}): " << testo.toStdString() << std::endl;
    const QString consiglio = colpaDelTesto
        ? QStringLiteral("In questa risposta va scritto un numero, solo cifre: correggere il testo e premere di nuovo \">\".")
        : QStringLiteral("Il questionario contiene un errore che impedisce di registrarla; le risposte già "
                         "registrate restano salve. Se il problema si ripete, rivolgersi all'assistenza del programma.");
    return Esito::Fallito(QStringLiteral("La risposta '") + caption + QStringLiteral("' non è stata registrata.\r\n")
                              + consiglio,
                          Ui::vbCritical);
}

// One answer of the question as it will be stored, decided from the panel before anything is written.
struct Scelta {
    int risposta_id = 0;
    int indice = 0;          // on the panel
    bool selezionata = false;
    QString testo;
    int vai_a = 0;
    QString azioni;
    QString caption;
};

// What the panel says of the question's answers, checked against their limits, with every
// declaration confirmed. Reads only: the user may be asked here, so no transaction is open.
// Throws Rifiuto when a limit or a declaration refuses the saving.
QList<Scelta> Scelte_Confermate(Connessione& db, FormQuestionario& f, const QList<RispostaPannello>& risposte,
                                int domanda_id)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Risposte where domanda_id = ") + Id(domanda_id)
                + QStringLiteral(" ORDER BY RISPOSTA_ID"),
            db);
    QList<Scelta> scelte;
    QList<std::pair<QString, QString>> dichiarazioni; // declaration, caption
    for (; !rs.Eof(); rs.MoveNext()) {
        Scelta s;
        s.risposta_id = rs.Intero(QStringLiteral("RISPOSTA_id"));
        const RispostaPannello* r = Risposta_Con_Id(risposte, s.risposta_id);
        if (!r)
            continue;  // an answer without controls on the panel is left as stored
        const int i = s.indice = r->Indice;
        s.caption = rs.Testo(QStringLiteral("Caption_Risposta"));
        const QString text1 = f.Text1(i).Text.trimmed();
        switch (r->Tipo) {
        case Risposta_Casella:
            s.selezionata = f.Check1(i).Value == 1;
            if (s.selezionata && !text1.isEmpty() && r->Necessaria == RispostaPannello::Richiesta::Sempre)
                s.testo = text1;
            break;
        case Risposta_Testo:
            s.selezionata = !text1.isEmpty();
            s.testo = text1;
            break;
        case Risposta_Elenco:
            s.testo = f.Combo1(i).Text.trimmed();
            s.selezionata = !s.testo.isEmpty();
            break;
        case Risposta_Opzione:
            s.selezionata = f.Option1(i).Value == 1;
            s.testo = text1;
            break;
        default:
            break;
        }
        s.vai_a = s.selezionata ? Valore_Intero(rs.Testo(QStringLiteral("VAI_A_DOMANDA"))) : 0;
        s.azioni = rs.Testo(s.selezionata ? QStringLiteral("AZIONI_DA_ESEGUIRE_SE_SELEZIONATA")
                                          : QStringLiteral("AZIONI_DA_ESEGUIRE_NON_SELEZIONATA"));
        if (s.selezionata) {
            const QString fuori = Fuori_Limiti(r->Formato, s.testo, r->Valore_Minimo, r->Valore_Massimo);
            if (!fuori.isEmpty()) {
                rs.Close();
                Metti_Focus(f, i);
                throw Rifiuto{Esito::Fallito(fuori, Ui::vbCritical), QStringLiteral("Risposta non valida")};
            }
            const QString dichiarazione = rs.Testo(QStringLiteral("Risposta_Warning"));
            if (!dichiarazione.isEmpty())
                dichiarazioni.append({dichiarazione, s.caption});
        } else {
            s.testo.clear();
        }
        scelte << s;
    }
    rs.Close();
    // Only answers that passed every check are declared: nobody confirms what will not be kept.
    for (const auto& [dichiarazione, caption] : std::as_const(dichiarazioni))
        if (!ui().Conferma_Warning(dichiarazione, caption))
            throw Rifiuto{Esito::Fallito(QString()), QString()};
    return scelte;
}

// A script that failed: which answer, why, and whether the typed text is at fault.
struct AzioneFallita {
    Scelta scelta;
    QString descrizione;
    bool colpaDelTesto = false;
};

// Writes the answers of an ordinary question; returns the jump target (0 for none). Runs
// inside the transaction: it never asks anything. A failing script throws AzioneFallita.
int Scrivi_Risposte_Ordinarie(Connessione& db, const QList<Scelta>& scelte, int domanda_id)
{
    int salto = 0;
    bool qualcunaSelezionata = false;
    for (const Scelta& s : scelte) {
        if (s.selezionata) {
            db.Execute(QStringLiteral("UPDATE DOMANDE SET DOMANDE.DOMANDA_SELEZIONATA = false WHERE "
                                      "[DOMANDE].[RISPOSTA_CHE_MI_RESETTA] = ")
                       + Id(s.risposta_id) + QLatin1Char(';'));
            qualcunaSelezionata = true;
        }
        db.Execute(QStringLiteral("UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = ?, TESTO_RISPOSTA = ? WHERE RISPOSTA_ID = ?"),
                   {s.selezionata, s.testo, s.risposta_id});
        try {
            Esegui_azioni(db, s.azioni, s.testo);
        } catch (const TestoNonAdatto& e) {
            throw AzioneFallita{s, e.descrizione(), true};
        } catch (const ErroreDatabase& e) {
            throw AzioneFallita{s, e.descrizione(), false};
        }
        if (s.selezionata && s.vai_a > 0)
            salto = s.vai_a;
    }

    if (qualcunaSelezionata) {
        db.Execute(QStringLiteral("UPDATE DOMANDE SET DOMANDE.DOMANDA_SELEZIONATA = True WHERE [DOMANDE].[DOMANDA_ID] = ")
                   + Id(domanda_id) + QLatin1Char(';'));
        db.Execute(QStringLiteral("UPDATE DOMANDE SET DOMANDE.DOMANDA_SELEZIONATA = false WHERE "
                                  "[DOMANDE].[DOMANDA_CHE_MI_RESETTA] = ")
                   + Id(domanda_id) + QLatin1Char(';'));
    } else {
        db.Execute(QStringLiteral("UPDATE DOMANDE SET DOMANDE.DOMANDA_SELEZIONATA = False WHERE [DOMANDE].[DOMANDA_ID] = ")
                   + Id(domanda_id) + QLatin1Char(';'));
    }
    return salto;
}

// Table questions keep their rows in the grid's own table: only the question's mark is stored.
void Salva_Tabella(Connessione& db, int domanda_id, int righe)
{
    db.Execute(QStringLiteral("UPDATE DOMANDE SET DOMANDE.DOMANDA_SELEZIONATA = ")
                            + (righe >= 1 ? QStringLiteral("True") : QStringLiteral("False"))
                            + QStringLiteral(" WHERE [DOMANDE].[DOMANDA_ID] = ") + Id(domanda_id) + QLatin1Char(';'));
}

} // namespace

Esito Salva_Risposta(Sessione& sessione, FormQuestionario& f, const QList<RispostaPannello>& risposte, int domanda_id,
                     int formato_domanda, int& domanda_successiva, int righe_tabella, QString* titolo)
{
    if (Esito aperto = sessione.Apri(); !aperto)
        return aperto;
    Connessione& db = sessione.Connessione();
    // Everything the user is asked comes first; the transaction holds only the writes.
    QList<Scelta> scelte;
    if (formato_domanda != Domanda_Tabella) {
        try {
            scelte = Scelte_Confermate(db, f, risposte, domanda_id);
        } catch (const Rifiuto& r) {
            sessione.Chiudi();
            if (titolo)
                *titolo = r.titolo;
            return r.esito;
        } catch (const ErroreDatabase& e) {
            sessione.Chiudi();
            return Esito::Fallito(QStringLiteral("Errore nel salvataggio della domanda:\r\n") + e.descrizione(),
                                  Ui::vbCritical);
        }
    }
    int salto = 0;
    // A failure leaves the transaction undone before the session closes and the reason goes back.
    try {
        Sessione::Transazione transazione(sessione);
        if (formato_domanda == Domanda_Tabella)
            Salva_Tabella(db, domanda_id, righe_tabella);
        else
            salto = Scrivi_Risposte_Ordinarie(db, scelte, domanda_id);
        transazione.Conferma();
    } catch (const AzioneFallita& a) {
        sessione.Chiudi();
        if (a.colpaDelTesto)
            Metti_Focus(f, a.scelta.indice);
        return Azione_Fallita(a.scelta.risposta_id, a.scelta.caption, a.scelta.azioni, a.scelta.testo, a.descrizione,
                              a.colpaDelTesto);
    } catch (const ErroreDatabase& e) {
        sessione.Chiudi();
        return Esito::Fallito(QStringLiteral("Errore nel salvataggio della domanda:\r\n") + e.descrizione(),
                              Ui::vbCritical);
    }
    sessione.Chiudi();
    if (salto > 0)
        domanda_successiva = salto;
    return Esito::Riuscito();
}
