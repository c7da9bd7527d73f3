#pragma once

#include "system/Ui.h"

// The application's Ui: Qt message boxes, the program's own dialogs over the active
// window, the busy pointer, the desktop.
class WidgetUi : public Ui {
public:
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
