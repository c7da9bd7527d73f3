#include "document/FileApplicazione.h"

#include "data/StatoApplicazione.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>

namespace {

// The module's memory in the application state: folder -> (upper-case name -> name as stored).
struct Elenchi_Cartelle {
    QHash<QString, QHash<QString, QString>> cartelle;
};

QHash<QString, QHash<QString, QString>>& elenchi()
{
    return Stato_Applicazione().Parte<Elenchi_Cartelle>().cartelle;
}

const QHash<QString, QString>& elenco(const QString& cartella)
{
    auto& tutti = elenchi();
    auto it = tutti.find(cartella);
    if (it == tutti.end()) {
        QHash<QString, QString> nomi;
        const QStringList voci = QDir(cartella).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot
                                                         | QDir::Hidden | QDir::System);
        for (const QString& v : voci)
            nomi.insert(v.toUpper(), v); // two names differing by case only: either serves
        it = tutti.insert(cartella, nomi);
    }
    return *it;
}

} // namespace

QString Trova_File(const QString& cartella, const QString& nome)
{
    static const QRegularExpression separatori(QStringLiteral("[/\\\\]"));
    const QStringList parti = nome.split(separatori, Qt::SkipEmptyParts);
    if (parti.isEmpty())
        return {};
    QString percorso = QDir::cleanPath(cartella);
    for (const QString& parte : parti) {
        const auto& nomi = elenco(percorso);
        const auto trovato = nomi.find(parte.toUpper());
        if (trovato == nomi.end())
            return {};
        percorso += QLatin1Char('/') + *trovato;
    }
    return QFileInfo(percorso).isFile() ? percorso : QString();
}

void Dimentica_Elenco_File()
{
    elenchi().clear();
}
