#pragma once

#include "data/Connessione.h"
#include "system/Esito.h"

#include <QString>

#include <functional>

// One way into a questionnaire file: its connection, the holder that keeps it open
// across the steps of an operation, and the transactions on it. The controller owns the
// program's session and hands it to each engine; a test makes its own on its own file.
//
// The discipline is the one of every operation: open at the start (Apri), close at the
// end (Chiudi), so that nothing is held while the program waits for the user. An operation
// made of such steps puts a Tenuta around them: the steps' openings then reuse the
// connection, with the statements it has prepared, and it closes when the last holder goes.
class Sessione {
public:
    explicit Sessione(QString percorsoDatabase);
    ~Sessione();
    Sessione(const Sessione&) = delete;
    Sessione& operator=(const Sessione&) = delete;

    // Opens the file read-write (never creating it); a connection held by a Tenuta on the
    // same file, with no transaction left open, goes on as it is. On failure the reason,
    // in Italian (critical icon).
    [[nodiscard]] Esito Apri();
    // Closes, unless a Tenuta holds the connection (then it stays open for the next step).
    // False when the connection did not close cleanly (a transaction left open could not
    // be undone).
    bool Chiudi();

    ::Connessione& Connessione() { return m_connessione; }
    QString Percorso() const { return m_segui ? m_segui() : m_percorso; }
    // The file the next Apri opens; a connection open on another file is closed then.
    void Imposta_Percorso(const QString& percorso) { m_percorso = percorso; }
    // From now on the file is the one `percorso` names at each opening: the program's session
    // follows its settings, so an engine that keeps the session never opens a file named earlier.
    void Segui_Percorso(std::function<QString()> percorso) { m_segui = std::move(percorso); }

    // Back to a closed session that no holder keeps, for a reset of the program's state.
    void Azzera();

    // Keeps the connection open across the steps of one operation (nestable). Only the
    // connection opened while a holder lives is kept; the last holder closes it.
    class Tenuta {
    public:
        explicit Tenuta(Sessione& sessione);
        ~Tenuta();
        Tenuta(const Tenuta&) = delete;
        Tenuta& operator=(const Tenuta&) = delete;

    private:
        Sessione& m_sessione;
    };

    // One all-or-nothing group of writes: begun by the constructor (ErroreDatabase when it
    // cannot be), kept by Conferma, undone by the destructor otherwise. The session must be
    // open. Never keep one alive across a question to the user.
    class Transazione {
    public:
        explicit Transazione(Sessione& sessione);
        ~Transazione();
        Transazione(const Transazione&) = delete;
        Transazione& operator=(const Transazione&) = delete;

        // Commits; ErroreDatabase when it cannot (the destructor then undoes it).
        void Conferma();

    private:
        ::Connessione& m_connessione;
        bool m_confermata = false;
    };

    // Transactions open right now on any connection of the process, however begun: a
    // question to the user must find none.
    static int Transazioni_Aperte();

private:
    // A holder lives and keeps the connection that was opened under it, still open.
    bool Tenuta_Valida() const;

    ::Connessione m_connessione;
    QString m_percorso;
    std::function<QString()> m_segui;
    int m_tenute = 0;          // holders alive (nested)
    bool m_aperta_tenuta = false; // the connection was opened while a holder lived
};
