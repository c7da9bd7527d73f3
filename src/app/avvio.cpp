// The program the user starts. It loads no library of its own: it reads the arguments and
// hands over, in the same process, to the command line or to the window, each a program
// beside it. A document made from a script so never waits for the window's libraries.
#include "controller/ArgomentiRigaComando.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include <unistd.h>

int main(int argc, char* argv[])
{
    const char* parte = Chiede_Riga_Comando(argc, argv) ? "velar-vozud-riga" : "velar-vozud-finestra";
    // Found beside this program's own file, whatever link or folder it was started from.
    char proprio[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", proprio, sizeof proprio - 1);
    if (n <= 0) {
        std::fprintf(stderr, "Impossibile trovare la cartella del programma: %s\n", std::strerror(errno));
        return 127;
    }
    proprio[n] = '\0';
    std::string percorso(proprio, std::strrchr(proprio, '/') + 1);
    percorso += parte;
    // argv[0] is kept: the window takes its class, and the messages their name, from it.
    execv(percorso.c_str(), argv);
    std::fprintf(stderr, "Impossibile avviare %s: %s\n", percorso.c_str(), std::strerror(errno));
    return 127;
}
