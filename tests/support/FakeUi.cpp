#include "FakeUi.h"

#include "data/Connessione.h"

#include <gtest/gtest.h>

namespace {

// Nobody may be asked anything while a write transaction is open: the database would stay
// locked for as long as the user takes to answer.
void Nessuna_Transazione(const QString& cosa)
{
    if (Connessione::Transazioni_Aperte() > 0)
        ADD_FAILURE() << "the user is asked while a transaction is open: " << cosa.toStdString();
}

} // namespace

FakeUi::~FakeUi()
{
    EXPECT_TRUE(answers.isEmpty()) << answers.size() << " message box answer(s) queued but never asked for";
    EXPECT_TRUE(warningAnswers.isEmpty()) << warningAnswers.size() << " declaration answer(s) queued but never asked for";
}

int FakeUi::MsgBox(const QString& prompt, int buttonsAndIcon, const QString& title)
{
    Nessuna_Transazione(prompt);
    messages.append({prompt, buttonsAndIcon, title.isEmpty() ? Titolo_Applicazione() : title});
    // A message with only OK asks nothing: it never takes an answer meant for a question.
    const int pulsanti = buttonsAndIcon & 7;
    if (pulsanti == vbOKOnly)
        return vbOK;
    if (!answers.isEmpty())
        return answers.dequeue();
    ADD_FAILURE() << "a question the test did not expect: " << prompt.toStdString();
    return pulsanti == vbYesNo ? vbNo : vbCancel;
}

bool FakeUi::Conferma_Warning(const QString& declaration, const QString& caption)
{
    Nessuna_Transazione(declaration);
    warnings << caption + QLatin1Char('|') + declaration;
    if (!warningAnswers.isEmpty())
        return warningAnswers.dequeue();
    ADD_FAILURE() << "a declaration the test did not expect: " << declaration.toStdString();
    return false;
}

void FakeUi::Clessidra(bool on)
{
    busyDepth += on ? 1 : -1;
    busyMax = qMax(busyMax, busyDepth);
}

void FakeUi::Mostra_Help(const QString& text)
{
    Nessuna_Transazione(text);
    helps << text;
}

void FakeUi::Mostra_Profilo()
{
    Nessuna_Transazione(QStringLiteral("the profile window"));
    ++profileShown;
}

bool FakeUi::Apri_Con_Desktop(const QString& pathOrUrl)
{
    Nessuna_Transazione(pathOrUrl);
    opened << pathOrUrl;
    return openSucceeds;
}

bool FakeUi::Avanzamento(const QString& testo, qint64 fatto, qint64 totale)
{
    // Repeated polls while nothing arrives are one step.
    const QString passo = QStringLiteral("%1 %2/%3").arg(testo).arg(fatto).arg(totale);
    if (progress.isEmpty() || progress.last() != passo)
        progress << passo;
    return cancelAt < 0 || fatto < cancelAt;
}
