// The office's kit made from the answers of the fixtures' offices, replayed through the engine:
// every document is made and is a sound PDF, names every person and processor of its office and
// nobody else's, and follows the answers when a processor is added or a person leaves.
#include "FakeUi.h"
#include "StrumentiPdf.h"
#include "TempAppFolder.h"

#include "data/Database.h"
#include "data/Module1.h"
#include "data/Recordset.h"
#include "data/StatoApplicazione.h"
#include "document/CreazioneDocumento.h"
#include "questionnaire/FileRisposte.h"
#include "questionnaire/ImportaRisposte.h"
#include "system/Ui.h"

#include <QDir>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

FileRisposte Fixture(const QString& nome)
{
    FileRisposte f;
    QString errore;
    EXPECT_TRUE(f.Leggi(TempAppFolder::sourceDir() + QStringLiteral("/tests/fixtures/risposte/") + nome + QStringLiteral(".json"),
                        &errore))
        << nome.toStdString() << ": " << errore.toStdString();
    return f;
}

QStringList Colonna(const QString& sql)
{
    QStringList out;
    EXPECT_TRUE(Apri_Database());
    Recordset rs;
    rs.Open(sql, G().Connessione);
    for (; !rs.Eof(); rs.MoveNext())
        out << rs.Testo(0);
    Chiudi_Database();
    return out;
}

// The kit's document `documento`, final, written to `pdf` as the command line does; what came
// of it is shown through ui(). The pages made.
int Crea_Kit(const QString& documento, const QString& pdf)
{
    RichiestaDocumento richiesta;
    richiesta.Documento = documento;
    richiesta.File = pdf;
    const EsitoDocumento esito = Crea_Documento(Sessione_Programma(), G(), richiesta);
    for (const QString& avviso : esito.Avvisi)
        ui().MsgBox(avviso, Ui::vbCritical);
    return esito.Risultato.Mostra() ? esito.Pagine : 0;
}

// What one office's kit says, and whom its answers name.
struct Kit {
    QMap<QString, QString> testi; // document -> its text, lines joined by blanks
    QStringList persone;
    QStringList responsabili;
    QString studio;
};

// Replays the answers into the shipped questionnaire and makes every final document of the kit.
Kit Fai_Kit(const FileRisposte& risposte, const QString& nome)
{
    Kit kit;
    TempAppFolder app(true);
    app.useBundledDatabase();
    ScopedFakeUi fake;
    const RapportoImportazione r = ImportaRisposte(risposte).Importa(Sessione_Programma(), G());
    EXPECT_TRUE(r.Riuscita) << nome.toStdString() << ": " << r.Testo().toStdString();
    kit.persone = Colonna(QStringLiteral("SELECT NOMINATIVO FROM INCARICATI WHERE (SELECT DOMANDA_SELEZIONATA FROM DOMANDE "
                                         "WHERE DOMANDA_ID = 12) <> 0"));
    kit.responsabili = Colonna(QStringLiteral("SELECT SOGGETTO FROM RESPONSABILI WHERE ATTIVO <> 0 AND (SELECT "
                                              "DOMANDA_SELEZIONATA FROM DOMANDE WHERE DOMANDA_ID = 30) <> 0"));
    kit.studio = Colonna(QStringLiteral("SELECT TESTO_RISPOSTA FROM RISPOSTE WHERE RISPOSTA_ID = 101")).value(0);
    QTemporaryDir uscita;
    for (const QString& documento : Documenti_Kit()) {
        const QString pdf = QDir(uscita.path()).filePath(documento + QStringLiteral(".pdf"));
        EXPECT_GT(Crea_Kit(documento, pdf), 0) << nome.toStdString() << " " << documento.toStdString()
                                                                << ": " << fake.lastMessage().toStdString();
        EXPECT_EQ(controlloQpdf(pdf), QString()) << nome.toStdString() << " " << documento.toStdString();
        kit.testi[documento] = testoDelPdf(pdf).simplified();
    }
    // The kit's own files go beside the DPS, and none of them is the DPS's.
    EXPECT_EQ(QFileInfo(File_Documento_Kit(G(), QStringLiteral("accordi"))).fileName(),
              QStringLiteral("VELAR_%1_ACCORDI.PDF").arg(G().Versione_Questionario));
    EXPECT_TRUE(fake.messages.isEmpty()) << nome.toStdString() << ": " << fake.lastMessage().toStdString();
    return kit;
}

