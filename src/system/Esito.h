#pragma once

#include "system/Ui.h"

#include <QString>

// The outcome of a step: success, or a failure with its message in the program's own
// words and the icon it is shown with. Engines return it; the operation that called them
// shows it once, at its end, with Mostra.
class Esito {
public:
    static Esito Riuscito() { return Esito(); }
    static Esito Fallito(const QString& messaggio, int icona = Ui::vbCritical) { return Esito(messaggio, icona); }

    explicit operator bool() const { return !m_fallito; }
    const QString& Messaggio() const { return m_messaggio; }
    int Icona() const { return m_icona; }

    // Shows the failure through ui(); a success shows nothing. Gives back the outcome.
    bool Mostra() const;

private:
    Esito() = default;
    Esito(const QString& messaggio, int icona) : m_fallito(true), m_messaggio(messaggio), m_icona(icona) {}

    bool m_fallito = false;
    QString m_messaggio;
    int m_icona = 0;
};
