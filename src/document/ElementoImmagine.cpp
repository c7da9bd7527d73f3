/*
 * Draws a picture file named by the element's text, found case-blind below the application folder,
 * with the library's image type taken from the file ending. Nothing is drawn for a BMP, which also
 * raises a warning, or for an unknown ending, a missing or empty file, or a file the library
 * cannot open. An inline picture goes below the current text line and moves the text position
 * under it; a placed one hangs from the element's y.
 */
#include "document/ElementoImmagine.h"

#include "document/Passaggio.h"
#include "data/Module1.h"

#include <QFileInfo>

void ElementoImmagine::Disegna(Passaggio& s, ElementoPdf& e) const
{
    PdfLib& p = *s.pdf;
    const QString cartella = s.valori.Percorso_Applicazione;
    bool bmp = false;
    const QString tipo = Tipo_Immagine((cartella + e.testo).toUpper(), &bmp);
    if (bmp) {
        s.Avvisa(QStringLiteral("Formato BMP non supportato"));
        return;
    }
    if (tipo.isEmpty())
        return;
    const QString file = s.File.Trova(cartella, e.testo);
    if (file.isEmpty() || QFileInfo(file).size() == 0)
        return;
    // A file the library cannot read is skipped as a missing one.
    const int img = p.open_image_file(tipo, file, QString(), 0);
    if (img <= 0)
        return;
    // The picture hangs down from the given y, so y minus its height is the lower edge passed to
    // place_image.
    const double h = p.get_value(QStringLiteral("imageheight"), img);
    if (m_nel_testo) {
        s.Y_Corrente = Testo_Y(s) - 20;
        p.place_image(img, e.left, s.Y_Corrente - h, 1);
        p.close_image(img);
        // The text resumes at x 50, 20 points below the picture.
        p.set_text_pos(50, s.Y_Corrente - h - 20);
    } else {
        p.place_image(img, e.left, e.y - h, 1);
        p.close_image(img);
    }
    s.Pagina_Vuota = false;
}

QString Tipo_Immagine(const QString& percorso, bool* bmp)
{
    const QString p = percorso.toUpper();
    const QString fine3 = p.right(3);
    const QString fine4 = p.right(4);
    if (bmp)
        *bmp = fine3 == u"BMP";
    // For example, PHOTO.JPEG has fine3 PEG and fine4 JPEG and gives jpeg; .TIF gives nothing,
    // since fine4 must be TIFF.
    if (fine3 == u"JPG" || (fine3 == u"PEG" && fine4 == u"JPEG"))
        return QStringLiteral("jpeg");
    if (fine3 == u"PNG")
        return QStringLiteral("png");
    if (fine3 == u"GIF")
        return QStringLiteral("gif");
    if (fine3 == u"IFF" && fine4 == u"TIFF")
        return QStringLiteral("tiff");
    return {};
}
