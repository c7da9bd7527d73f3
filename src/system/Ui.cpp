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

Ui& ui()
{
    static NullUi fallback;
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
