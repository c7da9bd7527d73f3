#pragma once

#include "registri/RichiestaInteressato.h"
#include "registri/Violazione.h"

#include <QDialog>
#include <QList>

#include <functional>

class DatiStudio;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QVBoxLayout;

// "Registro violazioni": the breaches as they happen, with the 72-hour countdown, the three
// questions that decide what is due and the drafted texts; and, on its second page, the data
// subjects' requests with their one-month deadline. Everything is written to Q.LYT by the
// registers' engine; the window only shows and collects.
class RegistroViolazioniWindow : public QDialog {
    Q_OBJECT
public:
    explicit RegistroViolazioniWindow(QWidget* parent = nullptr);

    // The clock the countdown reads (tests fix it).
    void Imposta_Orologio(std::function<QDateTime()> ora);
    // Reads both registers; false (the reason shown) when the questionnaire cannot be opened.
    bool Carica();

private:
    QVBoxLayout* Crea_Elenco(QWidget* pagina, const QString& voce, const QString& voci, QListWidget*& lista,
                             QPushButton*& elimina, void (RegistroViolazioniWindow::*scegli)(int),
                             void (RegistroViolazioniWindow::*nuova)(), void (RegistroViolazioniWindow::*cancella)());
    QWidget* Crea_Pagina_Violazioni();
    QWidget* Crea_Pagina_Richieste();

    void Mostra_Violazioni(int scegli);
    void Scegli_Violazione(int riga);
    void Nuova_Violazione();
    void Salva_Violazione();
    void Elimina_Violazione();
    void Aggiorna_Domande();
    void Aggiorna_Termine();
    Violazione Violazione_Dal_Modulo() const;
    bool Leggi_Studio(DatiStudio& studio);
    void Mostra_Testo(const QString& titolo, const QString& testo);
    void Testo_Garante();
    void Testo_Interessati();

    void Mostra_Richieste(int scegli);
    void Scegli_Richiesta(int riga);
    void Nuova_Richiesta();
    void Salva_Richiesta();
    void Elimina_Richiesta();
    RichiestaInteressato Richiesta_Dal_Modulo() const;

    std::function<QDateTime()> m_ora;
    QList<Violazione> m_violazioni;   // recorded, then those the questionnaire offers
    int m_registrate = 0;              // how many of m_violazioni are recorded
    Violazione m_violazione;           // the one in the form
    QList<RichiestaInteressato> m_richieste;
    RichiestaInteressato m_richiesta;

    QListWidget* ListaViolazioni = nullptr;
    QDateTimeEdit* TestoScoperta = nullptr;
    QLabel* LabelTermine = nullptr;
    QPlainTextEdit* TestoDescrizione = nullptr;
    QPlainTextEdit* TestoDatiPersone = nullptr;
    QPlainTextEdit* TestoConseguenze = nullptr;
    QPlainTextEdit* TestoMisure = nullptr;
    QComboBox* ComboRischio = nullptr;
    QComboBox* ComboRischioElevato = nullptr;
    QComboBox* ComboEsenzione = nullptr;
    QLineEdit* TestoMotivazione = nullptr;
    QCheckBox* CheckNotificata = nullptr;
    QDateEdit* DataNotificata = nullptr;
    QCheckBox* CheckComunicata = nullptr;
    QDateEdit* DataComunicata = nullptr;
    QPushButton* CommandGarante = nullptr;
    QPushButton* CommandInteressati = nullptr;
    QPushButton* CommandEliminaViolazione = nullptr;

    QListWidget* ListaRichieste = nullptr;
    QDateEdit* DataRicevuta = nullptr;
    QLineEdit* TestoRichiedente = nullptr;
    QComboBox* ComboDiritto = nullptr;
    QPlainTextEdit* TestoRichiesta = nullptr;
    QCheckBox* CheckProroga = nullptr;
    QLineEdit* TestoMotivoProroga = nullptr;
    QCheckBox* CheckRisposta = nullptr;
    QDateEdit* DataRisposta = nullptr;
    QLineEdit* TestoEsito = nullptr;
    QLabel* LabelStatoRichiesta = nullptr;
    QPushButton* CommandEliminaRichiesta = nullptr;

    QTimer* m_orologio = nullptr;
};
