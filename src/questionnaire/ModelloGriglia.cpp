/*
 * Presents one database table as an editable grid model whose columns follow a LayoutGriglia.
 * Collega checks the table's fields, counts its rows and reads the first batch. Further rows
 * arrive in batches through fetchMore and Leggi_Altre, and once every record is held a new-row
 * line follows them. An edit to a record is written at once by Scrivi with an UPDATE on the key,
 * while what is typed on the new-row line waits in m_nuova until Conferma_Modifiche inserts it.
 * Database steps go through UsoDatabase, and failures reach the user through the avviso signal.
 */
#include "questionnaire/ModelloGriglia.h"

#include "data/Database.h"
#include "data/ErroreDatabase.h"
#include "data/Istruzione.h"
#include "data/Sessione.h"
#include "data/Valori.h"

#include <QSet>

#include <functional>

namespace {

// Names are plain identifiers checked against the database, so quoting them is enough.
QString Nome_Sql(const QString& nome)
{
    return QLatin1Char('"') + nome + QLatin1Char('"');
}

// Runs one statement, handing each result row to `riga`. Throws ErroreDatabase with the
// database's own words, which the messages of the grid quote.
void Esegui(Connessione& db, const QString& sql, const QVariantList& params,
            const std::function<void(const Istruzione&)>& riga = {})
{
    // Only errors raised while stepping are rethrown with the connection's Ultimo_Errore text,
    // because the statement is built outside the try. Without `riga` the rows are stepped through
    // and dropped, which suits UPDATE and DELETE.
    Istruzione istruzione(db, sql, params);
    try {
        while (istruzione.Passo())
            if (riga)
                riga(istruzione);
    } catch (const ErroreDatabase&) {
        throw ErroreDatabase(db.Ultimo_Errore());
    }
}

// The grid reads and writes between the user's actions: it uses the connection of the
// operation in progress, or opens one just for its own statement.
// A session that cannot be opened is reported with the model's own reports.
class UsoDatabase {
public:
    // m_mia holds when the connection's State() is 0, and only then does this object open the
    // session. It closes the session again only if opening worked, and leaves a connection already
    // in use as it found it.
    UsoDatabase(Sessione& sessione, ModelloGriglia& modello)
        : m_sessione(sessione), m_mia(sessione.Connessione().State() == 0)
    {
        if (!m_mia)
            return;
        // A failed opening is reported once, through the model's Riferisci, and ok() then stays
        // false so the caller gives up.
        const Esito aperto = sessione.Apri();
        m_ok = bool(aperto);
        if (!m_ok)
            modello.Riferisci(aperto);
    }
    ~UsoDatabase()
    {
        if (m_mia && m_ok)
            m_sessione.Chiudi();
    }
    UsoDatabase(const UsoDatabase&) = delete;
    UsoDatabase& operator=(const UsoDatabase&) = delete;
    bool ok() const { return m_ok; }

private:
    Sessione& m_sessione;
    bool m_mia;
    bool m_ok = true;
};

QSet<QString> Campi_Di(Connessione& db, const QString& tabella)
{
    QSet<QString> campi;
    Esegui(db, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tabella},
           [&](const Istruzione& s) { campi.insert(s.Valore(0).toString().toUpper()); });
    return campi;
}

// Null, invalid, or only spaces as Testo_Valore writes it: each counts as empty.
bool Vuoto(const QVariant& v)
{
    return v.isNull() || !v.isValid() || Testo_Valore(v).trimmed().isEmpty();
}

} // namespace

