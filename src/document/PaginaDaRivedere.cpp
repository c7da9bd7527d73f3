/*
 * Turns the failed signature checks into a page of elements drawn before the first template, and
 * into plain text lines for a message. Both use the same wording for each check, from riga.
 */
#include "document/PaginaDaRivedere.h"

#include "document/ElementoPdf.h"
#include "document/RenderingPagina.h"

namespace {

// Not a template of the questionnaire: its own page, before the first one.
constexpr int kPaginaDaRivedere = -100;

// Every element starts at left 50 with width 495, so its text spans x 50 to 545, the same x as
// Margine_Destro.
ElementoPdf elemento(int tipo, const QString& testo, const QString& font, int dim)
{
    ElementoPdf e;
    e.id_pagina_pdf = kPaginaDaRivedere;
    e.Tipo = tipo;
    e.testo = testo;
    e.nome_font = font;
    e.dim_font = dim;
    e.left = 50;
    e.Width = 495;
    return e;
}

// A check with a number of 0 or less gets no question prefix. A check that does not block gets a
// note saying it does not stop the final document.
QString riga(const VerificaFirma& v)
{
    QString r = v.numero > 0 ? QStringLiteral("Domanda %1: ").arg(v.numero) : QString();
    r += v.messaggio;
    if (!v.bloccante)
        r += QStringLiteral(" (da valutare; non impedisce il documento definitivo)");
    return r;
}

} // namespace

void Disegna_Da_Rivedere(Passaggio& s, const QList<VerificaFirma>& verifiche)
{
    // With nothing to review, nothing is drawn, not even the title.
    if (verifiche.isEmpty())
        return;
    const QString arial = QStringLiteral("Arial");
    QList<ElementoPdf> elementi;
    ElementoPdf titolo = elemento(Elemento_Testo, QStringLiteral("Da rivedere prima della firma"),
                                  QStringLiteral("Arial Bold"), 16);
    titolo.top = 60; // where the chapters' headings stand
    // Only the title carries a top; the elements after it all use Arial at size 10.
    elementi << titolo << elemento(Elemento_A_Capo, QString(), arial, 10)
             << elemento(Elemento_Testo_Dalla_Riga,
                         QStringLiteral("Questa è una bozza. Le risposte date si contraddicono nei punti seguenti: "
                                        "vanno corrette nel questionario prima di creare il documento definitivo."),
                         arial, 10);
    for (const VerificaFirma& v : verifiche)
        elementi << elemento(Elemento_A_Capo, QString(), arial, 10)
                 << elemento(Elemento_Testo_Dalla_Riga, QStringLiteral("\u2022 ") + riga(v), arial, 10);
    for (ElementoPdf& e : elementi)
        Disegna_Elemento(s, e);
}

QString Elenco_Da_Rivedere(const QList<VerificaFirma>& verifiche)
{
    QStringList righe;
    for (const VerificaFirma& v : verifiche)
        righe << QStringLiteral("- ") + riga(v);
    // Lines are joined by CR LF with none after the last; an empty list gives an empty string.
    return righe.join(QStringLiteral("\r\n"));
}
