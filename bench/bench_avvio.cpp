// Start-up to the windows on screen: the program's own Avvia() on a copy of the application
// folder, timed from outside the product. The clock starts when ./bench/run launches this
// process (VELAR_BENCH_T0, nanoseconds since the epoch) or else at main(). An application
// event filter notes when the splash and then FrmMain are first exposed; the splash is closed
// as soon as it is exposed unless --splash-intero, so that its deliberate second is not counted.
// Prompts (the update offer) are answered No without a window. Prints one line:
//   <ms to the splash> <ms to FrmMain> <peak MiB>
#include "CartellaBench.h"

#include "app/FrmMain.h"
#include "app/Main.h"
#include "app/frmSplash.h"
#include "data/Module1.h"
#include "system/NullUi.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

qint64 ora_ns()
{
    return QDateTime::currentMSecsSinceEpoch() * 1000000LL;
}

qint64 g_inizio = 0;

class Osservatore : public QObject {
public:
    explicit Osservatore(bool chiudiSplash) : m_chiudiSplash(chiudiSplash) {}
    double splash_ms = -1;
    double principale_ms = -1;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() != QEvent::Expose)
            return false;
        auto* finestra = qobject_cast<QWindow*>(oggetto);
        if (!finestra || !finestra->isExposed())
            return false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->windowHandle() != finestra)
                continue;
            const double ms = double(ora_ns() - g_inizio) / 1e6;
            if (auto* splash = qobject_cast<frmSplash*>(w); splash && splash_ms < 0) {
                splash_ms = ms;
                if (m_chiudiSplash)
                    QTimer::singleShot(0, splash, &QDialog::accept);
            } else if (qobject_cast<FrmMain*>(w) && principale_ms < 0) {
                principale_ms = ms;
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
        }
        return false;
    }

private:
    bool m_chiudiSplash;
};

} // namespace

int main(int argc, char* argv[])
{
    const char* t0 = std::getenv("VELAR_BENCH_T0");
    g_inizio = t0 ? std::atoll(t0) : ora_ns();
    const bool splashIntero = argc > 1 && QByteArray(argv[1]) == "--splash-intero";

    QApplication app(argc, argv);
    Imposta_Nomi_Applicazione();
    NullUi nessunaFinestra;
    setUi(&nessunaFinestra);
    Osservatore osservatore(!splashIntero);
    app.installEventFilter(&osservatore);

    // The copy of the folder is the bench's own work: moved out of the measure.
    QElapsedTimer preparazione;
    preparazione.start();
    CartellaBench cartella;
    g_inizio += preparazione.nsecsElapsed();
    if (!cartella.valida() || !Avvia())
        return 1;
    if (osservatore.principale_ms < 0)
        QApplication::exec();
    app.removeEventFilter(&osservatore);
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    std::printf("%.1f %.1f %.1f\n", osservatore.splash_ms, osservatore.principale_ms, memoria_massima_mib());
    setUi(nullptr);
    return osservatore.principale_ms < 0 ? 1 : 0;
}
