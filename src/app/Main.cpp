#include "app/Main.h"

#include "app/FrmMain.h"
#include "app/frmSplash.h"
#include "controller/Impostazioni.h"
#include "controller/Zoom.h"
#include "system/Ui.h"
#include "data/Module1.h"

bool Main()
{
    G().Percorso_Applicazione = Cartella_Applicazione();
    G().Cartella_Documenti = Cartella_Documenti_Utente(G().Percorso_Applicazione);
    return Avvia();
}

bool Avvia()
{
    if (!Leggi_Impostazioni().Mostra())
        return false;

    {
        frmSplash splash;
        splash.exec();
    }

    // The window deletes itself when closed; the application ends with it.
    auto* finestra = new FrmMain;
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    if (!finestra->Carica()) {
        delete finestra;
        return false;
    }
    finestra->show();
    if (const int chiesto = Zoom::Ridotto_Da())
        ui().MsgBox(QStringLiteral("Al %1 % la finestra non entra in questo schermo: è mostrata al %2 %.")
                        .arg(chiesto)
                        .arg(Zoom::Impostato()),
                    Ui::vbInformation);
    return true;
}
