#pragma once

// A libharu document, freed when the object goes. It is the one libharu handle that owns
// the others: the pages, fonts, images and outlines made in it live and die with it.
class DocumentoHpdf {
public:
    // The library's error callback: error code, detail, the `dati` given here.
    using Gestore_Errori = void (*)(unsigned long codice, unsigned long dettaglio, void* dati);

    DocumentoHpdf(Gestore_Errori gestore, void* dati);
    ~DocumentoHpdf();
    DocumentoHpdf(const DocumentoHpdf&) = delete;
    DocumentoHpdf& operator=(const DocumentoHpdf&) = delete;

    // The HPDF_Doc; null when the library could not start.
    void* get() const { return m_doc; }
    explicit operator bool() const { return m_doc != nullptr; }

private:
    void* m_doc = nullptr;
};
