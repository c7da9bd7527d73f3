// The command line's own reading of the pictures libpng does not take. Qt's image readers
// need Qt Gui and the dozens of libraries it brings, which would double the time of a
// command whose documents hold only PNG pictures: they live in a module beside the program,
// loaded the first time a document holds such a picture.
#include "document/LetturaImmagine.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

#include <dlfcn.h>

namespace {

using Lettura = bool (*)(const QString*, const QString*, RisorsePdf::Immagine*);

Lettura lettura()
{
    static const Lettura trovata = [] {
        // Only the module beside this program, whatever the library path says.
        const QString percorso = QCoreApplication::applicationDirPath() + QStringLiteral("/velar-vozud-immagini.so");
        void* modulo = dlopen(QFile::encodeName(percorso).constData(), RTLD_NOW | RTLD_LOCAL);
        void* funzione = modulo ? dlsym(modulo, "velar_leggi_immagine") : nullptr;
        if (!funzione)
            std::fprintf(stderr, "Immagini GIF, JPEG e TIFF non disponibili: %s\n", dlerror());
        return reinterpret_cast<Lettura>(funzione);
    }();
    return trovata;
}

} // namespace

std::shared_ptr<RisorsePdf::Immagine> Leggi_Immagine(const QString& tipo, const QString& percorso)
{
    const Lettura leggi = lettura();
    auto i = std::make_shared<RisorsePdf::Immagine>();
    if (!leggi || !leggi(&tipo, &percorso, i.get()))
        return nullptr;
    return i;
}
