#pragma once

#include "data/Module1.h"
#include "data/Sessione.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

// Everything the program remembers between calls, in one object that the application
// owns: the globals (G()) and the memory of each module, which the module declares as
// a type of its own and reaches with Parte<T>(). Azzera resets all of it in place, so
// that a reference taken before a reset never points at a destroyed object.
class StatoApplicazione {
public:
    StatoApplicazione();
    ~StatoApplicazione();
    StatoApplicazione(const StatoApplicazione&) = delete;
    StatoApplicazione& operator=(const StatoApplicazione&) = delete;

    // The program's session: the one the controller hands to the engines, and the one
    // G().Connessione, Connetti_Database and Chiudi_Database reach, so that the program
    // never has two connections to its questionnaire. Made before the globals that refer to it.
    Sessione Sessione_Programma{QString()};
    Module1 Globali{Sessione_Programma.Connessione()};
    int Profondita_Operazioni = 0; // database operations running (nested)

    // The memory of a module: made on first use, reset to T{} by Azzera, destroyed with
    // the state. T is default-constructible and move-assignable.
    template <class T>
    T& Parte()
    {
        std::unique_ptr<Contenitore>& p = m_parti[std::type_index(typeid(T))];
        if (!p)
            p = std::make_unique<Contenitore_Di<T>>();
        return static_cast<Contenitore_Di<T>&>(*p).valore;
    }

    // Back to the state before start-up: the connection closed, every value and every
    // module's memory as new. Nothing is destroyed.
    void Azzera();

private:
    struct Contenitore {
        virtual ~Contenitore() = default;
        virtual void Azzera() = 0;
    };
    template <class T>
    struct Contenitore_Di : Contenitore {
        T valore{};
        void Azzera() override { valore = T{}; }
    };

    std::unordered_map<std::type_index, std::unique_ptr<Contenitore>> m_parti;
};

// The state in use: the one installed by the application, else one the process makes
// on first use (tests, tools).
StatoApplicazione& Stato_Applicazione();

// The session of the state in use, on the file Stringa_Connessione names.
Sessione& Sessione_Programma();

// Makes `stato` the state in use for the lifetime of this object; the previous one
// comes back after.
class StatoInstallato {
public:
    explicit StatoInstallato(StatoApplicazione& stato);
    ~StatoInstallato();
    StatoInstallato(const StatoInstallato&) = delete;
    StatoInstallato& operator=(const StatoInstallato&) = delete;

private:
    StatoApplicazione* m_precedente;
};
