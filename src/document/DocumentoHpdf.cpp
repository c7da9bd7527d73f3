/*
 * Creates the libharu document with the caller's error callback and frees it when the object is
 * destroyed.
 */
#include "document/DocumentoHpdf.h"

#include <hpdf.h>

DocumentoHpdf::DocumentoHpdf(Gestore_Errori gestore, void* dati)
    : m_doc(HPDF_New(gestore, dati))
{
}

DocumentoHpdf::~DocumentoHpdf()
{
    if (m_doc)
        HPDF_Free(static_cast<HPDF_Doc>(m_doc));
}
