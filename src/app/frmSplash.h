#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

// The start-up window, also the About box. At start-up (Splash_Iniziale) it closes
// itself on the first tick of its one-second timer; in information mode the caller
// shows "Chiudi" and the window waits for it.
class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // Information mode: "Chiudi" visible.
    void Modalita_Informazioni();

    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Command3 = nullptr;
    QTimer* Timer1 = nullptr;

signals:
    // Its picture is on the screen (once): what the start does next no longer delays it.
    void dipinto();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void Timer1_Timer();

    bool m_dipinto = false;
};
