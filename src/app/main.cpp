#include "app/Main.h"
#include "app/Immagini.h"
#include "app/WidgetUi.h"
#include "online/FrmMandaDati.h"
#include "questionnaire/FrmHelp.h"
#include "questionnaire/FrmWarning.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VELAR Vozud"));
    QApplication::setOrganizationName(QStringLiteral("Brunaldi srl"));
    QApplication::setWindowIcon(Immagini::Icona_Applicazione());

    WidgetUi widgetUi;
    widgetUi.warning = [](const QString& declaration, const QString& caption) {
        return FrmWarning::Chiedi(declaration, caption, QApplication::activeWindow());
    };
    widgetUi.help = [](const QString& text) { FrmHelp::Mostra(text, QApplication::activeWindow()); };
    widgetUi.profilo = [] { FrmMandaDati::Mostra(QApplication::activeWindow()); };
    setUi(&widgetUi);
    const bool avviato = Main();
    const int esito = avviato ? QApplication::exec() : 1;
    setUi(nullptr);
    return esito;
}
