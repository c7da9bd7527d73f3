/*
 * Posts the records one form at a time, each through its own `RichiestaHttp`, with each answer
 * starting the next form. `m_prossimo` indexes the record being sent and `m_inCorso` refuses a
 * second `Avvia` until `Concludi` emits `concluso`.
 */
#include "online/InvioProfilo.h"

#include "data/Module1.h"
#include "online/RichiestaHttp.h"

#include <QTimer>

InvioProfilo::InvioProfilo(QObject* parent) : QObject(parent) {}

void InvioProfilo::Avvia(const QList<RecordEsportazione>& lista)
{
    if (m_inCorso)
        return;
    m_inCorso = true;
    m_lista = lista;
    m_prossimo = 0;
    // Even with nothing to send the end comes after the caller's step, as it always does.
    if (m_lista.isEmpty())
        QTimer::singleShot(0, this, [this] { Concludi(Esito::Riuscito()); });
    else
        Invia_Prossimo();
}

void InvioProfilo::Invia_Prossimo()
{
    // With three records, index 2 is the last, so only that form carries mandaemail=yes.
    const bool ultimo = m_prossimo == m_lista.size() - 1;
    m_richiesta = RichiestaHttp::Modulo(G().Indirizzo_Invio_Dati, Corpo_Richiesta(m_lista.at(m_prossimo), ultimo), this);
    connect(m_richiesta, &RichiestaHttp::finita, this, &InvioProfilo::Risposta);
    connect(m_richiesta, &RichiestaHttp::fallita, this, &InvioProfilo::Risposta);
    m_richiesta->Avvia();
}

void InvioProfilo::Risposta(const RispostaHttp& risposta)
{
    // The request is deleted later because this slot runs inside its own signal.
    m_richiesta->deleteLater();
    m_richiesta = nullptr;
    if (risposta.fine != RispostaHttp::Fine::Risposta)
        return Concludi(Errore_Rete(risposta, G().Indirizzo_Invio_Dati, QStringLiteral("URL_INVIO_DATI")));
    // Only the exact status text "OK" counts as taken; any other text, or none, stops the
    // submission at this record.
    if (risposta.testoStato != QLatin1String("OK"))
        return Concludi(Esito::Fallito(QStringLiteral("Profilo non salvato: il servizio ha risposto ")
                                       + (QString::number(risposta.stato) + QLatin1Char(' ') + risposta.testoStato).trimmed()
                                       + QStringLiteral(".\r\nNulla è stato modificato: si può riprovare più tardi.")));
    // The next record is posted only after this one has been accepted, which keeps the forms in
    // list order.
    if (++m_prossimo < m_lista.size())
        return Invia_Prossimo();
    Concludi(Esito::Riuscito());
}

void InvioProfilo::Concludi(const Esito& esito)
{
    m_inCorso = false;
    Q_EMIT concluso(esito);
}
