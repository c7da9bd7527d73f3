/*
 * Tests IniFile, a reader of profile files, and the Windows-1252 helpers. Each IniFile test writes
 * its bytes to INFOSCAN.INI in the fixture's temporary folder through Scrivi, builds an IniFile on
 * that path, and questions it with Leggi, Chiavi or Righe. Leggi stores a value or the default in
 * its output and returns the stored length, cut to the buffer size less one. The codec tests run
 * all 256 bytes through Da_Windows1252 and back through In_Windows1252, and compare the result
 * with Qt's own decoder when it is available.
 */
#include "system/IniFile.h"
#include "system/Windows1252.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    // Truncate matters because every case in a loop writes to the same path, and a shorter file
    // must not keep the previous case's tail. An open failure is only an EXPECT, so the path is
    // returned anyway.
    QString Scrivi(const QByteArray& contenuto)
    {
        const QString percorso = dir.filePath("INFOSCAN.INI");
        QFile file(percorso);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contenuto);
        return percorso;
    }

    // One folder per test, removed with the fixture, along with every file written to it.
    QTemporaryDir dir;
};

// Each row is a small file and one question asked of it.
TEST_F(IniFileTest, ReadsKeysAsWindowsProfilesDo)
{
    // size is the buffer length given to Leggi, so at most size-1 characters come back. Size 4 on
    // "abcdefghij" gives "abc", size 3 on the default "abcdef" gives "ab", and size 0 gives ""
    // with a return of 0.
    struct Caso {
        const char* name;
        QByteArray file;
        QString section;
        QString key;
        QString defaultValue;
        int size;
        QString expected;
    };
    const QString nr = "Non rilevato";
    // A buffer of 255 keeps 254 characters, so a 300-character value shrinks to 254. A default
    // loses its trailing blanks but keeps the leading one. Quotes are stripped only when one
    // matching pair wraps the whole value. A key is not found before the first section or in a
    // later repeat of a section.
    const Caso casi[] = {
        {"plain", "[Sistema]\nCPU=Pentium\n", "Sistema", "CPU", nr, 255, "Pentium"},
        {"any case", "[SiStEmA]\ncpu=Pentium\n", "SISTEMA", "Cpu", nr, 255, "Pentium"},
        {"accented letters in any case", "[Citt\xe0]\n\xc8=x\n", QString::fromUtf8("CITTÀ"), QString::fromUtf8("è"), nr,
         255, "x"},
        {"blanks and tabs", "  [ Sistema ]  \n \t CPU \t=  Pentium 4 \t\n", "Sistema", "CPU", nr, 255, "Pentium 4"},
        {"CR LF", "[Sistema]\r\nCPU=Pentium\r\nRAM=512\r\n", "Sistema", "CPU", nr, 255, "Pentium"},
        {"no line end at the end", "[Sistema]\nRAM=512", "Sistema", "RAM", nr, 255, "512"},
        {"missing key", "[Sistema]\nCPU=Pentium\n", "Sistema", "RAM", nr, 255, nr},
        {"missing section", "[Sistema]\nCPU=Pentium\n", "Rete", "CPU", nr, 255, nr},
        {"missing key, default's trailing blanks", "[S]\n", "S", "K", " def  ", 255, " def"},
        {"empty value", "[S]\nK=\n", "S", "K", nr, 255, ""},
        {"blank value", "[S]\nK=   \n", "S", "K", nr, 255, ""},
        {"double quotes", "[S]\nK=\"  spazi  \"\n", "S", "K", nr, 255, "  spazi  "},
        {"single quotes", "[S]\nK='x'\n", "S", "K", nr, 255, "x"},
        {"quotes that don't match", "[S]\nK=\"x'\n", "S", "K", nr, 255, "\"x'"},
        {"one quote", "[S]\nK=\"\n", "S", "K", nr, 255, "\""},
        {"quotes inside", "[S]\nK=a \"b\" c\n", "S", "K", nr, 255, "a \"b\" c"},
        {"comment line", "[S]\n;K=commento\n  ; K=x\n", "S", "K", nr, 255, nr},
        {"semicolon inside a value", "[S]\nK=a ; b\n", "S", "K", nr, 255, "a ; b"},
        {"equals inside a value", "[S]\nK=a=b\n", "S", "K", nr, 255, "a=b"},
        {"duplicate key: first wins", "[S]\nK=primo\nK=secondo\n", "S", "K", nr, 255, "primo"},
        {"duplicate section: first wins", "[S]\nK=primo\n[T]\n[s]\nK=secondo\n", "S", "K", nr, 255, "primo"},
        {"key only in the repeated section", "[S]\nA=1\n[S]\nK=secondo\n", "S", "K", nr, 255, nr},
        {"key before any section", "K=x\n[S]\n", "S", "K", nr, 255, nr},
        {"line without equals", "[S]\nK\nK x\n", "S", "K", nr, 255, nr},
        {"unclosed section header", "[S\nK=x\n", "S", "K", nr, 255, "x"},
        {"254 characters", "[S]\nK=" + QByteArray(254, 'a') + "\n", "S", "K", nr, 255, QString(254, 'a')},
        {"cut at 254", "[S]\nK=" + QByteArray(300, 'a') + "\n", "S", "K", nr, 255, QString(254, 'a')},
        {"cut to a small buffer", "[S]\nK=abcdefghij\n", "S", "K", nr, 4, "abc"},
        {"default cut too", "", "S", "K", "abcdef", 3, "ab"},
        {"no buffer", "[S]\nK=abc\n", "S", "K", nr, 0, ""},
        {"Windows-1252", "[Software]\n0=Caf\xe9 \x80 \x93Pro\x94\n", "software", "0", nr, 255,
         QString::fromUtf8("Café € “Pro”")},
        {"no-break space is not a blank", "[S]\nK=x\xa0\n", "S", "K", nr, 255, QString::fromUtf8("x\u00a0")},
        {"binary bytes", QByteArray("\x00\x01[S]\x00\nK\x00=\xff\n\x00\x00", 15), "S", "K", nr, 255, nr},
        {"empty file", "", "S", "K", nr, 255, nr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.name);
        const IniFile ini(Scrivi(c.file));
        // The "leftover" preset shows that Leggi overwrites its output in every case, writing the
        // default when nothing is found.
        QString valore = "leftover";
        // The return value is the number of characters stored, so it is compared with the length
        // of the expected text.
        EXPECT_EQ(ini.Leggi(c.section, c.key, c.defaultValue, &valore, c.size), c.expected.size());
        EXPECT_EQ(valore, c.expected);
    }
}

