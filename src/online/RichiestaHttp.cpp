/*
 * Runs one HTTP exchange, either a form POST (`Modulo`) or a download (`Scaricamento`), under
 * timers and a size cap, and reduces every outcome to one `RispostaHttp` emitted once through
 * `finita` or `fallita`. `Avvia` checks the address and starts the timers. `Passo` puts one
 * request on the wire, and `Dati_Arrivati` and `Prendi` gather the body. `Risposta_Finita`
 * classifies the end and, for forms, follows redirects by calling `Passo` again; `Concludi` stops
 * every timer and emits. The timers, `Annulla` and reading only set flags (`m_scaduto`,
 * `m_oltreTotale`, `m_lento`, `m_annullato`, `m_tagliato`, `m_nonScritto`), and `Risposta_Finita`
 * decides the end from them. The `Errore_Rete` helpers turn an outcome into the message shown to
 * the user.
 */
#include "online/RichiestaHttp.h"

#include "data/StatoApplicazione.h"
#include "system/Ui.h"

#include <QDebug>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>


namespace {

// Errors that carry an HTTP answer: the status text decides, as for any answer.
bool E_Risposta_Http(QNetworkReply::NetworkError e)
{
    // These ranges rely on Qt's numbering, where content errors fall in 201–299 and server errors
    // in 401–499; ProtocolInvalidOperationError is what Qt reports for an HTTP 400.
    return (e >= QNetworkReply::ContentAccessDenied && e <= QNetworkReply::UnknownContentError)
        || e == QNetworkReply::ProtocolInvalidOperationError
        || (e >= QNetworkReply::InternalServerError && e <= QNetworkReply::UnknownServerError);
}

// What went wrong, in the user's language: Qt's own texts are English and name internals.
QString Descrizione_Errore(QNetworkReply::NetworkError e)
{
    switch (e) {
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("Reindirizzamento verso un altro indirizzo rifiutato.");
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProxyConnectionClosedError:
        return QStringLiteral("Il servizio ha chiuso la connessione prima di completare la risposta.");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("Connessione protetta non stabilita: il certificato del servizio non è valido o "
                              "non è riconosciuto.");
    case QNetworkReply::TooManyRedirectsError:
        return QStringLiteral("Il servizio rimanda a un altro indirizzo troppe volte.");
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("Il proxy della rete chiede un accesso che il programma non ha.");
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("Il trasferimento è stato interrotto.");
    default:
        // The numeric code lets different unexpected errors still be told apart.
        return QStringLiteral("Il servizio ha risposto in modo non previsto (errore di rete %1).").arg(int(e));
    }
}

// Everything that means "the service could not be reached".
bool E_Senza_Connessione(QNetworkReply::NetworkError e)
{
    switch (e) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

// Applies to every request, downloads included; `Passo` then overrides the redirect policy for
// forms.
QNetworkRequest Prepara(const QString& indirizzo)
{
    QNetworkRequest richiesta{QUrl(indirizzo)};
    // HTTP/1.1 only: the services answer with a status text, which HTTP/2 does not carry.
    richiesta.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A redirect must not take the user's data, or the code we run, to another server.
    richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    return richiesta;
}

} // namespace

// A whole number of minutes is given in minutes, anything else in seconds rounded half up and
// never below one. For example, 120000 gives "2 minuti", 90000 gives "90 secondi", 1500 gives "2
// secondi" and 400 gives "1 secondo".
QString Durata(int ms)
{
    if (ms >= 60000 && ms % 60000 == 0)
        return ms == 60000 ? QStringLiteral("1 minuto") : QStringLiteral("%1 minuti").arg(ms / 60000);
    const int secondi = qMax(1, (ms + 500) / 1000);
    return secondi == 1 ? QStringLiteral("1 secondo") : QStringLiteral("%1 secondi").arg(secondi);
}

// The network limits live in the application state, so every request reads the same values when it
// starts.
TempiRete& Tempi_Rete()
{
    return Stato_Applicazione().Parte<TempiRete>();
}

bool Indirizzo_Ammesso(const QString& indirizzo)
{
    const QUrl url(indirizzo, QUrl::StrictMode);
    const QString host = url.host();
    if (!url.isValid() || host.isEmpty())
        return false;
    const QString schema = url.scheme().toLower();
    if (schema == QLatin1String("https"))
        return true;
    return schema == QLatin1String("http")
        && (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback());
}

RichiestaHttp::RichiestaHttp(const QString& indirizzo, QObject* parent)
    : QObject(parent), m_indirizzo(indirizzo), m_url(indirizzo)
{
    // `m_silenzio` and `m_scadenza` are single-shot, while the speed window and progress poll
    // repeat. All four are children, so they go with this object.
    m_silenzio = new QTimer(this);
    m_silenzio->setSingleShot(true);
    m_scadenza = new QTimer(this);
    m_scadenza->setSingleShot(true);
    m_finestra = new QTimer(this);
    m_sondaggio = new QTimer(this);
    connect(m_silenzio, &QTimer::timeout, this, &RichiestaHttp::Interrompi);
    connect(m_scadenza, &QTimer::timeout, this, [this] {
        // Recorded only while the reply is still running; `Interrompi` then also sets `m_scaduto`.
        m_oltreTotale = m_reply && !m_reply->isFinished();
        Interrompi();
    });
    // A trickle that keeps the silence timer going still has to keep up a rate.
    connect(m_finestra, &QTimer::timeout, this, [this] {
        const TempiRete& t = Tempi_Rete();
        // With a minimum of 10240 bytes per second and a 10000 ms window, fewer than 102400 bytes
        // in the window aborts; multiplying both sides avoids a division.
        if (m_reply && !m_reply->isFinished() && m_ricevutiFinestra * 1000 < t.byteAlSecondoMinimi * t.finestraVelocitaMs) {
            m_lento = true;
            m_reply->abort();
        }
        m_ricevutiFinestra = 0;
    });
    connect(m_sondaggio, &QTimer::timeout, this, &RichiestaHttp::Segnala_Avanzamento);
}

RichiestaHttp::~RichiestaHttp()
{
    // Stopped without a word: whoever deletes it no longer wants to hear.
    if (m_reply) {
        // Disconnected before abort, so the signals the abort raises reach nothing of this object.
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

RichiestaHttp* RichiestaHttp::Modulo(const QString& indirizzo, const QByteArray& corpo, QObject* parent)
{
    auto* richiesta = new RichiestaHttp(indirizzo, parent);
    richiesta->m_modulo = true;
    richiesta->m_corpo = corpo;
    // Answers are small texts; the cap only bounds what a broken server can cost.
    richiesta->m_massimo = 64 * 1024 * 1024;
    return richiesta;
}

RichiestaHttp* RichiestaHttp::Scaricamento(const QString& indirizzo, qint64 massimo, Scrittura scrivi, QObject* parent)
{
    auto* richiesta = new RichiestaHttp(indirizzo, parent);
    richiesta->m_massimo = massimo;
    // With a writer, the body goes to it in pieces instead of into `corpo`.
    richiesta->m_scrivi = std::move(scrivi);
    return richiesta;
}

void RichiestaHttp::Avvia()
{
    // A request starts only once; a later call is ignored.
    if (m_avviata)
        return;
    m_avviata = true;
    if (!Indirizzo_Ammesso(m_indirizzo)) {
        // Told after the caller's step, as every other end is.
        QTimer::singleShot(0, this, [this] {
            RispostaHttp rifiutata;
            rifiutata.fine = RispostaHttp::Fine::Rifiutato;
            Concludi(rifiutata);
        });
        return;
    }
    const TempiRete& t = Tempi_Rete();
    // The total deadline is started once here, so it covers every redirect step `Passo` takes.
    m_scadenza->start(m_modulo ? t.totaleMs : t.scaricamentoTotaleMs);
    if (!m_modulo) {
        if (t.byteAlSecondoMinimi > 0 && t.finestraVelocitaMs > 0)
            m_finestra->start(t.finestraVelocitaMs);
        // Polling every 200 ms keeps the progress display moving even while no data arrives, and
        // the first report comes right after the caller's step.
        m_sondaggio->start(200);
        QTimer::singleShot(0, this, &RichiestaHttp::Segnala_Avanzamento);
    }
    Passo();
}

// One request on the wire. Redirects of a form are followed here, one whole request at a
// time on a connection of its own: left to Qt, a 307 on a reused connection sent the form
// twice, or not at all.
void RichiestaHttp::Passo()
{
    // Each step gets a new manager and so a new connection; the old one is deleted later because
    // its reply may still be delivering.
    if (m_rete)
        m_rete->deleteLater();
    m_rete = new QNetworkAccessManager(this);
    m_ricevuti = 0;
    // Reset so that a redirect's body and count never mix with the next step's.
    m_risposta = RispostaHttp();
    QNetworkRequest richiesta = Prepara(m_url.toString());
    if (m_modulo) {
        richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        // Nothing in this exchange is ever sent again on an old connection.
        richiesta.setRawHeader("Connection", "close");
    }
    // `m_invia` goes false after a 301, 302 or 303, and the form is then fetched with GET for the
    // rest of the exchange.
    if (m_modulo && m_invia) {
        richiesta.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        m_reply = m_rete->post(richiesta, m_corpo);
    } else {
        m_reply = m_rete->get(richiesta);
    }
    // Restarted at every step; it restarts again on upload progress and on each arrival, so only a
    // real stall cuts the request.
    m_silenzio->start(m_modulo ? Tempi_Rete().postMs : Tempi_Rete().scaricamentoMs);
    connect(m_reply, &QNetworkReply::uploadProgress, this, [this] { m_silenzio->start(); });
    connect(m_reply, &QNetworkReply::readyRead, this, &RichiestaHttp::Dati_Arrivati);
    // Queued: an abort inside a handler below must not end the request under its feet.
    connect(m_reply, &QNetworkReply::finished, this, &RichiestaHttp::Risposta_Finita, Qt::QueuedConnection);
}

// A reply already complete stays an answer, whatever timer fires before it is read.
void RichiestaHttp::Interrompi()
{
    if (!m_reply || m_reply->isFinished())
        return;
    // Used for the silence and total timers; `Risposta_Finita` reads it as a connection failure.
    m_scaduto = true;
    m_reply->abort();
}

void RichiestaHttp::Annulla()
{
    // A Cancel pressed once everything has arrived comes too late to matter.
    if (!In_Corso() || !m_reply || m_reply->isFinished())
        return;
    // `Risposta_Finita` checks this flag first, so a cancel wins over anything else that went
    // wrong.
    m_annullato = true;
    m_reply->abort();
}

// Takes what has arrived; false once the body is cut or could not be written.
bool RichiestaHttp::Prendi()
{
    // At most one byte past the cap is read, which is enough to know the cap was exceeded. With a
    // cap of 100 and 95 bytes already received, up to 6 bytes are read, and if all 6 come, 101 >
    // 100 returns false.
    const QByteArray dati = m_reply->read(m_massimo + 1 - m_ricevuti);
    m_ricevuti += dati.size();
    m_ricevutiFinestra += dati.size();
    if (!m_scrivi)
        m_risposta.corpo += dati;
    else if (!dati.isEmpty() && !m_scrivi(dati))
        m_nonScritto = true;
    return !m_nonScritto && m_ricevuti <= m_massimo;
}

void RichiestaHttp::Dati_Arrivati()
{
    // Any arrival counts as activity, even after the body was cut.
    m_silenzio->start();
    if (m_tagliato || m_nonScritto || m_annullato)
        return;
    if (!Prendi()) {
        // `m_tagliato` is set only for the cap, because a write failure is already recorded in
        // `m_nonScritto`.
        m_tagliato = m_ricevuti > m_massimo;
        m_reply->abort();
        return;
    }
    if (!m_modulo)
        Segnala_Avanzamento();
}

void RichiestaHttp::Segnala_Avanzamento()
{
    if (m_modulo || !In_Corso() || !m_reply)
        return;
    // Without a Content-Length the total is 0, which the receiver can read as unknown.
    const qint64 totale = qMax<qint64>(0, m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    Q_EMIT avanzamento(m_ricevuti, totale);
}

void RichiestaHttp::Risposta_Finita()
{
    QNetworkReply* reply = m_reply;
    if (!reply || m_conclusa)
        return;
    // Takes whatever is still buffered unless reading had already stopped or the reply was closed.
    if (!m_tagliato && !m_nonScritto && !m_annullato && reply->isOpen()) {
        Prendi();
        Segnala_Avanzamento(); // the last of it shown too
    }
    // Checked again because the `avanzamento` just emitted ran the receivers' code.
    if (m_conclusa)
        return;

    RispostaHttp risposta;
    risposta.corpo = std::move(m_risposta.corpo);
    const QVariant stato = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    risposta.stato = stato.toInt();
    risposta.testoStato = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    risposta.posizione = QString::fromUtf8(reply->rawHeader("Location"));
    const QNetworkReply::NetworkError errore = reply->error();
    const bool scaricamento = !m_modulo;
    // The order sets the priority: cancel, write failure, slowness, download overtime, timeout or
    // no connection, answer, other error. A form past its total deadline therefore ends as
    // Connessione, while a download ends as Errore stating the limit.
    if (m_annullato) {
        risposta.fine = RispostaHttp::Fine::Annullato;
    } else if (m_nonScritto) {
        risposta.fine = RispostaHttp::Fine::Errore;
        risposta.descrizione = QStringLiteral("Il file ricevuto non si è potuto scrivere sul disco.");
    } else if (m_lento) {
        risposta.fine = RispostaHttp::Fine::Errore;
        risposta.descrizione = QStringLiteral("Lo scaricamento è stato interrotto perché troppo lento "
                                              "(meno di %1 KB al secondo).")
                                   .arg(Tempi_Rete().byteAlSecondoMinimi / 1024);
    } else if (m_oltreTotale && scaricamento) {
        risposta.fine = RispostaHttp::Fine::Errore;
        risposta.descrizione = QStringLiteral("Lo scaricamento non si è concluso nel tempo massimo di %1 ed è "
                                              "stato interrotto.")
                                   .arg(Durata(Tempi_Rete().scaricamentoTotaleMs));
    } else if (m_scaduto || E_Senza_Connessione(errore)) {
        risposta.fine = RispostaHttp::Fine::Connessione;
    } else if (errore == QNetworkReply::NoError || m_tagliato || (stato.isValid() && E_Risposta_Http(errore))) {
        risposta.fine = RispostaHttp::Fine::Risposta;
    } else {
        risposta.fine = RispostaHttp::Fine::Errore;
        risposta.descrizione = Descrizione_Errore(errore);
        // Qt's own words, for whoever looks after the service; the user reads the line above.
        qWarning().noquote() << reply->url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery) << reply->errorString();
    }
    reply->disconnect(this);
    reply->deleteLater();
    m_reply = nullptr;

    // Only forms follow redirects here, and only for these codes with a Location; downloads are
    // redirected by Qt under the same-origin policy.
    const bool rimanda = m_modulo && risposta.fine == RispostaHttp::Fine::Risposta && !risposta.posizione.isEmpty()
        && QList<int>{301, 302, 303, 307, 308}.contains(risposta.stato);
    if (!rimanda) {
        Concludi(std::move(risposta));
        return;
    }
    // A relative Location is resolved against the address of the current step.
    const QUrl destinazione = m_url.resolved(QUrl(risposta.posizione));
    RispostaHttp rifiuto;
    rifiuto.fine = RispostaHttp::Fine::Errore;
    const int porta = m_url.scheme() == QLatin1String("https") ? 443 : 80;
    if (destinazione.scheme().compare(m_url.scheme(), Qt::CaseInsensitive) != 0
        || destinazione.host().compare(m_url.host(), Qt::CaseInsensitive) != 0
        || destinazione.port(porta) != m_url.port(porta) || !Indirizzo_Ammesso(destinazione.toString())) {
        rifiuto.descrizione = Descrizione_Errore(QNetworkReply::InsecureRedirectError);
        Concludi(std::move(rifiuto));
        return;
    }
    // Once `m_passo` reaches 5, no further step is taken and the exchange fails.
    if (m_passo >= 5) {
        rifiuto.descrizione = Descrizione_Errore(QNetworkReply::TooManyRedirectsError);
        Concludi(std::move(rifiuto));
        return;
    }
    ++m_passo;
    // Only 307 and 308 repeat the POST with its body.
    m_invia = m_invia && (risposta.stato == 307 || risposta.stato == 308);
    m_url = destinazione;
    // The same object and the same total deadline carry on into the next step.
    Passo();
}

void RichiestaHttp::Concludi(RispostaHttp risposta)
{
    // Set first, so a late `finished` for this exchange is ignored.
    m_conclusa = true;
    m_silenzio->stop();
    m_scadenza->stop();
    m_finestra->stop();
    m_sondaggio->stop();
    // A body is passed on only with an answer; every other end arrives empty.
    if (risposta.fine != RispostaHttp::Fine::Risposta)
        risposta.corpo.clear();
    m_risposta = std::move(risposta);
    if (m_risposta.fine == RispostaHttp::Fine::Risposta)
        Q_EMIT finita(m_risposta);
    else
        Q_EMIT fallita(m_risposta);
}

Esito Errore_Rete(const RispostaHttp& risposta, const QString& indirizzo, const QString& variabile)
{
    // A refused address gets its own message, naming the address and the variable to correct;
    // every other end is delegated.
    if (risposta.fine != RispostaHttp::Fine::Rifiutato)
        return Errore_Rete(risposta.fine, risposta.descrizione);
    return Esito::Fallito(QStringLiteral("Indirizzo del servizio rifiutato, nessun dato è stato inviato:\r\n")
                              + indirizzo
                              + QStringLiteral("\r\nI dati viaggiano solo su una connessione protetta (https://); "
                                               "http:// è ammesso solo verso questo computer.\r\n"
                                               "Correggere l'indirizzo nella variabile generale ")
                              + variabile + QStringLiteral(" del file Q.LYT."),
                          Ui::vbCritical);
}

Esito Errore_Rete(RispostaHttp::Fine fine, const QString& descrizione)
{
    // A connection failure gets a fixed message without the description; any other end appends its
    // description.
    if (fine == RispostaHttp::Fine::Connessione)
        return Esito::Fallito(QStringLiteral("Errore: verificare la disponibilità della connessione Internet"),
                              Ui::vbCritical);
    return Esito::Fallito(
        QStringLiteral("Errore nella trasmissione dati:\r\nVerificare la disponibilità della connessione Internet\r\n")
            + descrizione,
        Ui::vbCritical);
}
