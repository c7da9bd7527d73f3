/*
 * Replays a file of answers through a questionnaire engine working on a copy of the database, and
 * puts the copy in place of the database only if the replay reaches the closing page. `Importa`
 * makes the copy and runs `Ripeti`, which walks the questions as the engine shows them. For each
 * question `Ripeti` fills the shown answers (`Applica`) or table rows (`Applica_Tabella`), then
 * asks the engine to go on. `UiImportazione` stands in for the window for as long as the replay
 * lasts: any message or engine report it catches stops the walk. The `RapportoImportazione` built
 * along the way gathers what was reached, what was left out, what was unknown and what was
 * confirmed.
 */
#include "questionnaire/ImportaRisposte.h"

#include "data/CodiciRisposta.h"
#include "data/CopiaDatabase.h"
#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "data/Sessione.h"
#include "data/Valori.h"
#include "questionnaire/Questionario.h"
#include "system/Ui.h"

#include <QFile>

#include <filesystem>

namespace {

// While answers are replayed nobody sits at the window: the declarations are confirmed on the
// holder's behalf (and listed in the report), every other message ends the replay.
class UiImportazione : public Ui {
public:
    // Swaps itself in as the current `Ui` and keeps the one it replaced, so the destructor puts
    // that one back even when the replay leaves early.
    explicit UiImportazione(QStringList& dichiarazioni) : m_prima(ui()), m_dichiarazioni(dichiarazioni) { setUi(this); }
    ~UiImportazione() override { setUi(&m_prima); }
    UiImportazione(const UiImportazione&) = delete;
    UiImportazione& operator=(const UiImportazione&) = delete;

    // Every message caught, in order; while it is empty the replay goes on.
    QStringList Messaggi;

    int MsgBox(const QString& prompt, int buttonsAndIcon, const QString&) override
    {
        Messaggi << QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // The low three bits of the style pick the button set: a yes/no question gets No, and
        // anything else gets OK.
        return (buttonsAndIcon & 7) == vbYesNo ? vbNo : vbOK;
    }
    // What the engine reports rather than shows ends the replay as a message does.
    void Ascolta(Questionario& q)
    {
        // Each report becomes a caught message, with the text and icon the engine gave it.
        const auto riporta = [this](const Esito& esito) { MsgBox(esito.Messaggio(), esito.Icona(), QString()); };
        // Tied to `m_contesto`, so these connections end when this object is destroyed, before the
        // questionnaire goes.
        QObject::connect(&q, &Questionario::avviso, &m_contesto, riporta);
        QObject::connect(&q.Pannello().Griglia().Modello(), &ModelloGriglia::avviso, &m_contesto, riporta);
    }
    bool Conferma_Warning(const QString&, const QString& caption) override
    {
        m_dichiarazioni << caption;
        return true;
    }
    void Mostra_Help(const QString&) override {}
    void Mostra_Profilo() override {}
    void Clessidra(bool on) override { m_prima.Clessidra(on); }
    bool Apri_Con_Desktop(const QString&) override { return false; }
    void DoEvents() override { m_prima.DoEvents(); }

private:
    Ui& m_prima;
    QStringList& m_dichiarazioni;
    QObject m_contesto; // the connections go with the replay
};

// "Domanda 12: " with the number the counter shows (and the id when it differs).
QString Prefisso(Sessione& sessione, int domanda_id)
{
    QString numero;
    if (sessione.Apri()) {
        try {
            Recordset rs;
            rs.Open(QStringLiteral("SELECT NUMERO FROM DOMANDE WHERE DOMANDA_ID = ") + QString::number(domanda_id),
                    sessione.Connessione());
            if (!rs.Eof())
                numero = rs.Testo(0);
        } catch (const ErroreDatabase&) {
        }
        sessione.Chiudi();
    }
    // For id 12 with NUMERO "12", or with no row found, this gives "Domanda 12: "; with NUMERO
    // "3a" it gives "Domanda 3a (id 12): ".
    if (numero.isEmpty() || numero == QString::number(domanda_id))
        return QStringLiteral("Domanda %1: ").arg(domanda_id);
    return QStringLiteral("Domanda %1 (id %2): ").arg(numero).arg(domanda_id);
}

// The ids of every question in the database. The list is empty if the session does not open, and
// stops at the point a read error hit.
QList<int> Domande_Esistenti(Sessione& sessione)
{
    QList<int> ids;
    if (!sessione.Apri())
        return ids;
    try {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT DOMANDA_ID FROM DOMANDE"), sessione.Connessione());
        for (; !rs.Eof(); rs.MoveNext())
            ids << Valore_Intero(rs.Testo(0));
    } catch (const ErroreDatabase&) {
    }
    sessione.Chiudi();
    return ids;
}

QString Elenco(const QList<int>& ids)
{
    QStringList testi;
    for (int id : ids)
        testi << QString::number(id);
    return testi.join(QStringLiteral(", "));
}

// A cell from the file as the grid stores it: 1/0 for a check box, a text otherwise.
QVariant Cella(const QVariant& v, bool casella)
{
    // A bool is taken as it is; any other value is read by `Booleano_Valore`.
    const bool vero = v.typeId() == QMetaType::Bool ? v.toBool() : Booleano_Valore(v);
    if (casella)
        return qlonglong(vero ? 1 : 0);
    // For example, true becomes "1" for a text column and 1 for a check box. A blank or all-space
    // text becomes a null value, while other text is kept untrimmed.
    if (v.typeId() == QMetaType::Bool)
        return vero ? QStringLiteral("1") : QStringLiteral("0");
    return v.toString().trimmed().isEmpty() ? QVariant() : QVariant(v.toString());
}

} // namespace

