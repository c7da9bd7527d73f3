#include "questionnaire/Questionario.h"

#include "data/Module1.h"

void Questionario::Conta_Domande()
{
}

void Questionario::Mostra_Domanda(int domanda_id, bool)
{
    Domanda_Corrente = domanda_id;
}

void Questionario::Compila_Riepilogo()
{
}

void Questionario::disabilita_modifica_questionario()
{
    FormQuestionario& f = m_form;
    f.LabelContatore.Visible = false;
    for (Controllo& c : f.Command1)
        c.Visible = false;
    f.Command6[4].Visible = false;
    Controllo& documento = f.Command6[0];
    if (documento.Caption != QLatin1String("Visualizza DPS")) {
        // Wider by 100 twips, growing to the left so that its right edge stays put.
        documento.Caption = QStringLiteral("Visualizza DPS");
        documento.Left -= 100;
        documento.Width += 100;
    }
    documento.Visible = true;
    f.RichTextBox2.Rtf.clear();
    f.RichTextBox2.Text = QStringLiteral("IL QUESTIONARIO DEL ") + G().Data_Questionario + QStringLiteral(" RISULTA GIA' ESEGUITO");
}
