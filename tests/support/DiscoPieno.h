#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives no file may grow past `limite` bytes: a write beyond fails as on a full
// disk (EFBIG rather than ENOSPC), for any user, root included, with no device to mount.
class DiscoPieno {
public:
    explicit DiscoPieno(rlim_t limite)
    {
        getrlimit(RLIMIT_FSIZE, &m_prima);
        m_segnale = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = m_prima;
        r.rlim_cur = limite;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~DiscoPieno()
    {
        setrlimit(RLIMIT_FSIZE, &m_prima);
        std::signal(SIGXFSZ, m_segnale);
    }
    DiscoPieno(const DiscoPieno&) = delete;
    DiscoPieno& operator=(const DiscoPieno&) = delete;

private:
    rlimit m_prima{};
    void (*m_segnale)(int) = nullptr;
};
