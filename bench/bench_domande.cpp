// Showing questions as the user waits for them: the real main window on the display, its
// questionnaire section walked with ">" from the first question to the closing page, each
// click timed until the window has repainted. Then the table of the people in charge filled
// with 10, 100, 1 000 and 10 000 rows and shown the same way. Prints lines of the form
//   passo <slowest ms> <median over the pages ms> <pages> <the slowest page, blanks as "_">
//   tabella <rows> <ms>
//   memoria <peak MiB>
#include "CartellaBench.h"

#include "app/FrmMain.h"
#include "app/Main.h"
#include "controller/Impostazioni.h"
#include "system/NullUi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Declarations are confirmed, so that every question can be left with ">".
class UiConferma : public NullUi {
public:
    bool Conferma_Warning(const QString&, const QString&) override { return true; }
    int MsgBox(const QString& testo, int pulsantiEIcona, const QString& titolo) override
    {
        ultimo = testo;
        return NullUi::MsgBox(testo, pulsantiEIcona, titolo);
    }
    QString ultimo; // the last message, to say why a question was refused
};

const int kGiri = 9;

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

class Percorso {
public:
    explicit Percorso(FrmMain& finestra) : m_finestra(finestra)
    {
        m_primo = finestra.findChild<QAbstractButton*>(QStringLiteral("Command1_0"));
        m_indietro = finestra.findChild<QAbstractButton*>(QStringLiteral("Command1_1"));
        m_avanti = finestra.findChild<QAbstractButton*>(QStringLiteral("Command1_2"));
        m_contatore = finestra.findChild<QLabel*>(QStringLiteral("LabelContatore"));
        m_griglia = finestra.findChild<QTableView*>(QStringLiteral("GridEX1"));
    }

    bool valido() const { return m_primo && m_indietro && m_avanti && m_contatore && m_griglia; }

    // A click, until the window has repainted.
    double clic(QAbstractButton* b)
    {
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return t.nsecsElapsed() / 1e6;
    }

    QString contatore() const { return m_contatore->text(); }
    bool avanti_attivo() const { return m_avanti->isVisible() && m_avanti->isEnabled(); }

    // The question on screen is the table of the people in charge.
    bool tabella_incaricati() const
    {
        return m_griglia->isVisible() && m_griglia->model()->columnCount() > 0
            && m_griglia->model()->headerData(0, Qt::Horizontal).toString() == QLatin1String("Nome e cognome");
    }
    int righe_griglia() const { return m_griglia->model()->rowCount(); }

    QAbstractButton* primo() const { return m_primo; }
    QAbstractButton* indietro() const { return m_indietro; }
    QAbstractButton* avanti() const { return m_avanti; }

private:
    FrmMain& m_finestra;
    QAbstractButton* m_primo = nullptr;
    QAbstractButton* m_indietro = nullptr;
    QAbstractButton* m_avanti = nullptr;
    QLabel* m_contatore = nullptr;
    QTableView* m_griglia = nullptr;
};

bool Righe_Incaricati(const CartellaBench& cartella, int righe)
{
    return cartella.esegui(QStringLiteral("BEGIN; DELETE FROM INCARICATI;") + Sql_Incaricati(righe)
                           + QStringLiteral("COMMIT;"));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Imposta_Nomi_Applicazione();
    UiConferma nessunaFinestra;
    setUi(&nessunaFinestra);
    CartellaBench cartella;
    if (!cartella.valida() || !cartella.rispondi_a_tutto() || !Leggi_Impostazioni())
        return 1;

    FrmMain finestra;
    if (!finestra.Carica())
        return 1;
    finestra.show();
    if (!QTest::qWaitForWindowExposed(&finestra))
        return 1;
    auto* menu = finestra.findChild<QAbstractButton*>(QStringLiteral("PictureCommand_1"));
    Percorso p(finestra);
    if (!menu || !p.valido()) {
        std::fprintf(stderr, "la finestra non ha i controlli attesi\n");
        return 1;
    }
    QTest::mouseClick(menu, Qt::LeftButton);
    QCoreApplication::processEvents();

    // The walk, kGiri times. The times of a page are matched across the walks by the page
    // shown, not by the step's number: the answers the first walk saves skip a question in
    // the next ones, and a count of steps would set each page beside the one after it.
    std::vector<std::vector<double>> passi;
    QStringList contatori;
    QHash<QString, int> indici;
    bool tabella = false;
    for (int giro = 0; giro < kGiri; ++giro) {
        p.clic(p.primo());
        QHash<QString, int> viste;
        for (int passo = 0; p.avanti_attivo() && passo < 500; ++passo) {
            const QString prima = p.contatore();
            const double ms = p.clic(p.avanti());
            if (p.contatore() == prima && p.avanti_attivo()) {
                std::fprintf(stderr, "la domanda \"%s\" non si lascia con \">\": %s\n", qPrintable(prima),
                             qPrintable(nessunaFinestra.ultimo));
                return 1;
            }
            // The closing page keeps the last question's counter.
            const QString pagina = p.avanti_attivo() ? p.contatore() : p.contatore() + QStringLiteral(", pagina finale");
            const QString chiave = pagina + QLatin1Char('#') + QString::number(viste[pagina]++);
            if (!indici.contains(chiave)) {
                indici.insert(chiave, int(passi.size()));
                passi.emplace_back();
                contatori << pagina;
            }
            passi[indici.value(chiave)].push_back(ms);
            tabella |= p.tabella_incaricati();
        }
    }
    std::vector<double> mediane;
    int lento = 0;
    for (const auto& tempi : passi) {
        mediane.push_back(mediana(tempi));
        if (mediane.back() > mediane[lento])
            lento = int(mediane.size()) - 1;
    }
    if (mediane.empty() || !tabella) {
        std::fprintf(stderr, "il percorso non ha mostrato la tabella degli incaricati\n");
        return 1;
    }
    std::printf("passo %.2f %.2f %d %s\n", mediane[lento], mediana(mediane), int(mediane.size()),
                qPrintable(QString(contatori[lento]).replace(QLatin1Char(' '), QLatin1Char('_'))));

    // The table: reached with ">" from the question before it, then shown again from there.
    for (int righe : {10, 100, 1000, 10000}) {
        if (!Righe_Incaricati(cartella, righe))
            return 1;
        p.clic(p.primo());
        for (int passo = 0; passo < 500 && !p.tabella_incaricati() && p.avanti_attivo(); ++passo)
            p.clic(p.avanti());
        std::vector<double> tempi;
        for (int i = 0; i < kGiri; ++i) {
            // "<" passes over a question off the answered path: ">" may need more than one step
            // back to the table; the step that shows it is the one timed.
            p.clic(p.indietro());
            double ms = p.clic(p.avanti());
            for (int passo = 0; passo < 10 && !p.tabella_incaricati() && p.avanti_attivo(); ++passo)
                ms = p.clic(p.avanti());
            tempi.push_back(ms);
            if (!p.tabella_incaricati()) {
                std::fprintf(stderr, "la tabella degli incaricati non è sullo schermo (%s): %s\n",
                             qPrintable(p.contatore()), qPrintable(nessunaFinestra.ultimo));
                return 1;
            }
        }
        std::printf("tabella %d %.2f\n", righe, mediana(tempi));
        std::fflush(stdout);
    }
    std::printf("memoria %.1f\n", memoria_massima_mib());
    finestra.close();
    setUi(nullptr);
    return 0;
}
