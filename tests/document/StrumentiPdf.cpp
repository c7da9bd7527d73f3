/*
 * Runs pdftotext and qpdf, found on PATH, for the document tests and returns what they print.
 */
#include "StrumentiPdf.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

QString esegui(const QString& programma, const QStringList& argomenti, int* esito = nullptr)
{
    const QString percorso = QStandardPaths::findExecutable(programma);
    if (percorso.isEmpty()) {
        // A missing tool records a test failure and returns an empty string without starting
        // anything.
        ADD_FAILURE() << programma.toStdString() << " not found: scripts/install-deps installs it";
        return QString();
    }
    QProcess p;
    p.start(percorso, argomenti);
    p.waitForFinished(60000);
    if (esito)
        *esito = p.exitCode();
    // Standard output and error are joined, so a qpdf warning is caught on either stream.
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

} // namespace

QString testoDelPdf(const QString& pdf)
{
    return esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
}

QString controlloQpdf(const QString& pdf)
{
    // Stays -1 when the tool is missing, so the check then returns the empty output; the failure
    // has already been recorded.
    int esito = -1;
    const QString uscita = esegui(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &esito);
    return esito == 0 && !uscita.contains(QStringLiteral("WARNING")) ? QString() : uscita;
}
