#pragma once

#include "online/AnteprimaProfilo.h"
#include "online/InvioProfilo.h"

#include <QDialog>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;

// "Memorizzazione Profilo": explains what is sent, shows it (readable, and as the exact
// forms), lets the inventory be left out, and sends only on "Invia". The window closes on
// "Annulla" or once the profile has gone.
class FrmMandaDati : public QDialog {
    Q_OBJECT
public:
    explicit FrmMandaDati(QWidget* parent = nullptr);

    // Shows the window modally; returns when it is closed.
    static void Mostra(QWidget* parent);

    QTextEdit* RichTextBox1 = nullptr;
    QTabWidget* Anteprima = nullptr;
    QTextEdit* TestoLeggibile = nullptr;
    QPlainTextEdit* TestoEsatto = nullptr;
    QCheckBox* CheckInventario = nullptr;  // the inventory goes too
    QPushButton* Command1 = nullptr;  // "Invia"
    QPushButton* Command2 = nullptr;  // "Annulla"

private:
    void Aggiorna_Anteprima();
    void Command1_Click();
    void Invio_Concluso(const Esito& esito);
    // The buttons and the choice stay still while a submission goes.
    void Abilita_Comandi(bool on);
    void reject() override;

    AnteprimaProfilo m_anteprima;
    InvioProfilo m_invio;
    bool m_conInventario = false;
};
