// Pictures of the windows for a look by eye: velar-fotografie FOLDER writes questionario.png,
// eseguito.png and about.png there. It works on a temporary copy of the built application
// folder and on the test settings store, so nothing of the user's is read or written.
#include "app/FrmMain.h"
#include "app/Main.h"
#include "app/frmSplash.h"
#include "controller/Impostazioni.h"
#include "data/Module1.h"
#include "data/StatoApplicazione.h"
#include "system/Mod_Registry.h"
#include "system/NullUi.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void Clicca(QWidget* w)
{
    const QPointF centro = QRectF(w->rect()).center();
    QMouseEvent premuto(QEvent::MouseButtonPress, centro, w->mapToGlobal(centro), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent rilasciato(QEvent::MouseButtonRelease, centro, w->mapToGlobal(centro), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(w, &premuto);
    QApplication::sendEvent(w, &rilasciato);
}

bool Copia_Applicazione(const QString& da, const QString& a)
{
    for (const QFileInfo& f : QDir(da).entryInfoList(QDir::Files))
        if (!f.isExecutable() && !f.fileName().startsWith(QLatin1String("VELAR_"))
            && !QFile::copy(f.filePath(), QDir(a).filePath(f.fileName())))
            return false;
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: velar-fotografie CARTELLA\n");
        return 2;
    }
    const QString cartella = QString::fromLocal8Bit(argv[1]);
    QStandardPaths::setTestModeEnabled(true);
    Imposta_Nomi_Applicazione();
    StatoApplicazione stato;
    StatoInstallato installato(stato);
    NullUi nessuno; // every offer answered No
    setUi(&nessuno);

    QTemporaryDir copia;
    if (!copia.isValid() || !Copia_Applicazione(QStringLiteral(VELAR_APP_DIR), copia.path())) {
        std::fprintf(stderr, "impossibile copiare la cartella dell'applicazione\n");
        return 1;
    }
    QFile::remove(Percorso_Archivio_Registro());
    G().Percorso_Applicazione = Cartella_Con_Separatore(copia.path());
    if (!Leggi_Impostazioni())
        return 1;

    int esito = 0;
    {
        FrmMain finestra;
        if (!finestra.Carica())
            return 1;
        finestra.show();
        auto* questionario = finestra.findChild<QLabel*>(QStringLiteral("PictureCommand_1"));
        Clicca(questionario);
        esito |= !finestra.grab().save(cartella + QStringLiteral("/questionario.png"));
        Scrivi_Registro(Chiave_Applicazione(), G().Versione_Questionario, QStringLiteral("Eseguito"));
        Clicca(questionario);
        esito |= !finestra.grab().save(cartella + QStringLiteral("/eseguito.png"));
        frmSplash about(&finestra);
        about.Modalita_Informazioni();
        esito |= !about.grab().save(cartella + QStringLiteral("/about.png"));
    }
    QFile::remove(Percorso_Archivio_Registro());
    setUi(nullptr);
    return esito;
}
