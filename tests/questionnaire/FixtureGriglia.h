#pragma once

#include "FixtureQuestionario.h"

#include "questionnaire/GrigliaTabella.h"

#include <QFile>

// The small questionnaire with its grid layouts in the application folder and the office's
// computers in use, so that the two table questions (20 computers, 21 staff) show.
class FixtureGriglia : public FixtureQuestionario {
public:
    FixtureGriglia()
    {
        for (const char* nome : {"prova_postazioni.json", "prova_incaricati.json"})
            QFile::copy(TempAppFolder::sourceDir() + QStringLiteral("/tests/fixtures/qlyt/") + QLatin1String(nome),
                        app.file(QLatin1String(nome)));
        app.exec("UPDATE RISPOSTE SET RISPOSTA_SELEZIONATA = 1 WHERE RISPOSTA_ID = 302");
    }

    void scriviLayout(const QString& nome, const QByteArray& json)
    {
        QFile file(app.file(nome));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    }

    GrigliaTabella& g = q.Pannello().Griglia();
    ModelloGriglia& m = g.Modello();
};
