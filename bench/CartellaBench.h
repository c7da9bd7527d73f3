#pragma once

#include <QString>
#include <QTemporaryDir>

#include <functional>

// A throw-away application folder for the benchmarks: the built application files with the
// bundled questionnaire (or a given one) as "Q.LYT", installed in the globals as the program's folder.
class CartellaBench {
public:
    // `questionario`: the Q.LYT to copy in (default: the one the build made, unanswered).
    explicit CartellaBench(const QString& questionario = QString());

    bool valida() const { return m_valida; }
    QString path() const;                         // ends with "/"

    // Runs SQL on the folder's Q.LYT (set-up only); false and a line on stderr on error.
    bool esegui(const QString& sql) const;

    // Every question answered as a plausible office would: each check box ticked, the first
    // option of every group chosen, each text typed in its format, and `righeTabella` rows in
    // the table of the people in charge (the table question that grows with the office).
    bool rispondi_a_tutto(int righeTabella = 3) const;

private:
    bool completa_tabelle() const;

    QTemporaryDir m_dir;
    bool m_valida = false;
};

// SQL that adds `righe` rows to the table of the people in charge.
QString Sql_Incaricati(int righe);

// Median of `volte` runs of `operazione`, in milliseconds; `preparazione` runs untimed before each.
double mediana_ms(int volte, const std::function<void()>& operazione,
                  const std::function<void()>& preparazione = {});

// Peak resident memory of this process so far, in MiB.
double memoria_massima_mib();

// One row of the table that ./bench/run prints.
void riga(const QString& misura, const QString& valore, const QString& obiettivo = QString());