QString RapportoImportazione::Testo() const
{
    // For example, with no error and 40 questions reached, this gives "Risposte importate: 40
    // domande fino alla pagina finale.", followed by the details on later lines.
    const QString esito = Errore.isEmpty()
        ? QStringLiteral("Risposte importate: %1 domande fino alla pagina finale.").arg(Raggiunte.size())
        : QStringLiteral("Importazione interrotta. ") + Errore;
    const QString dettagli = Dettagli();
    return dettagli.isEmpty() ? esito : esito + QLatin1Char('\n') + dettagli;
}

QString RapportoImportazione::Dettagli() const
{
    QStringList righe;
    if (!Non_Menzionate.isEmpty())
        righe << QStringLiteral("Domande raggiunte che il file non nomina (registrate come mostrate): ")
                + Elenco(Non_Menzionate);
    if (!Non_Raggiunte.isEmpty())
        righe << QStringLiteral("Domande del file mai raggiunte dalle risposte: ") + Elenco(Non_Raggiunte);
    if (!Sconosciuti.isEmpty())
        righe << QStringLiteral("Voci sconosciute al questionario: ") + Sconosciuti.join(QStringLiteral("; "));
    if (!Da_Completare.isEmpty())
        righe << QStringLiteral("Domande da completare a mano:\n") + Da_Completare.join(QLatin1Char('\n'));
    if (!Dichiarazioni.isEmpty())
        righe << QStringLiteral("Dichiarazioni confermate: ") + Dichiarazioni.join(QStringLiteral("; "));
    return righe.join(QLatin1Char('\n'));
}

RapportoImportazione ImportaRisposte::Importa(Sessione& sessione, const Valori_Globali& valori)
{
    RapportoImportazione r;
    const QString database = sessione.Percorso();
    // The work copy sits beside Q.LYT, so that putting it in place is one rename.
    const QString copia = database + QStringLiteral(".importazione");
    // Clears the copy and the journal, WAL and shared-memory files that SQLite may leave beside
    // it, so no stale file from an earlier run is reused.
    const auto togli = [&copia] {
        for (const char* suffisso : {"", "-journal", "-wal", "-shm"})
            QFile::remove(copia + QLatin1String(suffisso));
    };
    togli();
    // The database's session is closed before it is copied, so the copy is taken from a closed
    // file.
    sessione.Chiudi();
    if (!Copia_Database(database, copia)) {
        togli();
        r.Errore = QStringLiteral("Impossibile preparare la copia del questionario su cui importare le risposte "
                                  "(spazio su disco o permessi della cartella %1).").arg(valori.Percorso_Applicazione);
        return r;
    }
    {
        // The replay writes only to the copy, through a session of its own.
        Sessione sessioneCopia(copia);
        // The session and the engine are destroyed at the end of this block, so the copy is closed
        // before it is renamed.
        Questionario q(sessioneCopia, valori);
        r = Ripeti(q);
    }
    if (r.Riuscita) {
        std::error_code errore;
        // The `error_code` overload reports a failure without throwing. On failure the database
        // stays as it was, and the copy is removed below.
        std::filesystem::rename(QFile::encodeName(copia).toStdString(), QFile::encodeName(database).toStdString(), errore);
        if (errore) {
            r.Riuscita = false;
            r.Errore = QStringLiteral("Impossibile sostituire %1 con le risposte importate: %2")
                           .arg(database, QString::fromStdString(errore.message()));
        }
    }
    // After a successful rename this removes only the side files; otherwise it removes the copy
    // too.
    togli();
    return r;
}

