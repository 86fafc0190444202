/*
 * Checks the bookmark digit strip, drawn in code and compared row by row as text, then how single
 * glyphs are placed in lines of different heights, and how long the shared strip lives.
 */
#include <gtest/gtest.h>

#include <string>

#include "render/glyphstrip.h"
#include "render/internalimage.h"
#include "render/recordingcanvas.h"

namespace vor::testing {
namespace {

// A glyph row as text: '#' black, 'w' white, 'd' dark grey, '.' silver.
std::string GlyphRow(const TBitmap& strip, int glyph, int y)
{
    // Glyph n starts at x = n * width in the strip. A colour outside the four expected ones
    // becomes "?", so it shows up in the failure message.
    std::string row;
    for (int x = 0; x < kBookmarkGlyphWidth; ++x) {
        const TColor c = strip.Pixel(glyph * kBookmarkGlyphWidth + x, y);
        row += c == clBlack ? '#' : c == clWhite ? 'w' : c == clGray ? 'd' : c == clSilver ? '.' : '?';
    }
    return row;
}

TEST(BookmarkGlyphs, EachGlyphIsARaisedBoxWithItsDigit)
{
    const TBitmap strip = BookmarkGlyphStrip();
    ASSERT_EQ(strip.Width, 110);
    ASSERT_EQ(strip.Height, 14);
    const std::string seven[] = {
        "...........", ".wwwwwwwwd.", ".w.......d.", ".w.#####.d.", ".w.#...#.d.", ".w.....#.d.",
        ".w....#..d.", ".w....#..d.", ".w...#...d.", ".w...#...d.", ".w...#...d.", ".w.......d.",
        ".ddddddddd.", "...........",
    };
    for (int y = 0; y < 14; ++y)
        EXPECT_EQ(GlyphRow(strip, 7, y), seven[y]) << "row " << y;
    EXPECT_EQ(GlyphRow(strip, 0, 3), ".w..###..d.");
    EXPECT_EQ(GlyphRow(strip, 9, 7), ".w..##.#.d.");
}

TEST(BookmarkGlyphs, GlyphsAreCentredInHighLinesAndCutInLowOnes)
{
    RecordingCanvas canvas(100, 40);
    TVorInternalImage image(kInternalImagesName, 10);
    EXPECT_EQ(image.Width(), 11);
    // A glyph is 14 pixels high. In a line of 20 it moves down by (20 - 14) / 2 = 3; in a line of
    // 10 it loses (14 - 10) / 2 = 2 rows at top and bottom. Indexes 10 and -1 lie outside the ten
    // glyphs and draw nothing, which leaves two bitmaps.
    image.DrawGlyph(canvas, 2, 5, 0, 20);
    image.DrawGlyph(canvas, 2, 5, 20, 10);
    image.DrawGlyph(canvas, 10, 5, 0, 20);
    image.DrawGlyph(canvas, -1, 5, 0, 20);
    ASSERT_EQ(canvas.bitmaps.size(), 2U);
    EXPECT_EQ(canvas.bitmaps[0].At, (TPoint{5, 3}));
    EXPECT_EQ(canvas.bitmaps[0].Source, (TRect{22, 0, 33, 14}));
    EXPECT_EQ(canvas.bitmaps[1].At, (TPoint{5, 20}));
    EXPECT_EQ(canvas.bitmaps[1].Source, (TRect{22, 2, 33, 12}));
}

TEST(BookmarkGlyphs, TheStripIsSharedAndFreedWithItsLastUser)
{
    const int before = InternalBitmapCount();
    {
        TVorInternalImage first(kInternalImagesName, 10);
        // The lower-case spelling must find the strip already loaded, so the count grows by one
        // and not by two.
        TVorInternalImage second("voreditinternalimages", 10);
        EXPECT_EQ(InternalBitmapCount(), before + 1);
    }
    EXPECT_EQ(InternalBitmapCount(), before);
}

}  // namespace
}  // namespace vor::testing
