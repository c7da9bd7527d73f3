/*
 * Maps element type numbers to the objects that measure and draw each kind. Registra stores or
 * replaces one object per type, and Di looks a type up, falling back to a non-printing
 * ElementoVuoto for any type with no entry or a null one. Predefinito builds a single registry
 * holding the program's kinds the first time it is called and returns that same instance on every
 * later call.
 */
#include "document/RegistroElementi.h"

#include "document/BlocchiRisposte.h"
#include "document/ElementoACapo.h"
#include "document/ElementoBloccoDomanda.h"
#include "document/ElementoImmagine.h"
#include "document/ElementoInLinea.h"
#include "document/ElementoIndice.h"
#include "document/ElementoMatriceRischi.h"
#include "document/ElementoPerRiga.h"
#include "document/ElementoRiga.h"
#include "document/ElementoRisposta.h"
#include "document/ElementoTesto.h"
#include "document/ElementoTestoDallaRiga.h"
#include "document/ElementoTestoRighe.h"
#include "document/ElementoVuoto.h"

RegistroElementi::RegistroElementi()
    : m_sconosciuto(std::make_unique<ElementoVuoto>(false))
{
}

RegistroElementi::~RegistroElementi() = default;

// The program's kinds. A new kind: its class, and one line here.
void RegistroElementi::Registra_Predefiniti()
{
    Registra(Elemento_Non_Stampato, std::make_unique<ElementoVuoto>(true));
    Registra(Elemento_Testo, std::make_unique<ElementoTesto>());
    Registra(Elemento_Riga, std::make_unique<ElementoRiga>());
    Registra(Elemento_Risposta, std::make_unique<ElementoRisposta>());
    Registra(Elemento_Risposta_In_Linea, std::make_unique<ElementoInLinea>(true));
    // The three question-block kinds share one class and differ only by the draw function and
    // head-height function passed in.
    Registra(Elemento_Tabella, std::make_unique<ElementoBloccoDomanda>(Disegna_Tabella, Altezza_Testa_Tabella));
    Registra(Elemento_Tutte_Risposte,
             std::make_unique<ElementoBloccoDomanda>(Disegna_Tutte_Risposte, Altezza_Testa_Tutte_Risposte));
    Registra(Elemento_Risposte_Scelte,
             std::make_unique<ElementoBloccoDomanda>(Disegna_Risposte_Scelte, Altezza_Testa_Risposte_Scelte));
    Registra(Elemento_Testo_In_Linea, std::make_unique<ElementoInLinea>(false));
    Registra(Elemento_A_Capo, std::make_unique<ElementoACapo>());
    Registra(Elemento_Testo_Dalla_Riga, std::make_unique<ElementoTestoDallaRiga>());
    Registra(Elemento_Testo_Righe, std::make_unique<ElementoTestoRighe>());
    Registra(Elemento_Immagine_Nel_Testo, std::make_unique<ElementoImmagine>(true));
    Registra(Elemento_Immagine, std::make_unique<ElementoImmagine>(false));
    Registra(Elemento_Indice, std::make_unique<ElementoIndice>());
    Registra(Elemento_Matrice_Rischi, std::make_unique<ElementoMatriceRischi>());
    Registra(Elemento_Per_Riga, std::make_unique<ElementoPerRiga>());
}

const RegistroElementi& RegistroElementi::Predefinito()
{
    // A function-local static is initialised once, even under concurrent first calls, and is never
    // replaced, so the returned reference stays valid for the rest of the program.
    static const std::unique_ptr<RegistroElementi> registro = [] {
        auto r = std::make_unique<RegistroElementi>();
        r->Registra_Predefiniti();
        return r;
    }();
    return *registro;
}

void RegistroElementi::Registra(int tipo, std::unique_ptr<ElementoDocumento> elemento)
{
    // operator[] destroys any kind already held for this type, so a reference obtained earlier
    // from Di for it must not be kept.
    m_tipi[tipo] = std::move(elemento);
}

const ElementoDocumento& RegistroElementi::Di(int tipo) const
{
    const auto it = m_tipi.find(tipo);
    // A type registered with a null pointer also gets the fallback, so callers always receive a
    // usable element.
    return it != m_tipi.end() && it->second ? *it->second : *m_sconosciuto;
}
