#include "system/Processo.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {

bool Numero(const char* nome)
{
    if (!*nome)
        return false;
    for (const char* c = nome; *c; ++c)
        if (*c < '0' || *c > '9')
            return false;
    return true;
}

// Closes a folder opened with opendir or a descriptor, whatever leaves the scope first.
struct Cartella {
    DIR* dir = nullptr;
    ~Cartella()
    {
        if (dir)
            closedir(dir);
    }
};

struct Descrittore {
    int fd = -1;
    ~Descrittore()
    {
        if (fd >= 0)
            close(fd);
    }
};

} // namespace

bool Processo::Trova(Chi chi, const std::function<bool(const Processo&)>& esamina)
{
    Cartella proc{opendir("/proc")};
    if (!proc.dir)
        return false;
    const int base = dirfd(proc.dir);
    const uid_t utente = getuid();
    const long proprio = long(getpid());
    while (const dirent* voce = readdir(proc.dir)) {
        if (!Numero(voce->d_name))
            continue;
        if (chi == Chi::Propri) {
            struct stat st {};
            if (std::atol(voce->d_name) == proprio || fstatat(base, voce->d_name, &st, 0) != 0 || st.st_uid != utente)
                continue;
        }
        // Its files are reached through the listing: no descriptor of its own folder to open
        // and close for each of a hundred processes.
        if (esamina(Processo(base, voce->d_name)))
            return true;
    }
    return false;
}

QByteArray Processo::Percorso(const char* nome) const
{
    return QByteArray(m_numero) + '/' + nome;
}

QByteArray Processo::Leggi(const char* nome, qsizetype massimo) const
{
    Descrittore f{openat(m_elenco, Percorso(nome).constData(), O_RDONLY | O_CLOEXEC)};
    if (f.fd < 0)
        return QByteArray();
    // These files report no size: read until the end or the bound, in a buffer that grows
    // only for the few long ones (a program's arguments are mostly a few hundred bytes).
    // The system fills a read of them as far as they go, so a short one is the end: no
    // second call to be told so.
    QByteArray dati(qMin<qsizetype>(massimo, 4096), Qt::Uninitialized);
    qsizetype letti = 0;
    while (letti < massimo) {
        if (letti == dati.size())
            dati.resize(qMin(massimo, 4 * dati.size()));
        const size_t chiesti = size_t(dati.size() - letti);
        const ssize_t n = read(f.fd, dati.data() + letti, chiesti);
        if (n <= 0)
            break;
        letti += n;
        if (size_t(n) < chiesti)
            break;
    }
    dati.truncate(letti);
    return dati;
}

QString Processo::Collegamento(const char* nome) const
{
    char percorso[4096];
    const ssize_t n = readlinkat(m_elenco, Percorso(nome).constData(), percorso, sizeof percorso);
    if (n <= 0 || n == ssize_t(sizeof percorso))
        return QString();
    return QFile::decodeName(QByteArray(percorso, qsizetype(n)));
}

bool Processo::Tiene_Aperto(dev_t dispositivo, ino_t inode) const
{
    Descrittore fd{openat(m_elenco, Percorso("fd").constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (fd.fd < 0)
        return false;
    Cartella elenco{fdopendir(fd.fd)};
    if (!elenco.dir)
        return false;
    fd.fd = -1; // closed with the listing now
    while (const dirent* voce = readdir(elenco.dir)) {
        if (!Numero(voce->d_name))
            continue;
        // The link leads to the open file itself, whatever its name is now.
        struct stat st {};
        if (fstatat(dirfd(elenco.dir), voce->d_name, &st, 0) == 0 && st.st_dev == dispositivo && st.st_ino == inode)
            return true;
    }
    return false;
}
