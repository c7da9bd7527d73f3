/*
 * Runs the built velar-vozud executable from VELAR_APP_DIR as a child process, with its home in a
 * given folder and no display, and returns its exit code and its output. Copia_File_Applicazione
 * copies the built files that are not executables into another folder.
 */
#include "ProgrammaCostruito.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

QString Eseguibile()
{
    return QDir(qEnvironmentVariable("VELAR_APP_DIR")).filePath(QStringLiteral("velar-vozud"));
}

} // namespace

QProcessEnvironment Ambiente_Senza_Schermo(const QString& casa)
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // The child sees no display and no preset platform. HOME and the XDG paths under casa keep its
    // settings and data inside that folder.
    ambiente.remove(QStringLiteral("DISPLAY"));
    ambiente.remove(QStringLiteral("QT_QPA_PLATFORM"));
    ambiente.insert(QStringLiteral("HOME"), casa);
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), casa + QStringLiteral("/config"));
    ambiente.insert(QStringLiteral("XDG_DATA_HOME"), casa + QStringLiteral("/data"));
    return ambiente;
}

EsitoProgramma Esegui_Programma(const QStringList& argomenti, const QProcessEnvironment& ambiente, const QString& involucro)
{
    QProcess p;
    p.setProcessEnvironment(ambiente);
    if (involucro.isEmpty())
        p.start(Eseguibile(), argomenti);
    else
        p.start(involucro, QStringList{QStringLiteral("120"), Eseguibile()} + argomenti);
    // Under the test's own time limit, so that a hang is reported here rather than killed there.
    if (!p.waitForFinished(240000))
        return {};
    // A crash gives -1 instead of an exit code.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

EsitoProgramma Esegui_Programma(const QStringList& argomenti, const QString& casa, const QString& involucro)
{
    return Esegui_Programma(argomenti, Ambiente_Senza_Schermo(casa), involucro);
}

bool Copia_File_Applicazione(const QString& cartella)
{
    const QDir costruita(qEnvironmentVariable("VELAR_APP_DIR"));
    // Executables and names starting with VELAR_ are skipped. The first failed copy returns false,
    // and this includes a file already present in cartella, since QFile::copy never overwrites.
    for (const QFileInfo& f : costruita.entryInfoList(QDir::Files))
        if (!f.isExecutable() && !f.fileName().startsWith(QLatin1String("VELAR_"))
            && !QFile::copy(f.filePath(), QDir(cartella).filePath(f.fileName())))
            return false;
    return true;
}
