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

const char kFont[] = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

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

// The floor: the same lines, one embedded font, one page each, nothing else.
bool Scrivi_Con_Libharu(const QList<QStringList>& pagine, const QString& file)
{
    HPDF_Doc pdf = HPDF_New(nullptr, nullptr);
    if (!pdf)
        return false;
    HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
    const char* nome = HPDF_LoadTTFontFromFile(pdf, kFont, HPDF_TRUE);
    HPDF_Font font = nome ? HPDF_GetFont(pdf, nome, "WinAnsiEncoding") : nullptr;
    for (const QStringList& righe : pagine) {
        HPDF_Page pagina = HPDF_AddPage(pdf);
        HPDF_Page_SetSize(pagina, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
        HPDF_Page_BeginText(pagina);
        HPDF_Page_SetFontAndSize(pagina, font, 9);
        float y = 810;
        for (const QString& r : righe) {
            HPDF_Page_TextOut(pagina, 30, y, r.toLatin1().constData());
            y -= 11;
        }
        HPDF_Page_EndText(pagina);
    }
    const bool ok = font && HPDF_SaveToFile(pdf, QFile::encodeName(file).constData()) == HPDF_OK;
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
    const QString minimo = cartella.path() + QStringLiteral("minimo.pdf");
    bool scritto = true;
    const double libharu = mediana_ms(5, [&] { scritto &= Scrivi_Con_Libharu(testo, minimo); });
    if (!scritto || testo.size() != pagine) {
        std::fprintf(stderr, "pagine del minimo: %d su %d\n", int(testo.size()), pagine);
        return 1;
    }
    riga(QStringLiteral("Crea_Documento, questionario completo (%1 pagine, 2 passate)").arg(pagine),
         QStringLiteral("%1 ms").arg(crea, 0, 'f', 1));
    riga(QStringLiteral("Stesso testo scritto direttamente con libharu"), QStringLiteral("%1 ms").arg(libharu, 0, 'f', 1));
    riga(QStringLiteral("Rapporto Crea_Documento / libharu"), QStringLiteral("%1x").arg(crea / libharu, 0, 'f', 2),
         QStringLiteral("<= 2x"));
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
