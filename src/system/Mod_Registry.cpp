#include "system/Mod_Registry.h"

#include "system/FileAtomico.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QStringList>

#include <array>
#include <optional>

namespace {

// The read buffer holds 255 characters with the terminating NUL.
constexpr qsizetype Lunghezza_Massima_Valore = 254;
// A store is a handful of short values; anything this large is not ours.
constexpr qint64 Dimensione_Massima_Archivio = 16 * 1024 * 1024;

struct Radice {
    const char* nome;
    quintptr handle;
};

// The predefined root keys, in the order they are matched, with the handles Windows gives them.
constexpr std::array<Radice, 7> Radici{{
    {"HKEY_CLASSES_ROOT", 0x80000000u},
    {"HKEY_CURRENT_USER", 0x80000001u},
    {"HKEY_LOCAL_MACHINE", 0x80000002u},
    {"HKEY_USERS", 0x80000003u},
    {"HKEY_PERFORMANCE_DATA", 0x80000004u},
    {"HKEY_CURRENT_CONFIG", 0x80000005u},
    {"HKEY_DYN_DATA", 0x80000006u},
}};

QString Nome_Radice(quintptr handle)
{
    for (const Radice& r : Radici) {
        if (r.handle == handle)
            return QString::fromLatin1(r.nome);
    }
    return QString();
}

// The file's content: full key path as written -> { value name -> text }.
// A key is present when it is listed or lies on the way to one that is.
struct Archivio {
    // Riparato: readable once the values spoiled by bytes that are not UTF-8 were set aside.
    enum Stato { Assente, Valido, Riparato, Corrotto, Illeggibile };
    Stato stato = Assente;
    QJsonObject chiavi;
};

QJsonObject Chiavi_Iniziali()
{
    QJsonObject chiavi;
    chiavi.insert(Chiave_Applicazione(), QJsonObject());
    return chiavi;
}

// The keys without the names and values that held a byte that is not UTF-8 (read as U+FFFD).
QJsonObject Senza_Valori_Guasti(const QJsonObject& chiavi)
{
    const QChar guasto(QChar::ReplacementCharacter);
    QJsonObject pulite;
    for (auto k = chiavi.begin(); k != chiavi.end(); ++k) {
        if (k.key().contains(guasto))
            continue;
        QJsonObject valori;
        const QJsonObject originali = k.value().toObject();
        for (auto v = originali.begin(); v != originali.end(); ++v) {
            if (!v.key().contains(guasto) && !v.value().toString().contains(guasto))
                valori.insert(v.key(), v.value());
        }
        pulite.insert(k.key(), valori);
    }
    return pulite;
}

// Reads the store; a missing, unreadable or broken file reads as the installed
// state so that a damaged file never stops the program.
Archivio Leggi_Archivio()
{
    Archivio a;
    a.chiavi = Chiavi_Iniziali();
    QFile file(Percorso_Archivio_Registro());
    if (!file.exists())
        return a;
    // Opening a FIFO or a device would wait for ever, or read without end: only a
    // regular file is ours (a folder stays unreadable, below).
    const QFileInfo info(file.fileName());
    if (!info.isFile() && !info.isDir()) {
        a.stato = Archivio::Corrotto;
        return a;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        a.stato = Archivio::Illeggibile;
        return a;
    }
    const QByteArray dati = file.read(Dimensione_Massima_Archivio + 1);
    QJsonParseError errore;
    QJsonDocument doc = QJsonDocument::fromJson(dati, &errore);
    if (errore.error == QJsonParseError::IllegalUTF8String && dati.size() <= Dimensione_Massima_Archivio) {
        // One bad byte must not cost the executed markers: what reads is kept, the spoiled values are not.
        doc = QJsonDocument::fromJson(QString::fromUtf8(dati).toUtf8(), &errore);
        if (errore.error == QJsonParseError::NoError && doc.object().value(QLatin1String("chiavi")).isObject()) {
            a.stato = Archivio::Riparato;
            a.chiavi = Senza_Valori_Guasti(doc.object().value(QLatin1String("chiavi")).toObject());
            return a;
        }
    }
    const QJsonValue chiavi = doc.object().value(QLatin1String("chiavi"));
    if (dati.size() > Dimensione_Massima_Archivio || errore.error != QJsonParseError::NoError || !chiavi.isObject()) {
        a.stato = dati.trimmed().isEmpty() ? Archivio::Assente : Archivio::Corrotto;
        return a;
    }
    a.stato = Archivio::Valido;
    a.chiavi = chiavi.toObject();
    return a;
}

QString Errore_Impostazioni(const QString& percorso, const QString& motivo)
{
    return QStringLiteral("Impossibile salvare le impostazioni nel file ") + QDir::toNativeSeparators(percorso)
        + QStringLiteral(": ") + motivo + QLatin1Char('.');
}

// A damaged store is set aside before the first write replaces it, so that
// whatever it still holds can be recovered by hand. A write that fails leaves the
// old file whole.
Esito Scrivi_Archivio(const Archivio& a)
{
    const QString percorso = Percorso_Archivio_Registro();
    if (a.stato == Archivio::Illeggibile)
        return Esito::Fallito(Errore_Impostazioni(percorso, QStringLiteral("il file non si può leggere")));
    if (!QDir().mkpath(QFileInfo(percorso).absolutePath()))
        return Esito::Fallito(Errore_Impostazioni(percorso, QStringLiteral("la cartella non si può creare")));
    if (a.stato == Archivio::Corrotto || a.stato == Archivio::Riparato) {
        const QString copia = percorso + QLatin1String(".corrupt");
        QFile::remove(copia);
        // What is not a regular file is moved aside, never read.
        const bool spostato = QFileInfo(percorso).isFile() ? QFile::copy(percorso, copia) : QFile::rename(percorso, copia);
        if (!spostato)
            return Esito::Fallito(Errore_Impostazioni(percorso, QStringLiteral("non è stato possibile metterne da "
                                                                               "parte una copia")));
    }
    QJsonObject radice;
    radice.insert(QLatin1String("chiavi"), a.chiavi);
    FileAtomico file(percorso);
    if (!file.Apri() || !file.Scrivi(QJsonDocument(radice).toJson(QJsonDocument::Indented)) || !file.Conferma())
        return Esito::Fallito(Errore_Impostazioni(percorso, file.Errore()));
    return Esito::Riuscito();
}

// Registry names compare without regard to case.
bool Uguali(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The stored spelling of `nome` among the object's names (the empty name included).
std::optional<QString> Trova_Nome(const QJsonObject& oggetto, const QString& nome)
{
    for (auto it = oggetto.begin(); it != oggetto.end(); ++it) {
        if (Uguali(it.key(), nome))
            return it.key();
    }
    return std::nullopt;
}

// The stored spelling of the key when it exists.
// A key that only lies on the way to a listed one exists too (the registry is a
// tree), and its spelling is taken from that descendant.
std::optional<QString> Trova_Chiave(const QJsonObject& chiavi, quintptr radice, const QString& subKey)
{
    const QString nomeRadice = Nome_Radice(radice);
    if (subKey.isEmpty())
        return nomeRadice;
    // An empty name between backslashes names no key.
    if (subKey.split(QLatin1Char('\\')).contains(QString()))
        return std::nullopt;
    const QString percorso = nomeRadice + QLatin1Char('\\') + subKey;
    if (const auto esatta = Trova_Nome(chiavi, percorso))
        return esatta;
    const QString prefisso = percorso + QLatin1Char('\\');
    for (auto it = chiavi.begin(); it != chiavi.end(); ++it) {
        if (it.key().startsWith(prefisso, Qt::CaseInsensitive))
            return it.key().left(percorso.size());
    }
    return std::nullopt;
}

} // namespace

const QString& Chiave_Applicazione()
{
    static const QString chiave = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Brunaldi srl\\VELAR Vozud");
    return chiave;
}

QString Percorso_Archivio_Registro()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QLatin1String("/velar-vozud/registry.json");
}

