/*
 * A two-tab dialog that keeps two registers in the database: data breaches, with their 72-hour
 * notification deadline, and requests from data subjects. Each tab pairs a list, drawn from a
 * member list (m_violazioni, m_richieste), with a form. Choosing a row copies that entry into
 * m_violazione or m_richiesta and into the fields, and the *_Dal_Modulo methods read the fields
 * back over that copy, so its ID carries over. Every database step opens and closes its own
 * connection through Passo, and after each save or delete the register is read again and the list
 * redrawn. The breach list also carries, after its first m_registrate entries, the ones the
 * questionnaire offers that are not recorded yet. Times come from m_ora, and a 30-second timer
 * refreshes what depends on the clock.
 */
#include "app/RegistroViolazioniWindow.h"
#include "app/MisuraSchermo.h"

#include "data/Database.h"
#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "registri/DatiStudio.h"
#include "registri/RegistroRichieste.h"
#include "registri/RegistroViolazioni.h"
#include "registri/TestiViolazione.h"
#include "system/Ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The database for one step of the window, closed when the step ends.
class Passo {
public:
    // The connection is attempted when a Passo is built and its Esito kept; the scope holding a
    // Passo is the span in which G().Connessione is used.
    Passo() : m_esito(Connetti_Database()) {}
    ~Passo() { Chiudi_Database(); }
    Passo(const Passo&) = delete;
    Passo& operator=(const Passo&) = delete;
    // Callers abandon their step when this is false.
    bool Aperto() const { return m_esito.Mostra(); }

private:
    Esito m_esito;
};

// Index 0 means not yet judged, 1 yes, 2 no; scelta and mostraScelta depend on exactly this order.
QComboBox* tresScelte(QWidget* parent, const QString& nome)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(nome);
    c->addItem(QStringLiteral("Da valutare"));
    c->addItem(QStringLiteral("Sì"));
    c->addItem(QStringLiteral("No"));
    return c;
}

std::optional<bool> scelta(const QComboBox* c)
{
    // Index 0, or -1 with nothing chosen, gives no answer.
    switch (c->currentIndex()) {
    case 1: return true;
    case 2: return false;
    default: return std::nullopt;
    }
}

void mostraScelta(QComboBox* c, const std::optional<bool>& v)
{
    // The inverse of scelta: nullopt selects 0, true 1, false 2.
    c->setCurrentIndex(!v.has_value() ? 0 : (*v ? 1 : 2));
}

QPlainTextEdit* testoLungo(QWidget* parent, const QString& nome)
{
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(nome);
    // Tab moves to the next field instead of being typed into the text.
    t->setTabChangesFocus(true);
    // Three text lines tall plus 12 pixels: with a 16-pixel line spacing the box is 60 pixels
    // high.
    t->setFixedHeight(t->fontMetrics().lineSpacing() * 3 + 12);
    return t;
}

QString breve(const QString& testo)
{
    // Runs of whitespace, newlines included, collapse to one space so the entry fits its list
    // line; past 50 characters it keeps 49 and adds an ellipsis, so the result is never longer
    // than 50.
    const QString t = testo.simplified();
    return t.size() > 50 ? t.left(49) + QChar(0x2026) : t;
}

// A date that may be unset: a box that says whether it happened, and its day.
QWidget* dataFacoltativa(QWidget* parent, QCheckBox* box, QDateEdit* data)
{
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(box);
    l->addWidget(data);
    l->addStretch();
    // The box's toggled signal fires only on a change, so a box that starts unchecked cannot
    // disable the date itself: it is disabled here.
    data->setEnabled(false);
    QObject::connect(box, &QCheckBox::toggled, data, &QWidget::setEnabled);
    return w;
}

QDateEdit* giorno(QWidget* parent, const QString& nome)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(nome);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

} // namespace

