#pragma once

#include "document/ElementoDocumento.h"

#include <map>
#include <memory>

// The kinds of element a pass knows, by their pdf_dati.Tipo. A type nobody registered
// draws nothing (as an element of a newer questionnaire in an older program).
class RegistroElementi {
public:
    RegistroElementi();
    ~RegistroElementi();
    RegistroElementi(const RegistroElementi&) = delete;
    RegistroElementi& operator=(const RegistroElementi&) = delete;

    // The program's kinds, registered once: what a pass uses unless asked otherwise.
    static const RegistroElementi& Predefinito();
    // Registers the program's kinds here (a registry that adds or replaces some).
    void Registra_Predefiniti();

    // Registers (or replaces) the kind of type `tipo`.
    void Registra(int tipo, std::unique_ptr<ElementoDocumento> elemento);
    // The kind of type `tipo`; an element that draws nothing when none is registered.
    const ElementoDocumento& Di(int tipo) const;

private:
    std::map<int, std::unique_ptr<ElementoDocumento>> m_tipi;
    std::unique_ptr<ElementoDocumento> m_sconosciuto;
};
