/*
 * Tests the registry emulation that keeps registry-style keys and values in a JSON file at
 * Percorso_Archivio_Registro. Separa_Percorso and Trova_Radice split a path into a root handle and
 * a subkey. Leggi_Registro returns a value or "Error", and Scrivi_Registro and Salva_Registro
 * store a value only under a key the store already has. The fixture points HOME at one temporary
 * folder for the whole suite and deletes the store's folder before each test. Loops that repeat a
 * scenario call SetUp themselves, so each case starts with no file. Damaged, blocking and
 * unwritable stores are covered case by case.
 */
#include "system/Mod_Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "DiscoPieno.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The root handle that Separa_Percorso returns for HKEY_LOCAL_MACHINE, used throughout the tables
// below.
constexpr quintptr HKLM = 0x80000002u;

// Every test starts from a missing store in a home folder of its own, so the
// user's store and other test programs are never touched.
class RegistryTest : public ::testing::Test {
protected:
    // HOME is set once, before any path is asked for, and test mode moves the standard locations,
    // so the store lies under the temporary home, which SetUp asserts.
    static void SetUpTestSuite()
    {
        home = new QTemporaryDir;
        qputenv("HOME", home->path().toUtf8());
        QStandardPaths::setTestModeEnabled(true);
    }
    // Deleting the QTemporaryDir removes its folder, and with it every store the suite wrote.
    static void TearDownTestSuite() { delete home; }

    void SetUp() override
    {
        ASSERT_TRUE(Percorso_Archivio_Registro().startsWith(home->path()));
        // The whole store folder goes, so each test starts with no store and no leftover .corrupt
        // or temporary files.
        QDir(QFileInfo(Percorso_Archivio_Registro()).absolutePath()).removeRecursively();
    }

    // Writes bytes straight to the store's path, bypassing Scrivi_Registro, to set up hand-edited
    // or damaged stores.
    static void Scrivi_File(const QByteArray& contenuto)
    {
        const QString percorso = Percorso_Archivio_Registro();
        QDir().mkpath(QFileInfo(percorso).absolutePath());
        QFile file(percorso);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contenuto);
    }

    static QByteArray Contenuto(const QString& percorso)
    {
        QFile file(percorso);
        // A missing file reads as "<missing>", so a comparison with empty content cannot pass by
        // accident.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static inline QTemporaryDir* home = nullptr;
};

// The application key path, read once when the test program loads; on a fresh store it is the key
// the tests write under.
const QString App = Chiave_Applicazione();

TEST_F(RegistryTest, SplitsPathsIntoRootAndSubkey)
{
    struct Caso {
        QString path;
        quintptr root;
        QString subKey;
    };
    // A path that does not begin with "HKEY_" in that exact case, or that ends in a backslash,
    // gives 0 and an empty subkey. A path that begins with "HKEY_" but names no known root gives 0
    // and still returns the part after the first backslash.
    const Caso casi[] = {
        {App, HKLM, "SOFTWARE\\Brunaldi srl\\VELAR Vozud"},
        {"HKEY_LOCAL_MACHINE", HKLM, ""},
        {"HKEY_CLASSES_ROOT\\a", 0x80000000u, "a"},
        {"HKEY_CURRENT_USER\\a\\b", 0x80000001u, "a\\b"},
        {"HKEY_USERS\\a", 0x80000003u, "a"},
        {"HKEY_PERFORMANCE_DATA", 0x80000004u, ""},
        {"HKEY_CURRENT_CONFIG\\a", 0x80000005u, "a"},
        {"HKEY_DYN_DATA\\a", 0x80000006u, "a"},
        {"HKEY_LOCAL_MACHINE\\", 0, ""},
        {"HKEY_LOCAL_MACHINE\\SOFTWARE\\", 0, ""},
        {"hkey_local_machine\\SOFTWARE", 0, ""},
        {"Hkey_LOCAL_MACHINE\\SOFTWARE", 0, ""},
        {"HKEY_local_machine\\SOFTWARE", 0, "SOFTWARE"},
        {"HKEY_NOWHERE\\SOFTWARE", 0, "SOFTWARE"},
        {"HKEY_", 0, ""},
        {"SOFTWARE\\Brunaldi srl", 0, ""},
        {"", 0, ""},
    };
    for (const Caso& c : casi) {
        // The "leftover" preset checks that the subkey is overwritten in every case, failures
        // included.
        QString subKey = "leftover";
        EXPECT_EQ(Separa_Percorso(c.path, &subKey), c.root) << c.path.toStdString();
        EXPECT_EQ(subKey, c.subKey) << c.path.toStdString();
    }
    // A null subkey pointer is accepted when only the root is wanted.
    EXPECT_EQ(Separa_Percorso(App, nullptr), HKLM);
    // Trova_Radice does not trim, so a trailing blank gives 0.
    EXPECT_EQ(Trova_Radice("HKEY_LOCAL_MACHINE "), 0u);
}

