#pragma once

#include "questionnaire/LayoutGriglia.h"
#include "system/Esito.h"

#include <QAbstractTableModel>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>

class Connessione;
class Sessione;

// The rows of a table question, bound to the table its layout names in "Q.LYT".
// Records are read as the grid needs them, a batch at a time (canFetchMore/fetchMore): the
// count of records is known from the start, and the new-row line follows the last record once
// all have been read. A changed cell of a record is written at once, a new
// record is typed into the new-row line below the last record and inserted when the edit
// is committed (Conferma_Modifiche). Typed values reach the database only as bound
// parameters. A write that fails keeps the typed value on screen, marked pending, and is
// reported with avviso; the next commit tries again. The model never shows anything itself.
class ModelloGriglia : public QAbstractTableModel {
    Q_OBJECT
public:
    // Reads and writes through `sessione`, which outlives the model.
    explicit ModelloGriglia(Sessione& sessione, QObject* parent = nullptr)
        : QAbstractTableModel(parent), m_sessione(sessione)
    {
    }

    // Checks the layout's table and fields against the database and reads the records.
    // Uses the open connection or opens one for the call. False, with the reason, on failure.
    bool Collega(const LayoutGriglia& layout, QString* errore);
    void Scollega();
    bool Collegato() const { return !m_layout.Vuoto(); }

    const LayoutGriglia& Layout() const { return m_layout; }
    const ColonnaGriglia& Colonna(int c) const { return m_layout.Colonne.at(c); }
    // Column set-up changes (edit kind, value list, drop-down rows) repaint the column.
    void Imposta_Colonna(int c, const ColonnaGriglia& colonna);

    // Records in the table, read or not yet.
    int Righe_Record() const { return m_totale; }
    bool E_Record(int riga) const { return riga >= 0 && riga < m_righe.size(); }
    bool E_Riga_Nuova(int riga) const { return Collegato() && Tutte_Lette() && riga == m_righe.size(); }
    bool Tutte_Lette() const { return m_righe.size() >= m_totale; }
    // Reads every record not read yet, for a check of all rows. Records that cannot be read are
    // told once and the table ends with what was read.
    void Leggi_Tutte();

    // Records are read this many at a time.
    static constexpr int Righe_Per_Lettura = 200;
    QVariant Valore(int riga, int colonna) const;
    bool In_Sospeso() const;

    // Writes every pending change. True when nothing is left pending.
    bool Conferma_Modifiche();
    // For answers brought from a file. The record whose field `campo` (any field of the table,
    // shown or not) holds `valore`: its row, -1 when none does or the field does not exist.
    int Riga_Con_Valore(const QString& campo, const QVariant& valore);
    // Adds a record with these fields of the table (shown or not) and shows it as the last row.
    // False, reported, when a field does not exist or the insert fails.
    bool Aggiungi_Record(const QVariantMap& valori);

    // Deletes records from the table (no confirmation: the grid asks first).
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // What the grid's engine has to tell about this table goes out with the model's own reports.
    void Riferisci(const Esito& esito) { Q_EMIT avviso(esito); }

Q_SIGNALS:
    // A read or a write failed (what the user is to be told, in the program's words). Emitted
    // from inside the model's call, fetchMore included: whoever shows it waits for that call to end.
    void avviso(const Esito& esito);

private:
    struct Riga {
        QVariant chiave;
        QVariantList valori;
        QList<bool> modificati;
    };

    bool Valido(const QModelIndex& index) const;
    Riga Riga_Vuota() const;
    const Riga& riga(int r) const { return r < m_righe.size() ? m_righe[r] : m_nuova; }
    bool Scrivi(int r);
    // Up to `quante` records (-1: all) after the first `dopo`, appended to `righe`. Throws ErroreDatabase.
    static void Leggi_Record(Connessione& db, const QString& select, int colonne, int dopo, int quante, QList<Riga>& righe);
    void Leggi_Altre(int quante);
    // The table's fields, upper case (throws ErroreDatabase).
    QSet<QString> Campi_Tabella() const;

    Sessione& m_sessione;
    LayoutGriglia m_layout;
    QString m_select;    // the records in order, without a limit
    int m_totale = 0;    // records in the table
    QList<Riga> m_righe; // those read so far, in order
    Riga m_nuova;   // the new-row line
};
