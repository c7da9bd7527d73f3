#include "online/RichiestaHttp.h"

#include "data/StatoApplicazione.h"
#include "system/Ui.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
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

QNetworkRequest Prepara(const QString& indirizzo)
{
    QNetworkRequest richiesta{QUrl(indirizzo)};
    // HTTP/1.1 only: the services answer with a status text, which HTTP/2 does not carry.
    richiesta.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A redirect must not take the user's data, or the code we run, to another server.
    richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    return richiesta;
}

RispostaHttp Rifiutata()
{
    RispostaHttp risposta;
    risposta.esito = RispostaHttp::Esito::Rifiutato;
    return risposta;
}

// How a wait may end besides the reply's own end.
struct Limiti {
    int attesaMs = 0;            // without progress
    int totaleMs = 0;            // in all
    qint64 massimo = 0;          // bytes kept, + 1
    int finestraMs = 0;          // over each such window at least ...
    qint64 byteAlSecondo = 0;    // ... this rate, or 0 for no minimum
};

// Waits for the reply, dropping it after `attesaMs` without progress or `totaleMs`
// in all. Bodies longer than `massimo` + 1 bytes are cut there. With a destination
// the body goes there as it comes.
RispostaHttp Attendi(QNetworkReply* reply, const Limiti& limiti, const Destinazione* destinazione = nullptr)
{
    RispostaHttp risposta;
    QEventLoop ciclo;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setInterval(limiti.attesaMs);
    QTimer scadenza;
    scadenza.setSingleShot(true);
    QTimer finestra;
    QTimer sondaggio;
    bool scaduto = false;
    bool oltreTotale = false;
    bool tagliato = false;
    bool lento = false;
    bool annullato = false;
    bool nonScritto = false;
    qint64 ricevuti = 0;
    qint64 ricevutiFinestra = 0;

    auto interrompi = [&] {
        scaduto = true;
        reply->abort();
    };
    QObject::connect(&timer, &QTimer::timeout, reply, interrompi);
    QObject::connect(&scadenza, &QTimer::timeout, reply, [&] {
        oltreTotale = true;
        interrompi();
    });
    auto progresso = [&] { timer.start(); };
    QObject::connect(reply, &QNetworkReply::uploadProgress, &timer, progresso);
    auto avanza = [&] {
        if (!destinazione || !destinazione->avanzamento)
            return;
        const qint64 totale = qMax<qint64>(0, reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
        // A Cancel pressed once everything has arrived comes too late to matter.
        if (!destinazione->avanzamento(ricevuti, totale) && !reply->isFinished()) {
            annullato = true;
            reply->abort();
        }
    };
    // Takes what has arrived; false once the body is cut or could not be written.
    auto prendi = [&] {
        const QByteArray dati = reply->read(limiti.massimo + 1 - ricevuti);
        ricevuti += dati.size();
        ricevutiFinestra += dati.size();
        if (!destinazione)
            risposta.corpo += dati;
        else if (!dati.isEmpty() && !destinazione->scrivi(dati))
            nonScritto = true;
        return !nonScritto && ricevuti <= limiti.massimo;
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        timer.start();
        if (tagliato || nonScritto)
            return;
        if (!prendi()) {
            tagliato = ricevuti > limiti.massimo;
            reply->abort();
            return;
        }
        avanza();
    });
    // A trickle that keeps the silence timer going still has to keep up a rate.
    QObject::connect(&finestra, &QTimer::timeout, reply, [&] {
        if (ricevutiFinestra * 1000 < limiti.byteAlSecondo * limiti.finestraMs) {
            lento = true;
            reply->abort();
        }
        ricevutiFinestra = 0;
    });
    QObject::connect(&sondaggio, &QTimer::timeout, reply, avanza);
    QObject::connect(reply, &QNetworkReply::finished, &ciclo, &QEventLoop::quit);
    timer.start();
    scadenza.start(limiti.totaleMs);
    if (limiti.byteAlSecondo > 0 && limiti.finestraMs > 0)
        finestra.start(limiti.finestraMs);
    const bool conAvanzamento = destinazione && destinazione->avanzamento;
    if (conAvanzamento) {
        avanza();
        sondaggio.start(200);
    }
    // The progress is modal: its Cancel button is the only input that can arrive.
    if (!reply->isFinished())
        ciclo.exec(conAvanzamento ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    if (!tagliato && !nonScritto && !annullato && reply->isOpen()) {
        prendi();
        avanza(); // the last of it shown too
    }

    const QVariant stato = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    risposta.stato = stato.toInt();
    risposta.testoStato = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    risposta.posizione = QString::fromUtf8(reply->rawHeader("Location"));
    const QNetworkReply::NetworkError errore = reply->error();
    if (annullato) {
        risposta.esito = RispostaHttp::Esito::Annullato;
    } else if (nonScritto) {
        risposta.esito = RispostaHttp::Esito::Errore;
        risposta.descrizione = QStringLiteral("Il file ricevuto non si è potuto scrivere sul disco.");
    } else if (lento) {
        risposta.esito = RispostaHttp::Esito::Errore;
        risposta.descrizione = QStringLiteral("Lo scaricamento è stato interrotto perché troppo lento "
                                              "(meno di %1 KB al secondo).")
                                   .arg(limiti.byteAlSecondo / 1024);
    } else if (oltreTotale && destinazione) {
        risposta.esito = RispostaHttp::Esito::Errore;
        risposta.descrizione = QStringLiteral("Lo scaricamento non si è concluso nel tempo massimo di %1 ed è "
                                              "stato interrotto.")
                                   .arg(Durata(limiti.totaleMs));
    } else if (scaduto || E_Senza_Connessione(errore)) {
        risposta.esito = RispostaHttp::Esito::Connessione;
    } else if (errore == QNetworkReply::NoError || tagliato || (stato.isValid() && E_Risposta_Http(errore))) {
        risposta.esito = RispostaHttp::Esito::Risposta;
    } else {
        risposta.esito = RispostaHttp::Esito::Errore;
        risposta.descrizione = Descrizione_Errore(errore);
        // Qt's own words, for whoever looks after the service; the user reads the line above.
        qWarning().noquote() << reply->url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery) << reply->errorString();
    }
    if (risposta.esito != RispostaHttp::Esito::Risposta)
        risposta.corpo.clear();
    // The handlers above hold references to this frame.
    QObject::disconnect(reply, nullptr, nullptr, nullptr);
    reply->deleteLater();
    return risposta;
}

} // namespace

