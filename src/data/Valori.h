#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// How the system reads numbers, dates and column values out of texts.

// The leading number of a text, blanks ignored, "." as decimal point whatever the
// locale; 0 when the text does not begin with a number ("" gives 0).
double Valore_Numerico(const QString& text);

// The nearest whole number, halves going to the even neighbour; clamped to 32 bits.
int Arrotonda_Intero(double value);

// Valore_Numerico brought to a 32-bit integer, as integer columns are read.
int Valore_Intero(const QString& text);

// A column value as text: Null -> "", integers in decimal, reals with "." and no
// trailing zeros, Yes/No columns (isBoolean) as "True"/"False".
QString Testo_Valore(const QVariant& value, bool isBoolean = false);

// A column value as a Boolean: Null -> false; numbers: non-zero; texts "True"/"-1"/"1".
bool Booleano_Valore(const QVariant& value);

// A number written the Italian way: optional sign, digits with "." between thousands,
// "," before decimals, optional exponent; blanks around are allowed ("1,5", "1.000", "-3").
bool E_Numero_Italiano(const QString& text);
double Numero_Italiano(const QString& text); // 0 when not a number

// A whole number: an Italian number with neither "." nor ",".
bool E_Intero_Italiano(const QString& text);

// A date written the Italian way: day, month, year separated by "/", "-" or ".";
// two-digit years 00-29 are 2000-2029, 30-99 are 1930-1999.
bool E_Data_Italiana(const QString& text);
QDate Data_Italiana(const QString& text); // invalid when not a date
// A date counted from `oggi`: "{DATA}" is that day, "{DATA+12M}" twelve months later ("-"
// before); as DD/MM/YYYY. Any other text comes back as it is.
QString Data_Calcolata(const QString& testo, const QDate& oggi);
// A printed text that agrees with the number answered: each "{PLURALE:one|many}" becomes its
// first form when `risposta` reads as the number 1, its second otherwise.
QString Accorda_Numero(const QString& testo, const QString& risposta);

// A number as the Italian locale writes it in messages (whole numbers without decimals).
QString Numero_In_Testo(double value);

// "YYYYMMDD" -> "DD/MM/YYYY", character by character (a short text gives a short date).
QString Data_Da_Versione(const QString& versione);

// A questionnaire version as the program can use it in a file name: exactly eight digits.
bool Versione_Valida(const QString& versione);
