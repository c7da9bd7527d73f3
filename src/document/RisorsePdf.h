#pragma once

#include "document/DocumentoHpdf.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>

// What the PDF writer reads from files, read once and kept for the life of the process:
// the fonts' measures (each font file parsed once into a document kept only for measuring,
// so that a pass that only counts pages never parses a font) and the pictures decoded into
// their pixels. A document that is written still loads its fonts itself, since each
// document embeds its own. A picture whose file changes (size or time) is read again.
class RisorsePdf {
public:
    RisorsePdf();
    ~RisorsePdf();
    RisorsePdf(const RisorsePdf&) = delete;
    RisorsePdf& operator=(const RisorsePdf&) = delete;

    // The one every pass of the process shares.
    static std::shared_ptr<RisorsePdf> Del_Processo();

    struct Font {
        void* font = nullptr; // HPDF_Font of the measuring document, for widths
        double capheight = 0;
        double ascender = 0;
        double descender = 0;
        bool utf8 = false; // a TrueType file, taking UTF-8; the standard fonts take Windows-1252
    };
    // The font of this file (empty: the standard font `standard`); null when neither loads.
    const Font* font(const QString& file, const QByteArray& standard);

    struct Immagine {
        int larghezza = 0;
        int altezza = 0;
        QByteArray jpeg;        // the file as it is, for a JPEG
        QByteArray colori;      // RGB, 8 bits each
        QByteArray trasparenza; // gray alpha, empty when opaque
    };
    // The decoded picture; null when the file is missing or cannot be decoded.
    std::shared_ptr<const Immagine> immagine(const QString& tipo, const QString& percorso);

private:
    bool errore_ = false;    // the measuring document's last call failed
    DocumentoHpdf misure_;   // measures only, never written
    QHash<QString, std::shared_ptr<Font>> font_;
    struct Letta {
        qint64 dimensione = -1;
        qint64 modificata = 0;
        std::shared_ptr<const Immagine> immagine;
    };
    QHash<QString, Letta> immagini_;
};
