#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// A file replaced whole or not at all. The bytes go to a temporary file beside the
// target; only when every write, the flush to the disk and the close succeeded is it
// renamed over the target. A full disk, a quota or an I/O error therefore leaves the
// old file as it was, and the reason is kept in Italian for the message.
//
// Unlike QSaveFile, a failure of the last flush or of the sync is never taken for success.
class FileAtomico {
public:
    explicit FileAtomico(const QString& percorso);
    ~FileAtomico(); // a file not confirmed is discarded
    FileAtomico(const FileAtomico&) = delete;
    FileAtomico& operator=(const FileAtomico&) = delete;

    // Creates the temporary file. `permessi`, when given, are those of the new file;
    // otherwise an existing target's are kept, or the usual ones of a new file.
    bool Apri(QFileDevice::Permissions permessi = {});
    bool Scrivi(const char* dati, qint64 lunghezza);
    bool Scrivi(const QByteArray& dati) { return Scrivi(dati.constData(), dati.size()); }
    // Everything on the disk, then the target replaced; false leaves the target untouched.
    bool Conferma();
    // Drops what was written; the target stays as it was.
    void Annulla();

    const QString& Percorso() const { return m_percorso; }
    qint64 Scritti() const { return m_scritti; }
    // Why the last step failed, in the user's words ("il disco è pieno"); empty after success.
    const QString& Errore() const { return m_errore; }

    // The words for a system error number.
    static QString Descrivi_Errore(int numero);

private:
    bool Fallisci(int numero);

    QString m_percorso;
    QByteArray m_temporaneo;
    int m_fd = -1;
    qint64 m_scritti = 0;
    QString m_errore;
};

// Renames `da` to `a` only when nothing at all is at `a` (a dangling link counts as
// something): never replaces, never follows a link, never falls back to copying.
// `errore` receives the reason in Italian.
bool Rinomina_Senza_Sostituire(const QString& da, const QString& a, QString* errore = nullptr);
