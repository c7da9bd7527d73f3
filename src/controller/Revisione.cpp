#include "controller/Revisione.h"

#include "controller/DestinazioneDocumento.h"
#include "data/CopiaDatabase.h"
#include "data/Database.h"
#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "data/StatoApplicazione.h"
#include "document/CreazioneDocumento.h"
#include "questionnaire/EsportaRisposte.h"
#include "system/FileAtomico.h"
#include "system/Mod_Registry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QFileInfo>

namespace {

const QString kFormatoData = QStringLiteral("yyyyMMdd");
const QString kDataMostrata = QStringLiteral("dd/MM/yyyy");

// The value beside the marker that holds the date of the final document.
QString Nome_Valore_Data()
{
    return G().Versione_Questionario + QStringLiteral("_DATA");
}

QString Testo_Risposta_Revisione()
{
    // The review date is the answer that starts from the general variable of the review deadline.
    if (!Apri_Database())
        return QString();
    QString testo;
    try {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT TESTO_RISPOSTA FROM RISPOSTE WHERE VALORE_DEFAULT = 'SCADENZA_REVISIONE_DPS' "
                               "AND RISPOSTA_SELEZIONATA <> 0 ORDER BY RISPOSTA_ID"),
                G().Connessione);
        if (!rs.Eof())
            testo = rs.Testo(0);
        rs.Close();
    } catch (const ErroreDatabase&) {
        testo.clear(); // a questionnaire without that column simply has no review date
    }
    Chiudi_Database();
    return testo;
}

// A new edition has its own dates: the answers that start from today (directly or through a
// variable) are asked again, with today and the dates counted from it proposed afresh.
bool Date_Da_Riproporre()
{
    if (!Apri_Database())
        return false;
    const QString date = QStringLiteral(
        "(VALORE_DEFAULT LIKE '{DATA%' OR VALORE_DEFAULT IN (SELECT NOME FROM VARIABILI_GENERALI WHERE VALORE LIKE '{DATA%'))");
    bool ok = true;
    try {
        Connessione& c = G().Connessione;
        c.Execute(QStringLiteral("UPDATE DOMANDE SET DOMANDA_SELEZIONATA = 0 WHERE DOMANDA_ID IN "
                                 "(SELECT DOMANDA_ID FROM RISPOSTE WHERE ") + date + QStringLiteral(")"));
        c.Execute(QStringLiteral("UPDATE RISPOSTE SET TESTO_RISPOSTA = '', RISPOSTA_SELEZIONATA = 0 WHERE ") + date);
    } catch (const ErroreDatabase&) {
        ok = false;
    }
    Chiudi_Database();
    return ok;
}

} // namespace

bool Revisione::Registra_Data_Documento()
{
    const QFileInfo documento(File_Documento(G(), false));
    if (!documento.isFile())
        return false;
    return Scrivi_Registro(Chiave_Applicazione(), Nome_Valore_Data(),
                           documento.lastModified().date().toString(kFormatoData));
}

QDate Revisione::Data_Documento()
{
    const QDate registrata =
        QDate::fromString(Leggi_Registro_O_Vuoto(Chiave_Applicazione(), Nome_Valore_Data()), kFormatoData);
    if (registrata.isValid())
        return registrata;
    const QFileInfo documento(File_Documento(G(), false));
    return documento.isFile() ? documento.lastModified().date() : QDate();
}

QDate Revisione::Data_Revisione_Prevista()
{
    return QDate::fromString(Testo_Risposta_Revisione().trimmed(), kDataMostrata);
}

QString Revisione::Nome_Archivio(const QDate& data)
{
    const QString base = Cartella_Documenti(G()) + QStringLiteral("VELAR_") + G().Versione_Questionario
        + QLatin1Char('_') + data.toString(kFormatoData);
    QString nome = base + QStringLiteral(".PDF");
    // A link counts as taken even when it points nowhere.
    const auto occupato = [](const QString& n) { return QFileInfo::exists(n) || QFileInfo(n).isSymLink(); };
    for (int n = 2; occupato(nome); ++n)
        nome = base + QLatin1Char('_') + QString::number(n) + QStringLiteral(".PDF");
    return nome;
}

