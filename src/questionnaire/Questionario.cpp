/*
 * Drives the questionnaire screen. It reads each question and its answers from the session's
 * database, hands them to the answer panel for layout, follows conditional skips, and checks and
 * saves answers when moving forward. It also switches to the closing summary or to a read-only
 * view. Each database step opens the session and closes it again, and methods that change the form
 * hold a Modifica guard while they run. A snapshot of the answer controls, taken after each
 * display and each save, tells whether there are unsaved edits. Failures become Esito values
 * passed to Riferisci.
 */
#include "questionnaire/Questionario.h"

#include "data/CodiciRisposta.h"
#include "data/Database.h"
#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "data/Sessione.h"
#include "data/Valori.h"
#include "data/VerificheFirma.h"
#include "questionnaire/SalvaRisposte.h"
#include "questionnaire/VerificaRisposte.h"
#include "questionnaire/VerificaTabella.h"
#include "richtext/RichText.h"
#include "system/Ui.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <utility>

namespace {

// The section's area as the window was designed, in twips (the closing page fills it).
constexpr int kLarghezzaArea = 7475;
constexpr int kAltezzaArea = 5155;

// Formats with up to 15 significant digits in general notation, so a question number 3 prints as
// "3" and 2.5 prints as "2.5", with no trailing zeros.
QString Numero_Testo(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

// Tells Mostra_Domanda where to go when Leggi_Domanda does not show the question: the next id, and
// whether to read it forward, which is the default.
struct Questionario::DatiDomanda {
    int prossima = 0;
    bool prossimaAvanti = true;
};

Questionario::Questionario(Sessione& sessione, const Valori_Globali& valori)
    : m_sessione(sessione)
    , m_valori(valori)
    , m_pannello(m_form, sessione, valori)
{
    // The panel's reports go through Riferisci as well, so they reach the same avviso signal as
    // the engine's own.
    m_pannello.Avvisa = [this](const Esito& esito) { Riferisci(esito); };
}

bool Questionario::Riferisci(const Esito& esito, const QString& titolo)
{
    // Only a failure that carries text emits avviso. A failure with an empty message stays silent,
    // but the return value still reports it.
    if (!esito && !esito.Messaggio().isEmpty())
        Q_EMIT avviso(esito, titolo);
    return bool(esito);
}

// Stores the highest NUMERO in DOMANDE in Numero_Domande, which the counter shows as "of N". The
// session is closed after both success and a database error. If no row comes back, Numero_Domande
// keeps its previous value.
Esito Questionario::Conta_Domande()
{
    // A failed opening is returned as it is, before anything is read and without calling Chiudi.
    if (Esito aperto = m_sessione.Apri(); !aperto)
        return aperto;
    Esito esito = Esito::Riuscito();
    try {
        Recordset rs;
        m_sessione.Connessione().Execute(QStringLiteral("SELECT MAX(NUMERO) AS MASSIMO FROM DOMANDE"), &rs);
        if (!rs.Eof())
            Numero_Domande = Valore_Intero(rs.Testo(QStringLiteral("MASSIMO")));
    } catch (const ErroreDatabase& e) {
        esito = Esito::Fallito(QStringLiteral("Errore nel conteggio delle domande:\r\n") + e.descrizione(),
                                 Ui::vbCritical);
    }
    m_sessione.Chiudi();
    return esito;
}

// Handles only the first brace pair: p is the first '{' and q the first '}', so text lacking
// either, or with '}' before '{', comes back unchanged. For example, "Ciao {NOME|x} e {ALTRO}"
// gives nome "NOME" and indicatore "x". Every occurrence of "{NOME|x}" is replaced, and "{ALTRO}"
// is left as it is.
QString Questionario::Sostituisci_Segnaposto(Connessione& c, const Valori_Globali& valori, const QString& spiegazione)
{
    const int p = spiegazione.indexOf(QLatin1Char('{'));
    const int q = spiegazione.indexOf(QLatin1Char('}'));
    if (p < 0 || q <= p)
        return spiegazione;
    const QString interno = spiegazione.mid(p + 1, q - p - 1);
    const int barra = interno.indexOf(QLatin1Char('|'));
    const QString nome = barra < 0 ? interno : interno.left(barra);
    const QString indicatore = barra < 0 ? QString() : interno.mid(barra + 1);
    QString testo = spiegazione;
    testo.replace(QLatin1Char('{') + interno + QLatin1Char('}'), Leggi_Variabile(c, valori, nome, indicatore));
    return testo;
}

// Tests answer `dipende` against a condition. Code 0 requires the answer to be selected and 4
// requires it not to be. Codes 1, 2 and 3 require it to be selected and its text to be greater
// than, less than or equal to `valore`. A missing answer row yields false.
bool Questionario::Verifica_Condizione(Connessione& c, int dipende, int condizione, const QString& valore)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Risposte where Risposta_id = ") + QString::number(dipende), c);
    if (rs.Eof()) {
        rs.Close();
        return false;
    }
    const bool s = rs.Booleano(QStringLiteral("RISPOSTA_SELEZIONATA"));
    int t = rs.Intero(QStringLiteral("TIPO"));
    const QString x = rs.Testo(QStringLiteral("TESTO_RISPOSTA"));
    const double formato = rs.Numero(QStringLiteral("FORMATO"));
    rs.Close();

    // For the comparison codes, a checkbox or option answer is compared through its stored text,
    // like a text answer.
    if (condizione != 0 && condizione != 4 && (t == Risposta_Casella || t == Risposta_Opzione))
        t = Risposta_Testo;
    // Any other answer type never satisfies any condition.
    if (t < Risposta_Casella || t > Risposta_Opzione)
        return false;
    if (condizione == 0)
        return s;
    if (condizione == 4)
        return !s;
    // A comparison needs a known code and a selected answer, so an unselected answer fails codes
    // 1–3 whatever its text.
    if (t == Risposta_Casella || t == Risposta_Opzione || condizione < 1 || condizione > 3 || !s)
        return false;

    int confronto;
    // Text formats compare case-sensitively by character code. Numeric formats compare parsed
    // values, so "10" is greater than "9" here though not as text. Any other format fails.
    if (Formato_Testuale(formato)) {
        confronto = QString::compare(x, valore, Qt::CaseSensitive);
    } else if (Formato_Numerico(formato)) {
        const double a = Valore_Numerico(x);
        const double b = Valore_Numerico(valore);
        confronto = a < b ? -1 : (a > b ? 1 : 0);
    } else {
        return false;
    }
    switch (condizione) {
    case 1: return confronto > 0;
    case 2: return confronto < 0;
    default: return confronto == 0;
    }
}

// Lays Picture2 exactly over Picture1 and shows it, covering the answer area while it is rebuilt.
// scopri_controlli hides it once layout has finished.
void Questionario::nascondi_controlli()
{
    Modifica modifica(*this);
    Controllo& cover = m_form.Picture2;
    cover.Left = 0;
    cover.Top = 0;
    cover.Height = m_form.Picture1.Height;
    cover.Width = m_form.Picture1.Width;
    cover.Visible = true;
}

void Questionario::scopri_controlli()
{
    Modifica modifica(*this);
    m_form.Picture2.Visible = false;
}

// Reads and (unless it is to be skipped) puts on screen one question; the caller holds the
// connection open. A skip tells where to go next in d.
Questionario::Lettura Questionario::Leggi_Domanda(int domanda_id, bool avanti, bool forza, DatiDomanda& d)
{
    Connessione& db = m_sessione.Connessione();
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Domande where domanda_id = ") + QString::number(domanda_id), db);
    // An id with no row counts as shown. This ends Mostra_Domanda's loop with no answers loaded
    // and the texts left from the previous question.
    if (rs.Eof())
        return Lettura::Mostra;

    const bool selezionata = rs.Booleano(QStringLiteral("Domanda_selezionata"));
    // The back and next ids are stored before any skip decision, because both skip paths and the
    // flow buttons rely on them.
    Domanda_Precedente = rs.Intero(QStringLiteral("Domanda_Back"));
    Domanda_Successiva = rs.Intero(QStringLiteral("Domanda_Next"));

    // Going back, a question off the answered path is passed over.
    if (!avanti && !selezionata && !forza) {
        rs.Close();
        d.prossima = Domanda_Precedente;
        // When the previous id is 1 or less, the next read turns forward. Going back from the
        // start therefore shows question 1 even if it is unanswered.
        d.prossimaAvanti = Domanda_Precedente <= 1;
        return Lettura::Indietro;
    }

    FormQuestionario& f = m_form;
    f.Testo_Sezione_superiore.Text = rs.Testo(QStringLiteral("Sezione"));
    f.Testo_Sezione_superiore.ToolTipText = f.Testo_Sezione_superiore.Text;
    f.TestoSezione.Caption = rs.Testo(QStringLiteral("Testo_Domanda"));
    f.TestoSezione.ToolTipText = f.TestoSezione.Caption;
    f.TestoDomanda.Text = Sostituisci_Segnaposto(db, m_valori, rs.Testo(QStringLiteral("Spiegazione_Domanda")));

    const double numero = rs.Numero(QStringLiteral("Numero"));
    f.Max_Risp.Text = rs.Testo(QStringLiteral("Max_Risposte"));
    f.Min_Risp.Text = rs.Testo(QStringLiteral("Min_Risposte"));
    Formato_Domanda_Corrente = rs.Intero(QStringLiteral("Formato_Domanda"));
    const int dipende = rs.Intero(QStringLiteral("DIPENDE_DA_RISPOSTA"));
    const int condizione = rs.Intero(QStringLiteral("CONDIZIONE"));
    const QString valore = rs.Testo(QStringLiteral("VALORE_CONDIZIONE"));
    const QString file_layout = rs.Testo(QStringLiteral("file_layout"));

    // Unless forza is set, a failing condition marks the question unselected in DOMANDE, so paths
    // and backward moves treat it as unanswered. The caller continues in the same direction.
    if (!forza && dipende > 0 && !Verifica_Condizione(db, dipende, condizione, valore)) {
        rs.Close();
        db.Execute(QStringLiteral("UPDATE DOMANDE SET DOMANDA_SELEZIONATA = FALSE WHERE DOMANDA_ID = ")
                              + QString::number(domanda_id));
        d.prossima = avanti ? Domanda_Successiva : Domanda_Precedente;
        d.prossimaAvanti = avanti;
        return Lettura::Salta;
    }

    f.LabelContatore.Caption = QStringLiteral("Domanda ") + Numero_Testo(numero) + QStringLiteral(" di ")
        + QString::number(Numero_Domande);
    // Questions in Domande_Nuove get a marker in the counter, and Command1_Click removes a
    // question from the set once it is saved.
    if (Domande_Nuove.contains(domanda_id))
        f.LabelContatore.Caption += QStringLiteral(" · Nuova");
    // A table question loads its grid from the layout file. Any other question clears the grid and
    // covers the answer area while its controls are built.
    if (Formato_Domanda_Corrente == Domanda_Tabella) {
        m_pannello.Carica_Tabella(file_layout);
    } else {
        m_pannello.Resetta_grid();
        nascondi_controlli();
    }
    Carica_Risposte(domanda_id);
    return Lettura::Mostra;
}

// Reads the question's answers in id order, numbering rows from 1. Each answer is placed under the
// previous row, at Check1(indice - 1).Top plus that row's height, so Check1(0) anchors the first
// row. In a table question, each answer becomes a grid column instead and no control is made.
void Questionario::Carica_Risposte(int domanda_id)
{
    Recordset rs;
    rs.Open(QStringLiteral("Select * from Risposte where domanda_id = ") + QString::number(domanda_id)
                + QStringLiteral(" order by Risposta_id"),
            m_sessione.Connessione());
    int indice = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        DatiRisposta r;
        r.Risposta_id = rs.Intero(QStringLiteral("Risposta_id"));
        r.Tipo = rs.Intero(QStringLiteral("Tipo"));
        r.Caption_risposta = rs.Testo(QStringLiteral("Caption_risposta"));
        r.Risposta_Selezionata = rs.Booleano(QStringLiteral("Risposta_Selezionata"));
        r.Testo_Risposta = rs.Testo(QStringLiteral("Testo_Risposta"));
        r.Prevede_Input = rs.Booleano(QStringLiteral("Prevede_Input"));
        r.Obbligatoria = rs.Booleano(QStringLiteral("Obbligatoria"));
        r.Origine_dati = rs.Testo(QStringLiteral("Origine_dati"));
        r.RISPOSTA_HELP = rs.Testo(QStringLiteral("RISPOSTA_HELP"));
        // Formato is clamped to the short range before narrowing, so an out-of-range value becomes
        // -32768 or 32767 instead of wrapping.
        r.Formato = short(qBound(-32768, rs.Intero(QStringLiteral("Formato")), 32767));
        r.WIDHT_EXE = rs.Intero(QStringLiteral("WIDHT_EXE"));
        r.VALORE_DEFAULT = rs.Testo(QStringLiteral("VALORE_DEFAULT"));
        r.Valore_Minimo = rs.Testo(QStringLiteral("Valore_Minimo"));
        r.Valore_Massimo = rs.Testo(QStringLiteral("Valore_Massimo"));
        r.Risposta_Warning = rs.Testo(QStringLiteral("Risposta_Warning"));
        ++indice;
        if (Formato_Domanda_Corrente == Domanda_Tabella) {
            m_pannello.Imposta_Colonna_Tabella(indice, r.Caption_risposta, r.Origine_dati);
            continue;
        }
        const Controllo& sopra = m_form.Check1(indice - 1);
        m_pannello.Carica_Risposta(indice, m_form.Check1(0).Left, sopra.Top + m_pannello.Altezza_Riga(indice - 1), r);
        m_pannello.Conta_Riga(indice);
    }
    rs.Close();
}

