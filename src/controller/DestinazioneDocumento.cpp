/*
 * Checks a destination before a document or an answers file is written. Verifica_Destinazione
 * makes the path absolute, refuses dangling links and anything that exists but is not a regular
 * file, then resolves the name through links and "..". Inside the application folder it accepts
 * only the extension of the kind being written. Every refusal goes through Rifiuta, which builds
 * one message from the kind, the path in native separators and the reason.
 */
#include "controller/DestinazioneDocumento.h"

#include <QDir>
#include <QFileInfo>

namespace {

Esito Rifiuta(const QString& file, Destinazione tipo, const QString& motivo)
{
    const QString cosa = tipo == Destinazione::Documento ? QStringLiteral("Il documento")
                                                         : QStringLiteral("Il file di risposte");
    return Esito::Fallito(cosa + QStringLiteral(" non è stato scritto su ") + QDir::toNativeSeparators(file)
                          + QStringLiteral(": ") + motivo);
}

// `percorso` lies inside `cartella` (both as the file system resolves them).
bool Dentro(const QString& percorso, const QString& cartella)
{
    // The added slash keeps a sibling such as "/opt/app2/x" from counting as inside "/opt/app". An
    // empty folder, which is what canonicalPath gives for a missing one, contains nothing.
    return !cartella.isEmpty() && percorso.startsWith(cartella + QLatin1Char('/'));
}

} // namespace

Esito Verifica_Destinazione(const QString& file, const QString& cartellaApplicazione, Destinazione tipo)
{
    const QFileInfo destinazione(QFileInfo(file).absoluteFilePath());
    // A link counts by what it points to; one pointing nowhere is refused too.
    if (destinazione.isSymLink() && !destinazione.exists())
        return Rifiuta(file, tipo, QStringLiteral("è un collegamento a un file che non esiste."));
    if (destinazione.exists() && !destinazione.isFile())
        return Rifiuta(file, tipo, QStringLiteral("non è un file normale (è una cartella, un dispositivo o una coda) e "
                                            "non viene sostituito."));

    // The name as the file system resolves it: through links and "..", whatever the spelling.
    const QString cartella = QDir(cartellaApplicazione).canonicalPath();
    // A new name cannot be canonicalised, so its parent folder is, and the name is appended to it.
    // If the parent does not exist either, the result is "/name", which lies in no application
    // folder.
    const QString percorso = destinazione.exists()
        ? destinazione.canonicalFilePath()
        : QDir(destinazione.absolutePath()).canonicalPath() + QLatin1Char('/') + destinazione.fileName();
    const bool documento = tipo == Destinazione::Documento;
    const QLatin1String estensione = documento ? QLatin1String(".pdf") : QLatin1String(".json");
    // Example: "Q.LYT" in the application folder is refused as a document, while "copia.PDF" there
    // passes. Outside the folder, any extension passes this check.
    if (Dentro(percorso, cartella) && !QFileInfo(percorso).fileName().endsWith(estensione, Qt::CaseInsensitive))
        return Rifiuta(file, tipo,
                       QStringLiteral("nella cartella del programma si scrive solo ")
                           + (documento ? QStringLiteral("un file PDF (.pdf)") : QStringLiteral("un file di risposte (.json)"))
                           + QStringLiteral("; i file del programma e il questionario non vengono sostituiti."));
    return Esito::Riuscito();
}
