/*
 * Runs the test program at VELAR_PROGRAMMA_PROVA through the Shell functions. Esegui_e_Attendi
 * starts a program, waits for it and returns its exit code, or -1 when it cannot start or is
 * killed. Processo_Attivo looks for running processes by name. The program's "exit", "args",
 * "sleep" and "kill" modes give a chosen exit code, echo the arguments to a file, keep running
 * until killed, or end by a signal.
 */
#include "system/Shell.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Programma = QStringLiteral(VELAR_PROGRAMMA_PROVA);

TEST(ShellTest, ReturnsTheExitCode)
{
    // 255 is the largest exit status a POSIX process can report, so the whole range passes through
    // unchanged.
    for (const int codice : {0, 3, 26, 255})
        EXPECT_EQ(Esegui_e_Attendi(Programma, {"exit", QString::number(codice)}), codice);
}

TEST(ShellTest, ProgramThatCannotRunOrIsKilledGivesMinusOne)
{
    QTemporaryDir dir;
    // A file named like a program but holding text and not made executable. It must fail quickly,
    // like the missing, unknown and empty names: all four together stay under five seconds.
    QFile testo(dir.filePath("pacchetto.exe"));
    ASSERT_TRUE(testo.open(QIODevice::WriteOnly));
    testo.write("not a program");
    testo.close();

    QElapsedTimer tempo;
    tempo.start();
    EXPECT_EQ(Esegui_e_Attendi(dir.filePath("manca.exe")), -1);
    EXPECT_EQ(Esegui_e_Attendi("velar-no-such-program-on-the-path"), -1);
    EXPECT_EQ(Esegui_e_Attendi(testo.fileName()), -1);
    EXPECT_EQ(Esegui_e_Attendi(""), -1);
    EXPECT_LT(tempo.elapsed(), 5000);
    // "kill" raises SIGKILL, so the program ends by a signal and has no exit code.
    EXPECT_EQ(Esegui_e_Attendi(Programma, {"kill"}), -1);
}

// No shell reads the arguments: blanks, quotes and shell characters arrive as written.
TEST(ShellTest, ArgumentsArriveUnchanged)
{
    QTemporaryDir dir;
    const QString uscita = dir.filePath("argomenti di prova.txt");
    const QStringList argomenti{"a b", "\"virgolette\"", "l'apostrofo", "$HOME", "*", "; exit 7", "`id`", "", "è"};
    ASSERT_EQ(Esegui_e_Attendi(Programma, QStringList{"args", uscita} + argomenti), 0);
    QFile file(uscita);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The program writes a '\n' after each argument, so the split leaves an empty last item, which
    // is dropped. The empty argument in the list survives as an empty line.
    QStringList letti = QString::fromUtf8(file.readAll()).split('\n');
    letti.removeLast();
    EXPECT_EQ(letti, argomenti);
}

// Copies of our test program run under the scanner's kind of name; the check finds
// them by any of the names a process goes by, in any case, with or without ".exe".
TEST(ShellTest, FindsRunningProgramsByName)
{
    EXPECT_FALSE(Processo_Attivo(""));

    QTemporaryDir dir;
    // The name includes this test's process id, so parallel runs never match each other's copies.
    const QString stem = "zci" + QString::number(QCoreApplication::applicationPid());
    struct Caso {
        QString fileName;
        QStringList found;
        QStringList notFound;
    };
    // A file named stem.exe is found in any case, but not by a prefixed name, the bare stem or a
    // cut extension. A file with no extension is found with ".exe" added. A name longer than 15
    // characters still matches in full. A .sh file is not found as .exe.
    const Caso casi[] = {
        {stem + ".exe", {stem + ".exe", stem.toUpper() + ".EXE", stem.mid(2) + ".exe"}, {"x" + stem + ".exe", stem, stem + ".ex"}},
        {stem.toUpper(), {stem + ".exe", stem}, {stem + "x.exe", stem + ".sh"}},
        // Longer than the kernel's 15-character short name.
        {"inventario-di-rete-" + stem + ".exe", {stem + ".exe", "inventario-di-rete-" + stem + ".EXE"}, {}},
        {stem + ".sh", {stem + ".sh"}, {stem + ".exe"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.fileName.toStdString());
        const QString copia = dir.filePath(c.fileName);
        ASSERT_TRUE(QFile::copy(Programma, copia));
        QProcess processo;
        processo.start(copia, {"sleep"});
        ASSERT_TRUE(processo.waitForStarted());
        for (const QString& nome : c.found)
            EXPECT_TRUE(Processo_Attivo(nome)) << nome.toStdString();
        for (const QString& nome : c.notFound)
            EXPECT_FALSE(Processo_Attivo(nome)) << nome.toStdString();
        // Once the process is killed and reaped, every name that was found must no longer be.
        processo.kill();
        processo.waitForFinished();
        for (const QString& nome : c.found)
            EXPECT_FALSE(Processo_Attivo(nome)) << nome.toStdString();
        QFile::remove(copia);
    }
}

} // namespace
