// velar-infoscan [FOLDER]: the inventory report of this machine, "INFOSCAN.INI", written into
// FOLDER (default: the program's own folder) in the layout the application's INVENTORY_DEF
// reads: Windows-1252, CR LF, written whole or not at all.
#include "system/FileAtomico.h"
#include "system/Windows1252.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QNetworkInterface>
#include <QProcess>
#include <QStorageInfo>
#include <QSysInfo>

#include <cstdio>

namespace {

using Sezione = QList<std::pair<QString, QString>>;

// One line per value: control characters would break the line structure of the file.
QString Una_Riga(const QString& testo)
{
    // Copies the text and turns each control character (line feeds and tabs among them) into a
    // space, then simplified() trims the ends and collapses runs of blanks, so "a\r\nb" becomes "a
    // b" and then "a b".
    QString r = testo;
    for (QChar& c : r)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return r.simplified();
}

// "KEY=value" lines of a file such as /etc/os-release or /proc/meminfo.
QString Campo(const QString& file, const QString& nome, QChar separatore)
{
    // Returns empty when the file cannot be opened or no line has the key; otherwise the value of
    // the first matching line.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    for (const QByteArray& riga : f.readAll().split('\n')) {
        const QString t = QString::fromUtf8(riga);
        // p > 0 skips lines without the separator (indexOf gives -1) and lines that begin with it,
        // so an empty key never matches.
        const int p = t.indexOf(separatore);
        if (p > 0 && t.left(p).trimmed() == nome) {
            QString v = t.mid(p + 1).trimmed();
            // Only a value quoted at both ends loses its quotes: PRETTY_NAME="Debian" gives
            // Debian, while a lone " stays as it is.
            if (v.size() >= 2 && v.front() == QLatin1Char('"') && v.back() == QLatin1Char('"'))
                v = v.mid(1, v.size() - 2);
            return v;
        }
    }
    return {};
}

QString Megabyte(qint64 kilobyte)
{
    // Integer division truncates: 16384000 kB gives "16000 MB", and anything under 1024 kB gives
    // "0 MB".
    return QStringLiteral("%1 MB").arg(kilobyte / 1024);
}

QString Gigabyte(qint64 byte)
{
    // Binary gigabytes with one decimal: 1610612736 bytes gives "1.5 GB".
    return QString::number(double(byte) / (1024.0 * 1024 * 1024), 'f', 1) + QStringLiteral(" GB");
}

QString Iniziale_Maiuscola(const QString& testo)
{
    // Empty text stays empty; "linux" gives "Linux".
    return testo.left(1).toUpper() + testo.mid(1);
}

Sezione Sistema_Operativo()
{
    QString nome = Campo(QStringLiteral("/etc/os-release"), QStringLiteral("PRETTY_NAME"), QLatin1Char('='));
    // The name falls back to QSysInfo when os-release is missing or lacks the key; Versione has no
    // fallback and may be written empty.
    if (nome.isEmpty())
        nome = QSysInfo::prettyProductName();
    return {{QStringLiteral("Nome"), nome},
            {QStringLiteral("Versione"),
             Campo(QStringLiteral("/etc/os-release"), QStringLiteral("VERSION_ID"), QLatin1Char('='))},
            {QStringLiteral("Kernel"),
             Iniziale_Maiuscola(QSysInfo::kernelType()) + QLatin1Char(' ') + QSysInfo::kernelVersion()},
            {QStringLiteral("Architettura"), QSysInfo::currentCpuArchitecture()},
            {QStringLiteral("NomeComputer"), QSysInfo::machineHostName()}};
}

Sezione Processore()
{
    QFile f(QStringLiteral("/proc/cpuinfo"));
    QString modello, frequenza;
    int core = 0;
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Each "processor" line counts as one core; only the first model line ("model name", or
        // "Model" where that is the key used) and the first "cpu MHz" line are kept, e.g.
        // "2399.998" gives "2400 MHz".
        for (const QByteArray& riga : f.readAll().split('\n')) {
            const QString t = QString::fromUtf8(riga);
            const int p = t.indexOf(QLatin1Char(':'));
            const QString chiave = t.left(p).trimmed();
            const QString valore = t.mid(p + 1).trimmed();
            // Lines without a colon, such as the blank ones between processors, are skipped; the
            // key and value taken from p = -1 above are then unused.
            if (p < 0)
                continue;
            if (chiave == QLatin1String("processor"))
                ++core;
            else if (modello.isEmpty() && (chiave == QLatin1String("model name") || chiave == QLatin1String("Model")))
                modello = valore;
            else if (frequenza.isEmpty() && chiave == QLatin1String("cpu MHz"))
                frequenza = QString::number(qRound(valore.toDouble())) + QStringLiteral(" MHz");
        }
    }
    Sezione s{{QStringLiteral("Modello"), modello}};
    // Core appears only when at least one processor was counted, while Modello and Frequenza are
    // always written, possibly empty.
    if (core > 0)
        s.append({QStringLiteral("Core"), QString::number(core)});
    s.append({QStringLiteral("Frequenza"), frequenza});
    return s;
}

Sezione Memoria()
{
    Sezione s;
    const QString meminfo = QStringLiteral("/proc/meminfo");
    const struct { const char* chiave; const char* campo; } voci[] = {
        {"Totale", "MemTotal"}, {"Disponibile", "MemAvailable"}, {"Swap", "SwapTotal"}};
    for (const auto& v : voci) {
        bool ok = false;
        // The field reads like "16318432 kB"; the first word is the number. An absent or
        // unreadable field fails toLongLong and its entry is left out.
        const qint64 kb = Campo(meminfo, QLatin1String(v.campo), QLatin1Char(':')).section(QLatin1Char(' '), 0, 0)
                              .toLongLong(&ok);
        if (ok)
            s.append({QLatin1String(v.chiave), Megabyte(kb)});
    }
    return s;
}

