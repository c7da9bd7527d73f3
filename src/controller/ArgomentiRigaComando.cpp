#include "controller/ArgomentiRigaComando.h"

#include <cstring>

namespace {

bool inizia(const char* argomento, const char* opzione)
{
    return std::strncmp(argomento, opzione, std::strlen(opzione)) == 0;
}

} // namespace

bool Chiede_Documento(int argc, char* argv[])
{
    // "--pdf=FILE" and the like are the command line's too: they get its usage error, not a
    // window; so do the options that mean nothing to the window.
    for (int i = 1; i < argc; ++i)
        if (inizia(argv[i], "--pdf") || inizia(argv[i], "--documento") || inizia(argv[i], "--bozza")
            || inizia(argv[i], "--cartella"))
            return true;
    return false;
}

bool Chiede_Risposte(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--risposte") == 0 || std::strcmp(argv[i], "--esporta-risposte") == 0)
            return true;
    return false;
}

bool Chiede_Riga_Comando(int argc, char* argv[])
{
    return Chiede_Risposte(argc, argv) || Chiede_Documento(argc, argv);
}
