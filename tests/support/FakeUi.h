#pragma once

#include "system/Ui.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

// A scripted Ui: records every message and answers each question from a queue set by
// the test. It is strict: a question (Yes/No, OK/Cancel, the declaration) with no answer
// queued fails the test (and is answered No), and so do answers still queued when it goes,
// and so does anything shown while a connection of the process has a transaction open.
class FakeUi : public Ui {
public:
    ~FakeUi() override;

    struct Message {
        QString text;
        int buttonsAndIcon;
        QString title;
    };

    QList<Message> messages;
    QQueue<int> answers;            // answers to the next questions (vbYes, vbNo, vbOK, vbCancel)
    QQueue<bool> warningAnswers;    // next Conferma_Warning answers
    QStringList warnings;           // "caption|declaration" of each FrmWarning shown
    QStringList helps;
    QStringList opened;
    int profileShown = 0;
    int busyDepth = 0;
    int busyMax = 0;
    bool openSucceeds = true;
    QStringList progress;           // "text fatto/totale" of each progress step
    qint64 cancelAt = -1;
    int progressEnded = 0;

    int MsgBox(const QString& prompt, int buttonsAndIcon, const QString& title) override;
    bool Conferma_Warning(const QString& declaration, const QString& caption) override;
    void Mostra_Help(const QString& text) override;
    void Mostra_Profilo() override;
    void Clessidra(bool on) override;
    bool Apri_Con_Desktop(const QString& pathOrUrl) override;
    void DoEvents() override {}
    // Records the progress; answers Cancel once `cancelAt` bytes are done (-1: never).
    bool Avanzamento(const QString& testo, qint64 fatto, qint64 totale) override;
    void Fine_Avanzamento() override { ++progressEnded; }

    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last().text; }
};

// Installs a FakeUi for the lifetime of the object.
class ScopedFakeUi : public FakeUi {
public:
    ScopedFakeUi() { setUi(this); }
    ~ScopedFakeUi() override { setUi(nullptr); }
};