Sezione Dischi()
{
    qint64 totale = 0, libero = 0;
    QStringList elenco;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        // Disks only: memory and kernel file systems have no device under /dev.
        if (!v.isValid() || !v.isReady() || v.bytesTotal() <= 0 || !v.device().startsWith("/dev/"))
            continue;
        totale += v.bytesTotal();
        libero += v.bytesAvailable();
        // Each entry looks like "/ (ext4, 58.7 GB)"; Numero counts the entries that passed the
        // filter.
        elenco << QStringLiteral("%1 (%2, %3)").arg(v.rootPath(), QString::fromUtf8(v.fileSystemType()),
                                                    Gigabyte(v.bytesTotal()));
    }
    return {{QStringLiteral("Numero"), QString::number(elenco.size())},
            {QStringLiteral("Totale"), Gigabyte(totale)},
            {QStringLiteral("Libero"), Gigabyte(libero)},
            {QStringLiteral("Elenco"), elenco.join(QStringLiteral(", "))}};
}

Sezione Rete()
{
    QStringList nomi, ip, mac;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        // Interfaces without a hardware address add no MAC and an interface may have several IPv4
        // addresses or none, so the three lists need not line up; IPv6 addresses are ignored.
        if (i.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        nomi << i.humanReadableName();
        if (!i.hardwareAddress().isEmpty())
            mac << i.hardwareAddress();
        for (const QNetworkAddressEntry& a : i.addressEntries())
            if (a.ip().protocol() == QAbstractSocket::IPv4Protocol)
                ip << a.ip().toString();
    }
    return {{QStringLiteral("Numero"), QString::number(nomi.size())},
            {QStringLiteral("Elenco"), nomi.join(QStringLiteral(", "))},
            {QStringLiteral("IP"), ip.join(QStringLiteral(", "))},
            {QStringLiteral("MAC"), mac.join(QStringLiteral(", "))}};
}

// The installed packages, keys 0, 1, 2, ...; none where there is no package manager to ask.
Sezione Software()
{
    QProcess dpkg;
    // The \\n reaches dpkg-query as backslash-n, which its format turns into a line break, giving
    // one "package version" line each.
    dpkg.start(QStringLiteral("dpkg-query"), {QStringLiteral("-W"), QStringLiteral("-f=${Package} ${Version}\\n")});
    Sezione s;
    // A missing dpkg-query, a run over two minutes or a crash leaves the section empty; a normal
    // exit with an error code is still read.
    if (!dpkg.waitForStarted() || !dpkg.waitForFinished(120000) || dpkg.exitStatus() != QProcess::NormalExit)
        return s;
    for (const QByteArray& riga : dpkg.readAllStandardOutput().split('\n')) {
        const QString programma = Una_Riga(QString::fromUtf8(riga));
        if (!programma.isEmpty())
            s.append({QString::number(s.size()), programma});
    }
    return s;
}

QString Componi(const QList<std::pair<QString, Sezione>>& sezioni)
{
    QString testo;
    for (const auto& [nome, voci] : sezioni) {
        // Every section ends with a blank line, e.g. "[Memoria]\r\nTotale=16000 MB\r\n\r\n"; an
        // empty section is just its header and that blank line. Only values go through Una_Riga,
        // not keys.
        testo += QLatin1Char('[') + nome + QStringLiteral("]\r\n");
        for (const auto& [chiave, valore] : voci)
            testo += chiave + QLatin1Char('=') + Una_Riga(valore) + QStringLiteral("\r\n");
        testo += QStringLiteral("\r\n");
    }
    return testo;
}

void Errore(const QString& testo)
{
    std::fprintf(stderr, "velar-infoscan: %s\n", testo.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argomenti = app.arguments().mid(1);
    // More than one argument, or one starting with '-' such as --help, prints the usage and exits
    // 2.
    if (argomenti.size() > 1 || (argomenti.size() == 1 && argomenti[0].startsWith(QLatin1Char('-')))) {
        Errore(QStringLiteral("uso: velar-infoscan [CARTELLA]"));
        return 2;
    }
    const QString cartella = argomenti.isEmpty() ? app.applicationDirPath() : argomenti[0];
    // A missing folder stops the run before any section is gathered.
    if (!QFileInfo(cartella).isDir()) {
        Errore(QStringLiteral("la cartella \"%1\" non esiste.").arg(cartella));
        return 1;
    }

    const QString testo = Componi({
        {QStringLiteral("Infoscan"),
         {{QStringLiteral("Data"), QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"))}}},
        {QStringLiteral("SistemaOperativo"), Sistema_Operativo()},
        {QStringLiteral("Processore"), Processore()},
        {QStringLiteral("Memoria"), Memoria()},
        {QStringLiteral("Dischi"), Dischi()},
        {QStringLiteral("Rete"), Rete()},
        {QStringLiteral("Software"), Software()},
    });

    // The application reads the report only when it is whole.
    FileAtomico file(QDir(cartella).filePath(QStringLiteral("INFOSCAN.INI")));
    // The stages run in order and stop at the first failure, whose path and reason are reported
    // with exit code 1.
    if (!file.Apri() || !file.Scrivi(In_Windows1252(testo)) || !file.Conferma()) {
        Errore(QStringLiteral("impossibile scrivere \"%1\": %2").arg(file.Percorso(), file.Errore()));
        return 1;
    }
    return 0;
}
