#pragma once

#include <QString>
#include <QStringList>

class Connessione;

// What a test reads back from the questionnaire database to check what the program wrote.
// Every row of a query, each row's columns joined by "|"; on a connection the test holds, or
// on the program's own, opened for the query and closed after.
QStringList Righe_Sql(Connessione& connessione, const QString& sql);
QStringList Righe_Sql(const QString& sql);
// The first column of the first row; "<nessuna riga>" when there is none.
QString Valore_Sql(Connessione& connessione, const QString& sql);
QString Valore_Sql(const QString& sql);
