#include "online/RichiestaHttp.h"

#include "data/StatoApplicazione.h"
#include "system/Ui.h"

#include <QDebug>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <limits>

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

// A download of a large package may last longer than the floor: as long as it takes
// at this rate, a slow line's.
constexpr qint64 kByteAlSecondoMinimi = 16 * 1024;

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

// Waits for the reply, dropping it after `attesaMs` without progress or `totaleMs`
// in all. Bodies longer than `massimo` + 1 bytes are cut there.
RispostaHttp Attendi(QNetworkReply* reply, int attesaMs, int totaleMs, qint64 massimo)
{
    RispostaHttp risposta;
    QEventLoop ciclo;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setInterval(attesaMs);
    QTimer scadenza;
    scadenza.setSingleShot(true);
    bool scaduto = false;
    bool tagliato = false;

    auto interrompi = [&] {
        scaduto = true;
        reply->abort();
    };
    QObject::connect(&timer, &QTimer::timeout, reply, interrompi);
    QObject::connect(&scadenza, &QTimer::timeout, reply, interrompi);
    auto progresso = [&] { timer.start(); };
    QObject::connect(reply, &QNetworkReply::uploadProgress, &timer, progresso);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        timer.start();
        risposta.corpo += reply->read(massimo + 1 - risposta.corpo.size());
        if (risposta.corpo.size() > massimo && !tagliato) {
            tagliato = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &ciclo, &QEventLoop::quit);
    timer.start();
    scadenza.start(totaleMs);
    if (!reply->isFinished())
        ciclo.exec(QEventLoop::ExcludeUserInputEvents);
    if (!tagliato && reply->isOpen())
        risposta.corpo += reply->read(massimo + 1 - risposta.corpo.size());

    const QVariant stato = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    risposta.stato = stato.toInt();
    risposta.testoStato = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const QNetworkReply::NetworkError errore = reply->error();
    if (scaduto || E_Senza_Connessione(errore)) {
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
    QNetworkAccessManager rete;
    QNetworkRequest richiesta = Prepara(indirizzo);
    richiesta.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    // Answers are small texts; the cap only bounds what a broken server can cost.
    return Attendi(rete.post(richiesta, corpo), Tempi_Rete().postMs, Tempi_Rete().totaleMs, 64 * 1024 * 1024);
}

RispostaHttp Scarica_Url(const QString& indirizzo, qint64 massimo)
{
    if (!Indirizzo_Ammesso(indirizzo))
        return Rifiutata();
    QNetworkAccessManager rete;
    const qint64 perDimensione = massimo * 1000 / kByteAlSecondoMinimi;
    const int totale = int(std::clamp<qint64>(perDimensione, Tempi_Rete().totaleMs, std::numeric_limits<int>::max()));
    return Attendi(rete.get(Prepara(indirizzo)), Tempi_Rete().scaricamentoMs, totale, massimo);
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
