// The window: started by velar-vozud when no argument asks for the command line.
#include "app/CaratteriInPreparazione.h"
#include "app/FrmMain.h"
#include "app/Immagini.h"
#include "app/Main.h"
#include "app/WidgetUi.h"
#include "controller/Zoom.h"
#include "data/StatoApplicazione.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    CaratteriInPreparazione caratteri;
    // What the program remembers lives here and goes after everything that uses it.
    StatoApplicazione stato;
    StatoInstallato installato(stato);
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
    caratteri.Attendi();
    const bool avviato = Main();
    const int esito = avviato ? QApplication::exec() : 1;
    setUi(nullptr);
    return esito;
}
