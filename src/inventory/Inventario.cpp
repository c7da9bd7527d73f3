#include "inventory/Inventario.h"

#include "inventory/RapportoInventario.h"

#include "data/Database.h"
#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "data/StatoApplicazione.h"
#include "data/Valori.h"
#include "system/IniFile.h"
#include "system/Shell.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>

namespace {

// The module's memory in the application state.
struct Stato {
    QList<Voce_Inventario> tabella;
    QString testo;
    bool definizioneLetta = false; // the database answered: the values can be stored back
};

Stato& stato()
{
    return Stato_Applicazione().Parte<Stato>();
}

QString Percorso_Rapporto()
{
    return G().Percorso_Applicazione + File_Inventario;
}

// An ordinary file, as the scanner leaves it; a folder or a hidden file is no report.
bool Rapporto_Presente()
{
    const QFileInfo info(Percorso_Rapporto());
    return info.isFile() && !info.isHidden();
}

// What a key of the report is numeric as: digits with an optional sign, decimals, exponent.
bool Chiave_Numerica(const QString& chiave, int* valore)
{
    static const QRegularExpression numero(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString t = chiave.trimmed();
    // A report numbers its programs with plain digits: those need neither the pattern nor a
    // conversion through a real number (nine digits always fit).
    if (!t.isEmpty() && t.size() <= 9
        && std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        *valore = t.toInt();
        return true;
    }
    if (t.isEmpty() || !(t[0].isDigit() || QStringLiteral("+-.").contains(t[0])) || !numero.match(t).hasMatch())
        return false;
    *valore = Arrotonda_Intero(t.toDouble());
    return true;
}

// The numbers written as keys of the Software section, in ascending order: only these can
// hold a program, so a report claiming a huge count costs no empty lookups.
QList<int> Chiavi_Software(const IniFile& rapporto)
{
    QList<int> numeri;
    for (const QString& chiave : rapporto.Chiavi(QStringLiteral("Software"))) {
        bool ok = false;
        const int k = chiave.toInt(&ok);
        if (ok && k >= 0 && QString::number(k) == chiave)
            numeri << k;
    }
    std::sort(numeri.begin(), numeri.end());
    return numeri;
}

// The columns compare without regard to ASCII case (COLLATE NOCASE).
QString Chiave_Nocase(const QString& testo)
{
    QString chiave = testo;
    for (QChar& c : chiave)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return chiave;
}

// True when INVENTORY already holds what storing `voci` would leave there: the rows the store
// keeps, then the report's rows, in this order, with the same texts (and the same empty ones).
// Each start reads the same report again; storing it again would only write and sync the file.
bool Gia_Memorizzate(Connessione& c, const QList<const Voce_Inventario*>& voci)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT SEZIONE, INDICATORE, VALORE FROM INVENTORY ORDER BY rowid"), c);
    QList<std::array<QString, 3>> righe;
    QList<std::array<bool, 3>> nulle;
    for (; !rs.Eof(); rs.MoveNext()) {
        righe.append({rs.Testo(0), rs.Testo(1), rs.Testo(2)});
        // A NULL reads as an empty text: the value itself tells them apart.
        nulle.append({rs.Valore(0).isNull(), rs.Valore(1).isNull(), rs.Valore(2).isNull()});
    }
    const qsizetype tenute = righe.size() - voci.size();
    if (tenute < 0)
        return false;
    QSet<std::pair<QString, QString>> sostituite;
    for (qsizetype i = 0; i < voci.size(); ++i) {
        const Voce_Inventario& v = *voci[i];
        const std::array<QString, 3> attesa{v.Sezione, v.Indicatore, v.Valore};
        for (int k = 0; k < 3; ++k)
            if (righe[tenute + i][k] != attesa[k] || nulle[tenute + i][k] != attesa[k].isNull())
                return false;
        if (Chiave_Nocase(v.Sezione) != QLatin1String("software"))
            sostituite.insert({Chiave_Nocase(v.Sezione), Chiave_Nocase(v.Indicatore)});
    }
    for (qsizetype i = 0; i < tenute; ++i) {
        const QString sezione = Chiave_Nocase(righe[i][0]);
        if (!nulle[i][0] && (sezione == QLatin1String("software") || (!nulle[i][1] && sostituite.contains({sezione, Chiave_Nocase(righe[i][1])}))))
            return false;
    }
    return true;
}

// The values as INVENTORY rows: the report's pairs replace their older rows, and the whole
// software list is replaced; rows of other sections stay. All or nothing.
void Memorizza_Variabili(const QList<Voce_Inventario>& tabella)
{
    if (!Apri_Database())
        return;
    Connessione& c = G().Connessione;
    QList<const Voce_Inventario*> voci;
    for (const Voce_Inventario& v : tabella)
        if (!v.Sezione.isEmpty())
            voci << &v;
    try {
        if (Gia_Memorizzate(c, voci)) {
            Chiudi_Database();
            return;
        }
        c.BeginTrans();
        c.Execute(QStringLiteral("DELETE FROM INVENTORY WHERE SEZIONE = ?"), {QStringLiteral("SOFTWARE")});
        for (const Voce_Inventario* v : voci)
            if (v->Sezione != QLatin1String("SOFTWARE"))
                c.Execute(QStringLiteral("DELETE FROM INVENTORY WHERE SEZIONE = ? AND INDICATORE = ?"),
                          {v->Sezione, v->Indicatore});
        // Many rows per statement: a long software list is stored at once.
        constexpr int Righe_Per_Istruzione = 100;
        for (int i = 0; i < voci.size(); i += Righe_Per_Istruzione) {
            QStringList segnaposti;
            QVariantList valori;
            for (const Voce_Inventario* v : voci.mid(i, Righe_Per_Istruzione)) {
                segnaposti << QStringLiteral("(?, ?, ?)");
                valori << v->Sezione << v->Indicatore << v->Valore;
            }
            c.Execute(QStringLiteral("INSERT INTO INVENTORY (SEZIONE, INDICATORE, VALORE) VALUES ")
                          + segnaposti.join(QStringLiteral(", ")),
                      valori);
        }
        c.CommitTrans();
    } catch (const ErroreDatabase&) {
        // The variables keep their earlier values; the report text is there all the same.
        try {
            c.RollbackTrans();
        } catch (const ErroreDatabase&) {
        }
    }
    Chiudi_Database();
}

} // namespace

