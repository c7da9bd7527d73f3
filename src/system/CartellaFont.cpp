/*
 * Finds the folder holding a named font file: one fixed Debian folder first, then a recursive
 * search that follows links under each standard font location; empty when nothing matches.
 */
#include "system/CartellaFont.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Debian's package of the metric-compatible fonts: found without a walk.
const QLatin1String kCartellaDebian("/usr/share/fonts/truetype/liberation2");

} // namespace

QString Cartella_Font(const QString& file)
{
    if (QFileInfo(kCartellaDebian + QLatin1Char('/') + file).isFile())
        return kCartellaDebian;
    for (const QString& radice : QStandardPaths::standardLocations(QStandardPaths::FontsLocation)) {
        QDirIterator it(radice, {file}, QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        // The first match the iterator yields wins.
        if (it.hasNext())
            return QFileInfo(it.next()).absolutePath();
    }
    return QString();
}
