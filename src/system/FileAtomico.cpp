/*
 * Writes a file so that the target changes whole or not at all. Apri creates a uniquely named
 * temporary file beside the target and sets its permissions, Scrivi appends to it, and Conferma
 * syncs, closes and renames it over the target. Annulla, or the destructor, drops the temporary
 * file. Every failure goes through Fallisci, which stores the Italian words for the error number
 * and discards the temporary file, so only the final rename ever touches the target.
 * Rinomina_Senza_Sostituire moves a file only when nothing is at the destination.
 */
#include "system/FileAtomico.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Our own number for "something that is not a file is there".
constexpr int EEXIST_SPECIALE = -1;

// The permissions a new file gets from the user's umask, read once.
mode_t Permessi_Nuovo_File()
{
    // The umask can only be read by setting it, so it is set to 0 and restored at once, on the
    // first call only. Example: a umask of 022 gives 0666 & ~022 = 0644.
    static const mode_t permessi = [] {
        const mode_t maschera = ::umask(0);
        ::umask(maschera);
        return mode_t(0666 & ~maschera);
    }();
    return permessi;
}

mode_t Modo(QFileDevice::Permissions p)
{
    // Only the owner, group and other flags map to bits; any other flag adds nothing.
    mode_t m = 0;
    if (p & QFileDevice::ReadOwner) m |= S_IRUSR;
    if (p & QFileDevice::WriteOwner) m |= S_IWUSR;
    if (p & QFileDevice::ExeOwner) m |= S_IXUSR;
    if (p & QFileDevice::ReadGroup) m |= S_IRGRP;
    if (p & QFileDevice::WriteGroup) m |= S_IWGRP;
    if (p & QFileDevice::ExeGroup) m |= S_IXGRP;
    if (p & QFileDevice::ReadOther) m |= S_IROTH;
    if (p & QFileDevice::WriteOther) m |= S_IWOTH;
    if (p & QFileDevice::ExeOther) m |= S_IXOTH;
    return m;
}

