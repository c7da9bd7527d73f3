/*
 * Builds the preview of a profile submission. Prepara exports the profile and keeps its records.
 * Da_Inviare then filters them by the inventory choice, and both Corpi and Testo_Leggibile work
 * from that same filtered list, so the forms and the readable text describe the same records. For
 * the text, Righe splits each record's XML into rows and Decodifica_URL decodes the values. The
 * first row's columns then pick a layout: answers by question, question numbers by answer state,
 * inventory by section, or a plain column list. Prepara must run first; before it the list is
 * empty.
 */
#include "online/AnteprimaProfilo.h"

#include "data/Module1.h"
#include "online/RichiestaHttp.h"
#include "system/Windows1252.h"

#include <QMap>
#include <QRegularExpression>

#include <functional>

namespace {

// A record is the inventory when its table name is INVENTORY in any letter case; this decides both
// what Ha_Inventario reports and what is dropped when the inventory is left out.
bool E_Inventario(const RecordEsportazione& r)
{
    return r.tabella.compare(QLatin1String("INVENTORY"), Qt::CaseInsensitive) == 0;
}

// Returns the first column whose name matches in any case; a missing column and an empty value
// both give an empty string.
QString Valore(const AnteprimaProfilo::Riga& riga, const QString& colonna)
{
    for (const auto& [nome, valore] : riga)
        if (nome.compare(colonna, Qt::CaseInsensitive) == 0)
            return valore;
    return QString();
}

// Only the first row's column names are checked, so the layout chosen for a table rests on its
// first row; no rows means no match, which sends empty tables to Generica.
bool Ha_Colonne(const QList<AnteprimaProfilo::Riga>& righe, std::initializer_list<const char*> colonne)
{
    if (righe.isEmpty())
        return false;
    for (const char* c : colonne) {
        bool trovata = false;
        for (const auto& campo : righe.first())
            trovata = trovata || campo.first.compare(QLatin1String(c), Qt::CaseInsensitive) == 0;
        if (!trovata)
            return false;
    }
    return true;
}

QString Html(const QString& testo)
{
    // Escaping comes before the line breaks are added, so the inserted "<br>" stays markup while
    // any "<" in the data is shown as text.
    return testo.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

QString Voce(const QString& nome, const QString& valore)
{
    // An empty value leaves just the name, with no colon and no bold part.
    return QStringLiteral("<li>") + Html(nome) + (valore.isEmpty() ? QString() : QStringLiteral(": <b>") + Html(valore) + QStringLiteral("</b>"))
        + QStringLiteral("</li>");
}

// Rows under headings: a new heading each time the grouping column changes value.
QString Per_Gruppi(const QList<AnteprimaProfilo::Riga>& righe, const QString& gruppo,
                   const std::function<QString(const QString&)>& titolo, const QString& nome, const QString& valore)
{
    QString html;
    QString attuale;
    for (const AnteprimaProfilo::Riga& r : righe) {
        const QString g = Valore(r, gruppo);
        // The first row always opens a heading, even when its group value is empty and so equal to
        // the starting one. Rows are not sorted, so groups A, B, A give three headings.
        if (g != attuale || html.isEmpty()) {
            if (!html.isEmpty())
                html += QStringLiteral("</ul>");
            attuale = g;
            html += QStringLiteral("<p><i>") + Html(titolo(g)) + QStringLiteral("</i></p><ul>");
        }
        html += Voce(Valore(r, nome), Valore(r, valore));
    }
    return html + QStringLiteral("</ul>");
}

// The answers, under the number of their question (from the questions' table when it is sent).
QString Risposte(const QList<AnteprimaProfilo::Riga>& righe, const QMap<QString, QString>& numeri)
{
    // A question id with no number in the map is shown by the id itself.
    return Per_Gruppi(righe, QStringLiteral("DOMANDA_ID"),
                      [&numeri](const QString& id) { return QStringLiteral("Domanda ") + numeri.value(id, id); },
                      QStringLiteral("CAPTION_RISPOSTA"), QStringLiteral("TESTO_RISPOSTA"));
}

// Which questions have an answer, by number.
QString Domande(const QList<AnteprimaProfilo::Riga>& righe)
{
    QStringList con, senza;
    for (const AnteprimaProfilo::Riga& r : righe) {
        // Only "True" in any case counts as answered; any other value, empty included, goes under
        // the unanswered ones.
        const bool si = Valore(r, QStringLiteral("DOMANDA_SELEZIONATA")).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
        (si ? con : senza) << Valore(r, QStringLiteral("NUMERO"));
    }
    // An empty list says "nessuna": a caption with nothing after it reads as something left out.
    const auto elenco = [](const QStringList& numeri) {
        return numeri.isEmpty() ? QStringLiteral("nessuna") : numeri.join(QStringLiteral(", "));
    };
    return QStringLiteral("<ul>") + Voce(QStringLiteral("Con risposta"), elenco(con))
        + Voce(QStringLiteral("Senza risposta"), elenco(senza)) + QStringLiteral("</ul>");
}

// The inventory by section.
QString Inventario(const QList<AnteprimaProfilo::Riga>& righe)
{
    return Per_Gruppi(righe, QStringLiteral("SEZIONE"), [](const QString& s) { return s; },
                      QStringLiteral("INDICATORE"), QStringLiteral("VALORE"));
}

// Any other table: each row with its columns.
QString Generica(const QList<AnteprimaProfilo::Riga>& righe)
{
    QString html = QStringLiteral("<ul>");
    for (const AnteprimaProfilo::Riga& r : righe) {
        QStringList campi;
        for (const auto& [nome, valore] : r)
            campi << nome + QStringLiteral(" = ") + valore;
        html += QStringLiteral("<li>") + Html(campi.join(QStringLiteral("; "))) + QStringLiteral("</li>");
    }
    return html + QStringLiteral("</ul>");
}

} // namespace

Esito AnteprimaProfilo::Prepara()
{
    // The list is replaced even when the export fails; the result only tells the caller whether to
    // go on.
    const Esito esportato = Esporta_Dati_XML();
    m_lista = Lista_Esportazione();
    return esportato;
}

bool AnteprimaProfilo::Ha_Inventario() const
{
    return std::any_of(m_lista.begin(), m_lista.end(), E_Inventario);
}

QList<RecordEsportazione> AnteprimaProfilo::Da_Inviare(bool conInventario) const
{
    QList<RecordEsportazione> lista;
    for (const RecordEsportazione& r : m_lista)
        if (conInventario || !E_Inventario(r))
            lista << r;
    return lista;
}

QList<QByteArray> AnteprimaProfilo::Corpi(bool conInventario) const
{
    const QList<RecordEsportazione> lista = Da_Inviare(conInventario);
    QList<QByteArray> corpi;
    // Only the last form is built with the closing flag set. With three records, indexes 0 and 1
    // get false and 2 gets true, and leaving out the inventory can change which record is last.
    for (qsizetype i = 0; i < lista.size(); ++i)
        corpi << Corpo_Richiesta(lista.at(i), i == lista.size() - 1);
    return corpi;
}

QString AnteprimaProfilo::Testo_Leggibile(bool conInventario) const
{
    const QList<RecordEsportazione> lista = Da_Inviare(conInventario);
    if (lista.isEmpty())
        return QStringLiteral("<p>Non ci sono dati da inviare.</p>");
    // The study code is taken from the first record alone.
    QString html = QStringLiteral("<p>Destinatario: <b>") + Html(G().Indirizzo_Invio_Dati)
        + QStringLiteral("</b><br>Versione del questionario: <b>") + Html(G().Versione_Questionario)
        + QStringLiteral("</b><br>Codice dello studio: <b>")
        + Html(lista.first().codice.isEmpty() ? QStringLiteral("nessuno") : lista.first().codice)
        + QStringLiteral("</b></p>");
    // The question numbers, for the answers' headings, come from the questions' table when it is sent.
    QMap<QString, QString> numeri;
    // The map is filled from every record before any heading is written, so the questions' table
    // may come before or after the answers; a repeated question id keeps the number seen last.
    for (const RecordEsportazione& r : lista)
        for (const Riga& riga : Righe(r.dati))
            if (!Valore(riga, QStringLiteral("NUMERO")).isEmpty())
                numeri.insert(Valore(riga, QStringLiteral("DOMANDA_ID")), Valore(riga, QStringLiteral("NUMERO")));
    for (const RecordEsportazione& r : lista) {
        const QList<Riga> righe = Righe(r.dati);
        html += QStringLiteral("<h3>") + Html(r.tabella) + QStringLiteral(" (") + QString::number(righe.size())
            + QLatin1String(righe.size() == 1 ? " riga)" : " righe)") + QStringLiteral("</h3>");
        if (Ha_Colonne(righe, {"DOMANDA_ID", "CAPTION_RISPOSTA"}))
            html += Risposte(righe, numeri);
        else if (Ha_Colonne(righe, {"NUMERO", "DOMANDA_SELEZIONATA"}))
            html += Domande(righe);
        else if (Ha_Colonne(righe, {"SEZIONE", "INDICATORE", "VALORE"}))
            html += Inventario(righe);
        else
            html += Generica(righe);
    }
    return html;
}

QList<AnteprimaProfilo::Riga> AnteprimaProfilo::Righe(const QString& xml)
{
    // The lazy match takes each row up to its first closing tag, so rows cannot nest.
    static const QRegularExpression riga(QStringLiteral("<R>(.*?)</R>"), QRegularExpression::DotMatchesEverythingOption);
    // An element is either self-closing, which gives an empty value, or has a matching closing tag
    // (the backreference) around a CDATA section or plain text. Only one of those two groups
    // captures, so joining them gives the value either way, and it is URL-decoded in both cases.
    static const QRegularExpression elemento(
        QStringLiteral("<([^<>/]+)/>|<([^<>/]+)>(?:<!\\[CDATA\\[(.*?)\\]\\]>|([^<]*))</\\2>"),
        QRegularExpression::DotMatchesEverythingOption);
    QList<Riga> righe;
    for (auto r = riga.globalMatch(xml); r.hasNext();) {
        Riga campi;
        const QString interno = r.next().captured(1);
        for (auto e = elemento.globalMatch(interno); e.hasNext();) {
            const auto m = e.next();
            if (!m.captured(1).isEmpty())
                campi.append({m.captured(1), QString()});
            else
                campi.append({m.captured(2), Decodifica_URL(m.captured(3) + m.captured(4))});
        }
        righe << campi;
    }
    return righe;
}

QString AnteprimaProfilo::Decodifica_URL(const QString& codificato)
{
    QByteArray byte;
    for (qsizetype i = 0; i < codificato.size(); ++i) {
        const QChar c = codificato.at(i);
        if (c == QLatin1Char('+')) {
            byte += ' ';
        } else if (c == QLatin1Char('%') && i + 2 < codificato.size()) {
            bool ok = false;
            const int valore = codificato.mid(i + 1, 2).toInt(&ok, 16);
            byte += ok ? char(valore) : '%';
            if (ok)
                i += 2;
        } else {
            // Other characters are taken as Latin-1 bytes, and the bytes as a whole are read as
            // Windows-1252, so "%E8" becomes "è".
            byte += c.toLatin1();
        }
    }
    return Da_Windows1252(byte);
}
