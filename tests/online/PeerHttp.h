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

// A web server of our own on 127.0.0.1 that plays the update and data services.
// Each path answers from its own list of scripted answers (the last one repeats);
// every request is recorded byte for byte.
class PeerHttp {
public:
    struct Risposta {
        int stato = 200;
        std::string corpo;
        int ritardoMs = 0;     // wait before answering
        bool chiudi = false;   // send the headers, then drop the connection
    };
    struct Richiesta {
        std::string metodo;
        std::string percorso;
        std::string tipo;      // Content-Type
        std::string corpo;
    };

    PeerHttp();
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
    int m_porta = 0;
    mutable std::mutex m_mutex;
    std::map<std::string, std::deque<Risposta>> m_risposte;
    std::vector<Richiesta> m_ricevute;
};

// The QCoreApplication (or QApplication with `gui`) every test here needs, in a
// home folder of its own.
void Assicura_Applicazione(bool gui = false);
