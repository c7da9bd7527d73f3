#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// An initialisation file read the way Windows reads private profiles: sections
// and keys match without regard to case, blanks around keys and values are
// dropped, a value in matching quotes loses them, lines starting with ";" are
// comments, and when a section or a key appears twice the first one counts.
// Lines before the first section and lines without "=" hold no key.
//
// The file is Windows-1252 text with CR LF or LF line ends. Only its first
// Dimensione_Massima bytes are read: a report is a few kilobytes, and a huge
// or binary file must not stall the program; it simply yields fewer keys.
class IniFile {
public:
    static constexpr qint64 Dimensione_Massima = 16 * 1024 * 1024;

    // Reads the file now; a missing or unreadable file holds no keys.
    explicit IniFile(const QString& path);

    // The value of `key` in `section`, or `defaultValue` (its trailing blanks
    // dropped) when there is none, cut to `size` - 1 characters as a buffer of
    // `size` characters would hold it. Returns the length of the text given;
    // 0 also for a key that exists with an empty value.
    int Leggi(const QString& section, const QString& key, const QString& defaultValue,
              QString* value, int size = 255) const;

    // The keys of `section` in the order of the file, each once, as Leggi finds them.
    QStringList Chiavi(const QString& section) const;

    // The lines the keys were read from, as Leggi_Righe gives them: a caller that
    // needs the raw text as well reads the file only once.
    const QStringList& Righe() const { return m_righe; }

    // The file's lines as plain text, without their line ends, read with the
    // same decoding and limit; empty when the file can't be read.
    static QStringList Leggi_Righe(const QString& path);

private:
    struct Sezione {
        QString nome;
        QList<std::pair<QString, QString>> voci;
        // Each key folded as Leggi compares it, to its first entry: a report lists a thousand
        // programs, and each is looked up by its key.
        QHash<QString, qsizetype> prima;
    };
    const Sezione* Trova(const QString& section) const;

    QStringList m_righe;
    QList<Sezione> m_sezioni;
    QHash<QString, qsizetype> m_primaSezione;
};
