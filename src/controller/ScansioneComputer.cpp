#include "controller/ScansioneComputer.h"

#include "data/Module1.h"
#include "inventory/Inventario.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace {

constexpr int kGiorniValidita = 30;

} // namespace

ScansioneComputer::ScansioneComputer(QObject* parent)
    : QObject(parent), Programma(QCoreApplication::applicationDirPath() + QStringLiteral("/velar-infoscan"))
{
}

ScansioneComputer::~ScansioneComputer()
{
    // A scan still at work when the program ends is stopped, not left behind (a hung one
    // would pile up, one more each start); its report is written whole or not at all.
    if (m_processo) {
        m_processo->disconnect(this);
        Ferma();
    }
}

void ScansioneComputer::Ferma()
{
    if (!m_processo || m_processo->state() == QProcess::NotRunning)
        return;
    m_processo->terminate();
    if (!m_processo->waitForFinished(2000)) {
        m_processo->kill();
        m_processo->waitForFinished(2000);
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
    m_scaduta = false;
    m_processo = new QProcess(this);
    if (!m_limite) {
        m_limite = new QTimer(this);
        m_limite->setSingleShot(true);
        connect(m_limite, &QTimer::timeout, this, [this] {
            m_scaduta = true;
            Ferma(); // its end is reported through `finished`, as a failure
        });
    }
    m_processo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_processo->setStandardOutputFile(QProcess::nullDevice());
    QProcess* processo = m_processo;
    connect(processo, &QProcess::finished, this, [this, processo](int codice, QProcess::ExitStatus stato) {
        if (processo != m_processo)
            return;
        m_limite->stop();
        Q_EMIT finita(!m_scaduta && stato == QProcess::NormalExit && codice == 0);
    });
    connect(processo, &QProcess::errorOccurred, this, [this, processo](QProcess::ProcessError errore) {
        if (errore == QProcess::FailedToStart && processo == m_processo)
            Q_EMIT finita(false);
    });
    // An argument list, no shell: the folder is passed as it is.
    processo->start(Programma, {G().Percorso_Applicazione});
    m_limite->start(Limite_Ms);
    return processo->state() != QProcess::NotRunning || processo->error() != QProcess::FailedToStart;
}
