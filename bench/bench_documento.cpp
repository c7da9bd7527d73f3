// Making the DPS of the fully answered bundled questionnaire (both passes), against the floor
// of writing the same pages' text straight through libharu; and, with --righe N, one document
// whose table of people in charge holds N rows, for growth in time and memory.
#include "CartellaBench.h"

#include "document/CreazioneDocumento.h"
#include "data/Module1.h"
#include "system/NullUi.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>

#include <hpdf.h>

#include <cstdio>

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

int Confronto_Con_Libharu()
{
    CartellaBench cartella;
    if (!cartella.valida() || !cartella.rispondi_a_tutto())
        return 1;
    int pagine = 0;
    const double crea = mediana_ms(5, [&] { pagine = Crea_Documento(false); });
    if (pagine <= 0) {
        std::fprintf(stderr, "Crea_Documento non ha prodotto pagine\n");
        return 1;
    }
    const QList<QStringList> testo = Testo_Pagine(File_Documento());
    const QStringList fontDocumento = Font_Del_Pdf(File_Documento());
    const QString minimo = cartella.path() + QStringLiteral("minimo.pdf");
    bool scritto = true;
    const double libharu = mediana_ms(5, [&] {
        scritto &= Scrivi_Con_Libharu(testo, minimo, {QStringLiteral("LiberationSans-Regular.ttf")});
    });
    const double libharuFont = mediana_ms(5, [&] { scritto &= Scrivi_Con_Libharu(testo, minimo, fontDocumento); });
    if (!scritto || testo.size() != pagine) {
        std::fprintf(stderr, "pagine del minimo: %d su %d\n", int(testo.size()), pagine);
        return 1;
    }
    riga(QStringLiteral("Crea_Documento, questionario completo (%1 pagine, 2 passate)").arg(pagine),
         QStringLiteral("%1 ms").arg(crea, 0, 'f', 1));
    riga(QStringLiteral("Stesso testo scritto direttamente con libharu"), QStringLiteral("%1 ms").arg(libharu, 0, 'f', 1));
    riga(QStringLiteral("Rapporto Crea_Documento / libharu"), QStringLiteral("%1x").arg(crea / libharu, 0, 'f', 2),
         QStringLiteral("<= 2x"));
    riga(QStringLiteral("Stesso testo con libharu, negli stessi %1 font incorporati").arg(fontDocumento.size()),
         QStringLiteral("%1 ms").arg(libharuFont, 0, 'f', 1));
    riga(QStringLiteral("Rapporto Crea_Documento / libharu con gli stessi font"),
         QStringLiteral("%1x").arg(crea / libharuFont, 0, 'f', 2), QStringLiteral("<= 2x"));
    return 0;
}

// One document with `righe` rows in the table: "<ms> <pages> <peak MiB>".
int Crescita(int righe)
{
    CartellaBench cartella;
    if (!cartella.valida() || !cartella.rispondi_a_tutto(righe))
        return 1;
    int pagine = 0;
    const double ms = mediana_ms(3, [&] { pagine = Crea_Documento(false); });
    std::printf("%.1f %d %.1f\n", ms, pagine, memoria_massima_mib());
    return pagine > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv); // images are decoded with Qt
    NullUi nessunaFinestra;          // the profile offer is answered No
    setUi(&nessunaFinestra);
    const int esito = argc > 2 && QByteArray(argv[1]) == "--righe" ? Crescita(QByteArray(argv[2]).toInt())
                                                                   : Confronto_Con_Libharu();
    setUi(nullptr);
    return esito;
}
