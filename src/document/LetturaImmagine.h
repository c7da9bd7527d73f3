#pragma once

#include "document/RisorsePdf.h"

#include <QString>

#include <memory>

// A picture in any format Qt's image readers know (tipo: "gif", "jpeg", "png", "tiff"),
// decoded whole into the pixels the PDF takes, with a JPEG's file kept as it is; null
// when it cannot be decoded. The command line, which links no Qt Gui, puts its own in
// place of this one: it loads these readers only for a document that holds such a picture.
std::shared_ptr<RisorsePdf::Immagine> Leggi_Immagine(const QString& tipo, const QString& percorso);