// Skipped questions are followed in a loop. The same question reached twice in the same
// direction means the chain never ends: the last question reached is shown as it is.
void Questionario::Mostra_Domanda(int domanda_id, bool avanti)
{
    Modifica modifica(*this);
    QSet<std::pair<int, bool>> visti;
    bool forza = false;
    bool riepilogo = false;
    // Undoes any explanation growth first, so each question is laid out from the base size.
    // Allarga_Spiegazione may grow it again at the end.
    Restringi_Spiegazione();
    for (;;) {
        Domanda_Corrente = domanda_id;
        // Resets on every pass, so a question reached after skips is laid out on a clean panel
        // with fresh counters.
        m_pannello.resetta_controlli();
        m_pannello.Inizia_Layout();
        if (!Riferisci(m_sessione.Apri())) {
            // Retaking the snapshot here keeps the emptied panel from counting as unsaved edits.
            m_fotografia = Fotografia_Risposte();
            return;
        }
        // The key is id plus direction, so reaching the same question once backward and once
        // forward is not a cycle.
        visti.insert({domanda_id, avanti});

        DatiDomanda d;
        Lettura lettura = Lettura::Mostra;
        // A database error is reported and the question treated as shown, which ends the loop with
        // whatever was loaded.
        try {
            lettura = Leggi_Domanda(domanda_id, avanti, forza, d);
        } catch (const ErroreDatabase& e) {
            Riferisci(Esito::Fallito(QStringLiteral("Errore nella lettura della domanda:\r\n") + e.descrizione(),
                                     Ui::vbCritical));
        }
        // A next id of -1 marks the end of the questionnaire.
        if (lettura == Lettura::Salta && avanti && d.prossima == -1) {
            // The questionnaire ends after a skipped last question: straight to the summary.
            riepilogo = true;
        } else if (lettura != Lettura::Mostra) {
            m_sessione.Chiudi();
            // Example: question 5 skips forward to 6, and 6 skips forward to 5. When (5, forward)
            // comes up again, forza is set and question 6 is reread with its condition ignored.
            if (visti.contains({d.prossima, d.prossimaAvanti})) {
                forza = true;
                Riferisci(Esito::Fallito(QStringLiteral("I dati del questionario contengono un ciclo di domande da "
                                                        "saltare: viene mostrata l'ultima domanda raggiunta."),
                                         Ui::vbExclamation));
            } else {
                domanda_id = d.prossima;
                avanti = d.prossimaAvanti;
            }
            continue;
        }
        break;
    }
    // The session is closed once, after the loop, and layout is finished only for the question
    // actually shown.
    m_sessione.Chiudi();
    m_pannello.Allinea_Controlli();
    m_pannello.Termina_Layout();
    Allarga_Spiegazione();
    scopri_controlli();
    // This snapshot is the baseline that Modifiche_Non_Salvate compares against.
    m_fotografia = Fotografia_Risposte();
    if (riepilogo) {
        // The skipped last question's next id is replaced by -1, so the end stays recorded as the
        // following step.
        Domanda_Successiva = -1;
        Mostra_Stato_Riepilogo();
    }
}

