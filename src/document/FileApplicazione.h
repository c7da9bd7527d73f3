#pragma once

#include <QHash>
#include <QString>

// The templates name files of the application folder as a case-blind file
// system would take them; here the names are matched without regard to case.
// Each folder is listed once and remembered until Dimentica (a pass keeps one).
class FileApplicazione {
public:
    // The path of the file named `nome` (folders separated by "/" or "\") below
    // `cartella`, or "" when there is none. Names never leave the folder: "." and
    // ".." match nothing.
    QString Trova(const QString& cartella, const QString& nome);

    // Forgets the listings (a new rendering pass sees files added since).
    void Dimentica() { m_cartelle.clear(); }

private:
    const QHash<QString, QString>& elenco(const QString& cartella);

    // folder -> (upper-case name -> name as stored)
    QHash<QString, QHash<QString, QString>> m_cartelle;
};