RapportoImportazione ImportaRisposte::Ripeti(Questionario& q)
{
    RapportoImportazione r;
    UiImportazione cattura(r.Dichiarazioni);
    cattura.Ascolta(q);
    // If the questions cannot be counted, the replay does not start and the count's message
    // becomes the error.
    if (const Esito conteggio = q.Conta_Domande(); !conteggio) {
        r.Errore = conteggio.Messaggio();
        return r;
    }
    q.Mostra_Domanda(1, true);
    QSet<int> viste;
    // The walk goes on until a message is caught or the engine shows its summary page.
    while (cattura.Messaggi.isEmpty() && !q.Riepilogo_Visibile()) {
        const int id = q.Domanda_Corrente;
        // A question seen twice means the answers lead round in a loop, so the walk stops instead
        // of running forever.
        if (viste.contains(id)) {
            r.Errore = Prefisso(q.Sessione_Dati(), id) + QStringLiteral("le risposte riportano a una domanda già registrata.");
            break;
        }
        viste.insert(id);
        r.Raggiunte << id;
        const auto voce = m_file.Domande.constFind(id);
        bool applicata = true;
        // A question the file does not name keeps what the engine shows and is passed as it is.
        if (voce == m_file.Domande.constEnd())
            r.Non_Menzionate << id;
        else
            applicata = Applica(q, *voce, r);
        if (applicata && cattura.Messaggi.isEmpty()) {
            // If the engine still shows the same question after this, with no message and no
            // summary, it did not accept the answer.
            q.Command1_Click(2);
            if (cattura.Messaggi.isEmpty() && !q.Riepilogo_Visibile() && q.Domanda_Corrente == id)
                r.Errore = Prefisso(q.Sessione_Dati(), id) + QStringLiteral("la risposta non è stata registrata.");
        }
        // The engine stayed on this question, and either a message was caught or an error was set.
        const bool rifiutata = q.Domanda_Corrente == id && !q.Riepilogo_Visibile()
            && (!cattura.Messaggi.isEmpty() || !r.Errore.isEmpty());
        if (Continua_Dopo_Rifiuto && rifiutata) {
            // Left for the user; the path goes on as if it had been passed over.
            r.Da_Completare << (r.Errore.isEmpty() ? Prefisso(q.Sessione_Dati(), id) + cattura.Messaggi.first() : r.Errore);
            r.Errore.clear();
            cattura.Messaggi.clear();
            // A non-positive next question leaves nowhere to jump, so the walk ends there.
            if (q.Domanda_Successiva <= 0)
                break;
            q.Mostra_Domanda(q.Domanda_Successiva, true);
            continue;
        }
        if (!r.Errore.isEmpty())
            break;
    }
    // Questions left aside end the walk before the closing page: that is no failure here.
    if (Continua_Dopo_Rifiuto && r.Errore.isEmpty() && cattura.Messaggi.isEmpty() && !r.Da_Completare.isEmpty()) {
        r.Riuscita = true;
        Completa_Rapporto(q.Sessione_Dati(), r);
        return r;
    }
    // A message caught without an error of this code's own becomes the error, prefixed with the
    // question where it came.
    if (r.Errore.isEmpty() && !cattura.Messaggi.isEmpty())
        r.Errore = Prefisso(q.Sessione_Dati(), q.Domanda_Corrente) + cattura.Messaggi.first();
    // Success needs both no error and the closing page reached; a walk that stopped short without
    // error still fails.
    r.Riuscita = r.Errore.isEmpty() && q.Riepilogo_Visibile();
    Completa_Rapporto(q.Sessione_Dati(), r);
    return r;
}