// Fills the closing page from C.lyt in the application folder, reading at most
// RichText::kMaxRtfBytes. A missing or unreadable file leaves the page empty, but it is still
// shown.
void Questionario::Compila_Riepilogo()
{
    Modifica modifica(*this);
    Controllo& box = m_form.RichTextBox2;
    const QString path = m_valori.Percorso_Applicazione + QStringLiteral("C.lyt");
    box.Rtf.clear();
    box.Text.clear();
    QFile file(path);
    if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly))
        box.Rtf = file.read(RichText::kMaxRtfBytes);
    box.Visible = true;
    m_form.Command6[0].Visible = true;
    m_form.Command6[4].Visible = true;
    // The answers are checked before anything is signed; the draft can always be made.
    Esito aperto = Esito::Riuscito();
    // Any opening failure reported in `aperto` is shown. The final-document button is disabled
    // when Blocca_Documento_Definitivo says the review list blocks it.
    m_form.Da_Rivedere = Leggi_Verifiche_Da_Rivedere(m_sessione, aperto);
    Riferisci(aperto);
    m_form.Command6[0].Enabled = !Blocca_Documento_Definitivo(m_form.Da_Rivedere);
}

// Jumps from the summary to the question of review entry `indice`, only while the summary is open
// and no operation is running. An id of 0 or less falls back to question 1.
void Questionario::Rivedi(int indice)
{
    Modifica modifica(*this);
    if (indice < 0 || indice >= m_form.Da_Rivedere.size() || !Riepilogo_Visibile() || Operazione_In_Corso())
        return;
    const int domanda = m_form.Da_Rivedere[indice].domanda_id;
    OperazioneDatabase operazione;
    FormQuestionario& f = m_form;
    f.RichTextBox2.Visible = false;
    f.Command6[0].Visible = false;
    f.Command6[4].Visible = false;
    f.Da_Rivedere.clear();
    Fine_Evidenziata = false;
    ClessidraAttiva clessidra;
    ABILITA_TASTI_FLUSSO(false);
    Mostra_Domanda(domanda > 0 ? domanda : 1, true);
    // If showing that question reopened the summary, through a skip past the end, the buttons stay
    // as Mostra_Stato_Riepilogo left them.
    if (Riepilogo_Visibile())
        return;
    ABILITA_TASTI_FLUSSO(true);
}

