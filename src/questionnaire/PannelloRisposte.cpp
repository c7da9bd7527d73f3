#include "questionnaire/PannelloRisposte.h"

#include "data/CodiciRisposta.h"
#include "data/Database.h"
#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "data/Sessione.h"
#include "data/Valori.h"

#include <QHash>

#include <algorithm>

namespace {

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

// Room kept before the scroll bar, and the narrowest a field may be made to fit.
constexpr int kMargine = 60;
constexpr int kLarghezzaMinimaCampo = 1200;
// A declaration starts under its answer's caption, past the box, and keeps clear of the scroll bar.
constexpr int kRientroDichiarazione = 300;
constexpr int kMargineDichiarazione = 200;

} // namespace

PannelloRisposte::PannelloRisposte(FormQuestionario& form, Sessione& sessione, const Valori_Globali& valori)
    : TextWidth(Misura_Font_Applicazione())
    , Interlinea(&Interlinea_Font_Applicazione)
    , Oggi([] { return QDate::currentDate(); })
    , f(form)
    , m_sessione(sessione)
    , m_valori(valori)
    , m_griglia(form, sessione, valori)
{
}

QString PannelloRisposte::Valore_Predefinito(const DatiRisposta& r) const
{
    if (r.VALORE_DEFAULT.isEmpty() || r.Risposta_Selezionata)
        return r.Testo_Risposta;
    // Today, or a day counted from it, directly or through a general variable.
    const QString diretto = Data_Calcolata(r.VALORE_DEFAULT, Oggi());
    if (diretto != r.VALORE_DEFAULT)
        return diretto;
    return Data_Calcolata(Leggi_Variabile(m_sessione.Connessione(), m_valori, r.VALORE_DEFAULT, QString()), Oggi());
}

const RispostaPannello* PannelloRisposte::Risposta(int i) const
{
    for (const RispostaPannello& r : m_risposte)
        if (r.Indice == i)
            return &r;
    return nullptr;
}

