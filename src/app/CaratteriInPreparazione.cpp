#include "app/CaratteriInPreparazione.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

CaratteriInPreparazione::CaratteriInPreparazione()
{
    try {
        // Once loaded, the configuration is the process's: Qt's own call to FcInit finds it there.
        // Without a second thread the first text reads it, as it always did.
        m_lettura = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
    }
}

CaratteriInPreparazione::~CaratteriInPreparazione()
{
    Attendi();
}

void CaratteriInPreparazione::Attendi()
{
    if (m_lettura.joinable())
        m_lettura.join();
}