void Questionario::Mostra_Stato_Riepilogo()
{
    Compila_Riepilogo();
    Fine_Evidenziata = true;
    ABILITA_TASTI_FLUSSO(true);
    // Forward is disabled on the summary. Back (index 1) closes it in Command1_Click.
    m_form.Command1[2].Enabled = false;
}

void Questionario::ABILITA_TASTI_FLUSSO(bool abilita)
{
    Modifica modifica(*this);
    for (Controllo& c : m_form.Command1)
        c.Enabled = abilita;
}

// Index 0 restarts at question 1, index 1 goes back, and index 2 checks, saves and moves forward.
// Any other index, or a running operation, does nothing.
void Questionario::Command1_Click(int index)
{
    Modifica modifica(*this);
    if (index < 0 || index > 2 || Operazione_In_Corso())
        return;
    FormQuestionario& f = m_form;
    auto nascondiDocumento = [&f] {
        f.Command6[0].Visible = false;
        f.Command6[4].Visible = false;
    };
    // Back from the summary only closes it and re-enables forward, with no database step. The
    // question still laid out underneath shows again.
    if (Riepilogo_Visibile() && index == 1) {
        f.RichTextBox2.Visible = false;
        f.Da_Rivedere.clear();
        nascondiDocumento();
        f.Command1[2].Enabled = true;
        Fine_Evidenziata = false;
        return;
    }

    OperazioneDatabase operazione;
    // Saving and showing the next question are one step for the user: one opening of the file.
    Sessione::Tenuta tenuta(m_sessione);
    f.RichTextBox2.Visible = false;
    f.Da_Rivedere.clear();
    ClessidraAttiva clessidra;
    ABILITA_TASTI_FLUSSO(false);
    switch (index) {
    case 0:
        Mostra_Domanda(1, true);
        break;
    case 1:
        Mostra_Domanda(Domanda_Precedente, false);
        break;
    default: {
        // A failed check or save keeps the question on screen and re-enables the buttons.
        if (!Verifica_E_Salva()) {
            ABILITA_TASTI_FLUSSO(true);
            return;
        }
        // The signal fires only if the saved question was actually in the set of new questions.
        if (Domande_Nuove.remove(Domanda_Corrente))
            Q_EMIT nuoveCambiate();
        // A next id of -1 after saving means the last question has just been saved.
        if (Domanda_Successiva == -1) {
            Mostra_Stato_Riepilogo();
            return;
        }
        Mostra_Domanda(Domanda_Successiva, true);
        break;
    }
    }
    // A forward skip past the last question may itself have opened the summary.
    if (Riepilogo_Visibile())
        return;
    nascondiDocumento();
    Fine_Evidenziata = false;
    ABILITA_TASTI_FLUSSO(true);
}

