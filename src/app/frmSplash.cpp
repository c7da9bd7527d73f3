/*
 * Builds the start-up window, which is also the About box. The constructor lays out two caption
 * labels (the questionnaire date and the build version appended to their design text), a hidden
 * "Chiudi" button and a one-second timer that starts at once. While Splash_Iniziale is set, the
 * first tick closes the window. done() clears that flag on every way out, so a later opening in
 * information mode stays until "Chiudi". paintEvent draws the picture and reports the first paint
 * once; showEvent centres the window on its screen.
 */
#include "app/frmSplash.h"

#include "app/Immagini.h"
#include "data/Module1.h"
#include "system/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

// Two levels are needed so that the argument is macro-expanded before it is turned into text:
// VELAR_STRINGA(VELAR_VERSION_MAJOR) gives the macro's value (for a value of 3, "3"), not the word
// "VELAR_VERSION_MAJOR".
#define VELAR_STRINGA_(x) #x
#define VELAR_STRINGA(x) VELAR_STRINGA_(x)

namespace {

// Creates a label owned by `parent` in Qt's object tree. It has white text on a transparent
// background so the painted picture shows through, and it wraps and anchors top-left inside the
// given rectangle.
QLabel* Etichetta(QWidget* parent, const char* nome, const QString& caption, const QRect& dove)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(nome));
    label->setGeometry(dove);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // A narrow sans, as the design's: the date line must wrap onto two lines, not three.
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    label->setFont(font);
    return label;
}

} // namespace

frmSplash::frmSplash(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::Tool)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QString());
    setFixedSize(Twips(10335), Twips(6705));

    // Each opening starts from the design captions.
    Label5 = Etichetta(this, "Label5", QStringLiteral("Versione"), TwipsRect(360, 600, 4035, 255));
    Label4 = Etichetta(this, "Label4", QStringLiteral("Questionario DPS aggiornato al "),
                       TwipsRect(360, 4500, 2115, 495));
    // The date is appended at every construction, so each opening shows the current value of
    // Data_Questionario.
    Label4->setText(Label4->text() + QLatin1Char(' ') + G().Data_Questionario);
    Label5->setText(Label5->text() + QLatin1Char(' ') + QStringLiteral(VELAR_STRINGA(VELAR_VERSION_MAJOR))
                    + QLatin1Char('.') + QStringLiteral(VELAR_STRINGA(VELAR_VERSION_MINOR)));

    Command3 = new QPushButton(QStringLiteral("Chiudi"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(TwipsRect(9180, 5580, 795, 315));
    // The button stays hidden at start-up; Modalita_Informazioni shows it. Its click goes through
    // accept and so through done().
    Command3->hide();
    connect(Command3, &QPushButton::clicked, this, &QDialog::accept);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    Timer1->start();
}

void frmSplash::Modalita_Informazioni()
{
    Command3->show();
    Command3->setDefault(true);
}

// The timer keeps ticking in information mode, but the flag is already false then, so its ticks do
// nothing.
void frmSplash::Timer1_Timer()
{
    if (G().Splash_Iniziale)
        accept();
}

void frmSplash::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, Immagini::Immagine(QStringLiteral("splash"), size(), devicePixelRatioF()));
    // paintEvent runs on every repaint; the flag limits the signal to the first one.
    if (!m_dipinto) {
        m_dipinto = true;
        emit dipinto();
    }
}

void frmSplash::showEvent(QShowEvent* event)
{
    if (const QScreen* schermo = screen()) {
        const QRect area = schermo->geometry();
        // The window is centred on its own screen's geometry, with integer halves: on a
        // 1920-pixel-wide screen at x 0, a 690-pixel window is moved to x 615.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    QDialog::showEvent(event);
}

void frmSplash::done(int result)
{
    // The flag is cleared for any result (timer, "Chiudi" or Esc), so no later opening is closed
    // by its timer.
    G().Splash_Iniziale = false;
    QDialog::done(result);
}
