#include "app/FrmMain.h"
#include "app/Immagini.h"
#include "app/Main.h"
#include "app/WidgetUi.h"
#include "controller/RigaComando.h"
#include "controller/RigaComandoRisposte.h"
#include "controller/Zoom.h"
#include "data/StatoApplicazione.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    // What the program remembers lives here and goes after everything that uses it.
    StatoApplicazione stato;
    StatoInstallato installato(stato);
    if (Chiede_Risposte(argc, argv)) { // answers files: no window either
        QCoreApplication app(argc, argv);
        Imposta_Nomi_Applicazione();
        return Risposte_Da_Riga_Comando(QCoreApplication::arguments());
    }
    if (Chiede_Documento(argc, argv)) { // no window: no display needed either
        QCoreApplication app(argc, argv);
        Imposta_Nomi_Applicazione();
        return Documento_Da_Riga_Comando(QCoreApplication::arguments());
    }
    Zoom::Applica_All_Avvio(FrmMain::Dimensione_Minima(), [&argc, argv] { return Zoom::Misura_Schermo(argc, argv); });
    QApplication app(argc, argv);
    Imposta_Nomi_Applicazione();
    // Qt's own dialogs and menus (print, files, the context menu of a text) speak Italian too.
    QTranslator traduzioneQt;
    if (traduzioneQt.load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduzioneQt);
    QApplication::setWindowIcon(Immagini::Icona_Applicazione());

    WidgetUi widgetUi;
    setUi(&widgetUi);
    const bool avviato = Main();
    const int esito = avviato ? QApplication::exec() : 1;
    setUi(nullptr);
    return esito;
}