// m_ora starts as the system clock; every date the window shows, proposes or saves is read through
// it.
RegistroViolazioniWindow::RegistroViolazioniWindow(QWidget* parent)
    : QDialog(parent), m_ora([] { return QDateTime::currentDateTime(); })
{
    setObjectName(QStringLiteral("RegistroViolazioniWindow"));
    setWindowTitle(QStringLiteral("Registro violazioni"));
    auto* schede = new QTabWidget(this);
    schede->setObjectName(QStringLiteral("SchedeRegistri"));
    // A page taller or wider than the screen leaves room to scroll to its buttons.
    auto scorre = [schede](QWidget* pagina) {
        auto* area = new QScrollArea(schede);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidget(pagina);
        return area;
    };
    schede->addTab(scorre(Crea_Pagina_Violazioni()), QStringLiteral("Violazioni dei dati"));
    schede->addTab(scorre(Crea_Pagina_Richieste()), QStringLiteral("Richieste degli interessati"));
    // Close only rejects the dialog: nothing is written by closing, only the Salva buttons write.
    auto* chiudi = new QDialogButtonBox(QDialogButtonBox::Close, this);
    chiudi->button(QDialogButtonBox::Close)->setText(QStringLiteral("Chiudi"));
    connect(chiudi, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* l = new QVBoxLayout(this);
    l->addWidget(schede);
    l->addWidget(chiudi);
    // The deadline label, the state texts and the red rows depend on the current time as well as
    // on the data, so they are recomputed every 30 seconds.
    m_orologio = new QTimer(this);
    m_orologio->setInterval(30 * 1000);
    connect(m_orologio, &QTimer::timeout, this, [this] {
        Aggiorna_Termine();
        // The current row is passed back so the rebuilt list keeps its selection; the signal
        // blocker in Mostra_Violazioni keeps this from reloading the form and dropping unsaved
        // edits.
        Mostra_Violazioni(ListaViolazioni->currentRow());
    });
    m_orologio->start();
    Adatta_Allo_Schermo(*this, QSize(1000, 720));
}

// Every later reading of now, the timer's refreshes included, goes through the new function.
void RegistroViolazioniWindow::Imposta_Orologio(std::function<QDateTime()> ora)
{
    m_ora = std::move(ora);
}

// The left column of both pages: the entries recorded, the most recent first, and under them the
// buttons that add one and delete the one chosen. `voce` names an entry ("Violazione"), `voci` many.
QVBoxLayout* RegistroViolazioniWindow::Crea_Elenco(QWidget* pagina, const QString& voce, const QString& voci,
                                                   QListWidget*& lista, QPushButton*& elimina,
                                                   void (RegistroViolazioniWindow::*scegli)(int),
                                                   void (RegistroViolazioniWindow::*nuova)(),
                                                   void (RegistroViolazioniWindow::*cancella)())
{
    // lista and elimina are out-parameters: the caller's member pointers are set here and are
    // valid from when the page is built.
    lista = new QListWidget(pagina);
    // Object names are built from voci and voce: "Violazioni" gives ListaViolazioni, "Violazione"
    // gives CommandNuovaViolazione and CommandEliminaViolazione.
    lista->setObjectName(QStringLiteral("Lista") + voci);
    lista->setAccessibleName(voci + QStringLiteral(" annotate"));
    lista->setWordWrap(true);
    // Each row change calls the page's Scegli_* method through the member pointer, which fills the
    // form from that entry.
    connect(lista, &QListWidget::currentRowChanged, this, scegli);
    auto* aggiungi = new QPushButton(QStringLiteral("Nuova ") + voce.toLower(), pagina);
    aggiungi->setObjectName(QStringLiteral("CommandNuova") + voce);
    connect(aggiungi, &QPushButton::clicked, this, nuova);
    elimina = new QPushButton(QStringLiteral("Elimina"), pagina);
    elimina->setObjectName(QStringLiteral("CommandElimina") + voce);
    connect(elimina, &QPushButton::clicked, this, cancella);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(aggiungi);
    pulsanti->addWidget(elimina);
    auto* colonna = new QVBoxLayout;
    colonna->addWidget(new QLabel(QStringLiteral("Annotate (le più recenti prima):"), pagina));
    // Stretch 1: the list takes the column's spare height.
    colonna->addWidget(lista, 1);
    colonna->addLayout(pulsanti);
    return colonna;
}

QWidget* RegistroViolazioniWindow::Crea_Pagina_Violazioni()
{
    auto* pagina = new QWidget(this);
    QVBoxLayout* sinistra = Crea_Elenco(pagina, QStringLiteral("Violazione"), QStringLiteral("Violazioni"), ListaViolazioni,
                                        CommandEliminaViolazione, &RegistroViolazioniWindow::Scegli_Violazione,
                                        &RegistroViolazioniWindow::Nuova_Violazione,
                                        &RegistroViolazioniWindow::Elimina_Violazione);

    auto* modulo = new QFormLayout;
    modulo->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    TestoScoperta = new QDateTimeEdit(pagina);
    TestoScoperta->setObjectName(QStringLiteral("TestoScoperta"));
    TestoScoperta->setCalendarPopup(true);
    TestoScoperta->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    // The discovery time fixes the deadline, so the label below follows each change at once.
    connect(TestoScoperta, &QDateTimeEdit::dateTimeChanged, this, &RegistroViolazioniWindow::Aggiorna_Termine);
    modulo->addRow(QStringLiteral("Scoperta il:"), TestoScoperta);
    LabelTermine = new QLabel(pagina);
    LabelTermine->setObjectName(QStringLiteral("LabelTermine"));
    LabelTermine->setWordWrap(true);
    // An empty label puts the deadline text in the field column, under the date.
    modulo->addRow(QString(), LabelTermine);
    TestoDescrizione = testoLungo(pagina, QStringLiteral("TestoDescrizione"));
    modulo->addRow(QStringLiteral("Che cosa è successo:"), TestoDescrizione);
    TestoDatiPersone = testoLungo(pagina, QStringLiteral("TestoDatiPersone"));
    modulo->addRow(QStringLiteral("Quali dati, quante persone:"), TestoDatiPersone);
    TestoConseguenze = testoLungo(pagina, QStringLiteral("TestoConseguenze"));
    modulo->addRow(QStringLiteral("Conseguenze probabili:"), TestoConseguenze);
    TestoMisure = testoLungo(pagina, QStringLiteral("TestoMisure"));
    modulo->addRow(QStringLiteral("Misure adottate o previste:"), TestoMisure);

    ComboRischio = tresScelte(pagina, QStringLiteral("ComboRischio"));
    ComboRischioElevato = tresScelte(pagina, QStringLiteral("ComboRischioElevato"));
    ComboEsenzione = tresScelte(pagina, QStringLiteral("ComboEsenzione"));
    // A question on the whole width, its answer at its right.
    auto domanda = [&](const QString& testo, QComboBox* c) {
        auto* riga = new QWidget(pagina);
        auto* l = new QHBoxLayout(riga);
        l->setContentsMargins(0, 0, 0, 0);
        auto* etichetta = new QLabel(testo, riga);
        etichetta->setWordWrap(true);
        etichetta->setBuddy(c);
        // The combo moves from the page into the row widget so the row's layout places it.
        c->setParent(riga);
        // Fixed at its natural width plus 20 pixels, so the label, with stretch 1, takes the rest
        // of the width and wraps.
        c->setFixedWidth(c->sizeHint().width() + 20);
        l->addWidget(etichetta, 1);
        l->addWidget(c, 0, Qt::AlignTop);
        modulo->addRow(riga);
        // Any answer change re-enables the questions it leads to and the boxes and buttons that
        // depend on the answers.
        connect(c, &QComboBox::currentIndexChanged, this, &RegistroViolazioniWindow::Aggiorna_Domande);
    };
    domanda(QStringLiteral("1. È probabile che la violazione presenti un rischio per i diritti e le libertà delle persone? "
                           "(Sì: va notificata al Garante, art. 33)"),
            ComboRischio);
    domanda(QStringLiteral("2. Il rischio per le persone è elevato? (Sì: vanno avvisate, art. 34)"), ComboRischioElevato);
    domanda(QStringLiteral("3. I dati erano incomprensibili a chi non è autorizzato (per esempio cifrati), o le misure "
                           "adottate dopo rendono il rischio elevato non più probabile? (Sì: non serve avvisarle, art. 34, "
                           "par. 3)"),
            ComboEsenzione);
    TestoMotivazione = new QLineEdit(pagina);
    TestoMotivazione->setObjectName(QStringLiteral("TestoMotivazione"));
    TestoMotivazione->setPlaceholderText(QStringLiteral("Perché il rischio è improbabile, o perché la notifica è tardiva"));
    modulo->addRow(QStringLiteral("Motivi:"), TestoMotivazione);
    CheckNotificata = new QCheckBox(QStringLiteral("Notificata al Garante il"), pagina);
    CheckNotificata->setObjectName(QStringLiteral("CheckNotificata"));
    DataNotificata = giorno(pagina, QStringLiteral("DataNotificata"));
    // Each date stays disabled until its box is checked; dataFacoltativa wires that.
    modulo->addRow(QString(), dataFacoltativa(pagina, CheckNotificata, DataNotificata));
    CheckComunicata = new QCheckBox(QStringLiteral("Interessati avvisati il"), pagina);
    CheckComunicata->setObjectName(QStringLiteral("CheckComunicata"));
    DataComunicata = giorno(pagina, QStringLiteral("DataComunicata"));
    modulo->addRow(QString(), dataFacoltativa(pagina, CheckComunicata, DataComunicata));
    // A notification date turns the deadline label from a countdown into the date notified.
    connect(CheckNotificata, &QCheckBox::toggled, this, &RegistroViolazioniWindow::Aggiorna_Termine);
    connect(DataNotificata, &QDateEdit::dateChanged, this, &RegistroViolazioniWindow::Aggiorna_Termine);

    auto* salva = new QPushButton(QStringLiteral("Salva"), pagina);
    salva->setObjectName(QStringLiteral("CommandSalvaViolazione"));
    // The dialog's default button, the one Enter presses.
    salva->setDefault(true);
    connect(salva, &QPushButton::clicked, this, &RegistroViolazioniWindow::Salva_Violazione);
    CommandGarante = new QPushButton(QStringLiteral("Testo per il Garante…"), pagina);
    CommandGarante->setObjectName(QStringLiteral("CommandGarante"));
    CommandGarante->setToolTip(QStringLiteral("Le risposte da riportare nella procedura telematica di notifica del Garante"));
    connect(CommandGarante, &QPushButton::clicked, this, &RegistroViolazioniWindow::Testo_Garante);
    CommandInteressati = new QPushButton(QStringLiteral("Messaggio agli interessati…"), pagina);
    CommandInteressati->setObjectName(QStringLiteral("CommandInteressati"));
    connect(CommandInteressati, &QPushButton::clicked, this, &RegistroViolazioniWindow::Testo_Interessati);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(salva);
    pulsanti->addStretch();
    pulsanti->addWidget(CommandGarante);
    pulsanti->addWidget(CommandInteressati);

    auto* destra = new QVBoxLayout;
    destra->addLayout(modulo);
    destra->addStretch();
    destra->addLayout(pulsanti);
    auto* l = new QHBoxLayout(pagina);
    // Stretches 2 and 3: the list takes two fifths of the width, the form three.
    l->addLayout(sinistra, 2);
    l->addLayout(destra, 3);
    return pagina;
}

QWidget* RegistroViolazioniWindow::Crea_Pagina_Richieste()
{
    auto* pagina = new QWidget(this);
    QVBoxLayout* sinistra = Crea_Elenco(pagina, QStringLiteral("Richiesta"), QStringLiteral("Richieste"), ListaRichieste,
                                        CommandEliminaRichiesta, &RegistroViolazioniWindow::Scegli_Richiesta,
                                        &RegistroViolazioniWindow::Nuova_Richiesta,
                                        &RegistroViolazioniWindow::Elimina_Richiesta);

    auto* modulo = new QFormLayout;
    modulo->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    DataRicevuta = giorno(pagina, QStringLiteral("DataRicevuta"));
    modulo->addRow(QStringLiteral("Ricevuta il:"), DataRicevuta);
    TestoRichiedente = new QLineEdit(pagina);
    TestoRichiedente->setObjectName(QStringLiteral("TestoRichiedente"));
    modulo->addRow(QStringLiteral("Chi la fa:"), TestoRichiedente);
    ComboDiritto = new QComboBox(pagina);
    ComboDiritto->setObjectName(QStringLiteral("ComboDiritto"));
    // The rights offered come from RichiestaInteressato::Diritti; Scegli_Richiesta adds any saved
    // right missing from them.
    ComboDiritto->addItems(RichiestaInteressato::Diritti());
    modulo->addRow(QStringLiteral("Che cosa chiede:"), ComboDiritto);
    TestoRichiesta = testoLungo(pagina, QStringLiteral("TestoRichiesta"));
    modulo->addRow(QStringLiteral("Dettagli:"), TestoRichiesta);
    CheckProroga = new QCheckBox(QStringLiteral("Termine prorogato di due mesi, perché:"), pagina);
    CheckProroga->setObjectName(QStringLiteral("CheckProroga"));
    TestoMotivoProroga = new QLineEdit(pagina);
    TestoMotivoProroga->setObjectName(QStringLiteral("TestoMotivoProroga"));
    // Disabled like the box starts unchecked; the connection below keeps the two in step
    // afterwards.
    TestoMotivoProroga->setEnabled(false);
    connect(CheckProroga, &QCheckBox::toggled, TestoMotivoProroga, &QWidget::setEnabled);
    // The checkbox itself is the row's label, so the reason sits at its right.
    modulo->addRow(CheckProroga, TestoMotivoProroga);
    CheckRisposta = new QCheckBox(QStringLiteral("Risposta data il"), pagina);
    CheckRisposta->setObjectName(QStringLiteral("CheckRisposta"));
    DataRisposta = giorno(pagina, QStringLiteral("DataRisposta"));
    modulo->addRow(QString(), dataFacoltativa(pagina, CheckRisposta, DataRisposta));
    TestoEsito = new QLineEdit(pagina);
    TestoEsito->setObjectName(QStringLiteral("TestoEsito"));
    modulo->addRow(QStringLiteral("Esito:"), TestoEsito);
    LabelStatoRichiesta = new QLabel(pagina);
    LabelStatoRichiesta->setObjectName(QStringLiteral("LabelStatoRichiesta"));
    LabelStatoRichiesta->setWordWrap(true);
    modulo->addRow(QString(), LabelStatoRichiesta);
    auto* nota = new QLabel(QStringLiteral("Si risponde senza ingiustificato ritardo e al più tardi entro un mese dalla richiesta; "
                                           "il termine si può prorogare di due mesi se la richiesta è complessa o le richieste "
                                           "sono numerose, dicendolo all'interessato entro il primo mese (art. 12, par. 3)."),
                            pagina);
    nota->setWordWrap(true);
    auto* salva = new QPushButton(QStringLiteral("Salva"), pagina);
    salva->setObjectName(QStringLiteral("CommandSalvaRichiesta"));
    connect(salva, &QPushButton::clicked, this, &RegistroViolazioniWindow::Salva_Richiesta);

    auto* destra = new QVBoxLayout;
    destra->addLayout(modulo);
    destra->addWidget(nota);
    destra->addStretch();
    // Aligned left so the button keeps its natural width.
    destra->addWidget(salva, 0, Qt::AlignLeft);
    auto* l = new QHBoxLayout(pagina);
    l->addLayout(sinistra, 2);
    l->addLayout(destra, 3);
    return pagina;
}

bool RegistroViolazioniWindow::Carica()
{
    {
        // The braces bound the connection: it closes before the lists and forms are filled.
        Passo passo;
        if (!passo.Aperto())
            return false;
        RegistroViolazioni violazioni(G().Connessione);
        RegistroRichieste richieste(G().Connessione);
        QList<Violazione> offerte;
        // The four reads run in order and the first failure skips the rest; its Esito is the one
        // passed to Mostra.
        const Esito esito = [&] {
            if (Esito e = violazioni.Prepara(); !e)
                return e;
            if (Esito e = violazioni.Elenco(m_violazioni); !e)
                return e;
            // The questionnaire's offers stay apart in offerte so they can be appended after every
            // recorded breach.
            if (Esito e = violazioni.Dal_Questionario(offerte); !e)
                return e;
            return richieste.Elenco(m_richieste);
        }();
        if (!esito.Mostra())
            return false;
        // m_registrate counts only the recorded breaches: rows from that index on are offers,
        // shown in italics and never deletable. With 3 recorded and 1 offer, m_registrate is 3 and
        // the offer is row 3.
        m_registrate = int(m_violazioni.size());
        m_violazioni << offerte;
    }
    Mostra_Violazioni(m_violazioni.isEmpty() ? -1 : 0);
    // With no entry at all a blank form is readied, stamped with the current time.
    if (m_violazioni.isEmpty())
        Nuova_Violazione();
    Mostra_Richieste(m_richieste.isEmpty() ? -1 : 0);
    if (m_richieste.isEmpty())
        Nuova_Richiesta();
    return true;
}

// Rebuilds the breach list from m_violazioni and selects row scegli; it neither reads nor fills
// the form.
void RegistroViolazioniWindow::Mostra_Violazioni(int scegli)
{
    // currentRowChanged is blocked while the list is rebuilt and reselected, so Scegli_Violazione
    // is not called and edits in the form stay.
    const QSignalBlocker blocco(ListaViolazioni);
    ListaViolazioni->clear();
    // The clock is read once, so every row's state and colour refer to the same instant.
    const QDateTime ora = m_ora();
    for (int i = 0; i < m_violazioni.size(); ++i) {
        const Violazione& v = m_violazioni[i];
        // Two lines per entry: discovery time and shortened description, then its state; an entry
        // without a valid discovery time shows a placeholder instead.
        QString riga = (v.Scoperta.isValid() ? Data_Ora_Testo(v.Scoperta) : QStringLiteral("Data da indicare"))
            + QStringLiteral(" · ") + breve(v.Descrizione) + QLatin1Char('\n');
        // Offers have no state of their own: they are marked as still to record.
        riga += i < m_registrate ? v.Stato(ora) : QStringLiteral("Dal questionario: da annotare nel registro");
        auto* voce = new QListWidgetItem(riga, ListaViolazioni);
        // Rows from m_registrate on are offers, in italics. A recorded breach turns red when its
        // risk is yes or unanswered (v.Rischio != false), no notification date is set and under 24
        // hours remain to Termine, or it is already past and secsTo is negative: with Termine on
        // Thursday at 10:00, the row is red from Wednesday at 10:00.
        if (i >= m_registrate) {
            QFont f = voce->font();
            f.setItalic(true);
            voce->setFont(f);
        } else if (v.Rischio != false && !v.Notificata_Il.isValid() && ora.secsTo(v.Termine()) < 24 * 3600) {
            // Less than a day left, or late: the row is red until notified or judged unneeded.
            voce->setForeground(QColor(176, 0, 32));
        }
    }
    // A row out of range, or -1, leaves nothing selected.
    if (scegli >= 0 && scegli < ListaViolazioni->count())
        ListaViolazioni->setCurrentRow(scegli);
    // Only recorded entries can be deleted; offers sit at rows m_registrate and beyond.
    CommandEliminaViolazione->setEnabled(ListaViolazioni->currentRow() >= 0
                                         && ListaViolazioni->currentRow() < m_registrate);
}

void RegistroViolazioniWindow::Scegli_Violazione(int riga)
{
    // -1 arrives when the list is cleared or the selection removed; the form is then left as it
    // is.
    if (riga < 0 || riga >= m_violazioni.size())
        return;
    // The form edits a copy of the chosen entry; Violazione_Dal_Modulo starts from it, so what has
    // no widget, such as the ID, carries over to the save.
    m_violazione = m_violazioni[riga];
    // Without a valid discovery time the editor shows now, since it always needs a value.
    TestoScoperta->setDateTime(m_violazione.Scoperta.isValid() ? m_violazione.Scoperta : m_ora());
    TestoDescrizione->setPlainText(m_violazione.Descrizione);
    TestoDatiPersone->setPlainText(m_violazione.Dati_Persone);
    TestoConseguenze->setPlainText(m_violazione.Conseguenze);
    TestoMisure->setPlainText(m_violazione.Misure);
    mostraScelta(ComboRischio, m_violazione.Rischio);
    mostraScelta(ComboRischioElevato, m_violazione.Rischio_Elevato);
    mostraScelta(ComboEsenzione, m_violazione.Esenzione);
    TestoMotivazione->setText(m_violazione.Motivazione);
    CheckNotificata->setChecked(m_violazione.Notificata_Il.isValid());
    // The date editor always holds a date, today when none is set; Violazione_Dal_Modulo keeps it
    // only if the box is checked.
    DataNotificata->setDate(m_violazione.Notificata_Il.isValid() ? m_violazione.Notificata_Il : m_ora().date());
    CheckComunicata->setChecked(m_violazione.Comunicata_Il.isValid());
    DataComunicata->setDate(m_violazione.Comunicata_Il.isValid() ? m_violazione.Comunicata_Il : m_ora().date());
    // An offer loads into the form like a recorded entry but cannot be deleted.
    CommandEliminaViolazione->setEnabled(riga < m_registrate);
    // Enables the follow-up questions for the loaded answers and recomputes the deadline label.
    Aggiorna_Domande();
}

void RegistroViolazioniWindow::Nuova_Violazione()
{
    // Clearing the selection emits currentRowChanged with -1, which Scegli_Violazione ignores.
    ListaViolazioni->setCurrentRow(-1);
    // m_violazione is reset before the fields, since Violazione_Dal_Modulo builds on it.
    m_violazione = Violazione();
    m_violazione.Scoperta = m_ora();
    // The editor shows now cut to the minute; m_violazione keeps the seconds only until the form
    // is read back, which takes the editor's minute.
    TestoScoperta->setDateTime(QDateTime(m_violazione.Scoperta.date(),
                                         QTime(m_violazione.Scoperta.time().hour(), m_violazione.Scoperta.time().minute())));
    for (QPlainTextEdit* t : {TestoDescrizione, TestoDatiPersone, TestoConseguenze, TestoMisure})
        t->clear();
    for (QComboBox* c : {ComboRischio, ComboRischioElevato, ComboEsenzione})
        c->setCurrentIndex(0);
    TestoMotivazione->clear();
    CheckNotificata->setChecked(false);
    CheckComunicata->setChecked(false);
    DataNotificata->setDate(m_ora().date());
    DataComunicata->setDate(m_ora().date());
    // A new entry is not in the register yet, so there is nothing to delete.
    CommandEliminaViolazione->setEnabled(false);
    Aggiorna_Domande();
    TestoDescrizione->setFocus();
}

Violazione RegistroViolazioniWindow::Violazione_Dal_Modulo() const
{
    // Starts from the copy of the chosen entry so its ID and any field without a widget survive.
    Violazione v = m_violazione;
    const QDateTime t = TestoScoperta->dateTime();
    // Seconds and milliseconds are dropped, so the saved discovery time is the minute displayed:
    // 14:05:37 becomes 14:05:00.
    v.Scoperta = QDateTime(t.date(), QTime(t.time().hour(), t.time().minute()));
    v.Descrizione = TestoDescrizione->toPlainText();
    v.Dati_Persone = TestoDatiPersone->toPlainText();
    v.Conseguenze = TestoConseguenze->toPlainText();
    v.Misure = TestoMisure->toPlainText();
    // With Rischio answered No, Rischio_Elevato becomes false and Esenzione unset even if their
    // combos still show Sì from an earlier answer.
    v.Rischio = scelta(ComboRischio);
    // A question not reached has no answer of its own: no risk means no high risk.
    if (v.Rischio == true)
        v.Rischio_Elevato = scelta(ComboRischioElevato);
    else
        v.Rischio_Elevato = v.Rischio.has_value() ? std::optional<bool>(false) : std::nullopt;
    // Exemption counts only after a high risk; any other value of Rischio_Elevato leaves it unset
    // whatever its combo shows.
    v.Esenzione = v.Rischio_Elevato == true ? scelta(ComboEsenzione) : std::nullopt;
    v.Motivazione = TestoMotivazione->text();
    // An unchecked box gives a null date, whatever the editor holds.
    v.Notificata_Il = CheckNotificata->isChecked() ? DataNotificata->date() : QDate();
    v.Comunicata_Il = CheckComunicata->isChecked() ? DataComunicata->date() : QDate();
    return v;
}

void RegistroViolazioniWindow::Aggiorna_Domande()
{
    // Each question matters only after the answer that leads to it.
    ComboRischioElevato->setEnabled(ComboRischio->currentIndex() == 1);
    // Question 3 opens only when both earlier answers are Sì.
    ComboEsenzione->setEnabled(ComboRischio->currentIndex() == 1 && ComboRischioElevato->currentIndex() == 1);
    // The boxes and text buttons follow the answers as they would be saved, with unreached
    // questions already reduced, not the raw combo indexes.
    const Violazione v = Violazione_Dal_Modulo();
    CheckNotificata->setEnabled(v.Da_Notificare());
    CheckComunicata->setEnabled(v.Da_Comunicare());
    CommandGarante->setEnabled(v.Da_Notificare());
    CommandInteressati->setEnabled(v.Da_Comunicare());
    // The deadline text depends on the same answers.
    Aggiorna_Termine();
}

void RegistroViolazioniWindow::Aggiorna_Termine()
{
    const Violazione v = Violazione_Dal_Modulo();
    const QDateTime ora = m_ora();
    // The default text, the deadline and the time left to it, is replaced below when no
    // notification is needed or one has been made.
    QString testo = QStringLiteral("Termine per la notifica al Garante: %1 (72 ore dalla scoperta), %2.")
                        .arg(Data_Ora_Testo(v.Termine()), v.Tempo_Al_Termine(ora));
    // urgente stays false in those two cases; otherwise it is true with under 24 hours left or the
    // deadline past. With 30 hours left the label is bold only, with 10 hours red and bold.
    bool urgente = false;
    // Only an explicit No rules out the notification; an unanswered risk still counts the
    // deadline.
    if (v.Rischio == false)
        testo = QStringLiteral("Nessuna notifica: il rischio per le persone è improbabile. Scrivere i motivi: il registro "
                               "deve poterlo dimostrare.");
    else if (v.Notificata_Il.isValid())
        testo = QStringLiteral("Notificata al Garante il %1 (termine: %2).")
                    .arg(v.Notificata_Il.toString(QStringLiteral("dd/MM/yyyy")), Data_Ora_Testo(v.Termine()));
    else
        urgente = ora.secsTo(v.Termine()) < 24 * 3600;
    LabelTermine->setText(testo);
    LabelTermine->setStyleSheet(urgente ? QStringLiteral("QLabel { color: #b00020; font-weight: bold; }")
                                        : QStringLiteral("QLabel { font-weight: bold; }"));
}

void RegistroViolazioniWindow::Salva_Violazione()
{
    Violazione v = Violazione_Dal_Modulo();
    // An ID of 0 is what decides whether the reminder below is shown.
    const bool nuova = v.ID == 0;
    {
        // Save, reread and the questionnaire's offers share one connection, closed before the list
        // is redrawn.
        Passo passo;
        if (!passo.Aperto())
            return;
        RegistroViolazioni registro(G().Connessione);
        if (!registro.Salva(v, m_ora()).Mostra())
            return;
        // The list is read back rather than patched, so its order and contents are the register's.
        if (!registro.Elenco(m_violazioni).Mostra())
            return;
        m_registrate = int(m_violazioni.size());
        QList<Violazione> offerte;
        // Unlike the steps above, this result is not passed to Mostra: when it fails the list
        // simply has no offers.
        if (registro.Dal_Questionario(offerte))
            m_violazioni << offerte;
    }
    m_violazione = v;
    // Only recorded rows are searched for v's ID; with no match the first row is selected.
    int riga = 0;
    for (int i = 0; i < m_registrate; ++i)
        if (m_violazioni[i].ID == v.ID)
            riga = i;
    Mostra_Violazioni(riga);
    // The reminder comes only for an entry saved with an ID of 0, a risk of yes or unanswered and
    // no notification date; the wording differs between yes and unanswered.
    if (nuova && v.Rischio != false && !v.Notificata_Il.isValid())
        ui().MsgBox(QStringLiteral("La violazione è annotata nel registro.\r\n\r\n")
                        + (v.Rischio == true ? QStringLiteral("Va notificata al Garante entro il %1.")
                                             : QStringLiteral("Se è probabile un rischio per le persone, va notificata al "
                                                              "Garante entro il %1."))
                              .arg(Data_Ora_Testo(v.Termine())),
                    Ui::vbInformation);
}

void RegistroViolazioniWindow::Elimina_Violazione()
{
    const int riga = ListaViolazioni->currentRow();
    // No selection and offers (rows from m_registrate on) are refused; the button is disabled for
    // them too.
    if (riga < 0 || riga >= m_registrate)
        return;
    if (ui().MsgBox(QStringLiteral("Eliminare dal registro la violazione scoperta il %1?\r\n\r\nSi elimina solo un'annotazione "
                                   "fatta per errore: il registro deve documentare ogni violazione, anche non notificata.")
                        .arg(Data_Ora_Testo(m_violazioni[riga].Scoperta)),
                    int(Ui::vbYesNo) | Ui::vbQuestion)
        != Ui::vbYes)
        return;
    {
        Passo passo;
        if (!passo.Aperto())
            return;
        RegistroViolazioni registro(G().Connessione);
        // Deleted by its stored ID, then the register is reread as in Salva_Violazione.
        if (!registro.Elimina(m_violazioni[riga].ID).Mostra())
            return;
        if (!registro.Elenco(m_violazioni).Mostra())
            return;
        m_registrate = int(m_violazioni.size());
        QList<Violazione> offerte;
        if (registro.Dal_Questionario(offerte))
            m_violazioni << offerte;
    }
    // Selection returns to the first row; with nothing left a blank form is readied.
    Mostra_Violazioni(m_violazioni.isEmpty() ? -1 : 0);
    if (m_violazioni.isEmpty())
        Nuova_Violazione();
}

void RegistroViolazioniWindow::Mostra_Testo(const QString& titolo, const QString& testo)
{
    QDialog finestra(this);
    finestra.setObjectName(QStringLiteral("TestoRedatto"));
    finestra.setWindowTitle(titolo);
    auto* area = new QPlainTextEdit(&finestra);
    area->setObjectName(QStringLiteral("TestoRedattoArea"));
    // CR LF line ends become single newlines for the editor.
    area->setPlainText(QString(testo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    auto* pulsanti = new QDialogButtonBox(&finestra);
    QPushButton* copia = pulsanti->addButton(QStringLiteral("Copia"), QDialogButtonBox::ActionRole);
    pulsanti->addButton(QStringLiteral("Chiudi"), QDialogButtonBox::RejectRole);
    // Copies the editor's current text, so corrections made here reach the clipboard although
    // nothing is saved.
    connect(copia, &QPushButton::clicked, area, [area] { QApplication::clipboard()->setText(area->toPlainText()); });
    connect(pulsanti, &QDialogButtonBox::rejected, &finestra, &QDialog::reject);
    auto* l = new QVBoxLayout(&finestra);
    auto* nota = new QLabel(QStringLiteral("Il testo si può correggere qui prima di copiarlo; le correzioni non sono salvate."),
                            &finestra);
    nota->setWordWrap(true);
    l->addWidget(nota);
    l->addWidget(area);
    l->addWidget(pulsanti);
    Adatta_Allo_Schermo(finestra, QSize(700, 520));
    // Modal: returns when the dialog closes, and the dialog on the stack takes its children with
    // it.
    finestra.exec();
}

// The office's own data the drafted texts name; false (the reason shown) when they cannot be read.
bool RegistroViolazioniWindow::Leggi_Studio(DatiStudio& studio)
{
    Passo passo;
    if (!passo.Aperto())
        return false;
    // DatiStudio::Leggi reports a failure by throwing ErroreDatabase rather than returning an
    // Esito; its descrizione is shown and the connection closes as passo leaves scope.
    try {
        studio = DatiStudio::Leggi(G().Connessione);
    } catch (const ErroreDatabase& e) {
        ui().MsgBox(e.descrizione(), Ui::vbCritical);
        return false;
    }
    return true;
}

void RegistroViolazioniWindow::Testo_Garante()
{
    DatiStudio studio;
    if (!Leggi_Studio(studio))
        return;
    // Drafted from the form as it stands, saved or not, and from the current time.
    Mostra_Testo(QStringLiteral("Testo per la notifica al Garante"),
                 TestiViolazione::Per_Il_Garante(Violazione_Dal_Modulo(), studio, m_ora()));
}

void RegistroViolazioniWindow::Testo_Interessati()
{
    DatiStudio studio;
    if (!Leggi_Studio(studio))
        return;
    // The same form, unsaved edits included; this text takes no time.
    Mostra_Testo(QStringLiteral("Messaggio alle persone coinvolte"),
                 TestiViolazione::Per_Gli_Interessati(Violazione_Dal_Modulo(), studio));
}

void RegistroViolazioniWindow::Mostra_Richieste(int scegli)
{
    // Signals blocked as for the breaches: rebuilding the list does not reload the form.
    const QSignalBlocker blocco(ListaRichieste);
    ListaRichieste->clear();
    // Request states depend on the day only, so one date serves every row.
    const QDate oggi = m_ora().date();
    // Each row: received date, shortened requester and right, then the state on a second line;
    // each item joins the list it is created with.
    for (const RichiestaInteressato& r : std::as_const(m_richieste))
        new QListWidgetItem(r.Ricevuta.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" · ") + breve(r.Richiedente)
                                + QStringLiteral(" · ") + r.Diritto + QLatin1Char('\n') + r.Stato(oggi),
                            ListaRichieste);
    if (scegli >= 0 && scegli < ListaRichieste->count())
        ListaRichieste->setCurrentRow(scegli);
    // Every request shown is recorded, so any selected row can be deleted.
    CommandEliminaRichiesta->setEnabled(ListaRichieste->currentRow() >= 0);
}

void RegistroViolazioniWindow::Scegli_Richiesta(int riga)
{
    if (riga < 0 || riga >= m_richieste.size())
        return;
    m_richiesta = m_richieste[riga];
    DataRicevuta->setDate(m_richiesta.Ricevuta);
    TestoRichiedente->setText(m_richiesta.Richiedente);
    // A saved right no longer among those offered is added to the combo, since setCurrentText on a
    // non-editable combo ignores text not in its list and would leave the previous choice.
    const int i = ComboDiritto->findText(m_richiesta.Diritto);
    if (i < 0)
        ComboDiritto->addItem(m_richiesta.Diritto);
    ComboDiritto->setCurrentText(m_richiesta.Diritto);
    TestoRichiesta->setPlainText(m_richiesta.Descrizione);
    CheckProroga->setChecked(m_richiesta.Proroga);
    TestoMotivoProroga->setText(m_richiesta.Motivo_Proroga);
    CheckRisposta->setChecked(m_richiesta.Risposta_Il.isValid());
    // The editor always holds a date; Richiesta_Dal_Modulo keeps it only while the box is checked.
    DataRisposta->setDate(m_richiesta.Risposta_Il.isValid() ? m_richiesta.Risposta_Il : m_ora().date());
    TestoEsito->setText(m_richiesta.Esito_Risposta);
    // The state for today, the same text as the list's second line.
    LabelStatoRichiesta->setText(m_richiesta.Stato(m_ora().date()));
    CommandEliminaRichiesta->setEnabled(true);
}

void RegistroViolazioniWindow::Nuova_Richiesta()
{
    ListaRichieste->setCurrentRow(-1);
    m_richiesta = RichiestaInteressato();
    DataRicevuta->setDate(m_ora().date());
    TestoRichiedente->clear();
    // Index 0 is the first right Diritti gives.
    ComboDiritto->setCurrentIndex(0);
    TestoRichiesta->clear();
    CheckProroga->setChecked(false);
    TestoMotivoProroga->clear();
    CheckRisposta->setChecked(false);
    DataRisposta->setDate(m_ora().date());
    TestoEsito->clear();
    // A new request is due a month after today; addMonths clamps to the month's last day, so 31
    // January gives the end of February.
    LabelStatoRichiesta->setText(QStringLiteral("Nuova richiesta: si risponde entro il %1.")
                                     .arg(m_ora().date().addMonths(1).toString(QStringLiteral("dd/MM/yyyy"))));
    // Not in the register yet, so nothing to delete.
    CommandEliminaRichiesta->setEnabled(false);
}

RichiestaInteressato RegistroViolazioniWindow::Richiesta_Dal_Modulo() const
{
    // Starts from the copy of the chosen request so its ID carries over.
    RichiestaInteressato r = m_richiesta;
    r.Ricevuta = DataRicevuta->date();
    r.Richiedente = TestoRichiedente->text();
    r.Diritto = ComboDiritto->currentText();
    r.Descrizione = TestoRichiesta->toPlainText();
    r.Proroga = CheckProroga->isChecked();
    // The reason is kept only while the extension box is checked; unchecking clears it at the next
    // save.
    r.Motivo_Proroga = r.Proroga ? TestoMotivoProroga->text() : QString();
    r.Risposta_Il = CheckRisposta->isChecked() ? DataRisposta->date() : QDate();
    r.Esito_Risposta = TestoEsito->text();
    return r;
}

void RegistroViolazioniWindow::Salva_Richiesta()
{
    RichiestaInteressato r = Richiesta_Dal_Modulo();
    {
        // Save and reread share one connection, closed before the list is redrawn.
        Passo passo;
        if (!passo.Aperto())
            return;
        RegistroRichieste registro(G().Connessione);
        if (!registro.Salva(r, m_ora().date()).Mostra())
            return;
        if (!registro.Elenco(m_richieste).Mostra())
            return;
    }
    // The saved request's row after the reread, found by ID; 0 when none matches.
    int riga = 0;
    for (int i = 0; i < m_richieste.size(); ++i)
        if (m_richieste[i].ID == r.ID)
            riga = i;
    Mostra_Richieste(riga);
    // Called by hand because Mostra_Richieste selects with signals blocked; the form then shows
    // the stored entry with its state refreshed.
    Scegli_Richiesta(riga);
}

void RegistroViolazioniWindow::Elimina_Richiesta()
{
    const int riga = ListaRichieste->currentRow();
    // No selection means nothing to delete.
    if (riga < 0 || riga >= m_richieste.size())
        return;
    if (ui().MsgBox(QStringLiteral("Eliminare dal registro la richiesta di %1 del %2?")
                        .arg(m_richieste[riga].Richiedente, m_richieste[riga].Ricevuta.toString(QStringLiteral("dd/MM/yyyy"))),
                    int(Ui::vbYesNo) | Ui::vbQuestion)
        != Ui::vbYes)
        return;
    {
        Passo passo;
        if (!passo.Aperto())
            return;
        RegistroRichieste registro(G().Connessione);
        // Delete and reread share one connection; either failure ends the step before the list is
        // redrawn.
        if (!registro.Elimina(m_richieste[riga].ID).Mostra() || !registro.Elenco(m_richieste).Mostra())
            return;
    }
    // The first request is then loaded into the form, or a blank one readied when none is left.
    Mostra_Richieste(m_richieste.isEmpty() ? -1 : 0);
    if (m_richieste.isEmpty())
        Nuova_Richiesta();
    else
        Scegli_Richiesta(0);
}