TEST(KitSpedito, OgniDocumentoNominaLePersoneEIResponsabiliDelleRisposteENessunAltro)
{
    QMap<QString, Kit> kits;
    QSet<QString> tutti;
    for (const QString& nome : {QStringLiteral("medico_singolo"), QStringLiteral("studio_associato"), QStringLiteral("solo_carta")}) {
        kits[nome] = Fai_Kit(Fixture(nome), nome);
        for (const QString& n : kits[nome].persone + kits[nome].responsabili + QStringList{kits[nome].studio})
            tutti.insert(n);
    }
    EXPECT_EQ(kits[QStringLiteral("studio_associato")].persone.size(), 5);
    EXPECT_TRUE(kits[QStringLiteral("medico_singolo")].persone.isEmpty());
    for (auto k = kits.cbegin(); k != kits.cend(); ++k) {
        const Kit& kit = *k;
        const std::string nome = k.key().toStdString();
        const QString& lettere = kit.testi[QStringLiteral("autorizzazioni")];
        const QString& accordi = kit.testi[QStringLiteral("accordi")];
        // A letter for each person, an agreement for each processor, and the notice names the processors.
        for (const QString& p : kit.persone)
            EXPECT_EQ(lettere.count(QStringLiteral("A: ") + p + QLatin1Char(',')), 1) << nome << ": " << p.toStdString();
        EXPECT_EQ(lettere.count(QStringLiteral("Autorizzazione al trattamento dei dati personali e istruzioni")),
                  kit.persone.size()) << nome;
        if (kit.persone.isEmpty()) {
            EXPECT_TRUE(lettere.contains(QStringLiteral("non ci sono persone da autorizzare"))) << nome;
        }
        for (const QString& r : kit.responsabili) {
            EXPECT_EQ(accordi.count(QStringLiteral("e ") + r + QStringLiteral(", con sede in")), 1) << nome << ": " << r.toStdString();
            EXPECT_TRUE(kit.testi[QStringLiteral("informativa")].contains(r)) << nome << ": " << r.toStdString();
        }
        EXPECT_EQ(accordi.count(QStringLiteral("Accordo per il trattamento dei dati personali per conto del titolare")),
                  kit.responsabili.size()) << nome;
        // Every document is this office's, and no name of another office appears in any.
        const QSet<QString> suoi(kit.persone.begin(), kit.persone.end());
        for (auto t = kit.testi.cbegin(); t != kit.testi.cend(); ++t) {
            EXPECT_TRUE(t.value().contains(kit.studio)) << nome << " " << t.key().toStdString();
            for (const QString& altro : tutti)
                if (!suoi.contains(altro) && !kit.responsabili.contains(altro) && altro != kit.studio) {
                    EXPECT_FALSE(t.value().contains(altro)) << nome << " " << t.key().toStdString() << " names "
                                                            << altro.toStdString();
                }
        }
    }
}

TEST(KitSpedito, IDocumentiSeguonoLeRisposte)
{
    FileRisposte risposte = Fixture(QStringLiteral("studio_associato"));
    // Luca Gallo leaves; a secretary whose name holds braces comes; a video-visit platform is added.
    QList<QVariantMap>& persone = risposte.Domande[12].Righe;
    ASSERT_EQ(persone.size(), 5);
    persone.removeIf([](const QVariantMap& r) { return r.value(QStringLiteral("NOMINATIVO")) == QStringLiteral("Luca Gallo"); });
    ASSERT_EQ(persone.size(), 4);
    persone << QVariantMap{{QStringLiteral("NOMINATIVO"), QStringLiteral("Marta {MANSIONE} Rossi")},
                           {QStringLiteral("MANSIONE"), QStringLiteral("Segreteria")},
                           {QStringLiteral("AMBITO"), QStringLiteral("Appuntamenti e accettazione")},
                           {QStringLiteral("AUTORIZZAZIONE_SCRITTA"), true},
                           {QStringLiteral("ACCESSO_PC"), QStringLiteral("0")}};
    risposte.Domande[30].Righe << QVariantMap{{QStringLiteral("CODICE"), QStringLiteral("TELEVISITA_2")},
                                              {QStringLiteral("SOGGETTO"), QStringLiteral("Visite a Distanza S.r.l.")},
                                              {QStringLiteral("ATTIVITA"), QStringLiteral("Piattaforma di televisita")},
                                              {QStringLiteral("SEDE"), QStringLiteral("Italia")},
                                              {QStringLiteral("ATTO_ART28"), true},
                                              {QStringLiteral("VERIFICATO"), QStringLiteral("1")}};
    const Kit kit = Fai_Kit(risposte, QStringLiteral("studio_associato cambiato"));
    const QString& lettere = kit.testi[QStringLiteral("autorizzazioni")];
    EXPECT_FALSE(lettere.contains(QStringLiteral("Luca Gallo")));
    // The name is printed as typed: a value is never read again for fields.
    EXPECT_EQ(lettere.count(QStringLiteral("A: Marta {MANSIONE} Rossi, Segreteria")), 1) << lettere.toStdString();
    EXPECT_TRUE(lettere.contains(QStringLiteral("Non usa i computer dello studio")));
    EXPECT_EQ(lettere.count(QStringLiteral("Autorizzazione al trattamento dei dati personali e istruzioni")), 5);
    const QString& accordi = kit.testi[QStringLiteral("accordi")];
    EXPECT_EQ(accordi.count(QStringLiteral("e Visite a Distanza S.r.l., con sede in")), 1);
    EXPECT_EQ(accordi.count(QStringLiteral("Accordo per il trattamento dei dati personali per conto del titolare")), 5);
    EXPECT_TRUE(kit.testi[QStringLiteral("informativa")].contains(QStringLiteral("Visite a Distanza S.r.l.")));
}

} // namespace
