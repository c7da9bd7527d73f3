// The program the user starts. It loads no library of its own: it reads the arguments and
// hands over, in the same process, to the command line or to the window, each a program
// beside it. A document made from a script so never waits for the window's libraries.
#include "controller/ArgomentiRigaComando.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <unistd.h>

int main(int argc, char* argv[])
{
    const char* parte = Chiede_Riga_Comando(argc, argv) ? "velar-vozud-riga" : "velar-vozud-finestra";
    // Found beside this program's own file, whatever link or folder it was started from.
    // C strings only: the C++ library is one more to load, and the command line loads its own.
    char percorso[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", percorso, sizeof percorso - 1);
    if (n <= 0) {
        std::fprintf(stderr, "Impossibile trovare la cartella del programma: %s\n", std::strerror(errno));
        return 127;
    }
    percorso[n] = '\0';
    char* fine = std::strrchr(percorso, '/') + 1;
    if (size_t(fine - percorso) + std::strlen(parte) >= sizeof percorso) {
        std::fprintf(stderr, "Impossibile avviare %s: %s\n", parte, std::strerror(ENAMETOOLONG));
        return 127;
    }
    std::strcpy(fine, parte);
    // argv[0] is kept: the window takes its class, and the messages their name, from it.
    execv(percorso, argv);
    std::fprintf(stderr, "Impossibile avviare %s: %s\n", percorso, std::strerror(errno));
    return 127;
}
