#include "controller/ScansioneComputer.h"

#include "data/Module1.h"
#include "inventory/Inventario.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace {

constexpr int kGiorniValidita = 30;

} // namespace

ScansioneComputer::ScansioneComputer(QObject* parent)
    : QObject(parent), Programma(QCoreApplication::applicationDirPath() + QStringLiteral("/velar-infoscan"))
{
}

ScansioneComputer::~ScansioneComputer()
{
    // A scan still at work when the program ends is left to finish on its own: its report
    // is written whole or not at all.
    if (m_processo && m_processo->state() != QProcess::NotRunning) {
        m_processo->disconnect(this);
        m_processo->setParent(nullptr);
    }
}

bool ScansioneComputer::Da_Rifare(const QDateTime& adesso)
{
    const QFileInfo rapporto(G().Percorso_Applicazione + File_Inventario);
    return !rapporto.isFile() || rapporto.lastModified().addDays(kGiorniValidita) < adesso;
}

bool ScansioneComputer::In_Corso() const
{
    return m_processo && m_processo->state() != QProcess::NotRunning;
}

bool ScansioneComputer::Avvia()
{
    if (In_Corso())
        return false;
    delete m_processo;
    m_processo = new QProcess(this);
    m_processo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_processo->setStandardOutputFile(QProcess::nullDevice());
    QProcess* processo = m_processo;
    connect(processo, &QProcess::finished, this, [this, processo](int codice, QProcess::ExitStatus stato) {
        if (processo == m_processo)
            Q_EMIT finita(stato == QProcess::NormalExit && codice == 0);
    });
    connect(processo, &QProcess::errorOccurred, this, [this, processo](QProcess::ProcessError errore) {
        if (errore == QProcess::FailedToStart && processo == m_processo)
            Q_EMIT finita(false);
    });
    // An argument list, no shell: the folder is passed as it is.
    processo->start(Programma, {G().Percorso_Applicazione});
    return processo->state() != QProcess::NotRunning || processo->error() != QProcess::FailedToStart;
}