// All reading goes into locals. The model changes only in the final reset, and any failure leaves
// it unbound through Scollega.
bool ModelloGriglia::Collega(const LayoutGriglia& layout, QString* errore)
{
    // The table shown before goes with the one reset that brings the new one: emptied first, the
    // grid would be laid out twice more for nothing.
    UsoDatabase uso(m_sessione, *this);
    if (!uso.ok()) {
        Scollega();
        if (errore)
            *errore = QStringLiteral("il database non è disponibile");
        return false;
    }
    QList<Riga> righe;
    QString select;
    int totale = 0;
    try {
        const QSet<QString> campi = Campi_Di(m_sessione.Connessione(), layout.Tabella);
        if (campi.isEmpty())
            throw ErroreDatabase(QStringLiteral("la tabella \"%1\" non esiste").arg(layout.Tabella));
        // The key is selected first, so each row's result column 0 is its key and layout column c
        // is result column c + 1, as Leggi_Record expects.
        QStringList elenco{Nome_Sql(layout.Chiave)};
        for (const QString& nome : {layout.Chiave, layout.Ordine})
            if (!campi.contains(nome.toUpper()))
                throw ErroreDatabase(QStringLiteral("la tabella \"%1\" non ha il campo \"%2\"").arg(layout.Tabella, nome));
        for (const ColonnaGriglia& c : layout.Colonne) {
            if (!campi.contains(c.Campo.toUpper()))
                throw ErroreDatabase(QStringLiteral("la tabella \"%1\" non ha il campo \"%2\"").arg(layout.Tabella, c.Campo));
            elenco << Nome_Sql(c.Campo);
        }
        // Ordering by Ordine and then by the key gives ties a fixed order, so the successive
        // LIMIT/OFFSET batches follow one sequence.
        select = QStringLiteral("SELECT %1 FROM %2 ORDER BY %3, %4")
                     .arg(elenco.join(QStringLiteral(", ")), Nome_Sql(layout.Tabella), Nome_Sql(layout.Ordine),
                          Nome_Sql(layout.Chiave));
        Esegui(m_sessione.Connessione(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(Nome_Sql(layout.Tabella)), {},
               [&](const Istruzione& s) { totale = s.Valore(0).toInt(); });
        Leggi_Record(m_sessione.Connessione(), select, int(layout.Colonne.size()), 0, Righe_Per_Lettura, righe);
    } catch (const ErroreDatabase& e) {
        Scollega();
        if (errore)
            *errore = e.descrizione();
        return false;
    }
    beginResetModel();
    m_layout = layout;
    m_select = select;
    // The count can be lower than the rows read if rows were added between the two statements:
    // counted 10 but 12 read keeps 12.
    m_totale = qMax(totale, int(righe.size()));
    m_righe = righe;
    m_nuova = Riga_Vuota();
    endResetModel();
    return true;
}

// A quante of -1 goes to LIMIT, which SQLite takes as no limit, and Leggi_Tutte relies on this.
void ModelloGriglia::Leggi_Record(Connessione& db, const QString& select, int colonne, int dopo, int quante, QList<Riga>& righe)
{
    Esegui(db, select + QStringLiteral(" LIMIT ? OFFSET ?"), {quante, dopo}, [&](const Istruzione& s) {
        Riga r{s.Valore(0), {}, QList<bool>(colonne, false)};
        for (int c = 0; c < colonne; ++c)
            r.valori << s.Valore(c + 1);
        righe << r;
    });
}

// Reads from offset m_righe.size(). Example: m_totale 250, 200 held, quante 100. Only 50 come
// back, fewer than asked, so this batch is the last: 51 rows are inserted (the 50 records and the
// new-row line) and m_totale becomes 250.
void ModelloGriglia::Leggi_Altre(int quante)
{
    if (!Collegato() || Tutte_Lette())
        return;
    QList<Riga> righe;
    UsoDatabase uso(m_sessione, *this);
    try {
        if (!uso.ok())
            throw ErroreDatabase(QStringLiteral("il database non è disponibile"));
        Leggi_Record(m_sessione.Connessione(), m_select, int(m_layout.Colonne.size()), int(m_righe.size()), quante, righe);
    } catch (const ErroreDatabase& e) {
        // What cannot be read is not shown: the table ends with what has been read.
        Q_EMIT avviso(Esito::Fallito(QStringLiteral("Impossibile leggere le altre righe della tabella:\r\n")
                                         + e.descrizione(),
                                     Ui::vbCritical));
        righe.clear();
    }
    const int prima = int(m_righe.size());
    // Fewer rows than asked: the table is shorter than counted, so it ends here.
    const bool fine = righe.isEmpty() || (quante >= 0 && righe.size() < quante) || prima + righe.size() >= m_totale;
    const int nuove = int(righe.size()) + (fine ? 1 : 0); // the new-row line comes after the last record
    beginInsertRows(QModelIndex(), prima, prima + nuove - 1);
    m_righe << righe;
    if (fine)
        m_totale = int(m_righe.size());
    endInsertRows();
}

void ModelloGriglia::Leggi_Tutte()
{
    Leggi_Altre(-1);
}

bool ModelloGriglia::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && Collegato() && !Tutte_Lette();
}

