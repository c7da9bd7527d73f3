/*
 * Table-driven checks of the text-to-value helpers: each case pairs an input string with the
 * expected value, and the input is streamed into the failure so a broken case names itself.
 */
#include "data/Valori.h"

#include <gtest/gtest.h>

// The number stops at the first character that cannot continue it, yet spaces inside are skipped:
// "1 2 3" gives 123, " 12,5" gives 12 because the comma ends it, and "0x10" stops after the 0.
TEST(Valori, ValoreNumericoReadsTheLeadingNumber)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},         {"abc", 0},     {" 12,5", 12},   {"3.5e2", 350}, {"-0.5", -0.5}, {"1.000", 1},
        {"2,5", 2},      {"12abc", 12},  {"1 2 3", 123},  {"+7", 7},      {".5", 0.5},    {"-", 0},
        {"1e", 1},       {"e5", 0},      {"  42  ", 42},  {"0x10", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Valore_Numerico(QString::fromUtf8(c.text)), c.value) << c.text;
}

// Halves go to the even neighbour (1.5 and 2.5 both give 2, -2.5 gives -2), and a value past the
// int range is expected to come back as 2147483647.
TEST(Valori, WholeNumbersRoundHalvesToEven)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {{"0.5", 0}, {"1.5", 2}, {"2.5", 2}, {"-2.5", -2}, {"3.49", 3}, {"250", 250}, {"-5", -5},
                 {"99999999999", 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(Valore_Intero(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(Valori, ColumnValuesAsText)
{
    EXPECT_EQ(Testo_Valore(QVariant()), "");
    EXPECT_EQ(Testo_Valore(QVariant(qlonglong(42))), "42");
    EXPECT_EQ(Testo_Valore(QVariant(2.50)), "2.5");
    EXPECT_EQ(Testo_Valore(QVariant(3.0)), "3");
    EXPECT_EQ(Testo_Valore(QVariant(qlonglong(1)), true), "True");
    EXPECT_EQ(Testo_Valore(QVariant(qlonglong(0)), true), "False");
    EXPECT_EQ(Testo_Valore(QVariant(QStringLiteral("città"))), "città");
}

// The comma is the decimal mark and the dot groups thousands, so "1.000,25" is 1000.25; a second
// comma or a trailing letter makes the text no number, with value 0.
TEST(Valori, ItalianNumbers)
{
    const struct {
        const char* text;
        bool number;
        bool whole;
        double value;
    } cases[] = {
        {"1,5", true, false, 1.5},   {"1.000", true, false, 1000}, {"-3", true, true, -3},
        {" 12 ", true, true, 12},    {"1.000,25", true, false, 1000.25}, {"abc", false, false, 0},
        {"", false, false, 0},       {"1,2,3", false, false, 0},   {",5", true, false, 0.5},
        {"12a", false, false, 0},    {"1e3", true, true, 1000},    {"-", false, false, 0},
    };
    for (const auto& c : cases) {
        const QString t = QString::fromUtf8(c.text);
        EXPECT_EQ(E_Numero_Italiano(t), c.number) << c.text;
        EXPECT_EQ(E_Intero_Italiano(t), c.whole) << c.text;
        EXPECT_DOUBLE_EQ(Numero_Italiano(t), c.value) << c.text;
    }
    EXPECT_EQ(Numero_In_Testo(10), "10");
    EXPECT_EQ(Numero_In_Testo(2.5), "2,5");
}

// Day first, with slash, dash or dot but one separator throughout; two-digit years land in 2006 or
// 1995 as the cases show, three digits are refused, and impossible days such as 29/02/2023 give an
// invalid date.
TEST(Valori, ItalianDates)
{
    const struct {
        const char* text;
        QDate date;
    } cases[] = {
        {"31/12/2005", QDate(2005, 12, 31)}, {"1/2/2006", QDate(2006, 2, 1)}, {"01-01-06", QDate(2006, 1, 1)},
        {"1.1.95", QDate(1995, 1, 1)},       {"29/02/2024", QDate(2024, 2, 29)}, {"29/02/2023", QDate()},
        {"31/04/2020", QDate()},             {"12/2005", QDate()},  {"abc", QDate()},
        {"01/13/2005", QDate()},             {"1/1/205", QDate()},  {"01/01-2005", QDate()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Data_Italiana(QString::fromUtf8(c.text)), c.date) << c.text;
        EXPECT_EQ(E_Data_Italiana(QString::fromUtf8(c.text)), c.date.isValid()) << c.text;
    }
}
