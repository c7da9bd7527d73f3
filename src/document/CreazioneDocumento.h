#pragma once

#include "system/Esito.h"

#include <QString>
#include <QStringList>

class RegistroElementi;
class Sessione;
struct Valori_Globali;

// Making the document: one rendering pass lays it out and writes the file, which replaces the
// previous one only when whole.

// "VELAR_" + version + ".PDF" in the documents' folder. A draft made once the
// questionnaire is executed goes to "VELAR_" + version + "_BOZZA.PDF" instead,
// so that it never replaces the registered document.
QString File_Documento(const Valori_Globali& valori, bool Bozza = false);
// The folder the documents go to, ending in "/": the user's when one was set, else the program's.
QString Cartella_Documenti(const Valori_Globali& valori);

// What is asked: a draft or the final document, and where it goes.
struct RichiestaDocumento {
    bool Bozza = false;
    QString File; // empty: its own file (File_Documento, or File_Documento_Kit for a kit document)
    // The document of the office's kit to make (one of Documenti_Kit()); "" the DPS.
    QString Documento;
    // For a final DPS: the changes since the last revision, on a page of their own
    // after the others under this title; none when empty. A kit document has none.
    QString Titolo_Modifiche;
    QStringList Modifiche;
    // The kinds of element it draws; none: the program's (RegistroElementi::Predefinito).
    const RegistroElementi* Elementi = nullptr;
};

// What came of it, for the caller to show: a failure in the program's own words, the
// pages made (0: no document was made, and the previous file is as it was), and what
// is to be said after a document made all the same.
struct [[nodiscard]] EsitoDocumento {
    Esito Risultato = Esito::Riuscito();
    int Pagine = 0;
    QStringList Avvisi;

    explicit operator bool() const { return bool(Risultato) && Pagine > 0; }
};

// The documents of the office's kit, made from the same answers beside the DPS.
QStringList Documenti_Kit();
// Those the questionnaire has page templates for (none in one made before the kit); the
// session is opened and closed here, and a database that fails lists none.
QStringList Documenti_Kit_Presenti(Sessione& sessione);
// "VELAR_" + version + "_" + NAME + ".PDF" beside the DPS (a draft of an executed
// questionnaire: "..._BOZZA.PDF").
QString File_Documento_Kit(const Valori_Globali& valori, const QString& nome, bool Bozza = false);

// Makes the document on the session (opened and closed here; nothing is held when it
// returns). It refuses a document another program holds open, and a final one while a
// blocking check fails; no page selected is a failure too. It asks nothing and shows nothing.
EsitoDocumento Crea_Documento(Sessione& sessione, const Valori_Globali& valori, const RichiestaDocumento& richiesta);
