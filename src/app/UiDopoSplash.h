#pragma once

#include "system/Ui.h"

#include <QDialog>
#include <QPointer>

#include <functional>

// The Ui while the main window loads behind the splash: whatever the load says or asks waits
// until the splash has closed, then comes over the main window (shown first), in the order the
// load asked. Everything else goes straight to the Ui it stands for.
class UiDopoSplash : public Ui {
public:
    // `mostraFinestra` shows the main window; it runs once, before the first word to the user.
    UiDopoSplash(Ui& ui, QDialog& splash, std::function<void()> mostraFinestra);

    int MsgBox(const QString& prompt, int buttonsAndIcon, const QString& title) override;
    bool Conferma_Warning(const QString& declaration, const QString& caption) override;
    void Mostra_Help(const QString& text) override;
    void Mostra_Profilo() override;
    void Clessidra(bool on) override;
    bool Apri_Con_Desktop(const QString& pathOrUrl) override;
    void DoEvents() override;
    bool Avanzamento(const QString& testo, qint64 fatto, qint64 totale) override;
    void Fine_Avanzamento() override;

private:
    // Returns once the splash has closed and the main window shows.
    void Dopo_Lo_Splash();

    Ui& m_ui;
    QPointer<QDialog> m_splash;
    std::function<void()> m_mostraFinestra;
};
