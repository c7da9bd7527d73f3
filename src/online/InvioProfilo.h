#pragma once

#include "online/Profilo.h"
#include "system/Esito.h"

#include <QList>
#include <QObject>

class RichiestaHttp;
struct RispostaHttp;

// The submission of the profile: the records posted as given, in order, one form after
// the other while the program goes on; the last post asks the service for its e-mail.
// It ends with one `concluso`: a success when every form was taken (or there was nothing
// to send); else the first refusal or network failure, for the caller to show. A refusal
// stops the submission there.
class InvioProfilo : public QObject {
    Q_OBJECT
public:
    explicit InvioProfilo(QObject* parent = nullptr);

    void Avvia(const QList<RecordEsportazione>& lista);
    bool In_Corso() const { return m_inCorso; }

Q_SIGNALS:
    void concluso(const Esito& esito);

private:
    void Invia_Prossimo();
    void Risposta(const RispostaHttp& risposta);
    void Concludi(const Esito& esito);

    QList<RecordEsportazione> m_lista;
    qsizetype m_prossimo = 0;
    RichiestaHttp* m_richiesta = nullptr;
    bool m_inCorso = false;
};
