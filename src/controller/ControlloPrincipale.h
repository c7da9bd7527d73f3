#pragma once

#include "controller/Revisione.h"
#include "controller/Ripresa.h"
#include "controller/ScansioneComputer.h"
#include "inventory/Inventario.h"
#include "online/Aggiornamento.h"
#include "questionnaire/Questionario.h"

#include <QObject>
#include <QTextDocument>

#include <optional>
#include <utility>

// The main window's decisions, without its widgets: the load sequence, the menu, the
// document buttons, the ticks of the executed state. It owns the questionnaire engine
// and the inventory report; the window shows what the signals below announce (the
// engine announces its own changes).
// Workflows that run at start or on a menu item belong here.
class ControlloPrincipale : public QObject {
    Q_OBJECT
public:
    // The items of the picture menu, in their order.
    enum Sezione { Documentazione = 0, Sezione_Questionario = 1, Fine = 2 };

    explicit ControlloPrincipale(QObject* parent = nullptr);
    ~ControlloPrincipale() override;

    Questionario& Motore() { return m_questionario; }
    // The report of the inventory scanner, read at load when one is available; laid into the
    // document when first asked for (no window shows it at start), kept current after that.
    QTextDocument& Rapporto_Inventario();

    // The load, in its fixed order: the questionnaire must open, the engine counts its
    // questions, the inventory is read, the ticks are set, the questionnaire is shown
    // read-only or at its first question, the documentation comes up and the update
    // check is offered; what follows the check (the older answers offered to a newer
    // questionnaire, the yearly reminder) waits for its end, while the window shows.
    // False when the questionnaire cannot be opened (the reason has been shown): the
    // program then ends.
    bool Carica();

    // A click on the menu item `index` (a Sezione).
    void PictureCommand_Click(int index);
    // The window became active: the marker may have changed meanwhile.
    void Attivazione();
    // The document buttons: 0 "Crea DPS" / "Visualizza DPS", 4 "Verifica DPS"
    // (3 "Stampa" is the window's own).
    void Command6_Click(int index);
    // Where the final document is written.
    QString File_Definitivo() const;
    // The title the document carries, for the window's caption; "" when it cannot be read.
    QString Titolo_Documento();
    // "Documenti per lo studio": the kit's document `nome` made from the answers (final once the
    // DPS is, a draft before) and opened in the viewer. False when it was not made (the reason
    // has been shown).
    bool Apri_Documento_Studio(const QString& nome);
    // "Salva una copia…": the final document copied to `destinazione`, whole or not at all.
    ::Esito Salva_Copia(const QString& destinazione) const;
    // "Testo unico legislazione": the law's text in the viewer, when it is there.
    void Command3_Click();
    // The logo: the maker's site.
    void Image1_Click();
    // The window is asked to close: with changes on the question not yet saved, the user
    // chooses to save them (with the usual checks), to drop them, or to stay. False to stay.
    bool Conferma_Chiusura();
    // The window closes: nothing stays open.
    void Chiusura();

    // "Nuova revisione" of the read-only view: after a confirmation (`chiedi`), the final
    // document is archived under its date, the marker cleared, and the questionnaire opens
    // again at its first question with every answer kept. False when nothing was done.
    bool Nuova_Revisione(bool chiedi = true);
    // At start: when the final document is a year old, or the review date in the answers has
    // passed, says so and offers a new revision.
    void Promemoria_Annuale();
    // The year's clock, replaceable by tests.
    Revisione& Anno() { return m_revisione; }

    // "Rileva questo computer": the inventory scanner now, in the background; its report is
    // read when it ends, with a word to the user.
    void Rileva_Computer();
    ScansioneComputer& Scansione() { return m_scansione; }
    // The update check offered at load; tests wait for its end.
    Aggiornamento& Aggiornamento_Questionario() { return m_aggiornamento; }

    void Setta_Check_esecuzioni();

Q_SIGNALS:
    // The ticks beside the menu items.
    void spunteCambiate(bool documentazione, bool questionario, bool fine);
    // The section to show; Fine means the window closes.
    void sezioneRichiesta(int sezione);
    // The questionnaire was registered as executed by its document.
    void questionarioEseguito();
    // The inventory scanner started or ended.
    void scansioneInCorso(bool inCorso);
    // The update check runs: the window takes no input meanwhile.
    void aggiornamentoInCorso(bool inCorso);

private:
    // Where the document went, with the offer to open its folder.
    void Mostra_Percorso(const QString& file);
    void Mostra_Sola_Lettura();
    // Before the final document: the answers will no longer be editable, and how to change them later.
    bool Conferma_Definitivo();
    // The final document, with the changes page when an earlier revision is kept; its pages.
    int Crea_Definitivo();
    // The scanner ended: its report is read again.
    void Scansione_Finita(bool riuscita);
    // The update check is over: its message, then the rest of the load.
    void Aggiornamento_Concluso(const QString& messaggio, int icona);
    void Dopo_Aggiornamento();
    // The inventory's definitions, and its report when one is available.
    void Leggi_Inventario();

    Questionario m_questionario;
    Revisione m_revisione;
    ScansioneComputer m_scansione;
    Aggiornamento m_aggiornamento;
    bool m_scansioneChiesta = false;
    Ripresa m_ripresa;
    int m_domandaRicordata = 0;
    QTextDocument m_rapporto;
    // The report read and not yet laid into m_rapporto: its text and its table.
    std::optional<std::pair<QString, QList<Voce_Inventario>>> m_rapportoDaFare;
    bool m_rapportoChiesto = false;
};
