// Making the DPS inside the program (what the user waits for behind "Crea DPS"), and the floor
// it is held against in the same process. Each run is its own process, so that the first
// creation is the one a user meets first:
//   --crea CARTELLA VOLTE COPIA.pdf [RIGHE]
//                                         VOLTE creations from CARTELLA's answered Q.LYT (with
//                                         RIGHE people in charge instead of its own); the
//                                         document is copied to COPIA.pdf. Prints
//                                         "prima <ms> ripetuta <median ms> pagine <n> memoria <peak MiB>"
//   --testo DOCUMENTO.pdf TESTO.txt FONT.txt
//                                         the floor's input: the document's text and its fonts' files
//   --minimo TESTO.txt FONT.txt VOLTE     VOLTE writes of the floor. Prints
//                                         "prima <ms> ripetuta <median ms> byte <size of the floor's file>"
#include "CartellaBench.h"
#include "PavimentoHpdf.h"

#include "document/CreazioneDocumento.h"
#include "data/Module1.h"
#include "data/StatoApplicazione.h"
#include "system/NullUi.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

const char kCartellaFont[] = "/usr/share/fonts/truetype/liberation2/";

QByteArray Esegui(const QString& programma, const QStringList& argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

// The first run, then the median of the others.
struct Tempi {
    double prima = 0;
    double ripetuta = 0;
};

Tempi Misura(int volte, const std::function<void()>& operazione)
{
    QElapsedTimer t;
    t.start();
    operazione();
    Tempi esito{t.nsecsElapsed() / 1e6, 0};
    esito.ripetuta = volte > 1 ? mediana_ms(volte - 1, operazione) : esito.prima;
    return esito;
}

int Crea(const QString& cartellaRisposte, int volte, const QString& copia, int righe)
{
    CartellaBench cartella(cartellaRisposte + QStringLiteral("/Q.LYT"));
    if (!cartella.valida())
        return 1;
    // More people in charge than the questionnaire lets one type (it stops at 30), as an older
    // questionnaire's answers may hold: the table the document grows with.
    if (righe > 0 && !cartella.esegui(QStringLiteral("DELETE FROM INCARICATI;") + Sql_Incaricati(righe)))
        return 1;
    int pagine = 0;
    QString fallito;
    const Tempi t = Misura(volte, [&] {
        const EsitoDocumento esito = Crea_Documento(Sessione_Programma(), G(), RichiestaDocumento{});
        pagine = esito.Pagine;
        if (pagine == 0 && fallito.isEmpty())
            fallito = esito.Risultato.Messaggio();
    });
    if (!fallito.isEmpty() || pagine == 0) {
        std::fprintf(stderr, "Crea_Documento non ha prodotto pagine: %s\n", qPrintable(fallito));
        return 1;
    }
    QFile::remove(copia);
    if (!QFile::copy(File_Documento(G()), copia))
        return 1;
    std::printf("prima %.1f ripetuta %.1f pagine %d memoria %.1f\n", t.prima, t.ripetuta, pagine,
                memoria_massima_mib());
    return 0;
}

// The text as pdftotext lays it out, and the embedded fonts as files, from pdffonts:
// "HPDFAA+LiberationSans-Bold,Bold  TrueType ..." -> ".../LiberationSans-Bold.ttf".
int Testo(const QString& documento, const QString& testo, const QString& font)
{
    QFile t(testo);
    const QByteArray pagine = Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), documento, QStringLiteral("-")});
    if (pagine.isEmpty() || !t.open(QIODevice::WriteOnly) || t.write(pagine) != pagine.size())
        return 1;
    QByteArray file;
    for (const QString& riga : QString::fromUtf8(Esegui(QStringLiteral("pdffonts"), {documento})).split(QLatin1Char('\n'))) {
        const QString nome = riga.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('+'), 1).section(QLatin1Char(','), 0, 0);
        if (!nome.isEmpty())
            file += QFile::encodeName(QString::fromLatin1(kCartellaFont)
                                      + (nome.contains(QLatin1Char('-')) ? nome : nome + QStringLiteral("-Regular"))
                                      + QStringLiteral(".ttf\n"));
    }
    QFile f(font);
    return !file.isEmpty() && f.open(QIODevice::WriteOnly) && f.write(file) == file.size() ? 0 : 1;
}

int Minimo(const QString& testo, const QString& font, int volte)
{
    std::string contenuto, elenco;
    if (!PavimentoHpdf::leggi_file(QFile::encodeName(testo).toStdString(), contenuto)
        || !PavimentoHpdf::leggi_file(QFile::encodeName(font).toStdString(), elenco))
        return 1;
    std::vector<std::string> file;
    for (const QByteArray& f : QByteArray::fromStdString(elenco).split('\n'))
        if (!f.isEmpty())
            file.push_back(f.toStdString());
    QTemporaryDir cartella;
    const QString uscita = cartella.filePath(QStringLiteral("minimo.pdf"));
    bool scritto = true;
    const Tempi t = Misura(volte, [&] {
        PavimentoHpdf pavimento;
        scritto &= pavimento.leggi(contenuto, file) && pavimento.scrivi(QFile::encodeName(uscita).toStdString());
    });
    if (!scritto) {
        std::fprintf(stderr, "il minimo non è stato scritto\n");
        return 1;
    }
    std::printf("prima %.1f ripetuta %.1f byte %lld\n", t.prima, t.ripetuta, QFileInfo(uscita).size());
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv); // images are decoded with Qt
    NullUi nessunaFinestra;          // the profile offer is answered No
    setUi(&nessunaFinestra);
    const QByteArray modo = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const auto arg = [argv](int i) { return QString::fromLocal8Bit(argv[i]); };
    int esito = 2;
    if (modo == "--crea" && (argc == 5 || argc == 6))
        esito = Crea(arg(2), arg(3).toInt(), arg(4), argc == 6 ? arg(5).toInt() : 0);
    else if (modo == "--testo" && argc == 5)
        esito = Testo(arg(2), arg(3), arg(4));
    else if (modo == "--minimo" && argc == 5)
        esito = Minimo(arg(2), arg(3), arg(4).toInt());
    else
        std::fprintf(stderr, "uso: %s --crea CARTELLA VOLTE COPIA.pdf [RIGHE]"
                             " | --testo DOCUMENTO.pdf TESTO.txt FONT.txt | --minimo TESTO.txt FONT.txt VOLTE\n",
                     argv[0]);
    setUi(nullptr);
    return esito;
}