// Runs after the walk. For each question named in the file it records whether the database lacks
// it or the walk never reached it, along with any unknown keys the file held.
void ImportaRisposte::Completa_Rapporto(Sessione& sessione, RapportoImportazione& r) const
{
    const QList<int> esistenti = Domande_Esistenti(sessione);
    for (auto it = m_file.Domande.begin(); it != m_file.Domande.end(); ++it) {
        if (!esistenti.contains(it.key()))
            r.Sconosciuti << QStringLiteral("domanda %1").arg(it.key());
        else if (!r.Raggiunte.contains(it.key()))
            r.Non_Raggiunte << it.key();
        for (const QString& chiave : it->Sconosciute)
            r.Sconosciuti << QStringLiteral("\"%1\" (domanda %2)").arg(chiave).arg(it.key());
    }
    for (const QString& chiave : m_file.Chiavi_Sconosciute)
        r.Sconosciuti << QStringLiteral("\"%1\" tra le domande").arg(chiave);
}

bool ImportaRisposte::Applica(Questionario& q, const FileRisposte::Domanda& voce, RapportoImportazione& r)
{
    const int domanda = q.Domanda_Corrente;
    // For a table question the non-table answers are only reported as unknown.
    if (q.Formato_Domanda_Corrente == Domanda_Tabella)
        return Applica_Tabella(q, voce, r);
    if (voce.Tabella)
        r.Sconosciuti << QStringLiteral("\"righe\" (domanda %1, che non è una tabella)").arg(domanda);
    if (voce.Risposte.isEmpty())
        return true; // go on with what is shown

    FormQuestionario& f = q.Form();
    QSet<int> usate;
    // Indices of the shown answers, as the engine numbers them.
    int opzione = 0;
    bool opzioni = false;
    for (const RispostaPannello& risposta : q.Pannello().Risposte()) {
        const int i = risposta.Indice;
        const int id = risposta.Risposta_id;
        const auto it = voce.Risposte.constFind(id);
        const bool data = it != voce.Risposte.constEnd();
        const QVariant v = data ? *it : QVariant();
        const bool testo = v.typeId() == QMetaType::QString;
        // An answer counts as chosen when the file gives it a text or a true value. Absent, false
        // or other values leave it unchosen.
        const bool scelta = data && (testo || v.toBool());
        if (data)
            usate.insert(id);
        switch (risposta.Tipo) {
        case Risposta_Casella:
            // The box is clicked only when its state must change, so the engine's click handling
            // runs once per real change.
            if ((f.Check1(i).Value == 1) != scelta) {
                f.Check1(i).Value = scelta ? 1 : 0;
                q.Check1_Click(i);
            }
            if (scelta && testo && f.Text1(i).Visible)
                f.Text1(i).Text = v.toString();
            break;
        case Risposta_Opzione:
            opzioni = true;
            // Only the last chosen option is kept; the others are cleared here without a click.
            if (scelta)
                opzione = i;
            else
                f.Option1(i).Value = 0;
            break;
        case Risposta_Testo:
        case Risposta_Elenco:
            if (!data)
                break; // keeps what is shown
            // For example, "abc" fills the box, false empties it, and true stops the replay with
            // an error.
            if (!testo && scelta) {
                r.Errore = Prefisso(q.Sessione_Dati(), domanda)
                    + QStringLiteral("la risposta %1 si compila con un testo, non con true.").arg(id);
                return false;
            }
            (risposta.Tipo == Risposta_Testo ? f.Text1(i) : f.Combo1(i)).Text =
                testo ? v.toString() : QString();
            break;
        default:
            break;
        }
    }
    if (opzione > 0) {
        // The chosen option is clicked once, after all answers are set. Its text is written only
        // after the click, and only if its text box is visible then.
        q.Option1_Click(opzione);
        const QVariant v = voce.Risposte.value(q.Pannello().Risposta(opzione)->Risposta_id);
        if (v.typeId() == QMetaType::QString && f.Text1(opzione).Visible)
            f.Text1(opzione).Text = v.toString();
    } else if (opzioni) {
        // No option was chosen, so the panel's handler is called with index 0.
        q.Pannello().Option1_Click(0); // no option chosen: their texts go too
    }
    // File answers that match none of the shown answers are listed as unknown.
    for (auto it = voce.Risposte.begin(); it != voce.Risposte.end(); ++it)
        if (!usate.contains(it.key()))
            r.Sconosciuti << QStringLiteral("risposta %1 (domanda %2)").arg(it.key()).arg(domanda);
    return true;
}

