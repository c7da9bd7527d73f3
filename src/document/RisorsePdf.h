#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>

// What the PDF writer reads from files, read once and kept for the life of the process:
// the pictures decoded into their pixels (each document loads and embeds its own fonts).
// A picture whose file changes (size or time) is read again.
class RisorsePdf {
public:
    RisorsePdf();
    ~RisorsePdf();
    RisorsePdf(const RisorsePdf&) = delete;
    RisorsePdf& operator=(const RisorsePdf&) = delete;

    // The one every document of the process shares.
    static std::shared_ptr<RisorsePdf> Del_Processo();

    struct Immagine {
        int larghezza = 0;
        int altezza = 0;
        QByteArray jpeg;        // the file as it is, for a JPEG
        QByteArray colori;      // RGB, 8 bits each
        QByteArray trasparenza; // gray alpha, empty when opaque
    };
    // RGBA pixels, four bytes each with no padding, into the colours and (with alfa) the
    // transparency the PDF keeps apart.
    static void Dividi_Rgba(const uchar* rgba, qsizetype punti, bool alfa, Immagine& i);

    // The decoded picture; null when the file is missing or cannot be decoded.
    std::shared_ptr<const Immagine> immagine(const QString& tipo, const QString& percorso);

private:
    struct Letta {
        qint64 dimensione = -1;
        qint64 modificata = 0;
        std::shared_ptr<const Immagine> immagine;
    };
    QHash<QString, Letta> immagini_;
};
