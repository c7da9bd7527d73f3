// Qt's image readers for the command line, which loads this module only when a document
// holds a picture libpng does not read.
#include "document/LetturaImmagine.h"

extern "C" __attribute__((visibility("default"))) bool velar_leggi_immagine(const QString* tipo, const QString* percorso,
                                                                          RisorsePdf::Immagine* immagine)
{
    const std::shared_ptr<RisorsePdf::Immagine> letta = Leggi_Immagine(*tipo, *percorso);
    if (!letta)
        return false;
    *immagine = *letta;
    return true;
}