// Table questions are checked on the grid and the others on the panel's answers. The snapshot is
// retaken only after a successful save, so after a failure the edits still count as unsaved.
bool Questionario::Verifica_E_Salva()
{
    const bool valida = Formato_Domanda_Corrente == Domanda_Tabella
        ? Verifica_Risposta_tabella(m_sessione, m_pannello.Griglia(), m_form, Domanda_Corrente)
        : Verifica_Risposta(Domanda_Corrente);
    if (!valida || !Salva_Risposta(Domanda_Corrente))
        return false;
    m_fotografia = Fotografia_Risposte();
    return true;
}

// Collects Value for Check1 and Option1, then Text for Text1 and Combo1, for indexes from 1 that
// exist. An empty entry closes each array, so values shifted from one array to the next still make
// a different list.
QStringList Questionario::Fotografia_Risposte() const
{
    const FormQuestionario& f = m_form;
    QStringList foto;
    auto aggiungi = [&foto](const ArrayControlli& a, bool testo) {
        for (int i = 1; i <= a.UBound(); ++i)
            if (a.Esiste(i))
                foto << (testo ? a(i).Text : QString::number(a(i).Value));
        foto << QString();
    };
    aggiungi(f.Check1, false);
    aggiungi(f.Option1, false);
    aggiungi(f.Text1, true);
    aggiungi(f.Combo1, true);
    return foto;
}