// The keys of a section are the ones Leggi finds: of its first appearance only, each once.
TEST_F(IniFileTest, KeysOfASectionAsLeggiFindsThem)
{
    // Traced: "K=prima" lies before any section, the commented line and the line without an equals
    // sign are skipped, " k = c " is trimmed to "k", the second "2" is not listed again, and the
    // later [SOFTWARE] is ignored, which leaves "2", "0", "k".
    const QByteArray file = "K=prima\n[Software]\n2=b\n ; 9=commento\n0=a\nsenza uguale\n k = c \n2=doppio\n"
                            "[Altro]\nX=1\n[SOFTWARE]\n7=ripetuta\n";
    const IniFile ini(Scrivi(file));
    EXPECT_EQ(ini.Chiavi("software"), QStringList({"2", "0", "k"}));
    EXPECT_EQ(ini.Chiavi("Altro"), QStringList({"X"}));
    EXPECT_TRUE(ini.Chiavi("Manca").isEmpty());
    // The raw lines come from the same single read.
    EXPECT_EQ(ini.Righe(), IniFile::Leggi_Righe(dir.filePath("INFOSCAN.INI")));
    // Righe keeps every line, comments and lines without an equals sign included, so the twelve
    // lines written give twelve entries.
    EXPECT_EQ(ini.Righe().size(), 12);
}