void PannelloRisposte::Carica_Risposta(int i, int left, int top, const DatiRisposta& r)
{
    RispostaPannello risposta;
    risposta.Indice = i;
    risposta.Risposta_id = r.Risposta_id;
    risposta.Tipo = r.Tipo;
    risposta.Formato = r.Formato;
    risposta.Necessaria = r.Obbligatoria ? RispostaPannello::Richiesta::Sempre : RispostaPannello::Richiesta::No;
    risposta.Con_Testo = r.Prevede_Input && (r.Tipo == Risposta_Casella || r.Tipo == Risposta_Opzione);
    // A required text of an option is asked for only once the option is chosen.
    if (r.Tipo == Risposta_Opzione && r.Prevede_Input && r.Obbligatoria)
        risposta.Necessaria = RispostaPannello::Richiesta::Se_Selezionata;
    risposta.Caption = r.Caption_risposta;
    risposta.Valore_Minimo = r.Valore_Minimo;
    risposta.Valore_Massimo = r.Valore_Massimo;
    // Kept in the order of the rows, one per row.
    auto dopo = std::find_if(m_risposte.begin(), m_risposte.end(), [i](const RispostaPannello& x) { return x.Indice >= i; });
    if (dopo != m_risposte.end() && dopo->Indice == i)
        *dopo = risposta;
    else
        m_risposte.insert(dopo, risposta);

    const int larghezza = r.WIDHT_EXE == 0 ? f.Text1(0).Width : r.WIDHT_EXE;
    const QString testo = Valore_Predefinito(r);

    for (ArrayControlli* a : {&f.Check1, &f.Text1, &f.LabelDomanda, &f.Combo1, &f.Option1, &f.LabelTipo,
                              &f.LabelNecessaria, &f.LabelVisualizza_textbox, &f.LabelFormato}) {
        a->Load(i);
        (*a)(i).Tag = QString::number(r.Risposta_id);
    }
    Controllo& check = f.Check1(i);
    Controllo& text = f.Text1(i);
    Controllo& label = f.LabelDomanda(i);
    Controllo& combo = f.Combo1(i);
    Controllo& option = f.Option1(i);
    text.Width = larghezza;
    combo.Width = larghezza;
    for (ArrayControlli* a : {&f.Check1, &f.Text1, &f.LabelDomanda, &f.Combo1, &f.Option1, &f.LabelTipo,
                              &f.LabelNecessaria, &f.LabelFormato}) {
        (*a)(i).ToolTipText = r.RISPOSTA_HELP;
        (*a)(i).Left = left;
        (*a)(i).Top = top;
    }
    f.LabelTipo(i).Caption = QString::number(r.Tipo);
    label.Caption = r.Caption_risposta;
    option.Caption = r.Caption_risposta;
    check.Caption = r.Caption_risposta;
    text.Text = testo;
    combo.Text = testo;
    f.LabelFormato(i).Caption = QString::number(r.Formato);
    const int larghezzaCaption = TextWidth(r.Caption_risposta);
    label.Width = larghezzaCaption + 500;
    f.LabelVisualizza_textbox(i).Caption = kFalse;
    f.LabelNecessaria(i).Caption = r.Obbligatoria ? kTrue : kFalse;
    // A ticked box reacts as if the user had ticked it: its text box is enabled.
    if (r.Risposta_Selezionata) {
        check.Value = 1;
        Check1_Click(i);
    }

    switch (r.Tipo) {
    case Risposta_Casella:
        check.Visible = true;
        check.Width = larghezzaCaption + 500;
        if (r.Prevede_Input) {
            text.Visible = true;
            text.Left = check.Left + larghezzaCaption + 500;
            f.LabelVisualizza_textbox(i).Caption = kTrue;
        }
        break;
    case Risposta_Testo:
        label.Visible = true;
        text.Visible = true;
        text.Enabled = true;
        text.Left = label.Left + larghezzaCaption + 500;
        break;
    case Risposta_Elenco:
        Carica_Elenco(i, r);
        label.Visible = true;
        combo.Visible = true;
        combo.Left = check.Left + larghezzaCaption + 500;
        combo.Text = testo;
        break;
    case Risposta_Opzione:
        option.Visible = true;
        option.Width = larghezzaCaption + 500;
        if (r.Risposta_Selezionata)
            Seleziona_Opzione(i);
        if (r.Prevede_Input) {
            text.Visible = true;
            text.Left = option.Left + larghezzaCaption + 500;
            if (f.LabelNecessaria(i).Caption == kTrue)
                f.LabelNecessaria(i).Caption = QStringLiteral("Se selezionato");
            f.LabelVisualizza_textbox(i).Caption = kTrue;
            text.Enabled = r.Risposta_Selezionata;
        }
        break;
    default:
        break;  // an unknown type shows nothing but keeps its row
    }

    // A long text takes several rows: its box grows down, the next answer starts below it.
    if (r.Formato == Formato_Testo_Lungo && text.Visible) {
        const int riga = f.Check1(0).Height;
        for (Controllo* c : {&check, &option, &label, &combo})
            c->Height = riga * Righe_Testo_Lungo;
        text.Height = riga * Righe_Testo_Lungo - riga / 4;
    }

    // Read under its answer before ">" asks to confirm it: in sight with the answer, not below
    // the explanation's fold.
    if (const QString dichiarazione = r.Risposta_Warning.trimmed(); !dichiarazione.isEmpty()) {
        f.LabelDichiarazione.Load(i);
        Controllo& d = f.LabelDichiarazione(i);
        d.Tag = QString::number(r.Risposta_id);
        d.Caption = QStringLiteral("Se selezionata, sul DPS verrà dichiarato:");
        d.Text = QString(dichiarazione).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        d.Left = left + kRientroDichiarazione;
        d.Top = top + check.Height;
        d.Visible = true;
        Misura_Dichiarazione(i, f.VScroll1.Left - kMargine);
    }
}

