#include "system/Shell.h"

#include "system/Processo.h"

#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <unistd.h>

namespace {

// The names a process goes by: its short name (cut at 15 characters by the
// kernel), and the file names of its executable and of its first argument.
QStringList Nomi_Processo(const Processo& p)
{
    QStringList nomi;
    nomi << QString::fromLocal8Bit(p.Leggi("comm")).trimmed();
    QString eseguibile = p.Collegamento("exe");
    eseguibile.remove(QLatin1String(" (deleted)"));
    nomi << QFileInfo(eseguibile).fileName();
    const QByteArray argomenti = p.Leggi("cmdline");
    nomi << QFileInfo(QString::fromLocal8Bit(argomenti.left(argomenti.indexOf('\0')))).fileName();
    return nomi;
}

bool Nome_Corrisponde(const QString& candidato, const QString& nome)
{
    if (candidato.isEmpty())
        return false;
    if (candidato.endsWith(nome, Qt::CaseInsensitive))
        return true;
    const QLatin1String exe(".exe");
    return nome.size() > exe.size() && nome.endsWith(exe, Qt::CaseInsensitive)
        && candidato.endsWith(nome.chopped(exe.size()), Qt::CaseInsensitive);
}

} // namespace

bool Processo_Attivo(const QString& nome)
{
    if (nome.isEmpty())
        return false;
    return Processo::Trova(Processo::Chi::Tutti, [&nome](const Processo& p) {
        for (const QString& candidato : Nomi_Processo(p))
            if (Nome_Corrisponde(candidato, nome))
                return true;
        return false;
    });
}

int Esegui_e_Attendi(const QString& programma, const QStringList& argomenti, int limiteMs, bool* scaduto)
{
    if (scaduto)
        *scaduto = false;
    QProcess processo;
    processo.setProgram(programma);
    processo.setArguments(argomenti);
    // The program talks to our own streams: nothing it writes can fill a pipe and stall it.
    processo.setProcessChannelMode(QProcess::ForwardedChannels);
    processo.setInputChannelMode(QProcess::ForwardedInputChannel);
    // With a limit, a group of its own, so that stopping it stops what it started too.
    if (limiteMs >= 0)
        processo.setChildProcessModifier([] { ::setpgid(0, 0); });
    processo.start();
    if (!processo.waitForStarted(-1))
        return -1;
    if (!processo.waitForFinished(limiteMs < 0 ? -1 : limiteMs) && processo.state() != QProcess::NotRunning) {
        if (scaduto)
            *scaduto = true;
        ::kill(-pid_t(processo.processId()), SIGKILL);
        processo.waitForFinished(5000);
        return -1;
    }
    if (processo.exitStatus() != QProcess::NormalExit)
        return -1;
    return processo.exitCode();
}
