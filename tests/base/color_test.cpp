/*
 * Checks how colours are packed, how system colours resolve to real ones, and that names convert
 * both ways.
 */
#include "base/color.h"

#include <gtest/gtest.h>

namespace vor {
namespace {

TEST(Color, RedIsTheLowByteAndSystemColorsResolve)
{
    EXPECT_EQ(RGB(0xFF, 0, 0), clRed);
    EXPECT_EQ(RGB(0, 0, 0x80), clNavy);
    EXPECT_TRUE(IsSystemColor(clWindow));
    EXPECT_FALSE(IsSystemColor(clNone));
    // Index 5 is the entry clWindow resolves through. The table outlives the test, so white is put
    // in again below.
    SetSystemColorValue(5, clYellow);
    EXPECT_EQ(ColorToRGB(clWindow), clYellow);
    SetSystemColorValue(5, clWhite);
    EXPECT_EQ(ColorToRGB(clSilver), clSilver);
}

TEST(Color, NamesRoundTrip)
{
    for (TColor c : {clBlack, clNavy, clNone, clWindow, clHighlightText, clInfoBk}) {
        TColor back = 0;
        ASSERT_TRUE(ColorFromName(ColorName(c), back)) << ColorName(c);
        EXPECT_EQ(back, c);
    }
    TColor unused = 0;
    EXPECT_FALSE(ColorFromName("clNoSuchColor", unused));
    EXPECT_TRUE(ColorName(0x123456).empty());
}

}  // namespace
}  // namespace vor