Esito Revisione::Nuova_Revisione(QString* archivio)
{
    const QString nonAvviata = QStringLiteral("La nuova revisione non è stata avviata: ");
    const QString documento = File_Documento(G(), false);
    QString archiviato;
    if (QFileInfo(documento).isFile()) {
        const QDate data = Data_Documento();
        archiviato = Nome_Archivio(data.isValid() ? data : QDate::currentDate());
        // Never replaces, never writes through a link planted at the name, keeps the bytes and the date.
        QString motivo;
        if (!Rinomina_Senza_Sostituire(documento, archiviato, &motivo))
            return Esito::Fallito(nonAvviata + QStringLiteral("impossibile conservare il documento definitivo "
                                                              "attuale (")
                                  + motivo + QStringLiteral(").\r\nChiudere il documento, se è aperto, e riprovare."));
        // The answers it was made from, for the changes page of the next one and for people;
        // a copy that fails costs only that page.
        const QString base = archiviato.chopped(4);
        Chiudi_Database();
        Copia_Database(Percorso_Da_Stringa(G().Stringa_Connessione), base + QStringLiteral(".LYT"));
        if (const QString risposte = base + QStringLiteral(".json");
            Verifica_Destinazione(risposte, G().Percorso_Applicazione, Destinazione::Risposte))
            (void)EsportaRisposte::Esporta(Sessione_Programma(), G(), risposte);
    }
    // The marker is what makes the revision: if it cannot be cleared, the document goes back.
    if (const Esito tolto = Salva_Registro(Chiave_Applicazione(), G().Versione_Questionario, QString()); !tolto) {
        QString messaggio = nonAvviata + tolto.Messaggio();
        if (!archiviato.isEmpty() && !Rinomina_Senza_Sostituire(archiviato, documento))
            messaggio += QStringLiteral("\r\nIl documento definitivo è ora nel file ") + QDir::toNativeSeparators(archiviato)
                + QLatin1Char('.');
        else
            messaggio += QStringLiteral("\r\nIl documento definitivo è rimasto com'era.");
        return Esito::Fallito(messaggio);
    }
    Scrivi_Registro(Chiave_Applicazione(), Nome_Valore_Data(), QString());
    Date_Da_Riproporre();
    if (archivio)
        *archivio = archiviato;
    return Esito::Riuscito();
}

QString Revisione::Ultima_Revisione(QDate* data)
{
    static const QRegularExpression nome(QStringLiteral("^VELAR_\\d{8}_(\\d{8})(?:_(\\d+))?\\.LYT$"));
    QString ultima;
    QString chiaveUltima;
    for (const QString& file : QDir(G().Percorso_Applicazione).entryList(QDir::Files)) {
        const QRegularExpressionMatch m = nome.match(file);
        if (!m.hasMatch())
            continue;
        // By the document's date, then by the number a second archive of that day got.
        const QString chiave = m.captured(1) + m.captured(2).rightJustified(6, QLatin1Char('0'));
        if (chiave > chiaveUltima) {
            chiaveUltima = chiave;
            ultima = file;
            if (data)
                *data = QDate::fromString(m.captured(1), kFormatoData);
        }
    }
    return ultima.isEmpty() ? QString() : G().Percorso_Applicazione + ultima;
}

QString Revisione::Motivo_Promemoria() const
{
    const QDate oggi = Oggi();
    const QDate prevista = Data_Revisione_Prevista();
    if (prevista.isValid() && prevista < oggi)
        return QStringLiteral("La data di revisione indicata nel questionario (") + prevista.toString(kDataMostrata)
            + QStringLiteral(") è passata.");
    const QDate documento = Data_Documento();
    if (documento.isValid() && documento.addYears(1) <= oggi)
        return QStringLiteral("Il DPS definitivo è del ") + documento.toString(kDataMostrata)
            + QStringLiteral(": sono passati dodici mesi e va rivisto almeno una volta l'anno.");
    return QString();
}
