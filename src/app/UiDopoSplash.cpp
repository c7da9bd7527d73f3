/*
 * Puts every call that speaks to the user behind the splash: each waits in a local event loop
 * until the splash is finished or destroyed, then runs the show-window callback once and forwards
 * to the wrapped Ui. The cursor, event-pumping and end-of-progress calls forward at once without
 * waiting.
 */
#include "app/UiDopoSplash.h"

#include <QEventLoop>

#include <utility>

UiDopoSplash::UiDopoSplash(Ui& ui, QDialog& splash, std::function<void()> mostraFinestra)
    : m_ui(ui), m_splash(&splash), m_mostraFinestra(std::move(mostraFinestra))
{
}

void UiDopoSplash::Dopo_Lo_Splash()
{
    // The splash closes itself on its timer, or the user closes it.
    if (m_splash && m_splash->isVisible()) {
        QEventLoop attesa;
        // Quitting on destroyed too keeps the loop from hanging if the splash is deleted rather
        // than finished.
        QObject::connect(m_splash, &QDialog::finished, &attesa, &QEventLoop::quit);
        QObject::connect(m_splash, &QObject::destroyed, &attesa, &QEventLoop::quit);
        attesa.exec();
    }
    if (m_mostraFinestra)
        std::exchange(m_mostraFinestra, nullptr)();
}

int UiDopoSplash::MsgBox(const QString& prompt, int buttonsAndIcon, const QString& title)
{
    Dopo_Lo_Splash();
    return m_ui.MsgBox(prompt, buttonsAndIcon, title);
}

bool UiDopoSplash::Conferma_Warning(const QString& declaration, const QString& caption)
{
    Dopo_Lo_Splash();
    return m_ui.Conferma_Warning(declaration, caption);
}

void UiDopoSplash::Mostra_Help(const QString& text)
{
    Dopo_Lo_Splash();
    m_ui.Mostra_Help(text);
}

void UiDopoSplash::Mostra_Profilo()
{
    Dopo_Lo_Splash();
    m_ui.Mostra_Profilo();
}

void UiDopoSplash::Clessidra(bool on)
{
    // No wait here: a cursor change says nothing to the user.
    m_ui.Clessidra(on);
}

bool UiDopoSplash::Apri_Con_Desktop(const QString& pathOrUrl)
{
    Dopo_Lo_Splash();
    return m_ui.Apri_Con_Desktop(pathOrUrl);
}

void UiDopoSplash::DoEvents()
{
    m_ui.DoEvents();
}

bool UiDopoSplash::Avanzamento(const QString& testo, qint64 fatto, qint64 totale)
{
    Dopo_Lo_Splash();
    return m_ui.Avanzamento(testo, fatto, totale);
}

void UiDopoSplash::Fine_Avanzamento()
{
    m_ui.Fine_Avanzamento();
}
