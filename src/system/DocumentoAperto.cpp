#include "system/DocumentoAperto.h"

#include "system/Processo.h"

#include <QFile>
#include <QHash>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file that `percorso` names, as device and inode; false when there is none.
bool Identita(const QByteArray& percorso, struct stat& st)
{
    return stat(percorso.constData(), &st) == 0;
}

bool Stesso(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// No program at all holds the file open: the system grants a write lease on a file only
// then. Two calls answer what reading every descriptor of every program answers in
// thousands. False when it cannot tell (leases off or not for this file system, a file of
// another owner, not a plain file): the descriptors are read then.
bool Nessuno_Lo_Tiene(const QByteArray& percorso, const struct stat& bersaglio)
{
    const int fd = open(percorso.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool libero = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && Stesso(st, bersaglio)
        && fcntl(fd, F_SETLEASE, F_WRLCK) == 0;
    if (libero)
        fcntl(fd, F_SETLEASE, F_UNLCK);
    close(fd);
    return libero;
}

// One of the process's arguments, resolved against its working folder, is the file. A name
// many programs give (their own path, a shared option) is looked up once per question.
bool Nomina_File(const Processo& p, const struct stat& bersaglio, QHash<QByteArray, bool>& visti)
{
    const QByteArray tutto = p.Leggi("cmdline", 256 * 1024);
    QByteArray lavoro;
    bool lavoroLetto = false;
    for (QByteArray arg : tutto.split('\0')) {
        if (arg.isEmpty())
            continue;
        if (arg.startsWith("file:"))
            arg = QFile::encodeName(QUrl(QString::fromLocal8Bit(arg)).toLocalFile());
        if (arg.isEmpty())
            continue;
        if (!arg.startsWith('/')) {
            if (!lavoroLetto) {
                lavoro = QFile::encodeName(p.Collegamento("cwd"));
                lavoroLetto = true;
            }
            if (lavoro.isEmpty())
                continue;
            arg = lavoro + '/' + arg;
        }
        auto visto = visti.constFind(arg);
        if (visto == visti.constEnd()) {
            struct stat st {};
            visto = visti.insert(arg, Identita(arg, st) && Stesso(st, bersaglio));
        }
        if (*visto)
            return true;
    }
    return false;
}

} // namespace

bool File_Aperto(const QString& percorso)
{
    const QByteArray nome = QFile::encodeName(percorso);
    struct stat bersaglio {};
    if (!Identita(nome, bersaglio)) // no file, nothing to hold
        return false;
    QHash<QByteArray, bool> visti;
    if (Processo::Trova(Processo::Chi::Propri, [&](const Processo& p) { return Nomina_File(p, bersaglio, visti); }))
        return true;
    // Asked after the names: a program that opens the file and then lets go of its name
    // (a shell that runs the viewer in its place) holds it by then.
    if (Nessuno_Lo_Tiene(nome, bersaglio))
        return false;
    return Processo::Trova(Processo::Chi::Propri, [&bersaglio](const Processo& p) {
        return p.Tiene_Aperto(bersaglio.st_dev, bersaglio.st_ino);
    });
}