TEST_F(RegistryTest, ReadsFollowTheRegistryRules)
{
    // Values are written under the application key and under the bare root, and the table below
    // reads them back by other paths.
    ASSERT_TRUE(Scrivi_Registro(App, "Nome", "valore"));
    ASSERT_TRUE(Scrivi_Registro(App, "Vuoto", ""));
    ASSERT_TRUE(Scrivi_Registro(App, "", "predefinito"));
    ASSERT_TRUE(Scrivi_Registro(App, "254", QString(254, 'x')));
    ASSERT_TRUE(Scrivi_Registro(App, "255", QString(255, 'x')));
    ASSERT_TRUE(Scrivi_Registro(App, "Spazi", "  a b  "));
    ASSERT_TRUE(Scrivi_Registro("HKEY_LOCAL_MACHINE", "Radice", "r"));

    struct Caso {
        QString path;
        QString name;
        QString expected;
    };
    // Key paths and value names match in any case, and blanks are kept. A 255-character value
    // reads as "Error" while 254 characters come back whole. A path with a doubled backslash reads
    // as "Error", but a trailing backslash, a lower-case root or an unknown root reads as "",
    // unlike a missing value.
    const Caso casi[] = {
        {App, "Nome", "valore"},
        {App, "NOME", "valore"},
        {"HKEY_LOCAL_MACHINE\\software\\BRUNALDI SRL\\velar vozud", "nome", "valore"},
        {App, "Vuoto", ""},
        {App, "", "predefinito"},
        {App, "Mancante", "Error"},
        {App, "254", QString(254, 'x')},
        {App, "255", "Error"},
        {App, "Spazi", "  a b  "},
        {"HKEY_LOCAL_MACHINE", "Radice", "r"},
        {"HKEY_LOCAL_MACHINE", "Nome", "Error"},
        {"HKEY_CURRENT_USER", "Radice", "Error"},
        // The keys on the way to the application key exist, without values.
        {"HKEY_LOCAL_MACHINE\\SOFTWARE", "Nome", "Error"},
        {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Brunaldi srl\\VELAR", "Nome", "Error"},
        {App + "\\Sotto", "Nome", "Error"},
        {"HKEY_CURRENT_USER\\SOFTWARE\\Brunaldi srl\\VELAR Vozud", "Nome", "Error"},
        {"HKEY_LOCAL_MACHINE\\\\SOFTWARE\\Brunaldi srl\\VELAR Vozud", "Nome", "Error"},
        {App + "\\", "Nome", ""},
        {"hkey_local_machine\\SOFTWARE\\Brunaldi srl\\VELAR Vozud", "Nome", ""},
        {"HKEY_NOWHERE\\SOFTWARE\\Brunaldi srl\\VELAR Vozud", "Nome", ""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Leggi_Registro(c.path, c.name), c.expected) << c.path.toStdString() << " / " << c.name.toStdString();
}

TEST_F(RegistryTest, MarkerRoundTripsAndKeepsTheNameAsFirstWritten)
{
    // The marker is missing on a fresh store and readable after one write, and its size of 8 shows
    // that exactly the written text comes back.
    EXPECT_EQ(Leggi_Registro(App, "20240115"), "Error");
    ASSERT_TRUE(Scrivi_Registro(App, "20240115", "Eseguito"));
    EXPECT_EQ(Leggi_Registro(App, "20240115"), "Eseguito");
    EXPECT_EQ(Leggi_Registro(App, "20240115").size(), 8);

    ASSERT_TRUE(Scrivi_Registro(App, "Stato", "a"));
    // The second write lower-cases everything after the root and capitalises the name, yet it
    // updates the same entry.
    ASSERT_TRUE(Scrivi_Registro(App.toLower().replace("hkey_local_machine", "HKEY_LOCAL_MACHINE"), "STATO", "b"));
    EXPECT_EQ(Leggi_Registro(App, "stato"), "b");
    // The raw JSON is read because Leggi_Registro ignores case and cannot show the stored
    // spelling: one key spelled as App, and "Stato" kept as first written.
    const QJsonObject chiavi = QJsonDocument::fromJson(Contenuto(Percorso_Archivio_Registro())).object()["chiavi"].toObject();
    EXPECT_EQ(chiavi.keys(), QStringList{App});
    EXPECT_EQ(chiavi[App].toObject().keys(), (QStringList{"20240115", "Stato"}));

    // Another version's marker is a value of its own.
    EXPECT_EQ(Leggi_Registro(App, "20250101"), "Error");
}

TEST_F(RegistryTest, WritesNeverCreateKeys)
{
    // Keys that are unknown, malformed or unresolvable. Every write to them must fail and, on a
    // fresh store, leave no file behind.
    const QString paths[] = {
        App + "\\Sotto",
        "HKEY_CURRENT_USER\\SOFTWARE\\Brunaldi srl\\VELAR Vozud",
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Altro",
        App + "\\",
        "hkey_local_machine\\SOFTWARE\\Brunaldi srl\\VELAR Vozud",
        "HKEY_NOWHERE\\SOFTWARE",
        "",
    };
    for (const QString& path : paths) {
        EXPECT_FALSE(Scrivi_Registro(path, "Nome", "x")) << path.toStdString();
        EXPECT_FALSE(QFile::exists(Percorso_Archivio_Registro())) << path.toStdString();
    }
    ASSERT_TRUE(Scrivi_Registro(App, "Nome", "x"));
    // After one good write the file's bytes are kept, to prove that the failing writes leave them
    // unchanged byte for byte.
    const QByteArray prima = Contenuto(Percorso_Archivio_Registro());
    for (const QString& path : paths)
        EXPECT_FALSE(Scrivi_Registro(path, "Nome", "y")) << path.toStdString();
    EXPECT_EQ(Contenuto(Percorso_Archivio_Registro()), prima);
    EXPECT_EQ(Leggi_Registro(App + "\\Sotto", "Nome"), "Error");
}

TEST_F(RegistryTest, EveryCallSeesTheFileAsItIsNow)
{
    ASSERT_TRUE(Scrivi_Registro(App, "20240115", "Eseguito"));
    // Deleting the file between calls makes the next read miss, so nothing is cached across calls.
    QFile::remove(Percorso_Archivio_Registro());
    EXPECT_EQ(Leggi_Registro(App, "20240115"), "Error");

    // A store edited by hand, whose application key was removed: writes there fail.
    Scrivi_File(R"({"chiavi": {"HKEY_CURRENT_USER\\Altro": {"A": "uno"}}})");
    EXPECT_EQ(Leggi_Registro("HKEY_CURRENT_USER\\altro", "a"), "uno");
    EXPECT_FALSE(Scrivi_Registro(App, "20240115", "Eseguito"));
    EXPECT_TRUE(Scrivi_Registro("HKEY_CURRENT_USER\\Altro", "B", "due"));
    EXPECT_EQ(Leggi_Registro("HKEY_CURRENT_USER\\Altro", "A"), "uno");
}

// A damaged store reads as the installed state; the first write keeps a copy of
// it beside the new store. A leftover temporary file of an interrupted write changes nothing.
TEST_F(RegistryTest, DamagedStoreReadsAsInstalledAndIsKeptOnWrite)
{
    // The good store is built from App with its backslashes escaped for JSON.
    const QByteArray buono = R"({"chiavi": {")" + App.toUtf8().replace("\\", "\\\\") + R"(": {"20240115": "Eseguito"}}})";
    struct Caso {
        const char* name;
        QByteArray content;
        QString expectedRead;
        bool keepsCopy;
    };
    // Empty and blank files, and a value that is not text, read as missing and keep no .corrupt
    // copy. Truncated or binary bytes, an array and a non-object "chiavi" are kept as .corrupt
    // with their exact bytes. In every case the write of "Nuovo" succeeds, because a damaged store
    // reads as the installed state, where the application key exists.
    const Caso casi[] = {
        {"good", buono, "Eseguito", false},
        {"truncated", buono.left(buono.size() / 2), "Error", true},
        {"binary", QByteArray("\x00\xff\xfe{\x01", 5), "Error", true},
        {"empty", QByteArray(), "Error", false},
        {"blank", QByteArray("  \n"), "Error", false},
        {"array", QByteArray("[1, 2]"), "Error", true},
        {"no keys object", QByteArray(R"({"chiavi": 3})"), "Error", true},
        {"value not text", R"({"chiavi": {")" + App.toUtf8().replace("\\", "\\\\") + R"(": {"20240115": 1}}})", "Error", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.name);
        // SetUp is called by hand so each case starts with no store folder.
        SetUp();
        Scrivi_File(c.content);
        EXPECT_EQ(Leggi_Registro(App, "20240115"), c.expectedRead);
        EXPECT_EQ(Leggi_Registro(App, "Nuovo"), "Error");
        ASSERT_TRUE(Scrivi_Registro(App, "Nuovo", "n"));
        EXPECT_EQ(Leggi_Registro(App, "Nuovo"), "n");
        EXPECT_EQ(Leggi_Registro(App, "20240115"), c.expectedRead);
        const QString copia = Percorso_Archivio_Registro() + ".corrupt";
        EXPECT_EQ(QFile::exists(copia), c.keepsCopy);
        if (c.keepsCopy) {
            EXPECT_EQ(Contenuto(copia), c.content);
        }
    }

    SetUp();
    ASSERT_TRUE(Scrivi_Registro(App, "20240115", "Eseguito"));
    // A file named after the store with a suffix added, holding partial JSON, must neither be read
    // nor stop a later write.
    QFile temporaneo(Percorso_Archivio_Registro() + ".Xy12Ab");
    ASSERT_TRUE(temporaneo.open(QIODevice::WriteOnly));
    temporaneo.write("{\"chiavi\": {");
    temporaneo.close();
    EXPECT_EQ(Leggi_Registro(App, "20240115"), "Eseguito");
    EXPECT_TRUE(Scrivi_Registro(App, "20240116", "Eseguito"));
    EXPECT_EQ(Leggi_Registro(App, "20240115"), "Eseguito");
}

// A FIFO at the store's path would block the first read for ever: it counts as a
// damaged store, so start-up goes on, and the first write moves it aside unread.
TEST_F(RegistryTest, FifoInPlaceOfTheStoreReadsAsDamaged)
{
    const QString percorso = Percorso_Archivio_Registro();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(percorso).absolutePath()));
    // mkfifo makes a named pipe, and opening one for reading waits for a writer, so reads that
    // return show the store never blocks on it.
    ASSERT_EQ(mkfifo(QFile::encodeName(percorso).constData(), 0600), 0);
    EXPECT_EQ(Leggi_Registro(App, "20240115"), "Error");
    EXPECT_EQ(Leggi_Registro_O_Vuoto(App, "20240115"), "");
    ASSERT_TRUE(Scrivi_Registro(App, "20240115", "Eseguito"));
    EXPECT_EQ(Leggi_Registro(App, "20240115"), "Eseguito");
    // After the write the store is a regular file again, and the pipe survives under the .corrupt
    // name.
    EXPECT_TRUE(QFileInfo(percorso).isFile());
    EXPECT_FALSE(QFileInfo(percorso + ".corrupt").isFile());
    EXPECT_TRUE(QFileInfo::exists(percorso + ".corrupt"));
}

