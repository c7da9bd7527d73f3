#include "app/Immagini.h"
#include "app/Main.h"
#include "app/WidgetUi.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Imposta_Nomi_Applicazione();
    QApplication::setWindowIcon(Immagini::Icona_Applicazione());

    WidgetUi widgetUi;
    widgetUi.Collega_Dialoghi();
    setUi(&widgetUi);
    const bool avviato = Main();
    const int esito = avviato ? QApplication::exec() : 1;
    setUi(nullptr);
    return esito;
}
