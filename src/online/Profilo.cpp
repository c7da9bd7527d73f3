#include "online/Profilo.h"

#include "data/Database.h"
#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "data/Recordset.h"
#include "data/StatoApplicazione.h"
#include "online/CodiceUtente.h"
#include "online/RichiestaHttp.h"
#include "system/Windows1252.h"

#include <QRegularExpression>

namespace {

// What the numeric test accepts of an encoded value: digits, with an optional
// exponent. Separators and signs have been escaped by the encoding.
bool E_Numerico(const QString& codificato)
{
    static const QRegularExpression numero(QStringLiteral("^\\d+(?:[EeDd]\\+?\\d+)?$"));
    return numero.match(codificato).hasMatch();
}

} // namespace

namespace {

// The module's memory in the application state.
struct Esportazione {
    QList<RecordEsportazione> lista;
};

} // namespace

QList<RecordEsportazione>& Lista_Esportazione()
{
    return Stato_Applicazione().Parte<Esportazione>().lista;
}

QString Codifica_URL(const QString& testo)
{
    static const char cifre[] = "0123456789ABCDEF";
    QString codificato;
    // Only ASCII letters and digits stay themselves, and no other character encodes to one.
    for (const char byte : In_Windows1252(testo)) {
        const auto b = static_cast<uchar>(byte);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9')) {
            codificato += QLatin1Char(char(b));
        } else if (b == ' ') {
            codificato += QLatin1Char('+');
        } else {
            codificato += QLatin1Char('%');
            codificato += QLatin1Char(cifre[b >> 4]);
            codificato += QLatin1Char(cifre[b & 15]);
        }
    }
    return codificato;
}

QString Elemento_XML(const QString& nome, const QString& valore)
{
    if (valore.isEmpty())
        return QLatin1Char('<') + nome + QStringLiteral("/>");
    QString contenuto = Codifica_URL(valore);
    if (!E_Numerico(contenuto)) {
        const QString maiuscolo = contenuto.toUpper();
        if (maiuscolo == QLatin1String("VERO"))
            contenuto = QStringLiteral("True");
        else if (maiuscolo == QLatin1String("FALSO"))
            contenuto = QStringLiteral("False");
        else if (maiuscolo != QLatin1String("TRUE") && maiuscolo != QLatin1String("FALSE"))
            contenuto = QStringLiteral("<![CDATA[") + contenuto + QStringLiteral("]]>");
    }
    return QLatin1Char('<') + nome + QLatin1Char('>') + contenuto + QStringLiteral("</") + nome + QLatin1Char('>');
}

QString Dati_XML(Recordset& righe)
{
    QString xml = QStringLiteral("<T>\r\n");
    for (; !righe.Eof(); righe.MoveNext()) {
        xml += QStringLiteral("<R>");
        for (int i = 0; i < righe.FieldCount(); ++i)
            xml += Elemento_XML(righe.FieldName(i), righe.Testo(i));
        xml += QStringLiteral("</R>\r\n");
    }
    return xml + QStringLiteral("</T>");
}

Esito Esporta_Dati_XML()
{
    QList<RecordEsportazione>& lista = Lista_Esportazione();
    lista.clear();
    if (const Esito aperto = Connetti_Database(); !aperto)
        return aperto;
    try {
        const QString codice = Codice_Utente();
        Recordset elenco;
        G().Connessione.Execute(QStringLiteral("select * from ESPORTAZIONE"), &elenco);
        for (; !elenco.Eof(); elenco.MoveNext())
            lista.append({codice, elenco.Testo(QStringLiteral("TABELLA")),
                          elenco.Testo(QStringLiteral("SELEZIONE_CAMPI")), QString()});
        for (RecordEsportazione& record : lista) {
            // The statements are part of the installed questionnaire, not outside input.
            Recordset righe;
            G().Connessione.Execute(record.query, &righe);
            record.dati = Dati_XML(righe);
        }
    } catch (const ErroreDatabase& errore) {
        Chiudi_Database();
        lista.clear();
        return Errore_Rete(RispostaHttp::Fine::Errore, errore.descrizione());
    }
    Chiudi_Database();
    return Esito::Riuscito();
}

QByteArray Corpo_Richiesta(const RecordEsportazione& record, bool ultimo)
{
    // Every value is encoded, so that none can add a field of its own ("&tabella=..." in
    // the user's code); the XML already holds only encoded values, and its markup has
    // nothing a form would read.
    const QString corpo = QStringLiteral("mandaemail=") + (ultimo ? "yes" : "no")
        + QStringLiteral("&versione=") + Codifica_URL(G().Versione_Questionario)
        + QStringLiteral("&codice=") + Codifica_URL(record.codice)
        + QStringLiteral("&tabella=") + Codifica_URL(record.tabella)
        + QStringLiteral("&dati=") + record.dati;
    return corpo.toUtf8();
}