QList<Voce_Inventario>& Tabella_Inventario()
{
    return stato().tabella;
}

const QString& Testo_Inventario()
{
    return stato().testo;
}

void Azzera_Inventario()
{
    stato() = Stato();
}

bool Verifica_Inventario()
{
    // Without a report there is nothing to wait for: the running programs are looked at
    // only then, since a scanner still at work may have left half a report.
    if (!Rapporto_Presente())
        return false;
    for (const QString& programma : Programmi_Inventario)
        if (Processo_Attivo(programma))
            return false;
    return true;
}

void Carica_Definizione_Inventory()
{
    Stato& s = stato();
    s.tabella.clear();
    s.definizioneLetta = false;
    if (!Apri_Database())
        return;
    try {
        Recordset rs;
        rs.Open(QStringLiteral("select * from INVENTORY_DEF"), G().Connessione);
        s.tabella.append(Voce_Inventario());
        for (int n = 0; !rs.Eof(); rs.MoveNext(), ++n) {
            if (n >= s.tabella.size())
                s.tabella.append(Voce_Inventario());
            Voce_Inventario& v = s.tabella[n];
            v.Sezione = rs.Testo(QStringLiteral("SEZIONE"));
            v.Indicatore = rs.Testo(QStringLiteral("INDICATORE"));
            v.Des_Sezione = rs.Testo(QStringLiteral("DES_SEZIONE"));
            v.Des_Valore = rs.Testo(QStringLiteral("DES_VALORE"));
        }
        s.definizioneLetta = true;
    } catch (const ErroreDatabase&) {
        s.tabella.clear();
    }
    Chiudi_Database();
}

int Conta_Software(const QStringList& righe)
{
    int conteggio = -1;
    for (const QString& riga : righe) {
        const int uguale = riga.indexOf(QLatin1Char('='));
        int valore = 0;
        if (uguale >= 0 && Chiave_Numerica(riga.left(uguale), &valore))
            conteggio = valore;
    }
    return conteggio;
}

void Carica_Tutto_Inventory()
{
    if (!Rapporto_Presente())
        return;
    Stato& s = stato();
    const IniFile rapporto(Percorso_Rapporto());
    const int conteggio = Conta_Software(rapporto.Righe());

    for (Voce_Inventario& v : s.tabella) {
        QString valore;
        // A key present with an empty value reads as not found, like a missing one.
        if (rapporto.Leggi(v.Sezione, v.Indicatore, Non_Rilevato, &valore) != 0)
            v.Valore = valore.trimmed();
        else
            v.Valore = Non_Rilevato;
    }

    int programmi = 0;
    for (const int k : Chiavi_Software(rapporto)) {
        if (k > conteggio || programmi >= Massimo_Software)
            break;
        QString valore;
        if (rapporto.Leggi(QStringLiteral("Software"), QString::number(k), QString(), &valore) == 0
            || valore.trimmed().isEmpty())
            continue;
        Voce_Inventario v;
        v.Sezione = QStringLiteral("SOFTWARE");
        v.Indicatore = QString::number(k);
        v.Des_Sezione = QStringLiteral("SOFTWARE");
        v.Valore = valore.trimmed();
        s.tabella.append(v);
        ++programmi;
    }

    s.testo = Componi_Rapporto(s.tabella);
    if (s.definizioneLetta)
        Memorizza_Variabili(s.tabella);
}

QStringList Elenco_Software()
{
    QStringList elenco;
    for (const Voce_Inventario& v : stato().tabella)
        if (v.Sezione == QLatin1String("SOFTWARE") && v.Des_Sezione == QLatin1String("SOFTWARE"))
            elenco << v.Valore;
    return elenco;
}
