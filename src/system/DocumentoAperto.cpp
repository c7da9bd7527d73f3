#include "system/DocumentoAperto.h"

#include "system/Processo.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <sys/stat.h>

namespace {

// The file that `percorso` names, as device and inode; false when there is none.
bool Identita(const QString& percorso, struct stat& st)
{
    return stat(QFile::encodeName(percorso).constData(), &st) == 0;
}

// One of the process's arguments, resolved against its working folder, is the file.
bool Nomina_File(const Processo& p, const struct stat& bersaglio)
{
    const QByteArray tutto = p.Leggi("cmdline", 256 * 1024);
    QString lavoro;
    bool lavoroLetto = false;
    for (const QByteArray& a : tutto.split('\0')) {
        if (a.isEmpty())
            continue;
        QString arg = QString::fromLocal8Bit(a);
        if (arg.startsWith(QLatin1String("file:")))
            arg = QUrl(arg).toLocalFile();
        if (arg.isEmpty())
            continue;
        if (!QDir::isAbsolutePath(arg)) {
            if (!lavoroLetto) {
                lavoro = p.Collegamento("cwd");
                lavoroLetto = true;
            }
            if (lavoro.isEmpty())
                continue;
            arg = lavoro + QLatin1Char('/') + arg;
        }
        struct stat st {};
        if (Identita(arg, st) && st.st_dev == bersaglio.st_dev && st.st_ino == bersaglio.st_ino)
            return true;
    }
    return false;
}

} // namespace

bool File_Aperto(const QString& percorso)
{
    struct stat bersaglio {};
    if (!Identita(percorso, bersaglio)) // no file, nothing to hold
        return false;
    return Processo::Trova(Processo::Chi::Propri, [&bersaglio](const Processo& p) {
        return p.Tiene_Aperto(bersaglio.st_dev, bersaglio.st_ino) || Nomina_File(p, bersaglio);
    });
}