void ModelloGriglia::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent))
        Leggi_Altre(Righe_Per_Lettura);
}

void ModelloGriglia::Scollega()
{
    beginResetModel();
    m_layout = LayoutGriglia();
    m_select.clear();
    m_totale = 0;
    m_righe.clear();
    m_nuova = Riga();
    endResetModel();
}

// Views ask about the invalid index too; that is no fault of theirs.
bool ModelloGriglia::Valido(const QModelIndex& index) const
{
    // checkIndex also requires the row and column to lie within rowCount and columnCount, so the
    // new-row line passes while any row beyond it does not.
    return index.isValid() && checkIndex(index, CheckIndexOption::ParentIsInvalid);
}

ModelloGriglia::Riga ModelloGriglia::Riga_Vuota() const
{
    const int n = int(m_layout.Colonne.size());
    return Riga{QVariant(), QVariantList(n), QList<bool>(n, false)};
}

// An index outside the layout is ignored. The header and every cell of the column are refreshed,
// since display, flags and check state all follow the column's kind.
void ModelloGriglia::Imposta_Colonna(int c, const ColonnaGriglia& colonna)
{
    if (c < 0 || c >= m_layout.Colonne.size())
        return;
    m_layout.Colonne[c] = colonna;
    Q_EMIT headerDataChanged(Qt::Horizontal, c, c);
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, c), index(rowCount() - 1, c));
}

QVariant ModelloGriglia::Valore(int r, int c) const
{
    if (r < 0 || r >= rowCount() || c < 0 || c >= columnCount())
        return QVariant();
    return riga(r).valori.at(c);
}

// True while any record or the new-row line has a field not yet written.
bool ModelloGriglia::In_Sospeso() const
{
    for (const Riga& r : m_righe)
        if (r.modificati.contains(true))
            return true;
    return m_nuova.modificati.contains(true);
}

int ModelloGriglia::rowCount(const QModelIndex& parent) const
{
    // The new-row line counts only once every record is read, so it always sits after the last
    // one.
    return parent.isValid() || !Collegato() ? 0 : int(m_righe.size()) + (Tutte_Lette() ? 1 : 0);
}

int ModelloGriglia::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_layout.Colonne.size());
}

QVariant ModelloGriglia::data(const QModelIndex& index, int role) const
{
    if (!Valido(index))
        return QVariant();
    const ColonnaGriglia& c = Colonna(index.column());
    const QVariant v = riga(index.row()).valori.at(index.column());
    const bool casella = c.Tipo_Modifica == Modifica_Casella;
    switch (role) {
    case Qt::DisplayRole:
        if (casella)
            return QVariant();
        // A list column shows the text of the entry whose Valore matches the stored text, and
        // otherwise the stored text itself. With an entry {"M", "Maschio"}, "M" shows "Maschio"
        // and "X" shows "X".
        if (c.Tipo_Modifica == Modifica_Elenco)
            for (const VoceElenco& voce : c.Valori)
                if (voce.Valore == Testo_Valore(v))
                    return voce.Testo;
        return Testo_Valore(v);
    case Qt::EditRole:
        return casella ? QVariant(Booleano_Valore(v)) : QVariant(Testo_Valore(v));
    case Qt::CheckStateRole:
        if (casella)
            return Booleano_Valore(v) ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::ToolTipRole:
        // Only read-only columns give a tooltip, holding the cell's whole text.
        return c.Tipo_Modifica == Modifica_Nessuna ? QVariant(Testo_Valore(v)) : QVariant();
    default:
        return QVariant();
    }
}