// The folder itself is synced too, so the new name survives a power cut; where a file
// system cannot, the rename has still happened.
void Sincronizza_Cartella(const QByteArray& file)
{
    const QByteArray cartella = QFile::encodeName(QFileInfo(QFile::decodeName(file)).absolutePath());
    // A folder that cannot be opened is skipped, and the result of the fsync is not checked.
    const int fd = ::open(cartella.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

FileAtomico::FileAtomico(const QString& percorso)
    : m_percorso(percorso)
{
}

FileAtomico::~FileAtomico()
{
    Annulla();
}

QString FileAtomico::Descrivi_Errore(int numero)
{
    switch (numero) {
    case ENOSPC: return QStringLiteral("il disco è pieno");
    case EDQUOT: return QStringLiteral("lo spazio concesso all'utente sul disco è esaurito");
    case EFBIG: return QStringLiteral("il file supera la dimensione ammessa");
    case EROFS: return QStringLiteral("il disco è in sola lettura");
    case EACCES:
    case EPERM: return QStringLiteral("mancano i permessi di scrittura nella cartella");
    case ENOENT: return QStringLiteral("la cartella non esiste");
    case ENOTDIR: return QStringLiteral("una parte del percorso non è una cartella");
    case EISDIR: return QStringLiteral("al suo posto c'è una cartella");
    case ENAMETOOLONG: return QStringLiteral("il nome del file è troppo lungo");
    case EEXIST: return QStringLiteral("esiste già un file con quel nome");
    case EIO: return QStringLiteral("errore di lettura o scrittura del disco");
    case EEXIST_SPECIALE: return QStringLiteral("al suo posto c'è un file speciale (un dispositivo o una coda), "
                                                "che non viene sostituito");
    default: return QStringLiteral("errore di sistema %1").arg(numero);
    }
}

bool FileAtomico::Fallisci(int numero)
{
    m_errore = Descrivi_Errore(numero);
    Annulla();
    return false;
}

bool FileAtomico::Apri(QFileDevice::Permissions permessi)
{
    // Apri may be called again: an earlier temporary file is discarded, and the error and the
    // count are reset.
    Annulla();
    m_errore.clear();
    m_scritti = 0;
    const QByteArray destinazione = QFile::encodeName(m_percorso);
    struct stat attuale {};
    // stat follows a symbolic link, so a link to a regular file passes and lends its mode, while
    // the rename replaces the link itself.
    const bool esiste = ::stat(destinazione.constData(), &attuale) == 0;
    // A device, a FIFO or a folder is never replaced by a file.
    if (esiste && !S_ISREG(attuale.st_mode))
        return Fallisci(S_ISDIR(attuale.st_mode) ? EISDIR : EEXIST_SPECIALE);
    QByteArray modello = destinazione + ".XXXXXX";
    // mkostemp replaces the six X characters and creates the file exclusively. Being in the
    // target's folder keeps the later rename on one file system.
    const int fd = ::mkostemp(modello.data(), O_CLOEXEC);
    if (fd < 0)
        return Fallisci(errno);
    // Stored before fchmod, so a failing fchmod lets Fallisci remove the temporary file.
    m_fd = fd;
    m_temporaneo = modello;
    // The order of choice is the given permissions, then the existing target's bits (07777 keeps
    // setuid, setgid and sticky), then the umask default.
    mode_t modo = Permessi_Nuovo_File();
    if (permessi)
        modo = Modo(permessi);
    else if (esiste)
        modo = attuale.st_mode & 07777;
    if (::fchmod(m_fd, modo) != 0)
        return Fallisci(errno);
    return true;
}

bool FileAtomico::Scrivi(const char* dati, qint64 lunghezza)
{
    if (m_fd < 0) {
        if (m_errore.isEmpty())
            m_errore = QStringLiteral("il file non è aperto");
        return false;
    }
    while (lunghezza > 0) {
        // A short write only advances the loop. Example: with 10000 bytes, a write of 4096 leaves
        // 5904 for the next turn.
        const ssize_t n = ::write(m_fd, dati, size_t(lunghezza));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that takes nothing while bytes remain is reported as a full disk.
        if (n <= 0)
            return Fallisci(n < 0 ? errno : ENOSPC);
        dati += n;
        lunghezza -= n;
        m_scritti += n;
    }
    return true;
}

bool FileAtomico::Conferma()
{
    if (m_fd < 0) {
        if (m_errore.isEmpty())
            m_errore = QStringLiteral("il file non è aperto");
        return false;
    }
    // Space a file system only reserves at write-back is claimed here: a failed sync is a failed save.
    if (::fsync(m_fd) != 0)
        return Fallisci(errno);
    const int fd = m_fd;
    // Cleared before close, so Fallisci's Annulla does not close the descriptor a second time.
    m_fd = -1;
    if (::close(fd) != 0)
        return Fallisci(errno);
    if (::rename(m_temporaneo.constData(), QFile::encodeName(m_percorso).constData()) != 0)
        return Fallisci(errno);
    // The temporary name now belongs to the target, so Annulla must not unlink it.
    m_temporaneo.clear();
    Sincronizza_Cartella(QFile::encodeName(m_percorso));
    return true;
}

void FileAtomico::Annulla()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporaneo.isEmpty()) {
        ::unlink(m_temporaneo.constData());
        m_temporaneo.clear();
    }
}

bool Rinomina_Senza_Sostituire(const QString& da, const QString& a, QString* errore)
{
    const QByteArray origine = QFile::encodeName(da);
    const QByteArray destinazione = QFile::encodeName(a);
    // RENAME_NOREPLACE makes the call fail with EEXIST instead of replacing an existing
    // destination.
    if (::renameat2(AT_FDCWD, origine.constData(), AT_FDCWD, destinazione.constData(), RENAME_NOREPLACE) == 0)
        return true;
    int numero = errno;
    // A file system without that kind of rename: a hard link never replaces either.
    if (numero == EINVAL || numero == ENOSYS) {
        // link fails when the destination exists. After it succeeds, the source is unlinked
        // without checking the result, so both names may remain.
        if (::link(origine.constData(), destinazione.constData()) == 0) {
            ::unlink(origine.constData());
            return true;
        }
        numero = errno;
    }
    if (errore)
        *errore = FileAtomico::Descrivi_Errore(numero);
    return false;
}
