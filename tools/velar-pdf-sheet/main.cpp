// Draws a test sheet through PdfLib and the page operations: every mapped font
// with the accented letters, the four alignments, a justified paragraph that
// flows across a page break, the footers, the draft watermark and the four
// image types. Two passes, as the document is made: count, then draw.

#include "data/Module1.h"
#include "data/Sessione.h"
#include "document/OperazioniPagina.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// A ticked 12 x 12 check box: Qt writes no GIF.
const unsigned char kGif[] = {
    0x47,0x49,0x46,0x38,0x39,0x61,0x0c,0x00,0x0c,0x00,0x81,0x00,0x00,0xff,0xff,0xff,0x00,0x00,0x00,0xc8,
    0x1e,0x1e,0xa0,0xa0,0xa0,0x2c,0x00,0x00,0x00,0x00,0x0c,0x00,0x0c,0x00,0x00,0x02,0x52,0x4c,0x98,0x30,
    0x61,0xc2,0x84,0x09,0x03,0x02,0x04,0x08,0x10,0x20,0xc2,0x80,0x02,0x01,0x02,0x84,0x88,0x30,0x20,0x44,
    0x80,0x00,0x05,0x22,0x0c,0x08,0x50,0x20,0x44,0x80,0x08,0x03,0x02,0x84,0x28,0x10,0x20,0xc2,0x80,0x00,
    0x21,0x0a,0x04,0x88,0x30,0x20,0x40,0x81,0x10,0x01,0x22,0x0c,0x08,0x11,0x20,0x40,0x81,0x08,0x03,0x0a,
    0x04,0x08,0x10,0x22,0xc2,0x80,0x00,0x01,0x02,0x04,0x88,0x30,0x61,0xc2,0x84,0x09,0x13,0x26,0x2c,0x00,
    0x3b
};

// The trailing space keeps the sentences apart when the paragraph is repeated.
const QString kParagrafo = QStringLiteral(
    "Il titolare del trattamento adotta misure di sicurezza idonee a ridurre al minimo i rischi di distruzione o "
    "perdita, anche accidentale, dei dati, di accesso non autorizzato o di trattamento non consentito. Perché le "
    "misure siano efficaci è necessario che ogni incaricato ne conosca il contenuto, così che l'attività "
    "quotidiana dello studio medico si svolga nel rispetto della riservatezza dei pazienti. ");

