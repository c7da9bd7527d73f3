#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class QProcess;
class QTimer;

// The inventory scanner run from the program: started in the background (the window never
// waits for it) when the report is missing or a month old, or on request; its report is
// read by whoever listens to `finita`.
class ScansioneComputer : public QObject {
    Q_OBJECT
public:
    explicit ScansioneComputer(QObject* parent = nullptr);
    ~ScansioneComputer() override;

    // The scanner: "velar-infoscan" beside the program's executable; tests name another.
    QString Programma;
    // How long it may work before it is stopped as hung; tests shorten it.
    int Limite_Ms = 2 * 60 * 1000;

    // True when the report in the application folder is missing or older than 30 days.
    static bool Da_Rifare(const QDateTime& adesso = QDateTime::currentDateTime());

    // Starts the scanner on the application folder; false when it is already running or
    // cannot be started (then `finita(false)` follows too). One past its time limit is
    // stopped and ends as failed; one still at work when this object goes is stopped too.
    bool Avvia();
    // The scanner this object started is at work (whatever else runs under that name).
    bool In_Corso() const;
    // The last scan was stopped at its time limit.
    bool Scaduta() const { return m_scaduta; }

Q_SIGNALS:
    // The scanner ended: `riuscita` when it wrote its report.
    void finita(bool riuscita);

private:
    void Ferma();

    QProcess* m_processo = nullptr;
    QTimer* m_limite = nullptr;
    bool m_scaduta = false;
};
