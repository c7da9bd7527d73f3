#pragma once

#include "questionnaire/LayoutGriglia.h"

#include <QAbstractTableModel>
#include <QVariantList>

// The rows of a table question, bound to the table its layout names in "Q.LYT".
// Records are read whole when bound; a changed cell of a record is written at once, a new
// record is typed into the new-row line below the last record and inserted when the edit
// is committed (Conferma_Modifiche). Typed values reach the database only as bound
// parameters. A write that fails keeps the typed value on screen, marked pending, with a
// message; the next commit tries again.
class ModelloGriglia : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Checks the layout's table and fields against the database and reads the records.
    // Uses the open connection or opens one for the call. False, with the reason, on failure.
    bool Collega(const LayoutGriglia& layout, QString* errore);
    void Scollega();
    bool Collegato() const { return !m_layout.Vuoto(); }

    const LayoutGriglia& Layout() const { return m_layout; }
    const ColonnaGriglia& Colonna(int c) const { return m_layout.Colonne.at(c); }
    // Column set-up changes (edit kind, value list, drop-down rows) repaint the column.
    void Imposta_Colonna(int c, const ColonnaGriglia& colonna);

    int Righe_Record() const { return int(m_righe.size()); }
    bool E_Record(int riga) const { return riga >= 0 && riga < m_righe.size(); }
    bool E_Riga_Nuova(int riga) const { return Collegato() && riga == m_righe.size(); }
    QVariant Valore(int riga, int colonna) const;
    bool In_Sospeso() const;

    // Writes every pending change. True when nothing is left pending.
    bool Conferma_Modifiche();
    // Deletes records from the table (no confirmation: the grid asks first).
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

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

    LayoutGriglia m_layout;
    QList<Riga> m_righe;
    Riga m_nuova;   // the new-row line
};
