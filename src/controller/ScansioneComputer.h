#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class QProcess;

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

    // True when the report in the application folder is missing or older than 30 days.
    static bool Da_Rifare(const QDateTime& adesso = QDateTime::currentDateTime());

    // Starts the scanner on the application folder; false when it is already running or
    // cannot be started (then `finita(false)` follows too).
    bool Avvia();
    bool In_Corso() const;

Q_SIGNALS:
    // The scanner ended: `riuscita` when it wrote its report.
    void finita(bool riuscita);

private:
    QProcess* m_processo = nullptr;
};
