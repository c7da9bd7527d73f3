#pragma once

#include "system/Ui.h"

#include <QPointer>

class QProgressDialog;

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
    bool Avanzamento(const QString& testo, qint64 fatto, qint64 totale) override;
    void Fine_Avanzamento() override;

private:
    int m_clessidra = 0;
    QPointer<QProgressDialog> m_avanzamento;
};
