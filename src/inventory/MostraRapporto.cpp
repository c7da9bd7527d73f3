#include "inventory/MostraRapporto.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// The document keeps one character per line end where the text has two.
int Posizione_Documento(const QString& testo, int offset)
{
    return offset - int(QStringView(testo).left(offset).count(CRLF));
}

} // namespace

void Mostra_Rapporto(QTextDocument& documento, const QString& testo, const QList<Voce_Inventario>& tabella)
{
    QFont carattere = documento.defaultFont();
    carattere.setPointSize(10);
    carattere.setBold(false);
    documento.setDefaultFont(carattere);
    // One edit: a viewer lays the report out once, not again for each title.
    QTextCursor modifica(&documento);
    modifica.beginEditBlock();
    // A stray CR inside a value would end a paragraph and shift every later title.
    QString semplice = testo;
    documento.setPlainText(semplice.replace(CRLF, QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char(' ')));

    QTextCharFormat grassetto;
    grassetto.setFontWeight(QFont::Bold);
    for (const Tratto_Grassetto& t : Titoli_Rapporto(tabella)) {
        if (t.lunghezza <= 0 || t.inizio + t.lunghezza > testo.size())
            continue;
        QTextCursor cursore(&documento);
        cursore.setPosition(Posizione_Documento(testo, t.inizio));
        cursore.setPosition(Posizione_Documento(testo, t.inizio + t.lunghezza), QTextCursor::KeepAnchor);
        cursore.mergeCharFormat(grassetto);
    }
    modifica.endEditBlock();
}

void Mostra_Rapporto_Inventario(QTextDocument& documento)
{
    Mostra_Rapporto(documento, Testo_Inventario(), Tabella_Inventario());
}