// Every value there was before survives a write that could not be made whole, and the
// failure names the file; nothing half-written is left beside it.
TEST_F(RegistryTest, AFullDiskLeavesTheStoreAsItWas)
{
    // Each limit is in force through DiscoPieno for a single Salva_Registro call. The store is
    // filled first so the failed save has something to lose, and afterwards its bytes, its values
    // and its folder must be as they were.
    for (const rlim_t limite : {rlim_t(0), rlim_t(1), rlim_t(40), rlim_t(200)}) {
        SCOPED_TRACE(limite);
        SetUp();
        ASSERT_TRUE(Scrivi_Registro(App, "20240115", "Eseguito"));
        ASSERT_TRUE(Scrivi_Registro(App, "Codice", QString(150, 'c')));
        const QByteArray prima = Contenuto(Percorso_Archivio_Registro());
        // Starting from Riuscito means the ASSERT_FALSE below proves that Salva_Registro itself
        // reported the failure.
        Esito esito = Esito::Riuscito();
        {
            // The scope ends DiscoPieno before the checks, so the reads after it run without the
            // limit.
            DiscoPieno pieno(limite);
            esito = Salva_Registro(App, "20240116", "Eseguito");
        }
        ASSERT_FALSE(esito);
        EXPECT_TRUE(esito.Messaggio().contains(Percorso_Archivio_Registro())) << esito.Messaggio().toStdString();
        EXPECT_TRUE(esito.Messaggio().startsWith("Impossibile salvare le impostazioni nel file "));
        EXPECT_EQ(Contenuto(Percorso_Archivio_Registro()), prima);
        EXPECT_EQ(Leggi_Registro(App, "20240115"), "Eseguito");
        EXPECT_EQ(Leggi_Registro(App, "20240116"), "Error");
        // Only registry.json remains: no temporary file and no .corrupt copy from the failed
        // attempt.
        EXPECT_EQ(QDir(QFileInfo(Percorso_Archivio_Registro()).absolutePath()).entryList(QDir::Files),
                  QStringList{"registry.json"});
    }
}