bool Questionario::Modifiche_Non_Salvate() const
{
    // The closing page and the read-only view stand over questions already saved.
    if (Riepilogo_Visibile() || !m_form.Command1[2].Visible || Domanda_Corrente <= 0)
        return false;
    // Grid edits are tracked through the model's pending state, because the snapshot does not
    // cover the grid.
    if (Formato_Domanda_Corrente == Domanda_Tabella && m_pannello.Griglia().Modello().In_Sospeso())
        return true;
    return Fotografia_Risposte() != m_fotografia;
}

// Runs the same check and save as moving forward, without changing question. Returns false while
// another operation is running.
bool Questionario::Salva_Domanda_Corrente()
{
    Modifica modifica(*this);
    if (Operazione_In_Corso())
        return false;
    OperazioneDatabase operazione;
    ClessidraAttiva clessidra;
    return Verifica_E_Salva();
}

bool Questionario::Verifica_Risposta(int domanda_id)
{
    Modifica modifica(*this);
    // The check works on the answers currently in the panel, whatever id is passed.
    Q_UNUSED(domanda_id)
    return Riferisci(::Verifica_Risposta(m_form, m_pannello.Risposte(), m_valori));
}

bool Questionario::Salva_Risposta(int domanda_id)
{
    Modifica modifica(*this);
    // The save may fill in a title for its message, and that title goes to avviso together with
    // the result.
    QString titolo;
    const Esito esito = ::Salva_Risposta(m_sessione, m_form, m_pannello.Risposte(), domanda_id, Formato_Domanda_Corrente,
                                         Domanda_Successiva, m_pannello.Griglia().Righe(), &titolo);
    return Riferisci(esito, titolo);
}

void Questionario::Check1_Click(int index)
{
    Modifica modifica(*this);
    m_pannello.Check1_Click(index);
}

