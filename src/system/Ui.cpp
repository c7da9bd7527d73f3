/*
 * Keeps the process-wide Ui that setUi installs and ui() returns, falling back to a NullUi while
 * none is set; ClessidraAttiva turns the busy pointer on and off through whichever Ui is current.
 */
#include "system/Ui.h"

#include "system/NullUi.h"

namespace {
Ui* g_ui = nullptr;
}

const QString& Ui::Titolo_Applicazione()
{
    static const QString title = QStringLiteral("VELAR Vozud");
    return title;
}

QString Ui::Messaggio_Lettore_Mancante()
{
    return QStringLiteral("Impossibile aprire il documento: ") + QStringLiteral("\r\n")
        + QStringLiteral("nessun programma per leggere i file PDF è installato. Installare un lettore PDF "
                         "(per esempio Evince: sudo apt install evince) e riprovare.");
}

Ui& ui()
{
    static NullUi fallback;
    // The pointer is read at every call, and setUi only stores it, so setUi(nullptr) returns
    // callers to the fallback.
    return g_ui ? *g_ui : fallback;
}

void setUi(Ui* instance)
{
    g_ui = instance;
}

ClessidraAttiva::ClessidraAttiva()
{
    ui().Clessidra(true);
}

ClessidraAttiva::~ClessidraAttiva()
{
    ui().Clessidra(false);
}