quintptr Trova_Radice(const QString& rootName)
{
    for (const Radice& r : Radici) {
        if (rootName == QLatin1String(r.nome))
            return r.handle;
    }
    return 0;
}

quintptr Separa_Percorso(const QString& keyPath, QString* subKey)
{
    if (subKey)
        subKey->clear();
    if (!keyPath.startsWith(QLatin1String("HKEY_")) || keyPath.endsWith(QLatin1Char('\\')))
        return 0;
    const qsizetype barra = keyPath.indexOf(QLatin1Char('\\'));
    if (barra < 0)
        return Trova_Radice(keyPath);
    if (subKey)
        *subKey = keyPath.mid(barra + 1);
    return Trova_Radice(keyPath.left(barra));
}

QString Leggi_Registro(const QString& keyPath, const QString& valueName)
{
    const QString errore = QStringLiteral("Error");
    QString subKey;
    const quintptr radice = Separa_Percorso(keyPath, &subKey);
    if (radice == 0)
        return QString();
    const Archivio a = Leggi_Archivio();
    const auto chiave = Trova_Chiave(a.chiavi, radice, subKey);
    if (!chiave)
        return errore;
    const QJsonObject valori = a.chiavi.value(*chiave).toObject();
    const auto nome = Trova_Nome(valori, valueName);
    if (!nome)
        return errore;
    const QJsonValue valore = valori.value(*nome);
    if (!valore.isString() || valore.toString().size() > Lunghezza_Massima_Valore)
        return errore;
    return valore.toString();
}

bool Scrivi_Registro(const QString& keyPath, const QString& valueName, const QString& data)
{
    return bool(Salva_Registro(keyPath, valueName, data));
}

Esito Salva_Registro(const QString& keyPath, const QString& valueName, const QString& data)
{
    const Esito senzaChiave = Esito::Fallito(QStringLiteral("Impossibile salvare le impostazioni: la chiave ") + keyPath
                                             + QStringLiteral(" non esiste."));
    QString subKey;
    const quintptr radice = Separa_Percorso(keyPath, &subKey);
    if (radice == 0)
        return senzaChiave;
    Archivio a = Leggi_Archivio();
    const auto chiave = Trova_Chiave(a.chiavi, radice, subKey);
    if (!chiave)
        return senzaChiave;
    QJsonObject valori = a.chiavi.value(*chiave).toObject();
    valori.insert(Trova_Nome(valori, valueName).value_or(valueName), data);
    a.chiavi.insert(*chiave, valori);
    return Scrivi_Archivio(a);
}

QString Leggi_Registro_O_Vuoto(const QString& keyPath, const QString& valueName)
{
    const QString valore = Leggi_Registro(keyPath, valueName);
    return valore.toUpper() == QLatin1String("ERROR") ? QString() : valore;
}