QStringList immagini(const QString& cartella)
{
    QStringList percorsi;
    QFile gif(cartella + QStringLiteral("/casella.gif"));
    if (gif.open(QIODevice::WriteOnly))
        gif.write(reinterpret_cast<const char*>(kGif), sizeof(kGif));
    // The path is listed whether or not the write succeeded; the list runs gif, jpeg, png, tiff.
    percorsi << gif.fileName();
    // A translucent ellipse on a transparent ground, the same picture saved in the three formats
    // Qt can write.
    QImage img(60, 40, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setBrush(QColor(30, 90, 200, 200));
    p.drawEllipse(0, 0, 59, 39);
    p.end();
    for (const char* t : {"jpeg", "png", "tiff"}) {
        const QString percorso = cartella + QStringLiteral("/immagine.") + QString::fromLatin1(t);
        img.save(percorso, t);
        percorsi << percorso;
    }
    return percorsi;
}

void disegna(Passaggio& s, const QStringList& percorsi)
{
    PdfLib& p = *s.pdf;
    int font = 0;
    int dim = 14;
    Nuova_Pagina(s, s.Bozza, s.Y_Corrente);
    // The page counter rises after each Nuova_Pagina, here and at every break below, so both
    // passes count alike.
    ++s.Numero_Pagina;
    Imposta_Font(s, QStringLiteral("Arial Bold"), dim, font, s.Altezza_Riga);
    p.show_boxed(QStringLiteral("Foglio di prova della stampa PDF"), 50, 770, 495, 30, QStringLiteral("center"), QString());
    s.Pagina_Vuota = false;

    double y = 740;
    const char* nomi[] = {"Arial", "Arial Bold", "Arial Italic", "Arial,Bold Italic", "Times New Roman",
                          "Times New Roman Bold", "Times New Roman Italic", "Courier New", "Courier New Bold",
                          "Verdana", "Tahoma", "Nome sconosciuto"};
    // The last name is no font, so its line shows what findfont does with an unknown name.
    for (const char* n : nomi) {
        p.setfont(p.findfont(QString::fromLatin1(n), QStringLiteral("winansi"), 0), 11);
        p.set_text_pos(50, y);
        p.show(QString::fromLatin1(n) + QStringLiteral(": àèéìòù € ÀÈÉÌÒÙ «perché» – così"));
        y -= 16;
    }

    p.setfont(p.findfont(QStringLiteral("Arial"), QStringLiteral("winansi"), 0), 9);
    const char* modi[] = {"left", "center", "right", "justify"};
    double x = 50;
    for (const char* m : modi) {
        p.rect(x, 420, 115, 100);
        p.stroke();
        // show_boxed returns how many characters did not fit, written under each box.
        const int resto = p.show_boxed(QString::fromLatin1(m) + QStringLiteral(": ") + kParagrafo, x + 3, 423, 109,
                                       94, QString::fromLatin1(m), QString());
        p.set_text_pos(x, 408);
        p.show(QStringLiteral("%1 caratteri esclusi").arg(resto));
        x += 125;
    }

    x = 50;
    for (const QString& percorso : percorsi) {
        const QString tipo = percorso.section(u'.', -1) == u"gif" ? QStringLiteral("gif") : percorso.section(u'.', -1);
        const int img = p.open_image_file(tipo, percorso, QString(), 0);
        p.set_text_pos(x, 380);
        // A handle above zero means the image opened; its top sits at 370, just under the caption
        // at 380.
        if (img > 0) {
            const double h = p.get_value(QStringLiteral("imageheight"), img);
            p.place_image(img, x, 370 - h, 1);
            p.show(QStringLiteral("%1 %2 × %3").arg(tipo).arg(p.get_value(QStringLiteral("imagewidth"), img)).arg(h));
            p.close_image(img);
        } else {
            p.show(tipo + QStringLiteral(": non disponibile"));
        }
        // Columns start at 50, 175, 300 and 425.
        x += 125;
    }
    p.moveto(50, 290);
    p.lineto(545, 290);
    p.stroke();

    // The paragraph flows: what does not fit goes on the next page.
    QString resto = kParagrafo.repeated(14);
    // The first page's box runs from 280, below the rule at 290, down to 40; later pages start at
    // 800.
    double cima = 280;
    while (!resto.isEmpty() && !p.fallito()) {
        p.setfont(p.findfont(QStringLiteral("Times New Roman"), QStringLiteral("winansi"), 0), 12);
        const int avanzo = p.show_boxed(resto, 50, 40, 495, cima - 40, QStringLiteral("justify"), QString());
        s.Pagina_Vuota = false;
        // Keeps only the unplaced tail: of 3000 characters with 1200 left over, the last 1200 go
        // on.
        resto = resto.right(avanzo);
        if (!resto.isEmpty()) {
            // A page is closed and a new one opened only while text remains, so the last page
            // stays open for the closing lines.
            Chiudi_Pagina(s, s.Numero_Pagina);
            Nuova_Pagina(s, s.Bozza, s.Y_Corrente);
            ++s.Numero_Pagina;
            cima = 800;
        }
    }
    int corpo = 0;
    dim = 11;
    Imposta_Font(s, QStringLiteral("Arial"), dim, corpo, s.Altezza_Riga);
    // texty is where the paragraph ended; the closing lines start 20 points lower.
    p.set_text_pos(50, p.get_value(QStringLiteral("texty"), 0) - 20);
    Scrivi_Testo_Righe(s, QStringLiteral("Fine del paragrafo.\r\nRighe scritte una per una,\r\ncon il salto pagina."),
                       corpo, s.Y_Corrente, s.Numero_Pagina, QStringLiteral("Arial"), dim, s.Bozza);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // image plugins, no display needed
    QTextStream err(stderr);
    if (argc != 2) {
        err << "uso: velar-pdf-sheet OUTPUT.pdf\n";
        return 2;
    }
    const QString uscita = QString::fromLocal8Bit(argv[1]);
    // The images live in the temporary folder until main returns, so both passes find them.
    QTemporaryDir cartella;
    const QStringList percorsi = immagini(cartella.path());

    Sessione sessione{QString()}; // the sheet reads nothing from a questionnaire
    const Valori_Globali valori;
    Passaggio s(sessione, valori);
    // The first pass stores the page count in Totale_Pagine; the second draws the same pages again
    // into the same file with that total known.
    for (bool conta : {true, false}) {
        Inizia_Passaggio(s, true);
        if (s.pdf->open_file(uscita) == -1) {
            err << "impossibile scrivere " << uscita << "\n";
            return 1;
        }
        disegna(s, percorsi);
        Chiudi_Pagina(s, s.Numero_Pagina);
        QString errore;
        if (!Fine_Passaggio(s, &errore)) {
            err << errore << "\n";
            return 1;
        }
        if (conta)
            s.Totale_Pagine = s.Numero_Pagina;
    }
    QTextStream(stdout) << uscita << ": " << s.Totale_Pagine << " pagine\n";
    return 0;
}
