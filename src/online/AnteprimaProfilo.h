#pragma once

#include "online/Profilo.h"
#include "system/Esito.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a submission of the profile carries, shown before anything leaves: the exact forms
// and, read back from them, the values in plain words (the answers by question, the
// inventory by section). The inventory may be left out.
class AnteprimaProfilo {
public:
    // One row of an exported table, read back from its XML: column name -> value.
    using Riga = QList<std::pair<QString, QString>>;

    // Exports the profile; when that fails, the reason for the caller to show.
    [[nodiscard]] Esito Prepara();

    bool Ha_Inventario() const;
    // The records to post, in order; the inventory only when asked.
    QList<RecordEsportazione> Da_Inviare(bool conInventario) const;
    // The forms exactly as they will be posted.
    QList<QByteArray> Corpi(bool conInventario) const;
    // The same data for reading, as HTML.
    QString Testo_Leggibile(bool conInventario) const;

    // The rows of an XML text made by Dati_XML, values decoded.
    static QList<Riga> Righe(const QString& xml);
    // A value as the encoding found it: "+" a blank, "%XX" a Windows-1252 byte.
    static QString Decodifica_URL(const QString& codificato);

private:
    QList<RecordEsportazione> m_lista;
};