// A byte that is not UTF-8 spoils its own value only: the markers still read, the spoiled
// value reads as missing, and the first write keeps the original bytes aside.
TEST_F(RegistryTest, ABadByteCostsOnlyItsOwnValue)
{
    const QByteArray chiave = App.toUtf8().replace("\\", "\\\\");
    // Two bytes are not valid UTF-8, \xe9 in the Nome value and \xff in a value name. Each literal
    // is split after its escape so the letters that follow are not read as more hex digits.
    const QByteArray originale = R"({"chiavi": {")" + chiave
        + "\": {\"20240115\": \"Eseguito\", \"Nome\": \"Studio M\xe9" "dico\", \"20240115_DOMANDA\": \"7\", "
          "\"P\xff" "x\": \"1\"}}}";
    Scrivi_File(originale);
    EXPECT_EQ(Leggi_Registro(App, "20240115"), "Eseguito");
    EXPECT_EQ(Leggi_Registro(App, "20240115_DOMANDA"), "7");
    EXPECT_EQ(Leggi_Registro(App, "Nome"), "Error");
    ASSERT_TRUE(Scrivi_Registro(App, "Dimensione_Finestra", "125"));
    EXPECT_EQ(Leggi_Registro(App, "20240115"), "Eseguito");
    EXPECT_EQ(Leggi_Registro(App, "Dimensione_Finestra"), "125");
    EXPECT_EQ(Contenuto(Percorso_Archivio_Registro() + ".corrupt"), originale);
}

TEST_F(RegistryTest, StoreThatCannotBeOpenedFailsWritesAndIsLeftAlone)
{
    // A folder where the file should be: nothing can read it or safely replace it.
    ASSERT_TRUE(QDir().mkpath(Percorso_Archivio_Registro()));
    EXPECT_EQ(Leggi_Registro(App, "20240115"), "Error");
    EXPECT_FALSE(Scrivi_Registro(App, "20240115", "Eseguito"));
    EXPECT_TRUE(QFileInfo(Percorso_Archivio_Registro()).isDir());
}

} // namespace
