// Pictures of every screen for a look by eye, before and after a change of the windows:
// velar-fotografie FOLDER [APPLICATION_FOLDER] writes one PNG per screen into FOLDER. It
// works on a copy of the application folder (the built one unless named) in the temporary
// folder and on the test settings store, so nothing of the user's is read or written. Every
// dialog that comes up is photographed too and then closed as Esc would close it (No to an
// offer).
#include "app/FrmMain.h"
#include "app/Main.h"
#include "app/WidgetUi.h"
#include "app/frmSplash.h"
#include "controller/Impostazioni.h"
#include "data/Module1.h"
#include "data/StatoApplicazione.h"
#include "online/FrmMandaDati.h"
#include "questionnaire/FrmWarning.h"
#include "system/Mod_Registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

namespace {

// Saves the pictures under the name of the scene in hand; a dialog shown during a scene is
// saved as SCENE_N.png and closed.
class Fotografo {
public:
    explicit Fotografo(const QString& cartella) : m_cartella(cartella)
    {
        m_timer.setInterval(25);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Guarda_Dialoghi(); });
        m_timer.start();
    }

    void Scena(const QString& nome)
    {
        m_scena = nome;
        m_dialoghi = 0;
    }

    void Fotografa(QWidget* w, const QString& nome)
    {
        QApplication::processEvents();
        if (!w->grab().save(QDir(m_cartella).filePath(nome + QStringLiteral(".png")))) {
            std::fprintf(stderr, "impossibile salvare %s\n", qPrintable(nome));
            m_riuscito = false;
        }
        std::printf("%s\n", qPrintable(nome));
    }

    bool Riuscito() const { return m_riuscito; }

private:
    // A dialog is photographed one tick after it came up, once its layout has settled.
    void Guarda_Dialoghi()
    {
        QWidget* dialogo = QApplication::activeModalWidget();
        if (!dialogo || dialogo != m_visto) {
            m_visto = dialogo;
            return;
        }
        m_visto = nullptr;
        Fotografa(dialogo, QStringLiteral("%1_%2").arg(m_scena).arg(++m_dialoghi));
        dialogo->close();
    }

    QString m_cartella;
    QString m_scena;
    int m_dialoghi = 0;
    QPointer<QWidget> m_visto;
    QTimer m_timer;
    bool m_riuscito = true;
};

void Clicca(QWidget* w)
{
    const QPointF centro = QRectF(w->rect()).center();
    QMouseEvent premuto(QEvent::MouseButtonPress, centro, w->mapToGlobal(centro), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent rilasciato(QEvent::MouseButtonRelease, centro, w->mapToGlobal(centro), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(w, &premuto);
    QApplication::sendEvent(w, &rilasciato);
    QApplication::processEvents();
}

template <typename T>
T* Trova(QWidget* w, const char* nome)
{
    T* figlio = w->findChild<T*>(QLatin1String(nome));
    if (!figlio)
        std::fprintf(stderr, "manca %s\n", nome);
    return figlio;
}

bool Copia_Applicazione(const QString& da, const QString& a)
{
    for (const QFileInfo& f : QDir(da).entryInfoList(QDir::Files))
        if (!f.isExecutable() && !f.fileName().startsWith(QLatin1String("VELAR_"))
            && !QFile::copy(f.filePath(), QDir(a).filePath(f.fileName())))
            return false;
    return true;
}

// The screens in the order a user meets them.
void Fotografa_Tutto(Fotografo& foto)
{
    foto.Scena(QStringLiteral("avvio"));
    frmSplash splash;
    foto.Fotografa(&splash, QStringLiteral("splash"));
    FrmMain finestra;
    if (!finestra.Carica())
        return;
    finestra.show();
    foto.Fotografa(&finestra, QStringLiteral("avvio"));

    foto.Scena(QStringLiteral("documentazione"));
    if (auto* voce = Trova<QLabel>(&finestra, "PictureCommand_0")) {
        Clicca(voce);
        foto.Fotografa(&finestra, QStringLiteral("documentazione"));
    }

    foto.Scena(QStringLiteral("questionario"));
    auto* questionario = Trova<QLabel>(&finestra, "PictureCommand_1");
    if (questionario) {
        Clicca(questionario);
        foto.Fotografa(&finestra, QStringLiteral("questionario"));
    }
    foto.Scena(QStringLiteral("guida"));
    if (auto* aiuto = Trova<QAbstractButton>(&finestra, "Command4"))
        aiuto->click();

    foto.Scena(QStringLiteral("dichiarazione"));
    FrmWarning::Chiedi(QStringLiteral("Il titolare dichiara di aver letto e compreso le istruzioni "
                                      "ricevute e di applicarle in ogni trattamento dei dati."),
                       QStringLiteral("Dichiarazione"), &finestra);

    foto.Scena(QStringLiteral("profilo"));
    FrmMandaDati::Mostra(&finestra);

    foto.Scena(QStringLiteral("informazioni"));
    frmSplash about(&finestra);
    about.Modalita_Informazioni();
    foto.Fotografa(&about, QStringLiteral("informazioni"));

    foto.Scena(QStringLiteral("sola_lettura"));
    Scrivi_Registro(Chiave_Applicazione(), G().Versione_Questionario, QStringLiteral("Eseguito"));
    if (questionario) {
        Clicca(questionario);
        foto.Fotografa(&finestra, QStringLiteral("sola_lettura"));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "uso: velar-fotografie CARTELLA [CARTELLA_APPLICAZIONE]\n");
        return 2;
    }
    const QString cartella = QString::fromLocal8Bit(argv[1]);
    const QString origine = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(VELAR_APP_DIR);
    QStandardPaths::setTestModeEnabled(true);
    Imposta_Nomi_Applicazione();
    StatoApplicazione stato;
    StatoInstallato installato(stato);
    WidgetUi finestre;
    setUi(&finestre);

    // A fixed place for the copy: its path shows on a screen, and two runs must match.
    QDir copia(QDir::temp().filePath(QStringLiteral("velar-fotografie")));
    copia.removeRecursively();
    if (!copia.mkpath(QStringLiteral(".")) || !QDir().mkpath(cartella) || !Copia_Applicazione(origine, copia.path())) {
        std::fprintf(stderr, "impossibile copiare la cartella dell'applicazione\n");
        return 1;
    }
    QFile::remove(Percorso_Archivio_Registro());
    G().Percorso_Applicazione = Cartella_Con_Separatore(copia.path());
    Fotografo foto(cartella);
    foto.Scena(QStringLiteral("impostazioni"));
    const bool letto = Leggi_Impostazioni().Mostra();
    if (letto)
        Fotografa_Tutto(foto);
    QFile::remove(Percorso_Archivio_Registro());
    copia.removeRecursively();
    setUi(nullptr);
    return letto && foto.Riuscito() ? 0 : 1;
}
