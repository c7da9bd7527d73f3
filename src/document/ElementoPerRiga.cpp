#include "document/ElementoPerRiga.h"

#include "data/Recordset.h"
#include "data/Sessione.h"
#include "document/OperazioniPagina.h"
#include "document/Passaggio.h"
#include "document/RenderingPagina.h"

namespace {

// "{FIELD}" in a text becomes the row's value of that field, in one pass from the left: a
// value that itself holds braces is never read again. Other braces stay as they are.
QString Con_Campi(const QString& testo, const Recordset& riga)
{
    QString esito;
    qsizetype da = 0;
    for (;;) {
        const qsizetype apre = testo.indexOf(QLatin1Char('{'), da);
        const qsizetype chiude = apre < 0 ? -1 : testo.indexOf(QLatin1Char('}'), apre + 1);
        if (chiude < 0)
            break;
        const QString nome = testo.mid(apre + 1, chiude - apre - 1);
        esito += testo.mid(da, apre - da);
        esito += riga.HasField(nome) ? riga.Testo(nome) : testo.mid(apre, chiude - apre + 1);
        da = chiude + 1;
    }
    return esito + testo.mid(da);
}

} // namespace

qsizetype ElementoPerRiga::Disegna_Gruppo(Passaggio& s, QList<ElementoPdf>& elementi, qsizetype i) const
{
    qsizetype fine = i + 1;
    while (fine < elementi.size() && elementi[fine].Tipo != Elemento_Per_Riga)
        ++fine;
    ElementoPdf blocco = elementi[i];
    const bool fogliPropri = blocco.top == -1;
    // Without a row, or with its conditions unmet, the block begins no sheet of its own.
    Applica_Condizioni(s, blocco);
    if (blocco.Tipo == Elemento_Non_Stampato)
        return fine;
    Recordset righe;
    righe.Open(blocco.testo, s.sessione.Connessione());
    if (righe.Eof())
        return fine;
    Disegna_Elemento(s, elementi[i]); // the page change
    for (bool prima = true; !righe.Eof() && !s.pdf->fallito(); righe.MoveNext(), prima = false) {
        if (fogliPropri && !prima && !s.Pagina_Vuota)
            Pagina_Seguente(s);
        QList<ElementoPdf> copie = elementi.mid(i + 1, fine - i - 1);
        for (ElementoPdf& c : copie)
            c.testo = Con_Campi(c.testo, righe);
        for (qsizetype j = 0; j < copie.size() && !s.pdf->fallito(); ++j)
            Disegna_Elemento(s, copie[j], copie[j].con_successivo ? copie.mid(j + 1) : QList<ElementoPdf>());
    }
    return fine;
}
