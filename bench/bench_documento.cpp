// Making the DPS of the fully answered bundled questionnaire (both passes), and the floor it is
// held against: the same pages' text written straight through libharu in the same embedded fonts.
// Each run is its own process, so that the first creation is the one a user meets first:
//   --crea RIGHE VOLTE COPIA.pdf  VOLTE creations with RIGHE people in charge; the document is
//                                 copied to COPIA.pdf. Prints
//                                 "prima <ms> ripetuta <median ms> pagine <n> memoria <peak MiB>"
//   --minimo DOCUMENTO.pdf VOLTE  VOLTE writes of the floor for that document. Prints
//                                 "prima <ms> ripetuta <median ms> byte <size of the floor's file>"
#include "CartellaBench.h"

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

#include <hpdf.h>

#include <cstdio>
#include <functional>

namespace {

const char kCartellaFont[] = "/usr/share/fonts/truetype/liberation2/";

// The text of each page of a PDF, line by line, as pdftotext lays it out.
QList<QStringList> Testo_Pagine(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    QList<QStringList> pagine;
    const QStringList fogli = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    for (const QString& foglio : fogli) {
        if (!foglio.trimmed().isEmpty())
            pagine << foglio.split(QLatin1Char('\n'));
    }
    return pagine;
}

// The embedded fonts of a PDF as font files ("LiberationSans-Bold.ttf"), from pdffonts.
QStringList Font_Del_Pdf(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdffonts"), {pdf});
    p.waitForFinished(60000);
    QStringList file;
    for (const QString& riga : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // "HPDFAA+LiberationSans-Bold,Bold  TrueType ..." -> "LiberationSans-Bold"
        const QString nome = riga.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('+'), 1).section(QLatin1Char(','), 0, 0);
        if (!nome.isEmpty())
            file << (nome.contains(QLatin1Char('-')) ? nome : nome + QStringLiteral("-Regular")) + QStringLiteral(".ttf");
    }
    return file;
}

// The floor: the same lines, one page each, in the given fonts taken in turn line by line, nothing else.
bool Scrivi_Con_Libharu(const QList<QStringList>& pagine, const QString& file, const QStringList& fontFiles)
{
    HPDF_Doc pdf = HPDF_New(nullptr, nullptr);
    if (!pdf)
        return false;
    HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
    QList<HPDF_Font> font;
    for (const QString& f : fontFiles) {
        const QByteArray percorso = QFile::encodeName(QString::fromLatin1(kCartellaFont) + f);
        const char* nome = HPDF_LoadTTFontFromFile(pdf, percorso.constData(), HPDF_TRUE);
        if (nome)
            font << HPDF_GetFont(pdf, nome, "WinAnsiEncoding");
    }
    int n = 0;
    for (const QStringList& righe : pagine) {
        HPDF_Page pagina = HPDF_AddPage(pdf);
        HPDF_Page_SetSize(pagina, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
        HPDF_Page_BeginText(pagina);
        float y = 810;
        for (const QString& r : righe) {
            if (!font.isEmpty())
                HPDF_Page_SetFontAndSize(pagina, font[n++ % font.size()], 9);
            HPDF_Page_TextOut(pagina, 30, y, r.toLatin1().constData());
            y -= 11;
        }
        HPDF_Page_EndText(pagina);
    }
    const bool ok = font.size() == fontFiles.size() && HPDF_SaveToFile(pdf, QFile::encodeName(file).constData()) == HPDF_OK;
    HPDF_Free(pdf);
    return ok;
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

int Crea(int righe, int volte, const QString& copia)
{
    CartellaBench cartella;
    if (!cartella.valida() || !cartella.rispondi_a_tutto(righe))
        return 1;
    int pagine = 0;
    bool sempre = true;
    const Tempi t = Misura(volte, [&] {
        const EsitoDocumento esito = Crea_Documento(Sessione_Programma(), G(), RichiestaDocumento{});
        pagine = esito.Pagine;
        sempre &= pagine > 0;
    });
    if (!sempre) {
        std::fprintf(stderr, "Crea_Documento non ha prodotto pagine\n");
        return 1;
    }
    QFile::remove(copia);
    if (!QFile::copy(File_Documento(G()), copia))
        return 1;
    std::printf("prima %.1f ripetuta %.1f pagine %d memoria %.1f\n", t.prima, t.ripetuta, pagine,
                memoria_massima_mib());
    return 0;
}

int Minimo(const QString& documento, int volte)
{
    const QList<QStringList> testo = Testo_Pagine(documento);
    const QStringList font = Font_Del_Pdf(documento);
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("minimo.pdf"));
    bool scritto = true;
    const Tempi t = Misura(volte, [&] { scritto &= Scrivi_Con_Libharu(testo, file, font); });
    if (!scritto || testo.isEmpty()) {
        std::fprintf(stderr, "il minimo non è stato scritto\n");
        return 1;
    }
    std::printf("prima %.1f ripetuta %.1f byte %lld\n", t.prima, t.ripetuta, QFileInfo(file).size());
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv); // images are decoded with Qt
    NullUi nessunaFinestra;          // the profile offer is answered No
    setUi(&nessunaFinestra);
    const QByteArray modo = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    int esito = 2;
    if (modo == "--crea" && argc == 5)
        esito = Crea(QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt(), QString::fromLocal8Bit(argv[4]));
    else if (modo == "--minimo" && argc == 4)
        esito = Minimo(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    else
        std::fprintf(stderr, "uso: %s --crea RIGHE VOLTE COPIA.pdf | --minimo DOCUMENTO.pdf VOLTE\n", argv[0]);
    setUi(nullptr);
    return esito;
}
