#pragma once

#include "document/ElementoPdf.h"

#include <QList>
#include <QString>

class Passaggio;

// What one kind of element (pdf_dati.Tipo) does in a pass: what it measures, for a
// heading kept with what follows it and for a chapter that starts with it, and what it
// draws. The pass (page, position, font, totals) is handed to each; the element row
// has its conditions and defaults resolved already. A new kind is a subclass and one
// line in RegistroElementi.cpp.
class ElementoDocumento {
public:
    virtual ~ElementoDocumento() = default;

    // False for an element its conditions exclude: nothing is kept with it, no chapter starts there.
    virtual bool Stampato() const { return true; }

    // The height it takes from the line in hand when it is a heading kept with what
    // follows (con_successivo); 0: it is never moved for that.
    virtual double Altezza_Propria(Passaggio& s, const ElementoPdf& e) const;

    // As what follows a kept heading: the height that must stay on the heading's page,
    // and whether the measure stops here or what follows this one counts too.
    struct Da_Tenere {
        double altezza = 0;
        bool basta = true;
    };
    virtual Da_Tenere Seguito(Passaggio& s, const ElementoPdf& e) const;

    // A question block's head (the question and its first line), which is not left alone
    // at the foot of a page when a chapter starts with it or a heading is kept with it;
    // 0 for the other kinds.
    virtual double Altezza_Testa(Passaggio& s, ElementoPdf& e) const;

    virtual void Disegna(Passaggio& s, ElementoPdf& e) const = 0;

    // A kind that draws the page's elements after it itself (a row block) draws the one at
    // `i` with them and says where the page goes on; the others return `i`, and the page
    // draws that element alone.
    virtual qsizetype Disegna_Gruppo(Passaggio&, QList<ElementoPdf>&, qsizetype i) const { return i; }

protected:
    static constexpr double Larghezza_Pagina = 595;
    static constexpr double Altezza_Pagina = 842;
    static constexpr double Margine_Inferiore = 25;
    static constexpr double Cima_Testo = 800;

    // The text line in hand.
    static int Testo_Y(Passaggio& s);
    // The element's font size: its own (0 is 10), else the one in force.
    static double Dimensione(Passaggio& s, const ElementoPdf& e);
    // Lines of a text written from x with the font in force.
    static int Righe(Passaggio& s, const QString& testo, double larghezza);
    // The text in the element's box at y.
    static void Testo_Nel_Riquadro(Passaggio& s, const ElementoPdf& e, const QString& testo, double y);
    // The same for a box whose lower part lies under the bottom margin: what does not fit
    // above the margin goes on at the top of the next pages, in the same box width.
    static void Testo_Che_Segue(Passaggio& s, ElementoPdf& e, const QString& testo, double y);
    // A flowing text governed by an answer takes the answer's text in place of "{RISPOSTA}".
    static QString Testo_Con_Risposta(const ElementoPdf& e);
};
