// Checking the answers on the panel before they are saved.
#include "FixtureQuestionario.h"

#include "questionnaire/VerificaRisposte.h"

#include <functional>

namespace {

// Fixture whose helpers load answers onto the panel and imitate the user's ticks and choices, so
// each case below states only what it changes.
class VerificaRisposteTest : public FixtureQuestionario {
public:
    // Answer i of the given type; `obbl` and `input` as stored; `formato` its format code.
    void risposta(int i, int tipo, bool obbl = false, bool input = false, short formato = 1)
    {
        // Carica_Risposta gets answer i with id i and caption R<i>. The third argument grows by
        // 315 per answer, so i = 2 gives 690. Fields left out of the initializer keep their
        // defaults, so an answer is optional, has no input and uses format 1 unless the case says
        // otherwise.
        q.Pannello().Carica_Risposta(i, 120, 60 + 315 * i,
                                     {.Risposta_id = i, .Tipo = tipo, .Caption_risposta = QStringLiteral("R%1").arg(i),
                                      .Prevede_Input = input, .Obbligatoria = obbl, .Formato = formato});
    }
    // Ticks box i. The value is set before Check1_Click so the handler runs on a ticked box, and
    // the text is written last, after the handler has run.
    void spunta(int i, const QString& testo = QString())
    {
        f.Check1(i).Value = 1;
        q.Check1_Click(i);
        f.Text1(i).Text = testo;
    }
    // Chooses option i through the same click handler the panel uses, then writes its text.
    void scegli(int i, const QString& testo = QString())
    {
        q.Option1_Click(i);
        f.Text1(i).Text = testo;
    }
};

// Each row is a text, a format code and the expected result. Code 2 takes only whole numbers. Code
// 3 takes a comma decimal, dot thousands and a sign. Code 4 takes only dates that exist, so 31/02
// fails. Codes 0 and 7 pass anything, and an empty text passes under code 1.
TEST_F(VerificaRisposteTest, FormatCodes)
{
    const std::tuple<const char*, short, bool> casi[] = {
        {"12", 2, true},   {"1,5", 2, false},   {"1.5", 2, false},  {"1.000", 2, false}, {"abc", 2, false},
        {"1,5", 3, true},  {"1.000", 3, true},  {"-3", 3, true},    {"x1", 3, false},
        {"31/12/2005", 4, true}, {"31/02/2005", 4, false}, {"domani", 4, false},
        {"qualsiasi", 0, true}, {"", 1, true}, {"!", 7, true},
    };
    for (const auto& [testo, formato, atteso] : casi)
        EXPECT_EQ(Verifica_formato_risposta(QString::fromUtf8(testo), formato), atteso) << testo << " " << formato;
}

// Every case starts from an empty panel and empty limits and calls Verifica_Risposta once. A
// failure shows one critical message, for the first fault in answer order, and moves the focus to
// the faulty control when there is one.
TEST_F(VerificaRisposteTest, RulesInOrderFirstFaultOnly)
{
    // 100 characters is the limit named in the length message; 101 is one over it.
    const QString lungo100 = QString(100, QLatin1Char('a'));
    const QString lungo101 = QString(101, QLatin1Char('a'));
    struct Caso {
        const char* nome;
        std::function<void(VerificaRisposteTest&)> prepara;
        QString messaggio;   // "" = passes
        QString focus;       // "Text1_2", "Combo1_1" or ""
    };
    const QString manca = QStringLiteral("E' necessario inserire una risposta");
    const QString formato = QStringLiteral("Formato risposta non valido: scrivere un numero intero, per esempio 3");
    const QString data = QStringLiteral("Formato risposta non valido: scrivere la data nella forma GG/MM/AAAA, per esempio 31/01/2026");
    const QString lunga = QStringLiteral("Risposta troppo lunga: massimo caratteri consentiti: 100");
    // The missing-answer message is expected with a trailing space for lists and chosen options,
    // and without one for text boxes. A ticked required box with no text box fails without setting
    // any focus.
    const Caso casi[] = {
        {"empty panel", [](auto&) {}, "", ""},
        {"required text empty", [](auto& t) { t.risposta(1, 2, true); }, manca, "Text1_1"},
        {"optional text empty", [](auto& t) { t.risposta(1, 2, false); }, "", ""},
        {"100 characters pass, spaces trimmed",
         [&](auto& t) { t.risposta(1, 2); t.f.Text1(1).Text = "  " + lungo100 + " "; }, "", ""},
        {"101 characters fail", [&](auto& t) { t.risposta(1, 2); t.f.Text1(1).Text = lungo101; }, lunga, "Text1_1"},
        {"whole number rejects 1,5", [](auto& t) { t.risposta(1, 2, false, false, 2); t.f.Text1(1).Text = "1,5"; },
         formato, "Text1_1"},
        {"two faults: only the first",
         [](auto& t) { t.risposta(1, 2, false, false, 4); t.f.Text1(1).Text = "x"; t.risposta(2, 2, true); },
         data, "Text1_1"},
        {"ticked box, required, no text box shown",
         [](auto& t) { t.risposta(1, 1, true, false); t.spunta(1); }, manca, ""},
        {"ticked box, required, text given", [](auto& t) { t.risposta(1, 1, true, true); t.spunta(1, "ok"); }, "", ""},
        {"ticked box, optional text never tested",
         [&](auto& t) { t.risposta(1, 1, false, true, 2); t.spunta(1, lungo101); }, "", ""},
        {"unticked required box not tested", [](auto& t) { t.risposta(1, 1, true, true); }, "", ""},
        {"required list empty", [](auto& t) { t.risposta(1, 3, true); }, manca + " ", "Combo1_1"},
        {"list: format before length",
         [&](auto& t) { t.risposta(1, 3, false, false, 2); t.f.Combo1(1).Text = lungo101; }, formato, "Combo1_1"},
        {"list too long", [&](auto& t) { t.risposta(1, 3); t.f.Combo1(1).Text = lungo101; }, lunga, "Combo1_1"},
        {"required option, none chosen",
         [](auto& t) { t.risposta(1, 4, true); t.risposta(2, 4); },
         "E' necessario selezionare almeno una opzione", ""},
        {"required option, another chosen", [](auto& t) { t.risposta(1, 4, true); t.risposta(2, 4); t.scegli(2); },
         "", ""},
        {"only 'Se selezionato' option does not demand a choice",
         [](auto& t) { t.risposta(1, 4, true, true); t.risposta(2, 4); }, "", ""},
        {"chosen option needs its text", [](auto& t) { t.risposta(1, 4, true, true); t.scegli(1); },
         manca + " ", "Text1_1"},
        {"chosen option with bad format",
         [](auto& t) { t.risposta(1, 4, true, true, 3); t.scegli(1, "tanti"); }, "Foramto risposta non valido: scrivere un numero, per esempio 2,5",
         "Text1_1"},
        {"maximum count", [](auto& t) {
             // Two ticked boxes and a filled text box count as three answers, one more than the
             // maximum of 2.
             t.risposta(1, 1); t.risposta(2, 1); t.risposta(3, 2);
             t.spunta(1); t.spunta(2); t.f.Text1(3).Text = "x"; t.f.Max_Risp.Text = "2"; },
         "E' possibile selezionare un massimo di 2 risposte", ""},
        {"minimum count", [](auto& t) { t.risposta(1, 1); t.risposta(2, 3); t.f.Min_Risp.Text = "1"; },
         "E' necessario selezionare almeno 1 risposta", ""},
        {"limits 0 or empty mean none", [](auto& t) {
             // A maximum of 0 is no limit, so two ticks pass; the empty minimum left by the reset
             // is no limit either.
             t.risposta(1, 1); t.risposta(2, 1); t.spunta(1); t.spunta(2); t.f.Max_Risp.Text = "0"; }, "", ""},
    };
    for (const Caso& c : casi) {
        // Panel, both limits and messages are reset so no case inherits another's state.
        q.Pannello().resetta_controlli();
        f.Max_Risp.Text.clear();
        f.Min_Risp.Text.clear();
        fake.messages.clear();
        c.prepara(*this);
        // The focus is cleared after preparing, so only the check can set it; -1 makes the string
        // built below empty.
        f.Focus_Array.clear();
        f.Focus_Indice = -1;
        const bool ok = q.Verifica_Risposta(1);
        EXPECT_EQ(ok, c.messaggio.isEmpty()) << c.nome;
        EXPECT_EQ(fake.lastMessage(), c.messaggio) << c.nome;
        if (!ok) {
            ASSERT_EQ(fake.messages.size(), 1) << c.nome;
            EXPECT_EQ(fake.messages[0].buttonsAndIcon, Ui::vbCritical) << c.nome;
        }
        // Focus is written as array name and index, so Text1 and 2 give Text1_2; an index of 0 or
        // less counts as no focus.
        const QString focus = f.Focus_Indice > 0 ? f.Focus_Array + "_" + QString::number(f.Focus_Indice) : "";
        EXPECT_EQ(focus, c.focus) << c.nome;
    }
}

} // namespace
