#include "data/Module1.h"

namespace {
Module1* g_instance = nullptr;
}

Module1& G()
{
    if (!g_instance)
        g_instance = new Module1;
    return *g_instance;
}

void Azzera_Globali()
{
    delete g_instance;
    g_instance = new Module1;
}