TEST_F(IniFileTest, MissingFileGivesDefaults)
{
    const IniFile ini(dir.filePath("MANCA.INI"));
    QString valore;
    // A missing file behaves as an empty one: the default is stored and its length, 12, is
    // returned.
    EXPECT_EQ(ini.Leggi("Sistema", "CPU", "Non rilevato", &valore), 12);
    EXPECT_EQ(valore, "Non rilevato");
    EXPECT_EQ(ini.Leggi("Software", "0", "", &valore), 0);
    EXPECT_TRUE(IniFile::Leggi_Righe(dir.filePath("MANCA.INI")).isEmpty());
}

// Only the first part of a huge file is read: what lies beyond it holds no keys.
TEST_F(IniFileTest, HugeFileIsReadUpToTheLimit)
{
    QByteArray contenuto = "[A]\nK=primo\n[B]\n";
    // Dimensione_Massima bytes of filler after [B] push [C] past the read limit, so [A] near the
    // start is found while [C] gives the default.
    contenuto += QByteArray(IniFile::Dimensione_Massima, 'x');
    contenuto += "\n[C]\nK=oltre\n";
    const IniFile ini(Scrivi(contenuto));
    QString valore;
    ini.Leggi("A", "K", "nessuno", &valore);
    EXPECT_EQ(valore, "primo");
    ini.Leggi("C", "K", "nessuno", &valore);
    EXPECT_EQ(valore, "nessuno");
}

TEST_F(IniFileTest, LinesAreReadAsPlainText)
{
    struct Caso {
        const char* name;
        QByteArray file;
        QStringList expected;
    };
    // Plain lines: CR is dropped before LF, blank lines and surrounding blanks stay, an open last
    // line still counts, and an empty file gives no lines.
    const Caso casi[] = {
        {"LF", "[Software]\n0=a\n1=b\n", {"[Software]", "0=a", "1=b"}},
        {"CR LF, last line open", "[Software]\r\n0=a\r\n1=b", {"[Software]", "0=a", "1=b"}},
        {"blank lines kept", "a\n\n  b  \n", {"a", "", "  b  "}},
        {"Windows-1252", "\xe8=\x80\n", {QString::fromUtf8("è=€")}},
        {"empty", "", {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IniFile::Leggi_Righe(Scrivi(c.file)), c.expected);
    }
}

TEST(Windows1252Test, AgreesWithTheSystemCodecOnEveryByte)
{
    QByteArray tutti;
    for (int b = 0; b < 256; ++b)
        tutti.append(char(b));
    // Three fixed bytes are checked even without the system codec: 0x80 to U+20AC, 0x9F to U+0178,
    // 0xE0 to U+00E0.
    const QString nostro = Da_Windows1252(tutti);
    ASSERT_EQ(nostro.size(), 256);
    EXPECT_EQ(nostro[0x80], QChar(0x20AC));
    EXPECT_EQ(nostro[0x9F], QChar(0x0178));
    EXPECT_EQ(nostro[0xE0], QChar(0x00E0));
    // Without the codec the test stops here, once the checks above have run.
    QStringDecoder sistema("Windows-1252");
    if (!sistema.isValid())
        GTEST_SKIP() << "Qt built without the Windows-1252 codec";
    EXPECT_EQ(nostro, QString(sistema(tutti)));
}

TEST(Windows1252Test, EncodingIsTheWayBack)
{
    QByteArray tutti;
    for (int b = 0; b < 256; ++b)
        tutti.append(char(b));
    // Decoding and then encoding all 256 bytes gives them back unchanged, so every byte maps to a
    // character that maps back to it.
    EXPECT_EQ(In_Windows1252(Da_Windows1252(tutti)), tutti);
    EXPECT_EQ(In_Windows1252(QStringLiteral("città €")), QByteArray("citt\xE0 \x80"));
    // Outside the code page: one '?' a character, a surrogate pair included.
    EXPECT_EQ(In_Windows1252(QStringLiteral("a漢b") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("c")),
              QByteArray("a?b?c"));
}

} // namespace
