/*
 * Keeps the place where the questionnaire resumes. Ricorda holds the question in memory and arms a
 * one-shot timer. Scrivi, run by that timer, at application quit and at destruction, stores the
 * question in the settings store under a value named after the questionnaire version.
 * Domanda_Da_Riprendere flushes first, then accepts the stored question only if the current answer
 * path still reaches it.
 */
#include "controller/Ripresa.h"

#include "data/Database.h"
#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "data/Valori.h"
#include "questionnaire/PercorsoRisposte.h"
#include "system/Mod_Registry.h"

#include <QCoreApplication>

#include <utility>

namespace {

QString Nome_Valore()
{
    return G().Versione_Questionario + QStringLiteral("_DOMANDA");
}

} // namespace

Ripresa::Ripresa(QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(Ritardo_Ms);
    connect(&m_timer, &QTimer::timeout, this, &Ripresa::Scrivi);
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &Ripresa::Scrivi);
}

Ripresa::~Ripresa()
{
    Scrivi();
}

void Ripresa::Ricorda(int domanda_id)
{
    if (domanda_id <= 0)
        return;
    // A place of another questionnaire version goes under that version's name first.
    const QString nome = Nome_Valore();
    if (Da_Scrivere() && nome != m_nome)
        Scrivi();
    m_nome = nome;
    m_domanda = domanda_id;
    // A running timer is not restarted, so a quick walk writes about once per interval instead of
    // postponing the write at every step.
    if (!m_timer.isActive())
        m_timer.start();
}

bool Ripresa::Scrivi()
{
    m_timer.stop();
    if (!Da_Scrivere())
        return true;
    // m_domanda is cleared before writing, so a failed write returns false and is not tried again.
    const int domanda = std::exchange(m_domanda, 0);
    return Scrivi_Registro(Chiave_Applicazione(), m_nome, QString::number(domanda));
}

int Ripresa::Domanda_Da_Riprendere()
{
    Scrivi();
    const int ricordata = Valore_Intero(Leggi_Registro_O_Vuoto(Chiave_Applicazione(), Nome_Valore()));
    // Without the database, the first question is used.
    if (!Apri_Database())
        return 1;
    int domanda = 1;
    try {
        // A remembered question is taken only while the answers still lead to it.
        const QList<int> percorso = PercorsoRisposte::Fino_Alla_Prima_Senza_Risposta(G().Connessione);
        if (ricordata > 0 && percorso.contains(ricordata))
            domanda = ricordata;
        else if (!percorso.isEmpty())
            domanda = percorso.last();
    } catch (const ErroreDatabase&) {
        domanda = 1; // the questionnaire says where it starts
    }
    Chiudi_Database();
    return domanda;
}
