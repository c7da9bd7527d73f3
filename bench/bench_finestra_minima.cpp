// The floor a main window is held against: a minimal Qt window with one picture and a few
// buttons, started and painted as the program's window is (timed by velar-bench-avvio).
//   velar-bench-finestra-minima PICTURE.png
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget finestra;
    finestra.setWindowTitle(QStringLiteral("Finestra minima"));
    auto* colonna = new QVBoxLayout(&finestra);
    auto* immagine = new QLabel;
    immagine->setPixmap(QPixmap(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString()));
    colonna->addWidget(immagine);
    auto* pulsanti = new QHBoxLayout;
    for (const char* testo : {"Questionario", "Crea DPS", "Visualizza DPS", "Esci"})
        pulsanti->addWidget(new QPushButton(QString::fromLatin1(testo)));
    colonna->addLayout(pulsanti);
    finestra.show();
    return app.exec();
}
