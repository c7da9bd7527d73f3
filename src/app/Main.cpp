#include "app/Main.h"

#include "app/FrmMain.h"
#include "app/UiDopoSplash.h"
#include "app/frmSplash.h"
#include "controller/Impostazioni.h"
#include "controller/Zoom.h"
#include "system/Ui.h"
#include "data/Module1.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <ctime>
#include <optional>
#include <unistd.h>

namespace {

// The splash closes a second after the launch, as the user counts the wait, but never shows
// for less than half a second, however long the start took.
constexpr int kSecondoSplash = 1000;
constexpr int kSplashMinimo = 500;

// The window deletes itself when closed; the application ends with it.
FrmMain* Nuova_Finestra()
{
    auto* finestra = new FrmMain;
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    return finestra;
}

} // namespace

int Millisecondi_Dall_Avvio()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // The fields after the command's name, which may hold blanks: the start is the 20th of them.
    const QByteArray riga = stat.readAll();
    const QList<QByteArray> campi = riga.mid(riga.lastIndexOf(')') + 2).split(' ');
    timespec ora{};
    if (campi.size() < 20 || clock_gettime(CLOCK_BOOTTIME, &ora) != 0)
        return 0;
    const double inizio = campi[19].toDouble() / double(sysconf(_SC_CLK_TCK));
    return qMax(0, int((ora.tv_sec + ora.tv_nsec / 1e9 - inizio) * 1000));
}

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

    // The main window is built and loaded while the splash shows its second, then drawn once,
    // hidden, if the splash still shows: it paints as soon as the splash closes. What the load
    // says or asks waits for the splash to close and comes over the main window.
    FrmMain* finestra = nullptr;
    std::optional<bool> caricata;
    {
        frmSplash splash;
        splash.Timer1->start(qMax(kSplashMinimo, kSecondoSplash - Millisecondi_Dall_Avvio()));
        Ui& precedente = ui();
        UiDopoSplash attesa(precedente, splash, [&finestra] {
            if (finestra)
                finestra->show();
        });
        setUi(&attesa);
        QObject::connect(
            &splash, &frmSplash::dipinto, &splash,
            [&] {
                finestra = Nuova_Finestra();
                caricata = finestra->Carica();
                // Drawn only while the splash still shows: a close already on its way (the user
                // closed the splash) is taken first, and the window is then drawn once, shown.
                if (*caricata)
                    QTimer::singleShot(0, &splash, [&finestra, &splash] {
                        QCoreApplication::processEvents();
                        if (splash.isVisible() && !finestra->isVisible())
                            finestra->grab(); // styles, fonts and pictures ready for the first paint
                    });
            },
            Qt::QueuedConnection);
        splash.exec();
        setUi(&precedente);
    }
    if (!caricata) {
        finestra = Nuova_Finestra();
        caricata = finestra->Carica();
    }
    if (!*caricata) {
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