QString Durata(int ms)
{
    if (ms >= 60000 && ms % 60000 == 0)
        return ms == 60000 ? QStringLiteral("1 minuto") : QStringLiteral("%1 minuti").arg(ms / 60000);
    const int secondi = qMax(1, (ms + 500) / 1000);
    return secondi == 1 ? QStringLiteral("1 secondo") : QStringLiteral("%1 secondi").arg(secondi);
}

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

RispostaHttp Invia_Modulo(const QString& indirizzo, const QByteArray& corpo)
{
    if (!Indirizzo_Ammesso(indirizzo))
        return Rifiutata();
    // Redirects of a form are followed here, one whole request at a time on a connection of
    // its own: left to Qt, a 307 on a reused connection sent the form twice, or not at all.
    QUrl url(indirizzo);
    bool invia = true; // 307 and 308 keep the form; the other redirects ask for the new page
    QElapsedTimer trascorso;
    trascorso.start();
    for (int passo = 0;; ++passo) {
        QNetworkAccessManager rete;
        QNetworkRequest richiesta = Prepara(url.toString());
        richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        // Nothing in this exchange is ever sent again on an old connection.
        richiesta.setRawHeader("Connection", "close");
        QNetworkReply* reply = nullptr;
        if (invia) {
            richiesta.setHeader(QNetworkRequest::ContentTypeHeader,
                                QStringLiteral("application/x-www-form-urlencoded"));
            reply = rete.post(richiesta, corpo);
        } else {
            reply = rete.get(richiesta);
        }
        const int resto = int(qMax<qint64>(1, Tempi_Rete().totaleMs - trascorso.elapsed()));
        // Answers are small texts; the cap only bounds what a broken server can cost.
        RispostaHttp risposta = Attendi(reply, {Tempi_Rete().postMs, resto, 64 * 1024 * 1024});
        const bool rimanda = risposta.esito == RispostaHttp::Esito::Risposta && !risposta.posizione.isEmpty()
            && QList<int>{301, 302, 303, 307, 308}.contains(risposta.stato);
        if (!rimanda)
            return risposta;
        const QUrl destinazione = url.resolved(QUrl(risposta.posizione));
        RispostaHttp rifiuto;
        rifiuto.esito = RispostaHttp::Esito::Errore;
        if (destinazione.scheme().compare(url.scheme(), Qt::CaseInsensitive) != 0
            || destinazione.host().compare(url.host(), Qt::CaseInsensitive) != 0
            || destinazione.port(url.scheme() == QLatin1String("https") ? 443 : 80)
                != url.port(url.scheme() == QLatin1String("https") ? 443 : 80)
            || !Indirizzo_Ammesso(destinazione.toString())) {
            rifiuto.descrizione = Descrizione_Errore(QNetworkReply::InsecureRedirectError);
            return rifiuto;
        }
        if (passo >= 5) {
            rifiuto.descrizione = Descrizione_Errore(QNetworkReply::TooManyRedirectsError);
            return rifiuto;
        }
        invia = invia && (risposta.stato == 307 || risposta.stato == 308);
        url = destinazione;
    }
}

RispostaHttp Scarica_Url(const QString& indirizzo, qint64 massimo, const Destinazione& destinazione)
{
    if (!Indirizzo_Ammesso(indirizzo))
        return Rifiutata();
    QNetworkAccessManager rete;
    const TempiRete& t = Tempi_Rete();
    return Attendi(rete.get(Prepara(indirizzo)),
                   {t.scaricamentoMs, t.scaricamentoTotaleMs, massimo, t.finestraVelocitaMs, t.byteAlSecondoMinimi},
                   &destinazione);
}

Esito Errore_Rete(const RispostaHttp& risposta, const QString& indirizzo, const QString& variabile)
{
    if (risposta.esito != RispostaHttp::Esito::Rifiutato)
        return Errore_Rete(risposta.esito, risposta.descrizione);
    return Esito::Fallito(QStringLiteral("Indirizzo del servizio rifiutato, nessun dato è stato inviato:\r\n")
                              + indirizzo
                              + QStringLiteral("\r\nI dati viaggiano solo su una connessione protetta (https://); "
                                               "http:// è ammesso solo verso questo computer.\r\n"
                                               "Correggere l'indirizzo nella variabile generale ")
                              + variabile + QStringLiteral(" del file Q.LYT."),
                          Ui::vbCritical);
}

Esito Errore_Rete(RispostaHttp::Esito esito, const QString& descrizione)
{
    if (esito == RispostaHttp::Esito::Connessione)
        return Esito::Fallito(QStringLiteral("Errore: verificare la disponibilità della connessione Internet"),
                              Ui::vbCritical);
    return Esito::Fallito(
        QStringLiteral("Errore nella trasmissione dati:\r\nVerificare la disponibilità della connessione Internet\r\n")
            + descrizione,
        Ui::vbCritical);
}
