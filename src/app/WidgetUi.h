#pragma once

#include "system/Ui.h"

#include <functional>

class QWidget;

// The application's Ui: Qt message boxes, the busy pointer, the desktop.
// The three dialogs of other sections are hooks set at start-up by whoever owns them;
// until then each falls back to a plain message box.
class WidgetUi : public Ui {
public:
    std::function<bool(const QString& declaration, const QString& caption)> warning;
    std::function<void(const QString& text)> help;
    std::function<void()> profilo;

    // Routes the three hooks to the program's own dialogs, over the active window.
    void Collega_Dialoghi();

    int MsgBox(const QString& prompt, int buttonsAndIcon, const QString& title) override;
    bool Conferma_Warning(const QString& declaration, const QString& caption) override;
    void Mostra_Help(const QString& text) override;
    void Mostra_Profilo() override;
    void Clessidra(bool on) override;
    bool Apri_Con_Desktop(const QString& pathOrUrl) override;
    void DoEvents() override;

private:
    int m_clessidra = 0;
};
