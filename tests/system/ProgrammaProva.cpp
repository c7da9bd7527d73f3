// A small program the process tests start:
//   exit N        ends with exit code N
//   args FILE ... writes the remaining arguments to FILE, one per line, and ends with 0
//   sleep         waits until it is killed (at most a minute)
//   kill          ends by a signal
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "exit") == 0)
        return std::atoi(argv[2]);
    if (argc >= 3 && std::strcmp(argv[1], "args") == 0) {
        std::ofstream out(argv[2], std::ios::binary);
        for (int i = 3; i < argc; ++i)
            out << argv[i] << '\n';
        return out ? 0 : 1;
    }
    if (argc >= 2 && std::strcmp(argv[1], "sleep") == 0) {
        std::this_thread::sleep_for(std::chrono::minutes(1));
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "kill") == 0)
        std::raise(SIGKILL);
    return 100;
}
