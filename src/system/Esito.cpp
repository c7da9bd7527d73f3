/*
 * Shows a failure's message with its icon; returns whether the step succeeded.
 */
#include "system/Esito.h"

bool Esito::Mostra() const
{
    if (m_fallito)
        ui().MsgBox(m_messaggio, m_icona);
    return !m_fallito;
}