QVariant ModelloGriglia::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A header cut by a narrow column is read whole in its tooltip.
    if (role == Qt::ToolTipRole && orientation == Qt::Horizontal)
        return headerData(section, orientation, Qt::DisplayRole);
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < columnCount() ? QVariant(Colonna(section).Intestazione) : QVariant();
    if (section < 0 || section >= rowCount())
        return QVariant();
    // The new-row line is marked as the grid has always marked it.
    return E_Riga_Nuova(section) ? QStringLiteral("*") : QString::number(section + 1);
}

Qt::ItemFlags ModelloGriglia::flags(const QModelIndex& index) const
{
    if (!Valido(index))
        return Qt::NoItemFlags;
    // Check boxes are toggled, not edited, and every other editable kind opens an editor.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    switch (Colonna(index.column()).Tipo_Modifica) {
    case Modifica_Nessuna:
        return f;
    case Modifica_Casella:
        return f | Qt::ItemIsUserCheckable;
    default:
        return f | Qt::ItemIsEditable;
    }
}

bool ModelloGriglia::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!Valido(index))
        return false;
    const int r = index.row();
    const int c = index.column();
    const ColonnaGriglia& col = Colonna(c);
    QVariant nuovo;
    if (col.Tipo_Modifica == Modifica_Nessuna)
        return false;
    // A check box stores 1 or 0. From CheckStateRole the value is compared with Qt::Checked; from
    // EditRole it goes through Booleano_Valore.
    if (col.Tipo_Modifica == Modifica_Casella) {
        if (role != Qt::CheckStateRole && role != Qt::EditRole)
            return false;
        const bool vero = role == Qt::CheckStateRole ? value.toInt() == Qt::Checked : Booleano_Valore(value);
        nuovo = QVariant(qlonglong(vero ? 1 : 0));
    } else {
        if (role != Qt::EditRole)
            return false;
        const QString testo = value.toString();
        // An emptied cell holds nothing, as a field never typed into.
        nuovo = testo.trimmed().isEmpty() ? QVariant() : QVariant(testo);
    }
    // Valido already keeps r below rowCount, so a row past the records can only be the new-row
    // line.
    Riga& dest = r < m_righe.size() ? m_righe[r] : m_nuova;
    // A value counts as unchanged when it has the same nullness and the same Testo_Valore text, so
    // rewriting the same value neither marks the field nor writes it.
    if (dest.valori[c].isNull() == nuovo.isNull() && Testo_Valore(dest.valori[c]) == Testo_Valore(nuovo))
        return true;
    dest.valori[c] = nuovo;
    dest.modificati[c] = true;
    Q_EMIT dataChanged(index, index);
    // Records are written at once, while the new-row line keeps its values until
    // Conferma_Modifiche.
    if (E_Record(r))
        Scrivi(r);
    return true;
}

// Writes the changed fields of record r; a failure leaves them pending on screen.
bool ModelloGriglia::Scrivi(int r)
{
    Riga& riga = m_righe[r];
    QStringList assegna;
    QVariantList params;
    // Only fields marked as changed go into the SET list, and the key is the last parameter, for
    // the WHERE. The marks are cleared only after the UPDATE succeeds, so after a failure they
    // remain for a later Conferma_Modifiche.
    for (int c = 0; c < riga.valori.size(); ++c)
        if (riga.modificati[c]) {
            assegna << Nome_Sql(Colonna(c).Campo) + QStringLiteral(" = ?");
            params << riga.valori[c];
        }
    if (assegna.isEmpty())
        return true;
    params << riga.chiave;
    UsoDatabase uso(m_sessione, *this);
    // A session that cannot be opened has already been reported by UsoDatabase.
    if (!uso.ok())
        return false;
    try {
        Esegui(m_sessione.Connessione(), QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                   .arg(Nome_Sql(m_layout.Tabella), assegna.join(QStringLiteral(", ")), Nome_Sql(m_layout.Chiave)),
               params);
    } catch (const ErroreDatabase& e) {
        Q_EMIT avviso(Esito::Fallito(
            QStringLiteral("Impossibile salvare la riga %1 della tabella: il valore inserito resta da salvare.\r\n").arg(r + 1)
                + e.descrizione(),
            Ui::vbCritical));
        return false;
    }
    riga.modificati.fill(false);
    return true;
}

