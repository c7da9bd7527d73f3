#include "online/CopiaSicurezza.h"

#include "data/CopiaDatabase.h"
#include "data/Module1.h"
#include "system/FileAtomico.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int kCopieTenute = 3;

const QRegularExpression& Nome_Copia()
{
    static const QRegularExpression nome(QStringLiteral("^Q\\.LYT\\.(\\d+)\\.bak$"));
    return nome;
}

QString Database()
{
    return G().Percorso_Applicazione + QStringLiteral("Q.LYT");
}

// Older snapshots beyond the newest three go; nothing but a snapshot's name is ever touched.
void Sfoltisci_Copie(const QString& tenuta)
{
    QDir cartella(G().Percorso_Applicazione);
    QStringList altre;
    for (const QString& nome : cartella.entryList(QDir::Files | QDir::Hidden))
        if (nome != tenuta && Nome_Copia().match(nome).hasMatch())
            altre << nome;
    // Versions are numbers: a longer one is a higher one.
    std::sort(altre.begin(), altre.end(), [](const QString& a, const QString& b) {
        return a.size() != b.size() ? a.size() > b.size() : a > b;
    });
    for (qsizetype i = kCopieTenute - 1; i < altre.size(); ++i)
        cartella.remove(altre[i]);
}

} // namespace

QString Crea_Copia_Sicurezza(const QString& versione)
{
    // The version is data of the file: only its digits make the name.
    QString cifre;
    for (const QChar c : versione)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            cifre += c;
    const QString nome = QStringLiteral("Q.LYT.") + (cifre.isEmpty() ? QStringLiteral("0") : cifre) + QStringLiteral(".bak");
    const QString percorso = G().Percorso_Applicazione + nome;
    const QString temporaneo = percorso + QStringLiteral(".tmp");
    QFile::remove(temporaneo);
    if (!QFile::exists(Database()) || !Copia_Database(Database(), temporaneo)) {
        QFile::remove(temporaneo);
        return QString();
    }
    // An earlier snapshot of this version goes only once the new one is whole.
    QFile::remove(percorso);
    if (!QFile::rename(temporaneo, percorso)) {
        QFile::remove(temporaneo);
        return QString();
    }
    Sfoltisci_Copie(nome);
    return nome;
}

bool Ripristina_Copia_Sicurezza(const QString& nome)
{
    QFile copia(G().Percorso_Applicazione + nome);
    if (!copia.open(QIODevice::ReadOnly) || copia.peek(16) != QByteArray("SQLite format 3", 16))
        return false;
    FileAtomico database(Database());
    if (!database.Apri())
        return false;
    while (!copia.atEnd()) {
        const QByteArray blocco = copia.read(1024 * 1024);
        if (blocco.isEmpty() || !database.Scrivi(blocco))
            return false;
    }
    if (!database.Conferma())
        return false;
    // A journal left by the package would be played back into the snapshot.
    for (const char* suffisso : {"-journal", "-wal", "-shm"})
        QFile::remove(Database() + QLatin1String(suffisso));
    return true;
}
