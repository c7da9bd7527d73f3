#pragma once

#include <QString>

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

// A web server of our own on a loopback address (127.0.0.1 unless told) that plays
// the update and data services.
// Each path answers from its own list of scripted answers (the last one repeats);
// every request is recorded byte for byte.
class PeerHttp {
public:
    struct Risposta {
        int stato = 200;
        std::string corpo;
        int ritardoMs = 0;     // wait before answering
        bool chiudi = false;   // send the headers, then drop the connection
        std::string posizione; // Location header: a redirect with a 3xx status
        int gocciaMs = 0;      // send the body one byte at a time, this long apart
    };
    struct Richiesta {
        std::string metodo;
        std::string percorso;
        std::string tipo;      // Content-Type
        std::string corpo;
    };

    explicit PeerHttp(const std::string& host = "127.0.0.1");
    ~PeerHttp();

    void Imposta(const std::string& percorso, std::vector<Risposta> risposte);
    std::vector<Richiesta> Ricevute() const;
    std::vector<Richiesta> Ricevute(const std::string& percorso) const;
    int Porta() const { return m_porta; }
    QString Indirizzo(const QString& percorso) const;

    // A loopback port on which nothing listens.
    static int Porta_Chiusa();

private:
    Risposta Prossima(const std::string& percorso);

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    std::string m_host;
    int m_porta = 0;
    mutable std::mutex m_mutex;
    std::map<std::string, std::deque<Risposta>> m_risposte;
    std::vector<Richiesta> m_ricevute;
};

// The QCoreApplication every engine test here needs, in a home folder of its own.
void Assicura_Applicazione();