bool ModelloGriglia::Conferma_Modifiche()
{
    // Records are written in order and the first failure stops everything, so the new-row line
    // stays unsaved.
    for (int r = 0; r < m_righe.size(); ++r)
        if (m_righe[r].modificati.contains(true) && !Scrivi(r))
            return false;
    if (!m_nuova.modificati.contains(true))
        return true;

    const int n = int(m_layout.Colonne.size());
    bool tuttoVuoto = true;
    for (int c = 0; c < n; ++c)
        tuttoVuoto = tuttoVuoto && (!m_nuova.modificati[c] || Vuoto(m_nuova.valori[c]));
    if (tuttoVuoto) {
        // Typed and then emptied again: there is nothing to keep.
        m_nuova = Riga_Vuota();
        const int r = int(m_righe.size());
        Q_EMIT dataChanged(index(r, 0), index(r, n - 1));
        return true;
    }

    QStringList campi, segnaposto, elenco{Nome_Sql(m_layout.Chiave)};
    QVariantList params;
    for (int c = 0; c < n; ++c) {
        elenco << Nome_Sql(Colonna(c).Campo);
        // When two columns share a field it is added once, with the value of the first changed
        // column.
        if (m_nuova.modificati[c] && !campi.contains(Nome_Sql(Colonna(c).Campo))) {
            campi << Nome_Sql(Colonna(c).Campo);
            segnaposto << QStringLiteral("?");
            params << m_nuova.valori[c];
        }
    }
    UsoDatabase uso(m_sessione, *this);
    if (!uso.ok())
        return false;
    Riga inserita{QVariant(), {}, QList<bool>(n, false)};
    try {
        // RETURNING gives back the key and the defaults the table filled in.
        Esegui(m_sessione.Connessione(), QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
                   .arg(Nome_Sql(m_layout.Tabella), campi.join(QStringLiteral(", ")),
                        segnaposto.join(QStringLiteral(", ")), elenco.join(QStringLiteral(", "))),
               params, [&](const Istruzione& s) {
                   inserita.chiave = s.Valore(0);
                   for (int c = 0; c < n; ++c)
                       inserita.valori << s.Valore(c + 1);
               });
    } catch (const ErroreDatabase& e) {
        Q_EMIT avviso(Esito::Fallito(
            QStringLiteral("Impossibile aggiungere la nuova riga alla tabella: i valori inseriti restano da salvare.\r\n")
                + e.descrizione(),
            Ui::vbCritical));
        return false;
    }
    // The record takes the new-row line's index r, and the emptied line moves to r + 1.
    const int r = int(m_righe.size());
    beginInsertRows(QModelIndex(), r, r);
    m_righe << inserita;
    m_totale = int(m_righe.size());
    m_nuova = Riga_Vuota();
    endInsertRows();
    // The new-row line below it is empty again.
    Q_EMIT dataChanged(index(r + 1, 0), index(r + 1, n - 1));
    return true;
}

bool ModelloGriglia::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount())
        return false;
    // Example: 5 records plus the new-row line, with row 3 and count 3. fine is 6 and index 5 is
    // the line, which is only emptied; then records 4 and 3 are deleted.
    int fine = row + count;
    if (E_Riga_Nuova(fine - 1)) {
        // The new-row line holds no record: removing it only forgets what was typed there.
        m_nuova = Riga_Vuota();
        Q_EMIT dataChanged(index(fine - 1, 0), index(fine - 1, columnCount() - 1));
        --fine;
    }
    if (fine <= row)
        return true;
    UsoDatabase uso(m_sessione, *this);
    if (!uso.ok())
        return false;
    // Rows are deleted from the bottom up so the indexes still to go keep their places. Each row
    // leaves the view right after its DELETE, so on a failure the rows already deleted are gone
    // and the others stay.
    for (int r = fine - 1; r >= row; --r) {
        try {
            Esegui(m_sessione.Connessione(), QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(Nome_Sql(m_layout.Tabella), Nome_Sql(m_layout.Chiave)),
                   {m_righe[r].chiave});
        } catch (const ErroreDatabase& e) {
            Q_EMIT avviso(Esito::Fallito(
                QStringLiteral("Impossibile eliminare la riga %1 della tabella:\r\n").arg(r + 1) + e.descrizione(),
                Ui::vbCritical));
            return false;
        }
        beginRemoveRows(QModelIndex(), r, r);
        m_righe.removeAt(r);
        --m_totale;
        endRemoveRows();
    }
    return true;
}

