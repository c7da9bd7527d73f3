#include "FakeUi.h"

int FakeUi::MsgBox(const QString& prompt, int buttonsAndIcon, const QString& title)
{
    messages.append({prompt, buttonsAndIcon, title.isEmpty() ? Titolo_Applicazione() : title});
    if (!answers.isEmpty())
        return answers.dequeue();
    return (buttonsAndIcon & 7) == vbYesNo ? vbNo : vbOK;
}

bool FakeUi::Conferma_Warning(const QString& declaration, const QString& caption)
{
    warnings << caption + QLatin1Char('|') + declaration;
    return warningAnswers.isEmpty() ? false : warningAnswers.dequeue();
}

void FakeUi::Clessidra(bool on)
{
    busyDepth += on ? 1 : -1;
    busyMax = qMax(busyMax, busyDepth);
}

bool FakeUi::Apri_Con_Desktop(const QString& pathOrUrl)
{
    opened << pathOrUrl;
    return openSucceeds;
}
