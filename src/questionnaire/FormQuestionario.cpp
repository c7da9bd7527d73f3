/*
 * Sets up the questionnaire section's starting layout and its error marking. The constructor
 * places each control in twips through the local helper at, some hidden or of zero size. The two
 * methods keep the focus request and the error mark that the engine reads. Segnala_Campo points
 * both at the same array element. Togli_Segnalazione clears only the mark, so a focus request
 * already made stays pending.
 */
#include "questionnaire/FormQuestionario.h"

namespace {

// Builds a Controllo from a position and size in twips, a caption and a visibility flag; every
// other field keeps its default.
Controllo at(int left, int top, int width, int height, const QString& caption = QString(), bool visible = true)
{
    Controllo c;
    c.Left = left;
    c.Top = top;
    c.Width = width;
    c.Height = height;
    c.Caption = caption;
    c.Visible = visible;
    return c;
}

} // namespace

FormQuestionario::FormQuestionario()
    : Check1(at(120, 60, 6615, 315, QStringLiteral("Check1")))
    , Option1(at(120, 360, 2235, 315, QStringLiteral("Option1")))
    , LabelDomanda(at(120, 1740, 2115, 255))
    , Text1(at(120, 720, 2295, 315))
    , Combo1(at(120, 1140, 2295, 315))
    , LabelTipo(at(0, 0, 0, 0, QStringLiteral("Tipo")))
    , LabelNecessaria(at(0, 0, 0, 0, QStringLiteral("LabelNecessaria")))
    , LabelVisualizza_textbox(at(0, 0, 0, 0, QStringLiteral("LabelVisualizza_textbox")))
    , LabelFormato(at(0, 0, 0, 0, QStringLiteral("LabelFormato")))
    , LabelDichiarazione(at(120, 0, 6615, 0))
{
    Text1(0).Enabled = false;
    Testo_Sezione_superiore = at(-60, 0, 7455, 255);
    TestoSezione = at(-60, 300, 7455, 555);
    TestoDomanda = at(60, 900, 6795, 495);
    LabelContatore = at(60, 5220, 2235, 315);
    // Max_Risp and Min_Risp take no room and stay hidden: they hold values, not a place on screen.
    Max_Risp = at(0, 0, 0, 0, QString(), false);
    Min_Risp = at(0, 0, 0, 0, QString(), false);
    Command4 = at(6900, 900, 495, 495, QStringLiteral("?"));
    Picture1 = at(120, 1440, 7335, 3735);
    Picture2 = at(0, 0, 7335, 3735, QString(), false);
    // Coordinates inside Picture1: the bar sits at its right edge (7020 + 255 = 7275 of 7335) and
    // is 70 twips shorter, while the grid is 40 twips smaller each way.
    VScroll1 = at(7020, 0, 255, 3735 - 70);
    VScroll1.Visible = false;
    GridEX1 = at(0, 0, 7335 - 40, 3735 - 40, QString(), false);
    // The three navigation buttons share the counter's line (top 5220), 660 twips apart.
    Command1[0] = at(2340, 5220, 615, 315, QStringLiteral("|<"));
    Command1[1] = at(3000, 5220, 615, 315, QStringLiteral("<"));
    Command1[2] = at(3660, 5220, 615, 315, QStringLiteral(">"));
    Command6[0] = at(6060, 5220, 1395, 315, QStringLiteral("Crea DPS"), false);
    // Index 4 and index 1 share one place (left 4620), so at most one of them should be visible at
    // a time; index 3 is not set up here.
    Command6[4] = at(4620, 5220, 1395, 315, QStringLiteral("Verifica DPS"), false);
    // Offered by the read-only view, where "Verifica DPS" was.
    Command6[1] = at(4620, 5220, 1395, 315, QStringLiteral("Nuova revisione"), false);
    // The final document copied where the doctor chooses, beside "Nuova revisione".
    Command6[2] = at(3120, 5220, 1395, 315, QStringLiteral("Salva una copia…"), false);
    RichTextBox2 = at(0, 0, 7475, 5155, QString(), false);
}

void FormQuestionario::Segnala_Campo(const QString& array, int indice)
{
    // A failed check both asks for the focus and marks the field.
    Focus_Array = array;
    Focus_Indice = indice;
    Errore_Array = array;
    Errore_Indice = indice;
}

void FormQuestionario::Togli_Segnalazione()
{
    // Only the mark is cleared; Focus_Array and Focus_Indice keep any request still pending.
    Errore_Array.clear();
    Errore_Indice = -1;
}
