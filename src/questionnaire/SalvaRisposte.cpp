#include "questionnaire/SalvaRisposte.h"

#include "data/CodiciRisposta.h"
#include "data/Database.h"
#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "data/Valori.h"
#include "questionnaire/Azioni.h"
#include "questionnaire/FormQuestionario.h"
#include "questionnaire/TestoNonAdatto.h"
#include "system/Ui.h"

#include <iostream>

namespace {

// A refusal that ends the saving: the transaction is rolled back, nothing more is said.
struct Rifiuto {};

QString Id(int id)
{
    return QString::number(id);
}

// The first panel index whose answer carries this id; 0 when none does.
int Indice_Risposta(const FormQuestionario& f, int risposta_id)
{
    for (int i = 1; i <= f.LabelTipo.UBound(); ++i)
        if (f.LabelTipo.Esiste(i) && Valore_Numerico(f.LabelTipo(i).Tag) == risposta_id)
            return i;
    return 0;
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
// whoever maintains the questionnaire. True when the typed text is at fault.
bool Segnala_Azione_Fallita(int risposta_id, const QString& caption, const QString& azioni, const QString& testo,
                            const ErroreDatabase& e)
{
    std::cerr << "velar-vozud: azioni della risposta " << risposta_id << " non eseguite: "
              << e.descrizione().toStdString() << "\n  istruzioni: " << azioni.toStdString()
              << "\n  testo inserito ({TESTO_INSERITO}): " << testo.toStdString() << std::endl;
    const bool colpaDelTesto = dynamic_cast<const TestoNonAdatto*>(&e) != nullptr;
    const QString consiglio = colpaDelTesto
        ? QStringLiteral("In questa risposta va scritto un numero, solo cifre: correggere il testo e premere di nuovo \">\".")
        : QStringLiteral("Il questionario contiene un errore che impedisce di registrarla; le risposte già "
                         "registrate restano salve. Se il problema si ripete, rivolgersi all'assistenza del programma.");
    ui().MsgBox(QStringLiteral("La risposta '") + caption + QStringLiteral("' non è stata registrata.\r\n") + consiglio,
                Ui::vbCritical);
    return colpaDelTesto;
}

// The answers of an ordinary question; returns the jump target (0 for none).
int Salva_Risposte_Ordinarie(FormQuestionario& f, int domanda_id)
{
    Module1& g = G();
    Connessione& db = g.Connessione;
    Recordset& rs = g.Rs_Secondario;
    rs.Open(QStringLiteral("Select * from Risposte where domanda_id = ") + Id(domanda_id)
                + QStringLiteral(" ORDER BY RISPOSTA_ID"),
            db);
    int salto = 0;
    bool qualcunaSelezionata = false;
    for (; !rs.Eof(); rs.MoveNext()) {
        const int risposta_id = rs.Intero(QStringLiteral("RISPOSTA_id"));
        const int formato = Valore_Intero(rs.Testo(QStringLiteral("FORMATO")));
        const QString vmin = rs.Testo(QStringLiteral("Valore_Minimo"));
        const QString vmax = rs.Testo(QStringLiteral("Valore_Massimo"));
        const QString caption = rs.Testo(QStringLiteral("Caption_Risposta"));
        const int i = Indice_Risposta(f, risposta_id);
        if (i == 0)
            continue;  // an answer without controls on the panel is left as stored

        bool selezionata = false;
        QString testo;
        const QString necessaria = f.LabelNecessaria(i).Caption;
        const QString text1 = f.Text1(i).Text.trimmed();
        switch (Valore_Intero(f.LabelTipo(i).Caption)) {
        case Risposta_Casella:
            selezionata = f.Check1(i).Value == 1;
            if (selezionata && !text1.isEmpty() && necessaria == QLatin1String("True"))
                testo = text1;
            break;
        case Risposta_Testo:
            selezionata = !text1.isEmpty();
            testo = text1;
            break;
        case Risposta_Elenco:
            testo = f.Combo1(i).Text.trimmed();
            selezionata = !testo.isEmpty();
            break;
        case Risposta_Opzione:
            selezionata = f.Option1(i).Value == 1;
            testo = text1;
            break;
        default:
            break;
        }
        const int vai_a = selezionata ? Valore_Intero(rs.Testo(QStringLiteral("VAI_A_DOMANDA"))) : 0;
        const QString azioni = rs.Testo(selezionata ? QStringLiteral("AZIONI_DA_ESEGUIRE_SE_SELEZIONATA")
                                                    : QStringLiteral("AZIONI_DA_ESEGUIRE_NON_SELEZIONATA"));

        if (selezionata) {
            const QString fuori = Fuori_Limiti(formato, testo, vmin, vmax);
            if (!fuori.isEmpty()) {
                ui().MsgBox(fuori, Ui::vbCritical, QStringLiteral("Risposta non valida"));
                Metti_Focus(f, i);
                throw Rifiuto();
            }
            const QString dichiarazione = rs.Testo(QStringLiteral("Risposta_Warning"));
            if (!dichiarazione.isEmpty() && !ui().Conferma_Warning(dichiarazione, caption))
                throw Rifiuto();
            db.Execute(QStringLiteral("UPDATE DOMANDE SET DOMANDE.DOMANDA_SELEZIONATA = false WHERE "
                                      "[DOMANDE].[RISPOSTA_CHE_MI_RESETTA] = ")
                       + Id(risposta_id) + QLatin1Char(';'));
            qualcunaSelezionata = true;
        } else {
            testo.clear();
        }
        rs.Imposta(QStringLiteral("Risposta_Selezionata"), selezionata);
        rs.Imposta(QStringLiteral("Testo_Risposta"), testo);
        rs.Update();

        try {
            Esegui_azioni(azioni, testo);
        } catch (const ErroreDatabase& e) {
            if (Segnala_Azione_Fallita(risposta_id, caption, azioni, testo, e))
                Metti_Focus(f, i);
            throw Rifiuto();
        }
        if (selezionata && vai_a > 0)
            salto = vai_a;
    }
    rs.Close();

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
void Salva_Tabella(int domanda_id, int righe)
{
    G().Connessione.Execute(QStringLiteral("UPDATE DOMANDE SET DOMANDE.DOMANDA_SELEZIONATA = ")
                            + (righe >= 1 ? QStringLiteral("True") : QStringLiteral("False"))
                            + QStringLiteral(" WHERE [DOMANDE].[DOMANDA_ID] = ") + Id(domanda_id) + QLatin1Char(';'));
}

// Undoes the question's writes; a connection that fails even here is closed, which undoes them too.
void Annulla(Connessione& db)
{
    try {
        db.RollbackTrans();
    } catch (const ErroreDatabase&) {
    }
    Chiudi_Database();
}

} // namespace

bool Salva_Risposta(FormQuestionario& f, int domanda_id, int formato_domanda, int& domanda_successiva,
                    int righe_tabella)
{
    if (!Apri_Database())
        return false;
    Connessione& db = G().Connessione;
    int salto = 0;
    try {
        db.BeginTrans();
        if (formato_domanda == Domanda_Tabella)
            Salva_Tabella(domanda_id, righe_tabella);
        else
            salto = Salva_Risposte_Ordinarie(f, domanda_id);
        db.CommitTrans();
    } catch (const Rifiuto&) {
        Annulla(db);
        return false;
    } catch (const ErroreDatabase& e) {
        Annulla(db);
        ui().MsgBox(QStringLiteral("Errore nel salvataggio della domanda:\r\n") + e.descrizione(), Ui::vbCritical);
        return false;
    }
    Chiudi_Database();
    if (salto > 0)
        domanda_successiva = salto;
    return true;
}
