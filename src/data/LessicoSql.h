#pragma once

#include <QList>
#include <QString>

// The one reading of a statement's text that the whole program shares: the translation of
// the questionnaire's dialect and the placing of typed text into the answers' scripts both
// read a statement through it, so they can never disagree on where a literal or a comment
// begins and ends (the defence against typed text changing a statement depends on that).
// It reads as SQLite does: '…' and "…" with a doubled quote inside, [name], -- to the end of
// the line, /* … */ (to the end of the text when unclosed), plus Jet's #date#.
struct Lessema {
    enum Tipo { Parola, Nome_Tra_Parentesi, Letterale, Numero, Simbolo, Spazio, Data, Commento };
    Tipo tipo;
    int inizio;    // offset in the statement
    QString testo; // joining every token's text gives the statement back
};

QList<Lessema> Dividi_Sql(const QString& istruzione);