void Questionario::Option1_Click(int index)
{
    Modifica modifica(*this);
    // An option click goes to Seleziona_Opzione, which applies the click to the whole group.
    m_pannello.Seleziona_Opzione(index);
}

void Questionario::VScroll1_Change(int value)
{
    Modifica modifica(*this);
    m_pannello.VScroll1_Change(value);
}

// When `eseguito` is true, fills the summary and switches to the read-only view. Otherwise it only
// hides the summary and sets the grid's visibility.
void Questionario::Esegui_Questionario(bool eseguito)
{
    Modifica modifica(*this);
    // A table question on screen keeps its grid: hidden, the question would show no answers
    // at all (as after resuming at it).
    m_form.GridEX1.Visible = !eseguito && Formato_Domanda_Corrente == Domanda_Tabella && Domanda_Corrente > 0;
    m_form.RichTextBox2.Visible = false;
    if (eseguito) {
        Compila_Riepilogo();
        disabilita_modifica_questionario();
    }
}

// Grows the layout by how far the window exceeds the designed area, never below it. Only the
// change since the last call is applied: width 8475 gives extraL 1000 and dx 1000, and a later
// width of 7975 gives dx = 500 - 1000 = -500.
void Questionario::Posiziona_Controlli(int larghezza, int altezza)
{
    Modifica modifica(*this);
    FormQuestionario& f = m_form;
    // The design's area is that of the closing page as built.
    const int extraL = qMax(0, larghezza - kLarghezzaArea);
    const int extraA = qMax(0, altezza - kAltezzaArea);
    const int dx = extraL - m_extraLarghezza;
    const int dy = extraA - m_extraAltezza;
    // A third of the added height lets the explanation show more than its first lines.
    const int dSpiegazione = extraA / 3 - m_extraAltezza / 3;
    m_extraLarghezza = extraL;
    m_extraAltezza = extraA;

    f.Testo_Sezione_superiore.Width += dx;
    f.TestoSezione.Width += dx;
    f.TestoDomanda.Width += dx;
    f.TestoDomanda.Height += dSpiegazione;
    f.Command4.Left += dx;
    f.Picture1.Top += dSpiegazione;
    f.Picture1.Width += dx;
    f.Picture1.Height += dy - dSpiegazione;
    f.Picture2.Width = f.Picture1.Width;
    f.Picture2.Height = f.Picture1.Height;
    f.VScroll1.Left += dx;
    f.LabelContatore.Top += dy;
    for (Controllo& c : f.Command1)
        c.Top += dy;
    for (Controllo& c : f.Command6) {
        c.Top += dy;
        c.Left += dx;
    }

    f.RichTextBox2.Left = 0;
    f.RichTextBox2.Top = 0;
    f.RichTextBox2.Width = larghezza;
    f.RichTextBox2.Height = altezza;
    // The flow buttons and the counter are then put on Command6[0]'s row, which replaces the dy
    // shift applied to them above.
    for (Controllo& c : f.Command1)
        c.Top = f.Command6[0].Top;
    f.LabelContatore.Top = f.Command6[0].Top;
    f.GridEX1.Left = 0;
    f.GridEX1.Top = 0;
    f.GridEX1.Height = f.Picture1.Height - 40;
    f.GridEX1.Width = f.Picture1.Width - 40;
    f.VScroll1.Height = f.Picture1.Height - 70;
    // The width first: a declaration narrowed or widened takes more or fewer lines.
    if (dx != 0)
        m_pannello.Allinea_Controlli();
    if (dy != 0 || dSpiegazione != 0 || dx != 0)
        m_pannello.Riadatta_Righe();
}

