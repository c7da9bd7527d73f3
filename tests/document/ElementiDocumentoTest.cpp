#include "document/CreazioneDocumento.h"
#include "document/RenderingPagina.h"

#include "PagineDocumento.h"
#include "ProvaDocumento.h"
#include "StrumentiPdf.h"

TEST(TipoImmagine, ChosenByTheUpperCasedEnding)
{
    struct Caso {
        const char* nome;
        const char* tipo;
        bool bmp;
    };
    const Caso casi[] = {
        {"logo.jpeg", "jpeg", false}, {"logo.Jpg", "jpeg", false}, {"logo.xpeg", "", false},
        {"logo.png", "png", false},   {"logo.GIF", "gif", false},  {"logo.tiff", "tiff", false},
        {"logo.tif", "", false},      {"logo.aiff", "", false},    {"logo.bmp", "", true},
        {"logo", "", false},
    };
    for (const Caso& c : casi) {
        bool bmp = false;
        EXPECT_EQ(Tipo_Immagine(QString::fromLatin1(c.nome), &bmp), QString::fromLatin1(c.tipo)) << c.nome;
        EXPECT_EQ(bmp, c.bmp) << c.nome;
    }
}
