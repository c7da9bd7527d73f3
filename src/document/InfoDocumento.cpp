/*
 * Fills the PDF's document information from general variables. Scrivi_Informazioni chooses the
 * title and subject depending on whether a kit document is named in s.Documento. It sets the
 * creator from the program and questionnaire versions, and the author from the text of the answer
 * whose ID a variable holds.
 */
#include "document/InfoDocumento.h"

#include "data/Database.h"
#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "data/Recordset.h"
#include "data/Sessione.h"
#include "data/Valori.h"
#include "system/Ui.h"

namespace {

QString variabile(Connessione& connessione, const Valori_Globali& valori, const QString& nome,
                  const QString& predefinito)
{
    // simplified() collapses blanks, so a value of only spaces falls back to the default.
    const QString valore = Leggi_Variabile(connessione, valori, nome, QString()).simplified();
    return valore.isEmpty() ? predefinito : valore;
}

// The text typed for the answer with that id; "" when there is none.
QString testoRisposta(Passaggio& s, int id)
{
    // IDs not above zero read nothing.
    if (id <= 0)
        return {};
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM RISPOSTE WHERE RISPOSTA_ID = ?"), s.sessione.Connessione(), {id});
    // Only the first matching row is used.
    const QString testo = rs.Eof() ? QString() : rs.Testo(QStringLiteral("TESTO_RISPOSTA")).simplified();
    rs.Close();
    return testo;
}

} // namespace

QString Creatore_Documento(const Valori_Globali& valori)
{
    return Ui::Titolo_Applicazione() + QStringLiteral(" %1.%2, questionario %3")
                                           .arg(VELAR_VERSION_MAJOR)
                                           .arg(VELAR_VERSION_MINOR)
                                           .arg(valori.Versione_Questionario);
}

QString Titolo_Del_Documento(Connessione& connessione, const Valori_Globali& valori)
{
    return variabile(connessione, valori, QStringLiteral("PDF_TITOLO"),
                     QStringLiteral("Documento programmatico sulla sicurezza"));
}

void Scrivi_Informazioni(Passaggio& s)
{
    PdfLib& p = *s.pdf;
    // An empty name means the main document.
    if (s.Documento.isEmpty()) {
        s.Titolo_Documento = Titolo_Del_Documento(s.sessione.Connessione(), s.valori);
        p.set_info(QStringLiteral("Title"), s.Titolo_Documento);
        p.set_info(QStringLiteral("Subject"),
                   variabile(s.sessione.Connessione(), s.valori, QStringLiteral("PDF_SOGGETTO"),
                             QStringLiteral("Misure di sicurezza per la protezione dei dati personali")));
    } else {
        // A document of the kit has its own title, which is also its subject.
        s.Titolo_Documento = variabile(s.sessione.Connessione(), s.valori,
                                       QStringLiteral("PDF_TITOLO_") + s.Documento.toUpper(), s.Documento);
        // Title and subject both take PDF_TITOLO_ followed by the upper-cased document name, or
        // the name itself when that variable is unset.
        p.set_info(QStringLiteral("Title"), s.Titolo_Documento);
        p.set_info(QStringLiteral("Subject"), s.Titolo_Documento);
    }
    p.set_info(QStringLiteral("Creator"), Creatore_Documento(s.valori));
    // The variable's value is rounded to an answer ID, so 12.4 gives 12.
    const int autore = qRound(Valore_Numerico(Leggi_Variabile(s.sessione.Connessione(), s.valori, QStringLiteral("PDF_AUTORE"), QString())));
    // With no matching answer the author is empty.
    p.set_info(QStringLiteral("Author"), testoRisposta(s, autore));
}
