/*
 * Makes the test program's single QApplication on the first call and returns that same application
 * on every later call.
 */
#include "ApplicazioneTest.h"

#include <QApplication>

QApplication& Applicazione_Test()
{
    static int argc = 1;
    static char nome[] = "velar-test";
    static char* argv[] = {nome, nullptr};
    static auto* app = new QApplication(argc, argv);
    return *app;
}
