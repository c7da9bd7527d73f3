#pragma once

#include <thread>

// The system's font configuration (every font folder and its cache) is read on a second thread
// from the start of the program, while the libraries, the display and the settings come up on
// the first one: the first text drawn then finds it ready instead of reading it then.
class CaratteriInPreparazione {
public:
    CaratteriInPreparazione();
    ~CaratteriInPreparazione();
    CaratteriInPreparazione(const CaratteriInPreparazione&) = delete;
    CaratteriInPreparazione& operator=(const CaratteriInPreparazione&) = delete;

    // Waits until the configuration is read (at once when it already is).
    void Attendi();

private:
    std::thread m_lettura;
};
