/*
 * Builds the inventory report text from the table and stores each group title's offset in its
 * record, so that the bold runs can later be listed from the table alone.
 */
#include "inventory/RapportoInventario.h"

namespace {

const QString CRLF = QStringLiteral("\r\n");

} // namespace

QString Componi_Rapporto(QList<Voce_Inventario>& tabella)
{
    QString testo = Intestazione_Inventario + CRLF + CRLF;
    QString titoloPrecedente;
    for (Voce_Inventario& v : tabella) {
        v.Inizio_Titolo = 0;
        if (v.Des_Sezione != titoloPrecedente) {
            testo += CRLF;
            // Taken after the blank line, so a title never sits at 0, the value that means no
            // title; the heading's run at 0 is added on its own.
            v.Inizio_Titolo = int(testo.size());
            testo += v.Des_Sezione + CRLF;
        }
        titoloPrecedente = v.Des_Sezione;
        const QString etichetta = v.Des_Valore.trimmed();
        testo += (etichetta.isEmpty() ? QString() : etichetta + QStringLiteral(": ")) + v.Valore.trimmed() + CRLF;
    }
    return testo;
}

QList<Tratto_Grassetto> Titoli_Rapporto(const QList<Voce_Inventario>& tabella)
{
    QList<Tratto_Grassetto> tratti{{0, int(Intestazione_Inventario.size())}};
    for (const Voce_Inventario& v : tabella)
        if (v.Inizio_Titolo > 0)
            tratti.append({v.Inizio_Titolo, int(v.Des_Sezione.size())});
    return tratti;
}
