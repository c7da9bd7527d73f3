#include "document/OperazioniPagina.h"

#include "StrumentiPdf.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Arrotonda, HalvesGoToTheEvenNeighbour)
{
    const std::pair<double, int> casi[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2},
                                           {2.5001, 3}, {14.000000000000002, 14}, {13.9, 14}};
    for (const auto& [v, atteso] : casi)
        EXPECT_EQ(Arrotonda(v), atteso) << v;
}

TEST(Altezza, LineHeightAndTheBottomMarginOfTheWorkedExample)
{
    // capheight .7, ascender .9, descender -.2 at 10 points.
    const double h = Altezza_Font(10, 0.7, 0.9, -0.2);
    EXPECT_EQ(Arrotonda(10 * 0.7 + (10 * 0.9 + 10 * -0.2)), 14);
    EXPECT_FALSE(Riga_Entra(h, 38));
    EXPECT_TRUE(Riga_Entra(h, 39));
    EXPECT_TRUE(Riga_Entra(h, 40));
}

} // namespace
