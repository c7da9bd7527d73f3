#include "controller/ControlloPrincipale.h"

#include "controller/StatoEsecuzione.h"
#include "data/Database.h"
#include "data/ErroreDatabase.h"
#include "data/Module1.h"
#include "document/CreazioneDocumento.h"
#include "inventory/Inventario.h"
#include "inventory/RapportoInventario.h"
#include "online/Aggiornamento.h"
#include "system/Ui.h"

#include <QFileInfo>

ControlloPrincipale::ControlloPrincipale(QObject* parent)
    : QObject(parent)
{
}

ControlloPrincipale::~ControlloPrincipale() = default;

bool ControlloPrincipale::Carica()
{
    if (!Apri_Database()) {
        ui().MsgBox(QStringLiteral("Errore nel caricamento del questionario"), Ui::vbCritical);
        return false;
    }
    // Opened only to prove it can be; each operation below opens it again for itself.
    Chiudi_Database();

    // The engine reports its own failures; one that still escapes must not leave a
    // half-loaded window behind.
    try {
        m_questionario.Conta_Domande();
        Carica_Definizione_Inventory();
        if (G().Inventario_Disponibile) {
            Carica_Tutto_Inventory();
            Mostra_Rapporto_Inventario(m_rapporto);
        }
        Setta_Check_esecuzioni();
        if (G().Stato_Esecuzioni[0])
            m_questionario.disabilita_modifica_questionario();
        else
            m_questionario.Mostra_Domanda(1, true);
        Q_EMIT sezioneRichiesta(Documentazione);
        chiedi_aggiornamento();
    } catch (const ErroreDatabase& e) {
        Chiudi_Database();
        ui().MsgBox(e.descrizione(), Ui::vbCritical);
        ui().MsgBox(QStringLiteral("Errore nel caricamento del questionario"), Ui::vbCritical);
        return false;
    }
    return true;
}

void ControlloPrincipale::Setta_Check_esecuzioni()
{
    Module1& g = G();
    g.Stato_Esecuzioni[0] = Questionario_Eseguito();
    Q_EMIT spunteCambiate(g.Stato_Esecuzioni[1], g.Stato_Esecuzioni[0], g.Stato_Esecuzioni[0]);
}

void ControlloPrincipale::PictureCommand_Click(int index)
{
    Aggiorna_Stato_Esecuzioni();
    Setta_Check_esecuzioni();
    switch (index) {
    case Documentazione: Q_EMIT sezioneRichiesta(Documentazione); break;
    case Sezione_Questionario:
        m_questionario.Esegui_Questionario(G().Stato_Esecuzioni[0]);
        Q_EMIT sezioneRichiesta(Sezione_Questionario);
        break;
    case Fine: Q_EMIT sezioneRichiesta(Fine); break;
    default: break;
    }
}

void ControlloPrincipale::Attivazione()
{
    Aggiorna_Stato_Esecuzioni();
    Setta_Check_esecuzioni();
}

void ControlloPrincipale::Command6_Click(int index)
{
    switch (index) {
    case 0:
        if (G().Stato_Esecuzioni[0]) {
            Apri_Documento(false);
        } else if (Crea_Documento(false) > 0) {
            Apri_Documento(false);
            if (Registra_Esecuzione()) {
                Q_EMIT questionarioEseguito();
                m_questionario.disabilita_modifica_questionario();
            } else {
                ui().MsgBox(QStringLiteral("Errore nel salvataggio"), Ui::vbCritical);
            }
        }
        Setta_Check_esecuzioni();
        break;
    case 4:
        if (Crea_Documento(true) > 0)
            Apri_Documento(true);
        break;
    default: // 1 and 2 do nothing; 3 prints in the main window
        break;
    }
}

void ControlloPrincipale::Command3_Click()
{
    const QString testo = G().Percorso_Applicazione + QStringLiteral("TestoUnico.pdf");
    if (QFileInfo::exists(testo))
        Apri_Nel_Visualizzatore(testo);
}

void ControlloPrincipale::Image1_Click()
{
    ui().Apri_Con_Desktop(G().Indirizzo_Sito);
}

void ControlloPrincipale::Chiusura()
{
    Chiudi_Database();
}
