/*
 * Fixture helpers that load PDF templates into a temporary application database and build the
 * document from them. modelli wipes pdf_pagine and pdf_dati before running the caller's SQL, while
 * pagina and elemento turn values into INSERT statements for those two tables, quoting text
 * through testo. crea chains modelli and creaDocumento, then has qpdf check the file named in the
 * constructor whenever pages were made.
 */
#include "ProvaDocumento.h"

#include "StrumentiPdf.h"

#include "data/Module1.h"
#include "DocumentoMostrato.h"

namespace {

// Turns a value into an SQL literal: a null string becomes NULL, anything else is wrapped in
// single quotes with inner quotes doubled, so l'ora becomes 'l''ora' and an empty string becomes
// ''.
QString testo(const QString& t)
{
    return t.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + QString(t).replace(QStringLiteral("'"), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

ProvaDocumento::ProvaDocumento()
{
    // The settings store lives under HOME: keep this test's marker away from everyone else's.
    qputenv("HOME", QFile::encodeName(casa.path()));
    // The same version goes into the global settings and into this test's own, and the expected
    // file name below carries it too.
    G().Versione_Questionario = QStringLiteral("20240101");
    valori.Percorso_Applicazione = app.path();
    valori.Versione_Questionario = QStringLiteral("20240101");
    file = app.file(QStringLiteral("VELAR_20240101.PDF"));
}

void ProvaDocumento::modelli(const QString& sql) const
{
    app.exec(QStringLiteral("DELETE FROM pdf_dati; DELETE FROM pdf_pagine; ") + sql);
}

int ProvaDocumento::creaDocumento(bool bozza)
{
    return Crea_Documento_Mostrato(bozza, sessione, valori);
}

int ProvaDocumento::crea(const QString& sql)
{
    modelli(sql);
    // false asks for the final document rather than a draft.
    const int n = creaDocumento(false);
    // A count of zero or less leaves no file to check, so qpdf runs only on a produced document;
    // an empty result means it reported no error or warning.
    if (n > 0) {
        EXPECT_EQ(controlloQpdf(file), QString());
    }
    return n;
}

QString ProvaDocumento::pagina(int id, int ordine, int domanda, int risposta, bool domandaSel, bool rispostaSel)
{
    // Booleans go in as 0 or 1, and the values follow the column order of pdf_pagine.
    return QStringLiteral("INSERT INTO pdf_pagine VALUES (%1, %2, %3, %4, %5, %6);")
        .arg(id).arg(ordine).arg(domanda).arg(risposta).arg(int(domandaSel)).arg(int(rispostaSel));
}

QString ProvaDocumento::elemento(const Elemento& e)
{
    return QStringLiteral("INSERT INTO pdf_dati (id_pagina_pdf, ordine, Tipo, testo, nome_font, dim_font, Centrato, "
                          "nome_font2, dim_font2, \"top\", \"left\", Width, Height, DIPENDE_DA_DOMANDA, "
                          "DIPENDE_DA_RISPOSTA, DOMANDA_SELEZIONATA, RISPOSTA_SELEZIONATA) VALUES "
                          "(%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15, %16, %17);")
        .arg(e.pagina).arg(e.ordine).arg(e.tipo).arg(testo(e.testo), testo(e.font)).arg(e.dim).arg(int(e.centrato))
        .arg(testo(e.font2)).arg(e.dim2).arg(e.top).arg(e.left).arg(e.width).arg(e.height).arg(e.domanda)
        .arg(e.risposta).arg(int(e.domandaSelezionata)).arg(int(e.rispostaSelezionata));
}

void ProvaDocumento::risposteDate() const
{
    app.exec(QStringLiteral(
        "UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 1;"
        "UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1, TESTO_RISPOSTA = 'Ambulatorio Rossi' WHERE RISPOSTA_ID = 101;"
        "UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1, TESTO_RISPOSTA = 'Via Roma 1, Torino' WHERE RISPOSTA_ID = 102;"
        "UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1, TESTO_RISPOSTA = '15/03/2024' WHERE RISPOSTA_ID = 103;"
        "UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1, TESTO_RISPOSTA = '3' WHERE RISPOSTA_ID = 104;"
        "UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1, TESTO_RISPOSTA = 'Medicina dello sport' WHERE RISPOSTA_ID = 204;"
        "UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1 WHERE RISPOSTA_ID IN (301, 302, 502, 601);"
        "UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1, TESTO_RISPOSTA = 'Linux' WHERE RISPOSTA_ID = 401;"
        "UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1, TESTO_RISPOSTA = 'Antivirus gratuito' WHERE RISPOSTA_ID = 402;"
        "UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1, TESTO_RISPOSTA = '2' WHERE RISPOSTA_ID = 403;"
        "UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1, TESTO_RISPOSTA = 'Armadio chiuso a chiave in segreteria.' "
        "WHERE RISPOSTA_ID = 701;"));
}

void ProvaDocumento::pagineSemplici(int n) const
{
    QString sql;
    for (int i = 1; i <= n; ++i)
        sql += pagina(i, i) + elemento({.pagina = i, .tipo = 0, .testo = QStringLiteral("Capitolo %1").arg(i), .top = 100});
    modelli(sql);
}
