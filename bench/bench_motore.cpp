// Speed of the wizard engine on the bundled questionnaire: showing a question (the largest,
// and the slowest of all) and saving the answers of the largest question.
#include "CartellaBench.h"

#include "data/Database.h"
#include "data/Module1.h"
#include "questionnaire/Questionario.h"
#include "system/NullUi.h"

#include <QGuiApplication>

#include <utility>

namespace {

// Declarations are confirmed, so that saving goes the whole way.
class UiConferma : public NullUi {
public:
    bool Conferma_Warning(const QString&, const QString&) override { return true; }
};

// (question id, number of answers) of the question with the most answers.
std::pair<int, int> Domanda_Piu_Grande()
{
    std::pair<int, int> esito{0, 0};
    if (!Apri_Database())
        return esito;
    Recordset rs;
    rs.Open(QStringLiteral("SELECT DOMANDA_ID, COUNT(*) AS N FROM RISPOSTE GROUP BY DOMANDA_ID ORDER BY 2 DESC, 1"),
            G().Connessione);
    if (!rs.Eof())
        esito = {rs.Testo(0).toInt(), rs.Testo(1).toInt()};
    rs.Close();
    Chiudi_Database();
    return esito;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv); // the answer panel measures texts in the window's font
    UiConferma nessunaFinestra;
    setUi(&nessunaFinestra);
    CartellaBench cartella;
    if (!cartella.valida() || !cartella.rispondi_a_tutto())
        return 1;

    Questionario q;
    q.Conta_Domande();
    const auto [grande, risposte] = Domanda_Piu_Grande();

    q.Mostra_Domanda(grande, true);
    if (q.Domanda_Corrente != grande) {
        std::fprintf(stderr, "la domanda %d non compare\n", grande);
        return 1;
    }
    const double mostra = mediana_ms(50, [&] { q.Mostra_Domanda(grande, true); });
    riga(QStringLiteral("Mostra_Domanda, domanda più grande (%1, %2 risposte)").arg(grande).arg(risposte),
         QStringLiteral("%1 ms").arg(mostra, 0, 'f', 2), QStringLiteral("< 10 ms"));

    // Every question in turn: the slowest one is what the user may meet.
    double peggiore = 0;
    int lenta = 0;
    for (int id = 1; id <= G().Numero_Domande; ++id) {
        const double t = mediana_ms(5, [&] { q.Mostra_Domanda(id, true); });
        if (t > peggiore) {
            peggiore = t;
            lenta = q.Domanda_Corrente;
        }
    }
    riga(QStringLiteral("Mostra_Domanda, la più lenta di %1 (domanda %2)").arg(G().Numero_Domande).arg(lenta),
         QStringLiteral("%1 ms").arg(peggiore, 0, 'f', 2), QStringLiteral("< 10 ms"));

    // Saving: the answers come back ticked from the database, so every save stores them all.
    bool salvata = true;
    const double salva = mediana_ms(
        30, [&] { salvata &= q.Salva_Risposta(grande); }, [&] { q.Mostra_Domanda(grande, true); });
    if (!salvata) {
        std::fprintf(stderr, "Salva_Risposta della domanda %d non riuscita\n", grande);
        return 1;
    }
    riga(QStringLiteral("Salva_Risposta, domanda %1 (%2 risposte)").arg(grande).arg(risposte),
         QStringLiteral("%1 ms").arg(salva, 0, 'f', 2));
    riga(QStringLiteral("Memoria massima, motore del questionario"),
         QStringLiteral("%1 MiB").arg(memoria_massima_mib(), 0, 'f', 1));
    setUi(nullptr);
    return 0;
}