int PannelloRisposte::Righe_A_Capo(const QString& testo, int larghezza) const
{
    const int utile = qMax(1, larghezza);
    const QChar spazio(u' ');
    // Each word is measured once; a line is measured whole only to settle where it breaks. The
    // sum of its words' widths guesses the break (kerning and rounding make it a little off), the
    // line measured whole decides it, and a line never gets narrower as words join it: the lines
    // are those that adding word after word and measuring each time would give.
    QHash<QString, int> misure;
    const auto misura = [&](const QString& t) {
        auto m = misure.constFind(t);
        if (m == misure.cend())
            m = misure.insert(t, TextWidth(t));
        return *m;
    };
    int righe = 0;
    for (const QString& paragrafo : QString(testo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'))) {
        ++righe;
        const QStringList parole = paragrafo.split(spazio, Qt::SkipEmptyParts);
        QString riga;
        for (qsizetype i = 0; i < parole.size();) {
            if (riga.isEmpty()) {
                riga = parole[i++];
            } else {
                // The words from i on that the guess puts on this line, then the exact count.
                const auto con = [&](qsizetype quante) {
                    QString r = riga;
                    for (qsizetype k = 0; k < quante; ++k)
                        r += spazio + parole[i + k];
                    return r;
                };
                qsizetype quante = 0;
                for (int stima = misura(riga); i + quante < parole.size(); ++quante) {
                    stima += misura(spazio + parole[i + quante]);
                    if (stima > utile)
                        break;
                }
                bool troppe = false;
                while (quante > 0 && TextWidth(con(quante)) > utile) {
                    --quante;
                    troppe = true;
                }
                while (!troppe && i + quante < parole.size() && TextWidth(con(quante + 1)) <= utile)
                    ++quante;
                riga = con(quante);
                i += quante;
                if (i == parole.size())
                    break;
                ++righe;
                riga = parole[i++];
            }
            // A word wider than the line is broken across lines.
            while (misura(riga) > utile && riga.size() > 1) {
                qsizetype n = riga.size() - 1;
                while (n > 1 && TextWidth(riga.left(n)) > utile)
                    --n;
                ++righe;
                riga = riga.mid(n);
            }
        }
    }
    return righe;
}

// As many lines as the text takes at the width it has, with a little room for the slanted letters
// of the declaration itself.
void PannelloRisposte::Misura_Dichiarazione(int i, int fine)
{
    if (!f.LabelDichiarazione.Esiste(i))
        return;
    Controllo& d = f.LabelDichiarazione(i);
    d.Width = qMax(kLarghezzaMinimaCampo, fine - d.Left);
    const int righe = Righe_A_Capo(d.Caption + QLatin1Char(' ') + d.Text, (d.Width - kMargineDichiarazione) * 95 / 100);
    d.Height = righe * Interlinea() + f.Check1(0).Height / 3;
}

int PannelloRisposte::Tolleranza(int i) const
{
    return f.LabelDichiarazione.Esiste(i) ? 0 : f.Check1(0).Height;
}

int PannelloRisposte::Altezza_Riga(int i) const
{
    const int controlli = f.Check1(i).Height;
    return f.LabelDichiarazione.Esiste(i) ? controlli + f.LabelDichiarazione(i).Height : controlli;
}

// The list of a list answer comes from a stored statement. One that fails leaves the list
// empty with a message, and the question still shows.
void PannelloRisposte::Carica_Elenco(int i, const DatiRisposta& r)
{
    if (r.Origine_dati.isEmpty())
        return;
    try {
        Recordset rs;
        m_sessione.Connessione().Execute(r.Origine_dati, &rs);
        if (!rs.Eof()) {
            QStringList& lista = f.Combo1(i).Lista;
            lista.clear();
            for (; !rs.Eof(); rs.MoveNext())
                lista << rs.Testo(0);
        }
    } catch (const ErroreDatabase& e) {
        f.Combo1(i).Lista.clear();
        if (Avvisa)
            Avvisa(Esito::Fallito(QStringLiteral("Impossibile caricare l'elenco della risposta '") + r.Caption_risposta
                                      + QStringLiteral("':\r\n") + e.descrizione(),
                                  Ui::vbCritical));
    }
}

void PannelloRisposte::resetta_controlli()
{
    f.Togli_Segnalazione();
    m_risposte.clear();
    for (ArrayControlli* a : {&f.Check1, &f.LabelDomanda, &f.Text1, &f.Combo1, &f.Option1, &f.LabelTipo,
                              &f.LabelNecessaria, &f.LabelVisualizza_textbox, &f.LabelFormato, &f.LabelDichiarazione}) {
        for (int i = a->UBound(); i >= 1; --i)
            a->Unload(i);
    }
}

// Table questions: the grid and its column set-up come with the table editor.
void PannelloRisposte::Carica_Tabella(const QString& file_layout)
{
    m_griglia.Carica_Tabella(file_layout);
}

void PannelloRisposte::Imposta_Colonna_Tabella(int i, const QString& caption, const QString& origine_dati)
{
    m_griglia.Imposta_Colonna(i, caption, origine_dati);
}

void PannelloRisposte::Resetta_grid()
{
    m_griglia.Resetta_grid();
}

void PannelloRisposte::Inizia_Layout()
{
    Passi_Scorrimento = 1;
    Righe_Pannello = 0;
}

void PannelloRisposte::Conta_Riga(int i)
{
    // A row taller than the others counts by its bottom edge; a declaration is read whole or
    // scrolled to, never left cut by the area's edge.
    if (f.Check1(i).Top + Altezza_Riga(i) - Tolleranza(i) > f.Picture1.Height)
        ++Passi_Scorrimento;
    else
        ++Righe_Pannello;
}

void PannelloRisposte::Allinea_Controlli()
{
    int l = 0;
    for (ArrayControlli* a : {&f.Text1, &f.Combo1})
        for (int i = 1; i <= a->UBound(); ++i)
            if (a->Esiste(i) && (*a)(i).Left > l)
                l = (*a)(i).Left;
    // Nothing runs under the scroll bar: the fields keep a usable width, narrowed to end
    // before it, and a caption that would reach its field is cut there (the view shows a cut
    // caption whole in its tooltip).
    const int fine = f.VScroll1.Left - kMargine;
    for (const RispostaPannello& r : m_risposte)
        Misura_Dichiarazione(r.Indice, fine);
    l = qMin(l, fine - kLarghezzaMinimaCampo);
    for (ArrayControlli* a : {&f.Text1, &f.Combo1})
        for (int i = 1; i <= a->UBound(); ++i)
            if (a->Esiste(i)) {
                Controllo& c = (*a)(i);
                c.Left = l;
                c.Width = qMin(c.Width, fine - l);
            }
    for (const RispostaPannello& r : m_risposte) {
        const int i = r.Indice;
        if (!f.Check1.Esiste(i))
            continue;
        const bool campo = r.Tipo == Risposta_Testo || r.Tipo == Risposta_Elenco || r.Con_Testo;
        const int limite = campo ? l : fine;
        for (Controllo* c : {&f.Check1(i), &f.Option1(i), &f.LabelDomanda(i)})
            c->Width = qMax(0, qMin(c->Width, limite - c->Left));
    }
}

void PannelloRisposte::Termina_Layout()
{
    --Righe_Pannello;
    Controllo& bar = f.VScroll1;
    if (Passi_Scorrimento == 1) {
        bar.Visible = false;
        return;
    }
    bar.Visible = true;
    bar.Min = 1;
    bar.Max = Passi_Scorrimento + 1;
    // The window of position 1 is built even when the bar already stood there.
    VScroll1_Change(1);
}

void PannelloRisposte::Riadatta_Righe()
{
    const int posizione = f.VScroll1.Visible ? f.VScroll1.Value : 1;
    int righe = 0;
    int fondo = f.Check1(0).Top;
    Inizia_Layout();
    for (const RispostaPannello& r : m_risposte) {
        if (!f.Check1.Esiste(r.Indice))
            continue;
        // Where the answer stood when it was loaded, the rows packed from the first one.
        ++righe;
        fondo += Altezza_Riga(r.Indice);
        if (fondo + f.Check1(0).Height - Tolleranza(r.Indice) > f.Picture1.Height)
            ++Passi_Scorrimento;
        else
            ++Righe_Pannello;
    }
    if (righe == 0)
        return;
    --Righe_Pannello;
    Controllo& bar = f.VScroll1;
    bar.Visible = Passi_Scorrimento > 1;
    if (!bar.Visible) {
        Scrolla_Risposte(1);
        return;
    }
    bar.Min = 1;
    bar.Max = Passi_Scorrimento + 1;
    VScroll1_Change(posizione);
}

void PannelloRisposte::VScroll1_Change(int value)
{
    f.VScroll1.Value = qBound(f.VScroll1.Min, value, f.VScroll1.Max);
    Scrolla_Risposte(f.VScroll1.Value);
}

void PannelloRisposte::Scrolla_Risposte(int p)
{
    int h = f.Check1(0).Height; // the height of the row above
    int y = f.Check1(0).Top;
    for (const RispostaPannello& r : m_risposte) {
        const int i = r.Indice;
        if (!f.Check1.Esiste(i))
            continue;
        const int t = r.Tipo;
        Controllo* riga[] = {&f.Check1(i), &f.Combo1(i), &f.Option1(i), &f.Text1(i), &f.LabelDomanda(i)};
        for (Controllo* c : riga)
            c->Visible = false;
        Controllo* dichiarazione = f.LabelDichiarazione.Esiste(i) ? &f.LabelDichiarazione(i) : nullptr;
        if (dichiarazione)
            dichiarazione->Visible = false;
        if (i < p || i > p + Righe_Pannello)
            continue;
        y += h;
        h = Altezza_Riga(i);
        for (Controllo* c : riga)
            c->Top = y;
        if (dichiarazione) {
            dichiarazione->Top = y + f.Check1(i).Height;
            dichiarazione->Visible = true;
        }
        const bool conTesto = r.Con_Testo;
        switch (t) {
        case Risposta_Casella:
            f.Check1(i).Visible = true;
            f.Text1(i).Visible = conTesto;
            break;
        case Risposta_Testo:
            f.LabelDomanda(i).Visible = true;
            f.Text1(i).Visible = true;
            break;
        case Risposta_Elenco:
            f.LabelDomanda(i).Visible = true;
            f.Combo1(i).Visible = true;
            break;
        case Risposta_Opzione:
            f.Option1(i).Visible = true;
            f.Text1(i).Visible = conTesto;
            break;
        default:
            break;
        }
    }
}

void PannelloRisposte::Richiedi_Focus(const QString& array, int index)
{
    f.Focus_Array = array;
    f.Focus_Indice = index;
}

void PannelloRisposte::Check1_Click(int index)
{
    if (!f.Check1.Esiste(index) || !f.Text1.Esiste(index))
        return;
    Controllo& text = f.Text1(index);
    if (f.Check1(index).Value == 1) {
        text.Enabled = true;
        if (text.Visible)
            Richiedi_Focus(QStringLiteral("Text1"), index);
    } else {
        text.Enabled = false;
        if (text.Visible)
            text.Text.clear();
    }
}

void PannelloRisposte::Option1_Click(int index)
{
    for (int i = 1; i <= f.Option1.UBound(); ++i) {
        if (!f.Option1.Esiste(i) || !f.Option1(i).Visible || !f.Text1.Esiste(i))
            continue;
        Controllo& text = f.Text1(i);
        if (i != index) {
            text.Enabled = false;
            text.Text.clear();
        } else {
            text.Enabled = true;
            if (text.Visible)
                Richiedi_Focus(QStringLiteral("Text1"), i);
        }
    }
}

void PannelloRisposte::Seleziona_Opzione(int index)
{
    // The options of a question are one group: choosing one clears the others.
    for (int i = 1; i <= f.Option1.UBound(); ++i)
        if (f.Option1.Esiste(i))
            f.Option1(i).Value = i == index ? 1 : 0;
    Option1_Click(index);
}
