#pragma once

#include <QString>
#include <QtGlobal>

// The one door to everything modal: message boxes, the small dialogs, the busy
// pointer, the desktop. The application implements it with Qt widgets; tests
// implement it with a scripted fake, so engines never show a window themselves.
//
// Buttons, icons and answers keep the numbering of the classic message box so
// that calls read like the design: Ui::vbYesNo | Ui::vbQuestion -> Ui::vbYes.
class Ui {
public:
    enum Buttons { vbOKOnly = 0, vbOKCancel = 1, vbYesNoCancel = 3, vbYesNo = 4 };
    // The second button is the default one (the first is, unless this is given).
    enum Default { vbDefaultButton2 = 256 };
    enum Icon { vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64 };
    enum Answer { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

    static const QString& Titolo_Applicazione();

    // What to do when no program opens a PDF: install a PDF viewer.
    static QString Messaggio_Lettore_Mancante();

    virtual ~Ui() = default;

    // Shows a message box; an empty title means the application title.
    virtual int MsgBox(const QString& prompt, int buttonsAndIcon = vbOKOnly, const QString& title = QString()) = 0;

    // FrmWarning: the declaration and the answer's caption; true when confirmed ("Si").
    virtual bool Conferma_Warning(const QString& declaration, const QString& caption) = 0;

    // FrmHelp: a read-only text in a larger window.
    virtual void Mostra_Help(const QString& text) = 0;

    // FrmMandaDati: the profile window, shown modally.
    virtual void Mostra_Profilo() = 0;

    // Hourglass pointer on/off; calls nest.
    virtual void Clessidra(bool on) = 0;

    // Opens a file path or an address with the desktop; false when nothing could open it.
    virtual bool Apri_Con_Desktop(const QString& pathOrUrl) = 0;

    // Lets pending window events run (repaints) during a long operation.
    virtual void DoEvents() = 0;

    // A long transfer's progress, modal, with a Cancel button: `fatto` of `totale` (0 when
    // the total is unknown). False once the user has cancelled. Without windows nothing shows.
    virtual bool Avanzamento(const QString& testo, qint64 fatto, qint64 totale)
    {
        Q_UNUSED(testo) Q_UNUSED(fatto) Q_UNUSED(totale)
        return true;
    }
    // The transfer is over: its progress goes.
    virtual void Fine_Avanzamento() {}
};

// The hourglass for the life of a step, whatever way the step ends.
class ClessidraAttiva {
public:
    ClessidraAttiva();
    ~ClessidraAttiva();
    ClessidraAttiva(const ClessidraAttiva&) = delete;
    ClessidraAttiva& operator=(const ClessidraAttiva&) = delete;
};

// The process-wide Ui; the application installs its own, tests install a fake.
Ui& ui();
void setUi(Ui* instance);
