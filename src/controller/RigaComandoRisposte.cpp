/*
 * Runs the answers-file commands without a window. Arguments are parsed and cross-checked into a
 * Richiesta. Then, with a silent ui, the questionnaire folder is set in G() and the settings are
 * read. The request goes either to an import, which can chain into the document command, or to an
 * export. Exit codes follow the document command: 2 for usage, 1 for failure, 0 for success.
 */
#include "controller/RigaComandoRisposte.h"

#include "controller/DestinazioneDocumento.h"
#include "controller/Impostazioni.h"
#include "controller/RigaComando.h"
#include "controller/StatoEsecuzione.h"
#include "data/Module1.h"
#include "data/StatoApplicazione.h"
#include "questionnaire/EsportaRisposte.h"
#include "questionnaire/FileRisposte.h"
#include "questionnaire/ImportaRisposte.h"
#include "system/NullUi.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

constexpr int kErroreUso = 2;

// Both usage lines are appended to every usage error, whichever command was meant.
const QString kUso = QStringLiteral("Uso: velar-vozud --risposte FILE [--pdf FILE [--documento NOME] [--bozza]] [--cartella CARTELLA]\n"
                                    "     velar-vozud --esporta-risposte FILE [--cartella CARTELLA]");

int errore(const QString& messaggio, int esito = 1)
{
    // Messages written for message boxes use \r\n; they are turned into \n before going to
    // standard error.
    QTextStream(stderr) << QString(messaggio).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << Qt::endl;
    return esito;
}

// An empty string means the option was not given, which is why Analizza refuses an empty value.
struct Richiesta {
    QString risposte;
    QString esporta;
    QString pdf;
    QString documento;
    QString cartella;
    bool bozza = false;
};

// The arguments, or a usage error's text.
QString Analizza(const QStringList& argomenti, Richiesta& r)
{
    for (qsizetype i = 1; i < argomenti.size(); ++i) {
        const QString& a = argomenti[i];
        QString* valore = a == u"--risposte" ? &r.risposte
            : a == u"--esporta-risposte"     ? &r.esporta
            : a == u"--pdf"                  ? &r.pdf
            : a == u"--documento"            ? &r.documento
            : a == u"--cartella"             ? &r.cartella
                                             : nullptr;
        // Unlike the document command, an empty next argument also counts as missing, since it
        // could not be told apart from an option left out.
        if (valore && (i + 1 == argomenti.size() || argomenti[i + 1].isEmpty()))
            return QStringLiteral("Manca il valore di %1.").arg(a);
        if (valore)
            *valore = argomenti[++i];
        else if (a == u"--bozza")
            r.bozza = true;
        else
            return QStringLiteral("Argomento non riconosciuto: %1").arg(a);
    }
    // These checks run only after every argument is read, so order on the line does not matter:
    // "--bozza --risposte a.json" fails with "--bozza va con --pdf." because no --pdf was given.
    if (!r.risposte.isEmpty() && !r.esporta.isEmpty())
        return QStringLiteral("--risposte e --esporta-risposte non vanno insieme.");
    if (!r.esporta.isEmpty() && !r.pdf.isEmpty())
        return QStringLiteral("--pdf va con --risposte, non con --esporta-risposte.");
    if (r.bozza && r.pdf.isEmpty())
        return QStringLiteral("--bozza va con --pdf.");
    if (!r.documento.isEmpty() && r.pdf.isEmpty())
        return QStringLiteral("--documento va con --pdf.");
    // After the check above, exactly one of the two modes is present when this passes.
    if (r.risposte.isEmpty() && r.esporta.isEmpty())
        return QStringLiteral("Manca il file di risposte.");
    return QString();
}

int Importa(const Richiesta& r)
{
    FileRisposte file;
    QString perche;
    // The answers file is read before the questionnaire's state is checked; a file that cannot be
    // read prints its reason and exits 1.
    if (!file.Leggi(QFileInfo(r.risposte).absoluteFilePath(), &perche))
        return errore(perche);
    // An executed questionnaire refuses every import; a new revision must be prepared first.
    if (Questionario_Eseguito())
        return errore(QStringLiteral("Il questionario del %1 risulta già eseguito: le risposte non possono essere "
                                     "importate. Preparare prima una nuova revisione.").arg(G().Data_Questionario));
    const RapportoImportazione rapporto = ImportaRisposte(file).Importa(Sessione_Programma(), G());
    // On failure the report's details go to standard output before the reason goes to standard
    // error.
    if (!rapporto.Riuscita) {
        QTextStream(stdout) << rapporto.Dettagli() << Qt::endl;
        return errore(QStringLiteral("Importazione interrotta. ") + rapporto.Errore);
    }
    QTextStream(stdout) << rapporto.Testo() << Qt::endl;
    if (r.pdf.isEmpty())
        return 0;
    // The document is made by re-entering the document command with a built argument list. The now
    // absolute folder goes in as --cartella, so both steps read the same Q.LYT, and that command's
    // exit code becomes this one's.
    QStringList documento{QStringLiteral("velar-vozud"), QStringLiteral("--pdf"), r.pdf, QStringLiteral("--cartella"),
                          G().Percorso_Applicazione};
    if (r.bozza)
        documento << QStringLiteral("--bozza");
    if (!r.documento.isEmpty())
        documento << QStringLiteral("--documento") << r.documento;
    return Documento_Da_Riga_Comando(documento);
}

int Esporta(const Richiesta& r)
{
    const QString percorso = QFileInfo(r.esporta).absoluteFilePath();
    // A refused destination prints its message and exits 1 before anything is written.
    if (const Esito destinazione = Verifica_Destinazione(percorso, G().Percorso_Applicazione, Destinazione::Risposte);
        !destinazione)
        return errore(destinazione.Messaggio());
    if (const Esito esportato = EsportaRisposte::Esporta(Sessione_Programma(), G(), percorso); !esportato)
        return errore(esportato.Messaggio());
    QTextStream(stdout) << percorso << Qt::endl;
    return 0;
}

} // namespace

int Risposte_Da_Riga_Comando(const QStringList& argomenti)
{
    Richiesta r;
    // Usage errors are reported before the ui or the folder in G() is touched.
    if (const QString uso = Analizza(argomenti, r); !uso.isEmpty())
        return errore(uso + QLatin1Char('\n') + kUso, kErroreUso);

    NullUi silenziosa; // nobody to answer: every failure comes back as a value and is printed
    setUi(&silenziosa);
    Module1& g = G();
    // Set before any check, because the Q.LYT test and both commands read the folder from G().
    g.Percorso_Applicazione = r.cartella.isEmpty() ? Cartella_Applicazione()
                                                   : Cartella_Con_Separatore(QDir(r.cartella).absolutePath());
    // Stays 1 when the questionnaire is missing or the settings cannot be read.
    int esito = 1;
    if (!QFileInfo(g.Percorso_Applicazione + QStringLiteral("Q.LYT")).isFile())
        errore(QStringLiteral("Questionario non trovato: ") + g.Percorso_Applicazione + QStringLiteral("Q.LYT"));
    else if (const Esito impostazioni = Leggi_Impostazioni(); !impostazioni)
        errore(impostazioni.Messaggio());
    else
        esito = r.esporta.isEmpty() ? Importa(r) : Esporta(r);
    setUi(nullptr);
    return esito;
}
