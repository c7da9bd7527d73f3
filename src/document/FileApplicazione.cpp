/*
 * Resolves names case-blind one path segment at a time. Each folder's listing is read from disk
 * once and cached under its path.
 */
#include "document/FileApplicazione.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>

const QHash<QString, QString>& FileApplicazione::elenco(const QString& cartella)
{
    auto it = m_cartelle.find(cartella);
    if (it == m_cartelle.end()) {
        QHash<QString, QString> nomi;
        // Subfolders and hidden and system entries are listed too, because a segment may name a
        // folder.
        const QStringList voci = QDir(cartella).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot
                                                         | QDir::Hidden | QDir::System);
        for (const QString& v : voci)
            nomi.insert(v.toUpper(), v); // two names differing by case only: either serves
        it = m_cartelle.insert(cartella, nomi);
    }
    return *it;
}

QString FileApplicazione::Trova(const QString& cartella, const QString& nome)
{
    static const QRegularExpression separatori(QStringLiteral("[/\\\\]"));
    const QStringList parti = nome.split(separatori, Qt::SkipEmptyParts);
    // An empty name, or one made only of separators, finds nothing.
    if (parti.isEmpty())
        return {};
    QString percorso = QDir::cleanPath(cartella);
    for (const QString& parte : parti) {
        const auto& nomi = elenco(percorso);
        const auto trovato = nomi.find(parte.toUpper());
        if (trovato == nomi.end())
            return {};
        // The name as stored on disk is appended, so the next lookup uses the real folder path.
        percorso += QLatin1Char('/') + *trovato;
    }
    // The last segment must be a file; a folder name gives an empty result.
    return QFileInfo(percorso).isFile() ? percorso : QString();
}
