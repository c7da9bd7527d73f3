#include "PagineDocumento.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

QString esegui(const QString& programma, const QStringList& argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList pagina(int n)
{
    return {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"), QString::number(n)};
}

} // namespace

int numeroPagine(const QString& pdf)
{
    const QRegularExpression pagine(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const auto m = pagine.match(esegui(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString testoPagina(const QString& pdf, int n)
{
    return esegui(QStringLiteral("pdftotext"),
                  pagina(n) + QStringList{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                          pdf, QStringLiteral("-")});
}

int immaginiPagina(const QString& pdf, int n)
{
    // Two header lines, then one line per image (a soft mask counts as its own line).
    const QStringList righe = esegui(QStringLiteral("pdfimages"), QStringList{QStringLiteral("-list")} + pagina(n)
                                                                       + QStringList{pdf})
                                  .split(u'\n', Qt::SkipEmptyParts);
    int immagini = 0;
    for (qsizetype i = 2; i < righe.size(); ++i)
        if (!righe[i].contains(QStringLiteral(" smask ")))
            ++immagini;
    return immagini;
}