// Gives the explanation the room the answers leave free. This applies only to ordinary questions
// while no scroll bar is showing.
void Questionario::Allarga_Spiegazione()
{
    FormQuestionario& f = m_form;
    if (Formato_Domanda_Corrente == Domanda_Tabella || f.VScroll1.Visible)
        return;
    // fondo is the bottom of the lowest answer row. With no answer controls it stays 0 and nothing
    // changes.
    int fondo = 0;
    for (const RispostaPannello& r : m_pannello.Risposte())
        if (f.Check1.Esiste(r.Indice))
            fondo = qMax(fondo, f.Check1(r.Indice).Top + m_pannello.Altezza_Riga(r.Indice));
    if (fondo == 0)
        return;
    // The box keeps its frame, margins and scroll bar; a row's room stays under the answers.
    const int testo = m_pannello.Righe_A_Capo(f.TestoDomanda.Text, f.TestoDomanda.Width - 420)
            * m_pannello.Interlinea()
        + 75;
    const int libero = f.Picture1.Height - fondo - f.Check1(0).Height;
    const int presa = qMax(0, qMin(testo - f.TestoDomanda.Height, libero));
    if (presa == 0)
        return;
    // The amount is kept so Restringi_Spiegazione can take back exactly this much before the next
    // question.
    m_extraSpiegazione = presa;
    f.TestoDomanda.Height += presa;
    f.Picture1.Top += presa;
    f.Picture1.Height -= presa;
    f.Picture2.Height = f.Picture1.Height;
    f.GridEX1.Height = f.Picture1.Height - 40;
    f.VScroll1.Height = f.Picture1.Height - 70;
}

// Reverses Allarga_Spiegazione's growth. With nothing taken it only resyncs the heights that
// depend on Picture1.
void Questionario::Restringi_Spiegazione()
{
    FormQuestionario& f = m_form;
    f.TestoDomanda.Height -= m_extraSpiegazione;
    f.Picture1.Top -= m_extraSpiegazione;
    f.Picture1.Height += m_extraSpiegazione;
    f.Picture2.Height = f.Picture1.Height;
    f.GridEX1.Height = f.Picture1.Height - 40;
    f.VScroll1.Height = f.Picture1.Height - 70;
    m_extraSpiegazione = 0;
}

void Questionario::Command4_Click()
{
    ui().Mostra_Help(m_form.TestoDomanda.Text);
}

// Read-only view: the counter and flow buttons are hidden, the document button is relabelled for
// viewing, Command6[1] and [2] are shown, and the text names the questionnaire's date and, when
// one is set, the final document.
void Questionario::disabilita_modifica_questionario()
{
    Modifica modifica(*this);
    FormQuestionario& f = m_form;
    f.LabelContatore.Visible = false;
    for (Controllo& c : f.Command1)
        c.Visible = false;
    f.Command6[4].Visible = false;
    Controllo& documento = f.Command6[0];
    // The caption check resizes the button only once, so repeated calls do not keep widening it.
    if (documento.Caption != QLatin1String("Visualizza DPS")) {
        // Wider by 100 twips, growing to the left so that its right edge stays put.
        documento.Caption = QStringLiteral("Visualizza DPS");
        documento.Left -= 100;
        documento.Width += 100;
    }
    documento.Visible = true;
    documento.Enabled = true; // viewing what was made is never held back
    f.Da_Rivedere.clear();
    f.Command6[1].Visible = true;
    f.Command6[2].Visible = true;
    f.RichTextBox2.Rtf.clear();
    f.RichTextBox2.Text = QStringLiteral("IL QUESTIONARIO DEL ") + m_valori.Data_Questionario + QStringLiteral(" RISULTA GIA' ESEGUITO");
    if (!Documento_Definitivo.isEmpty())
        f.RichTextBox2.Text += QStringLiteral("\n\nIl documento definitivo è il file\n") + Documento_Definitivo;
}

// Reverses the read-only view, restoring the button's caption and size only if they had been
// changed, then shows `domanda_id` moving forward.
void Questionario::riabilita_modifica_questionario(int domanda_id)
{
    Modifica modifica(*this);
    FormQuestionario& f = m_form;
    f.LabelContatore.Visible = true;
    for (Controllo& c : f.Command1)
        c.Visible = true;
    ABILITA_TASTI_FLUSSO(true);
    Controllo& documento = f.Command6[0];
    if (documento.Caption == QLatin1String("Visualizza DPS")) {
        documento.Caption = QStringLiteral("Crea DPS");
        documento.Left += 100;
        documento.Width -= 100;
    }
    documento.Visible = false;
    f.Command6[1].Visible = false;
    f.Command6[2].Visible = false;
    f.Command6[4].Visible = false;
    f.RichTextBox2.Visible = false;
    f.RichTextBox2.Text.clear();
    f.Da_Rivedere.clear();
    Fine_Evidenziata = false;
    Mostra_Domanda(domanda_id, true);
}
