// Control arrays: elements made from the template, holes left by Unload.
#include "questionnaire/Controllo.h"

#include <gtest/gtest.h>

namespace {

TEST(ArrayControlliTest, AnElementThatIsNotLoadedIsAnErrorNotAGuess)
{
    Controllo modello;
    modello.Width = 120;
    ArrayControlli a(modello);
    // Loading 1 and 3 but not 2 leaves a hole at index 2, and the loaded element 3 copies the
    // template's Width of 120 but starts hidden.
    a.Load(1);
    a.Load(3);
    EXPECT_EQ(a(3).Width, 120);
    EXPECT_FALSE(a(3).Visible) << "loaded hidden";
    EXPECT_FALSE(a.Esiste(2));
    EXPECT_THROW(a(2), std::out_of_range) << "the hole between two loaded elements";
    a.Unload(1);
    EXPECT_THROW(a(1), std::out_of_range);
    EXPECT_THROW(a(4), std::out_of_range);
    a.Unload(3);
    // With both 1 and 3 unloaded every slot is a hole, so UBound falls back to 0.
    EXPECT_EQ(a.UBound(), 0) << "trailing holes go";
    const ArrayControlli& sola = a;
    EXPECT_THROW(sola(1), std::out_of_range);
}

} // namespace
