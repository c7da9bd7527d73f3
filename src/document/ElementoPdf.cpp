/*
 * Builds an element from the recordset's current row, reading each pdf_dati column by name. The
 * resolved fields y, modo and Testo_Risposta stay at their defaults here, to be filled in before
 * drawing.
 */
#include "document/ElementoPdf.h"

#include "data/Recordset.h"

ElementoPdf ElementoPdf::Leggi(const Recordset& rs)
{
    ElementoPdf e;
    e.id_pagina_pdf = rs.Intero(QStringLiteral("id_pagina_pdf"));
    e.testo = rs.Testo(QStringLiteral("testo"));
    e.nome_font = rs.Testo(QStringLiteral("nome_font"));
    e.dim_font = rs.Intero(QStringLiteral("dim_font"));
    e.Centrato = rs.Booleano(QStringLiteral("Centrato"));
    e.nome_font2 = rs.Testo(QStringLiteral("nome_font2"));
    e.dim_font2 = rs.Intero(QStringLiteral("dim_font2"));
    e.top = rs.Intero(QStringLiteral("top"));
    e.left = rs.Intero(QStringLiteral("left"));
    e.Width = rs.Numero(QStringLiteral("Width"));
    e.Height = rs.Numero(QStringLiteral("Height"));
    e.Tipo = rs.Intero(QStringLiteral("Tipo"));
    e.DIPENDE_DA_DOMANDA = rs.Intero(QStringLiteral("DIPENDE_DA_DOMANDA"));
    e.DIPENDE_DA_RISPOSTA = rs.Intero(QStringLiteral("DIPENDE_DA_RISPOSTA"));
    e.DOMANDA_SELEZIONATA = rs.Booleano(QStringLiteral("DOMANDA_SELEZIONATA"));
    e.RISPOSTA_SELEZIONATA = rs.Booleano(QStringLiteral("RISPOSTA_SELEZIONATA"));
    // ID, con_successivo, voce_indice and livello_indice are read only when the row has those
    // columns; otherwise the struct's defaults stay.
    if (rs.HasField(QStringLiteral("ID")))
        e.ID = rs.Intero(QStringLiteral("ID"));
    if (rs.HasField(QStringLiteral("con_successivo")))
        e.con_successivo = rs.Booleano(QStringLiteral("con_successivo"));
    if (rs.HasField(QStringLiteral("voce_indice")))
        e.voce_indice = rs.Testo(QStringLiteral("voce_indice")).trimmed();
    if (rs.HasField(QStringLiteral("livello_indice")))
        e.livello_indice = rs.Intero(QStringLiteral("livello_indice")) >= 2 ? 2 : 1;
    return e;
}