bool ImportaRisposte::Applica_Tabella(Questionario& q, const FileRisposte::Domanda& voce, RapportoImportazione& r)
{
    const int domanda = q.Domanda_Corrente;
    // Plain answers given for a table question are listed as unknown.
    for (auto it = voce.Risposte.begin(); it != voce.Risposte.end(); ++it)
        r.Sconosciuti << QStringLiteral("risposta %1 (domanda %2, che è una tabella)").arg(it.key()).arg(domanda);
    if (!voce.Tabella)
        return true;
    ModelloGriglia& m = q.Pannello().Griglia().Modello();
    if (!m.Collegato()) {
        r.Errore = Prefisso(q.Sessione_Dati(), domanda) + QStringLiteral("la tabella della domanda non è disponibile.");
        return false;
    }
    // All rows are read before the table is cleared or searched.
    m.Leggi_Tutte();

    // The columns the user could fill in, by field; read-only ones are the questionnaire's own.
    QMap<QString, int> modificabili;
    QSet<QString> mostrate;
    // Fields are compared in upper case, so a file's "nome" matches a column named "NOME".
    for (int c = 0; c < m.columnCount(); ++c) {
        const ColonnaGriglia& col = m.Colonna(c);
        mostrate.insert(col.Campo.toUpper());
        if (col.Tipo_Modifica != Modifica_Nessuna)
            modificabili.insert(col.Campo.toUpper(), c);
    }
    QSet<QString> ignote;
    // Builds the values of one file row for the editable columns, under each column's own field
    // name. Read-only shown columns and the key are skipped without a report; any other field is
    // listed once as unknown.
    const auto valori = [&](const QVariantMap& riga) {
        QVariantMap v;
        for (auto it = riga.begin(); it != riga.end(); ++it) {
            const QString campo = it.key().toUpper();
            if (modificabili.contains(campo))
                v.insert(m.Colonna(modificabili[campo]).Campo,
                         Cella(it.value(), m.Colonna(modificabili[campo]).Tipo_Modifica == Modifica_Casella));
            else if (!mostrate.contains(campo) && campo != voce.Chiave.toUpper())
                ignote.insert(it.key());
        }
        return v;
    };

    // Without a key, the file's rows replace every record of the table. Rows that carry no
    // editable value are skipped.
    if (voce.Chiave.isEmpty()) {
        if (m.Righe_Record() > 0 && !m.removeRows(0, m.Righe_Record()))
            return true; // its message ends the replay
        for (const QVariantMap& riga : voce.Righe) {
            const QVariantMap v = valori(riga);
            if (!v.isEmpty() && !m.Aggiungi_Record(v))
                return true;
        }
    } else {
        for (const QVariantMap& riga : voce.Righe) {
            QVariantMap v = valori(riga);
            const QVariant chiave = Cella(riga.value(voce.Chiave), false);
            // A row whose key is blank always becomes a new record.
            const int trovata = chiave.isNull() ? -1 : m.Riga_Con_Valore(voce.Chiave, chiave);
            if (trovata < 0) {
                if (!chiave.isNull())
                    v.insert(voce.Chiave, chiave);
                if (!v.isEmpty() && !m.Aggiungi_Record(v))
                    return true;
                continue;
            }
            for (auto it = v.begin(); it != v.end(); ++it) {
                // Every key in `v` came from `modificabili`, so this lookup always finds the
                // column.
                const int c = modificabili.value(it.key().toUpper());
                m.setData(m.index(trovata, c), it.value(), Qt::EditRole);
            }
        }
    }
    for (const QString& campo : ignote)
        r.Sconosciuti << QStringLiteral("colonna %1 (domanda %2)").arg(campo).arg(domanda);
    return true;
}
