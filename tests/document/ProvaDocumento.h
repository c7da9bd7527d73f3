#pragma once

#include "FakeUi.h"
#include "data/Module1.h"
#include "data/Sessione.h"
#include "TempAppFolder.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// One element row of pdf_dati, written with designated initialisers in the tests.
struct Elemento {
    int pagina = 1;
    int ordine = 0;
    int tipo = 0;
    QString testo;
    QString font = QStringLiteral("Arial");
    int dim = 10;
    bool centrato = false;
    QString font2;
    int dim2 = 0;
    int top = 0;
    int left = 50;
    double width = 0;
    double height = 0;
    int domanda = 0;
    int risposta = 0;
    bool domandaSelezionata = false;
    bool rispostaSelezionata = false;
};

// A fresh application folder (the built files, the check-box images) with the
// templates emptied, a scripted Ui and a settings store of the test's own.
class ProvaDocumento : public ::testing::Test {
protected:
    QTemporaryDir casa;
    ScopedFakeUi fake;
    TempAppFolder app{true};
    Sessione sessione{app.dbPath()};
    Valori_Globali valori;
    QString file;

    ProvaDocumento();

    void modelli(const QString& sql) const; // empties pdf_pagine and pdf_dati first, then runs sql
    // Makes the final document from these templates, checked by qpdf; its page count.
    int crea(const QString& sql);
    // Makes the document on this test's session and settings as the program's buttons do; its page count.
    int creaDocumento(bool bozza);
    static QString pagina(int id, int ordine, int domanda = 0, int risposta = 0, bool domandaSel = false,
                          bool rispostaSel = false);
    static QString elemento(const Elemento& e);
    // Every answer of the small questionnaire given, as a user would have saved them.
    void risposteDate() const;
    // n pages in order, each with one heading "Capitolo <i>".
    void pagineSemplici(int n) const;
};
