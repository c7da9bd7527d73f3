/*
 * Reads query results back as text through Recordset, either on a Connessione the test holds or on
 * the program's own connection. The program's own connection is opened by Apri_Database before
 * each query and closed after it.
 */
#include "LetturaSql.h"

#include "data/Database.h"
#include "data/Module1.h"
#include "data/Recordset.h"

#include <gtest/gtest.h>

QStringList Righe_Sql(Connessione& connessione, const QString& sql)
{
    QStringList out;
    Recordset rs;
    rs.Open(sql, connessione);
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList campi;
        for (int c = 0; c < rs.FieldCount(); ++c)
            campi << rs.Testo(c);
        out << campi.join(QLatin1Char('|'));
    }
    rs.Close();
    return out;
}

QStringList Righe_Sql(const QString& sql)
{
    EXPECT_TRUE(Apri_Database());
    const QStringList out = Righe_Sql(G().Connessione, sql);
    Chiudi_Database();
    return out;
}

QString Valore_Sql(Connessione& connessione, const QString& sql)
{
    Recordset rs;
    rs.Open(sql, connessione);
    // No row gives a marker string instead of an empty one, so a check against a real value fails
    // with a readable message.
    const QString v = rs.Eof() ? QStringLiteral("<nessuna riga>") : rs.Testo(0);
    rs.Close();
    return v;
}

QString Valore_Sql(const QString& sql)
{
    EXPECT_TRUE(Apri_Database());
    const QString v = Valore_Sql(G().Connessione, sql);
    Chiudi_Database();
    return v;
}
