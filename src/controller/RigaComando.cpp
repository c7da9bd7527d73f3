/*
 * Builds a document from command-line arguments without a window. The arguments are parsed into an
 * output file, a folder, an optional kit document and a draft flag. A text-only ui is installed
 * for the run, and the request goes to Crea_Documento_Mostrando. Exit codes are 2 for a malformed
 * command line, 1 when the document is not made, and 0 after its absolute path is printed on
 * standard output. The ui is reset to none before returning from every path past argument
 * checking.
 */
#include "controller/RigaComando.h"

#include "controller/ComandiDocumento.h"
#include "controller/DestinazioneDocumento.h"
#include "controller/Impostazioni.h"
#include "data/Module1.h"
#include "document/CreazioneDocumento.h"
#include "system/NullUi.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

// As NullUi, but messages go to standard error.
class UiRigaComando : public NullUi {
public:
    int MsgBox(const QString& prompt, int buttonsAndIcon, const QString&) override
    {
        // The low three bits select the button set. Any yes/no question is answered No without
        // being printed, so nothing asked here is ever confirmed. Every other message goes to
        // standard error with its \r\n line ends turned into \n, and is answered OK.
        if ((buttonsAndIcon & 7) == vbYesNo)
            return vbNo;
        QTextStream(stderr) << QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << Qt::endl;
        return vbOK;
    }
};

// Kept apart from 1, which means the document could not be made, so a script can tell a bad
// command line from a failed run.
constexpr int kErroreUso = 2;

// Prints the message on standard error and returns the exit code: 1 unless a usage error passes
// kErroreUso.
int errore(const QString& messaggio, int esito = 1)
{
    QTextStream(stderr) << messaggio << Qt::endl;
    return esito;
}

} // namespace

int Documento_Da_Riga_Comando(const QStringList& argomenti)
{
    const QString uso = QStringLiteral("Uso: velar-vozud --pdf FILE [--documento NOME] [--bozza] [--cartella CARTELLA]\n"
                                       "     NOME: ")
        + Documenti_Kit().join(QStringLiteral(", "));
    QString file;
    QString cartella;
    QString documento;
    bool bozza = false;
    // Index 0 is the program's name. A value option takes the next argument whatever it is: "--pdf
    // --bozza" makes the file "--bozza".
    for (qsizetype i = 1; i < argomenti.size(); ++i) {
        const QString& a = argomenti[i];
        QString* valore = a == u"--pdf" ? &file : a == u"--cartella" ? &cartella : a == u"--documento" ? &documento : nullptr;
        if (valore && i + 1 == argomenti.size())
            return errore(QStringLiteral("Manca il valore di %1.\n%2").arg(a, uso), kErroreUso);
        if (valore)
            *valore = argomenti[++i];
        else if (a == u"--bozza")
            bozza = true;
        else
            return errore(QStringLiteral("Argomento non riconosciuto: %1\n%2").arg(a, uso), kErroreUso);
    }
    if (file.isEmpty())
        return errore(QStringLiteral("Manca il nome del file da creare.\n") + uso, kErroreUso);
    if (!documento.isEmpty() && !Documenti_Kit().contains(documento))
        return errore(QStringLiteral("Documento sconosciuto: %1\n%2").arg(documento, uso), kErroreUso);

    UiRigaComando testuale;
    setUi(&testuale);
    Module1& g = G();
    // Made absolute and ending with a separator, because file names such as Q.LYT are appended to
    // it directly.
    g.Percorso_Applicazione = cartella.isEmpty() ? Cartella_Applicazione()
                                                 : Cartella_Con_Separatore(QDir(cartella).absolutePath());
    int esito = 1;
    if (!QFileInfo(g.Percorso_Applicazione + QStringLiteral("Q.LYT")).isFile()) {
        errore(QStringLiteral("Questionario non trovato: ") + g.Percorso_Applicazione + QStringLiteral("Q.LYT"));
    } else if (const Esito destinazione = Verifica_Destinazione(file, g.Percorso_Applicazione); !destinazione) {
        errore(destinazione.Messaggio());
    } else if (Leggi_Impostazioni().Mostra()) {
        const QString percorso = QFileInfo(file).absoluteFilePath();
        RichiestaDocumento richiesta;
        richiesta.Bozza = bozza;
        richiesta.File = percorso;
        richiesta.Documento = documento;
        // Only a positive result counts as made; zero or less leaves exit code 1 and prints no
        // path.
        if (Crea_Documento_Mostrando(richiesta) > 0) {
            QTextStream(stdout) << percorso << Qt::endl;
            esito = 0;
        }
    }
    setUi(nullptr);
    return esito;
}
