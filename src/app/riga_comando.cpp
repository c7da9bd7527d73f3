// The command line: documents and answers files without a window. Linked without Qt Widgets,
// Network, Svg or PrintSupport, so that it starts as fast as the work allows.
#include "controller/Impostazioni.h"
#include "controller/RigaComando.h"
#include "controller/RigaComandoRisposte.h"
#include "data/StatoApplicazione.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    // What the program remembers lives here and goes after everything that uses it.
    StatoApplicazione stato;
    StatoInstallato installato(stato);
    QCoreApplication app(argc, argv);
    Imposta_Nomi_Applicazione();
    if (Chiede_Risposte(argc, argv))
        return Risposte_Da_Riga_Comando(QCoreApplication::arguments());
    return Documento_Da_Riga_Comando(QCoreApplication::arguments());
}