// Runs on the connection as it is, so its callers first hold a UsoDatabase.
QSet<QString> ModelloGriglia::Campi_Tabella() const
{
    return Campi_Di(m_sessione.Connessione(), m_layout.Tabella);
}

int ModelloGriglia::Riga_Con_Valore(const QString& campo, const QVariant& valore)
{
    if (!Collegato())
        return -1;
    // Every row is read first so that the key found can be matched to an index among those held.
    Leggi_Tutte();
    UsoDatabase uso(m_sessione, *this);
    QVariant chiave;
    bool trovata = false;
    try {
        // The name is checked against the table before it goes into the statement.
        if (!uso.ok() || !Campi_Tabella().contains(campo.toUpper()))
            return -1;
        // Among several matches, the first in Ordine-then-key order is taken. A database error
        // gives -1, just as no match does.
        Esegui(m_sessione.Connessione(), QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4, %1 LIMIT 1")
                   .arg(Nome_Sql(m_layout.Chiave), Nome_Sql(m_layout.Tabella), Nome_Sql(campo), Nome_Sql(m_layout.Ordine)),
               {valore}, [&](const Istruzione& s) {
                   chiave = s.Valore(0);
                   trovata = true;
               });
    } catch (const ErroreDatabase&) {
        return -1;
    }
    if (!trovata)
        return -1;
    for (int r = 0; r < m_righe.size(); ++r)
        if (m_righe[r].chiave == chiave)
            return r;
    return -1;
}

bool ModelloGriglia::Aggiungi_Record(const QVariantMap& valori)
{
    if (!Collegato())
        return false;
    Leggi_Tutte();
    UsoDatabase uso(m_sessione, *this);
    if (!uso.ok())
        return false;
    const int n = int(m_layout.Colonne.size());
    Riga inserita{QVariant(), {}, QList<bool>(n, false)};
    try {
        const QSet<QString> campi = Campi_Tabella();
        QStringList nomi, segnaposto, elenco{Nome_Sql(m_layout.Chiave)};
        QVariantList params;
        for (auto it = valori.begin(); it != valori.end(); ++it) {
            // Each name is checked against the table's fields, ignoring case, before it goes into
            // the statement.
            if (!campi.contains(it.key().toUpper()))
                throw ErroreDatabase(QStringLiteral("la tabella \"%1\" non ha il campo \"%2\"").arg(m_layout.Tabella, it.key()));
            nomi << Nome_Sql(it.key());
            segnaposto << QStringLiteral("?");
            params << it.value();
        }
        for (const ColonnaGriglia& c : m_layout.Colonne)
            elenco << Nome_Sql(c.Campo);
        // With no values the row is inserted with the table's defaults alone.
        const QString sql = nomi.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES RETURNING %2").arg(Nome_Sql(m_layout.Tabella), elenco.join(QStringLiteral(", ")))
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
                  .arg(Nome_Sql(m_layout.Tabella), nomi.join(QStringLiteral(", ")), segnaposto.join(QStringLiteral(", ")),
                       elenco.join(QStringLiteral(", ")));
        Esegui(m_sessione.Connessione(), sql, params, [&](const Istruzione& s) {
            inserita.chiave = s.Valore(0);
            for (int c = 0; c < n; ++c)
                inserita.valori << s.Valore(c + 1);
        });
    } catch (const ErroreDatabase& e) {
        Q_EMIT avviso(Esito::Fallito(
            QStringLiteral("Impossibile aggiungere la nuova riga alla tabella:\r\n") + e.descrizione(), Ui::vbCritical));
        return false;
    }
    // Shown where the new-row line was; the new-row line follows it.
    const int r = int(m_righe.size());
    // m_nuova is left as it is, so anything typed on the new-row line moves down one row with it.
    beginInsertRows(QModelIndex(), r, r);
    m_righe << inserita;
    m_totale = int(m_righe.size());
    endInsertRows();
    return true;
}
