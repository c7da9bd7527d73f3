#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

#include <sys/types.h>

// One running program as the system lists it (/proc on Linux), for the questions the
// program asks about others: is a scanner running, does a viewer have the document. Reads
// only; never shows a message. Where programs cannot be listed, none is found.
class Processo {
public:
    enum class Chi {
        Tutti,   // every process that can be seen
        Propri,  // those of this user, this process left out
    };

    // Calls `esamina` for each running process until it answers true; true then.
    static bool Trova(Chi chi, const std::function<bool(const Processo&)>& esamina);

    // A file of its folder ("comm", "cmdline"), at most `massimo` bytes; empty when unreadable.
    QByteArray Leggi(const char* nome, qsizetype massimo = 64 * 1024) const;
    // Where a link of its folder ("exe", "cwd") points; empty when unreadable.
    QString Collegamento(const char* nome) const;
    // One of its descriptors is open on the file of this device and inode.
    bool Tiene_Aperto(dev_t dispositivo, ino_t inode) const;

private:
    Processo(int elenco, const char* numero) : m_elenco(elenco), m_numero(numero) {}
    // "<pid>/<nome>", for the calls relative to the listing's folder.
    QByteArray Percorso(const char* nome) const;
    int m_elenco;         // descriptor of the folder that lists the processes
    const char* m_numero; // its entry there
};
