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
    explicit Processo(int cartella) : m_cartella(cartella) {}
    int m_cartella; // descriptor of its folder
};
