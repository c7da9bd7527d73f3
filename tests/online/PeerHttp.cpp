/*
 * Runs a cpp-httplib server on its own thread, bound to a free port of the given host, and answers
 * every GET and POST from per-path queues of scripted answers. The handler runs on the server's
 * threads while the test thread scripts paths and reads what arrived, so both share the queues and
 * the request record under m_mutex. The destructor stops the loop, then joins.
 * Assicura_Applicazione gives the tests one QCoreApplication.
 */
#include "PeerHttp.h"

#include <QCoreApplication>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <httplib.h>

#include <chrono>

PeerHttp::PeerHttp(const std::string& host)
    : m_server(std::make_unique<httplib::Server>())
    , m_host(host)
{
    auto gestore = [this](const httplib::Request& req, httplib::Response& res) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Recorded before an answer is chosen, so requests to unscripted paths (answered 404)
            // and requests whose answer stalls or breaks still count in Ricevute.
            m_ricevute.push_back({req.method, req.path, req.get_header_value("Content-Type"), req.body});
        }
        const Risposta r = Prossima(req.path);
        if (r.ritardoMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(r.ritardoMs));
        res.status = r.stato;
        if (!r.posizione.empty())
            res.set_header("Location", r.posizione);
        if (r.gocciaMs > 0) {
            // A server that is never silent for long and never done.
            res.set_chunked_content_provider("text/plain", [r](size_t inviati, httplib::DataSink& sink) {
                // Each call waits gocciaMs, then writes one byte; inviati is the count already
                // sent, so the body cycles: with corpo "ok" it sends o, k, o, k and so on. r is
                // captured by copy because httplib calls the provider after the handler has
                // returned.
                std::this_thread::sleep_for(std::chrono::milliseconds(r.gocciaMs));
                // A failed write, as when the client has hung up, is the only way this stream
                // ends.
                if (!sink.write(r.corpo.data() + inviati % r.corpo.size(), 1))
                    return false;
                return true;
            });
            return;
        }
        if (r.chiudi) {
            // Promises a body and breaks off before sending any of it.
            res.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        res.set_content(r.corpo, "text/plain");
    };
    m_server->Post(".*", gestore);
    m_server->Get(".*", gestore);
    // Asks for any free port on m_host and keeps the one chosen, which Porta and Indirizzo report.
    m_porta = m_server->bind_to_any_port(m_host);
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // A stop() that comes before the loop runs would be lost and the join would wait for ever.
    while (!m_server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

PeerHttp::~PeerHttp()
{
    // stop must come first: listen_after_bind returns only once the server is stopped, and the
    // join waits for that.
    m_server->stop();
    m_thread.join();
}

void PeerHttp::Imposta(const std::string& percorso, std::vector<Risposta> risposte)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_risposte[percorso] = std::deque<Risposta>(risposte.begin(), risposte.end());
}

PeerHttp::Risposta PeerHttp::Prossima(const std::string& percorso)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_risposte.find(percorso);
    if (it == m_risposte.end() || it->second.empty())
        return Risposta{404, "non trovato", 0, false, {}, 0};
    const Risposta r = it->second.front();
    // The last answer is never popped, so it repeats: a script {A, B} yields A, B, B, B...
    if (it->second.size() > 1)
        it->second.pop_front();
    return r;
}

std::vector<PeerHttp::Richiesta> PeerHttp::Ricevute() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Returns a copy, so callers can iterate while the server keeps recording.
    return m_ricevute;
}

std::vector<PeerHttp::Richiesta> PeerHttp::Ricevute(const std::string& percorso) const
{
    std::vector<Richiesta> scelte;
    for (const Richiesta& r : Ricevute())
        if (r.percorso == percorso)
            scelte.push_back(r);
    return scelte;
}

QString PeerHttp::Indirizzo(const QString& percorso) const
{
    return QStringLiteral("http://") + QString::fromStdString(m_host) + QLatin1Char(':') + QString::number(m_porta) + percorso;
}

int PeerHttp::Porta_Chiusa()
{
    QTcpServer server;
    // Port 0 lets the system pick a free loopback port; closing the server releases it, leaving
    // that port with no listener.
    server.listen(QHostAddress::LocalHost, 0);
    const int porta = server.serverPort();
    server.close();
    return porta;
}

void Assicura_Applicazione()
{
    // Once an application exists it is kept, so only the first call sets HOME.
    if (QCoreApplication::instance())
        return;
    // A home of its own: the settings store (the user's code) is not shared with tests running beside.
    static QTemporaryDir casa;
    qputenv("HOME", QFile::encodeName(casa.path()));
    // argc and argv are static because QCoreApplication keeps references to them for its whole
    // life.
    static int argc = 1;
    static char nome[] = "velar_online_test";
    static char* argv[] = {nome, nullptr};
    new QCoreApplication(argc, argv);
}
