#include "system/DocumentoAperto.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// The arguments of a process, each resolved against its working folder.
bool Nomina_File(const QString& cartella, const QString& bersaglio)
{
    QFile f(cartella + QLatin1String("/cmdline"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray tutto = f.read(256 * 1024);
    const QDir lavoro(QFile::symLinkTarget(cartella + QLatin1String("/cwd")));
    for (const QByteArray& a : tutto.split('\0')) {
        if (a.isEmpty())
            continue;
        QString arg = QString::fromLocal8Bit(a);
        if (arg.startsWith(QLatin1String("file:")))
            arg = QUrl(arg).toLocalFile();
        if (arg.isEmpty())
            continue;
        const QString percorso = QDir::isAbsolutePath(arg) ? arg : lavoro.absoluteFilePath(arg);
        if (percorso == bersaglio || QFileInfo(percorso).canonicalFilePath() == bersaglio)
            return true;
    }
    return false;
}

// A descriptor of the process points at the file (other users' processes are not readable).
bool Tiene_Aperto(const QString& cartella, const QString& bersaglio)
{
    const QDir fd(cartella + QLatin1String("/fd"));
    for (const QString& voce : fd.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (QFile::symLinkTarget(fd.filePath(voce)) == bersaglio)
            return true;
    }
    return false;
}

} // namespace

bool File_Aperto(const QString& percorso)
{
    const QString bersaglio = QFileInfo(percorso).canonicalFilePath();
    if (bersaglio.isEmpty()) // no file, nothing to hold
        return false;
    const QString proprio = QString::number(QCoreApplication::applicationPid());
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& voce : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numero = false;
        voce.toLongLong(&numero);
        if (!numero || voce == proprio)
            continue;
        const QString cartella = proc.filePath(voce);
        if (Tiene_Aperto(cartella, bersaglio) || Nomina_File(cartella, bersaglio))
            return true;
    }
    return false;
}
