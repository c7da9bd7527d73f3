#pragma once

#include "inventory/Inventario.h"

#include <QList>
#include <QString>

// A run of the report text shown in bold: the heading and each group title.
struct Tratto_Grassetto {
    int inizio;
    int lunghezza;
    bool operator==(const Tratto_Grassetto&) const = default;
};

inline const QString Intestazione_Inventario = QStringLiteral("INFORMAZIONI SISTEMA");

// The report text of the table, CR LF line ends; sets each record's Inizio_Titolo.
QString Componi_Rapporto(QList<Voce_Inventario>& tabella);

// The bold runs of a text made by Componi_Rapporto, as offsets in that text.
QList<Tratto_Grassetto> Titoli_Rapporto(const QList<Voce_Inventario>& tabella);
