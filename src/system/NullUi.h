#pragma once

#include "system/Ui.h"

// Answers every prompt with its default (OK / No) and shows nothing: the Ui of
// a process that has no windows, such as the command-line tools.
class NullUi : public Ui {
public:
    int MsgBox(const QString&, int buttonsAndIcon, const QString&) override
    {
        return (buttonsAndIcon & 7) == vbYesNo ? vbNo : vbOK;
    }
    bool Conferma_Warning(const QString&, const QString&) override { return false; }
    void Mostra_Help(const QString&) override {}
    void Mostra_Profilo() override {}
    void Clessidra(bool) override {}
    bool Apri_Con_Desktop(const QString&) override { return false; }
    void DoEvents() override {}
};
