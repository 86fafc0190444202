/*
 * Checks what the painter leaves in the gutter: line numbers, bookmark glyphs and mark images. The
 * tests set up the editor, paint the whole window onto the recording canvas and read back glyphs,
 * background pixels, bitmap calls or, through the fake image list, image draws. The fixture turns
 * line numbers on before each test. The canvas keeps its bitmap calls from one paint to the next,
 * so they are cleared before a second count.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/imagelist.h"
#include "render/paint_fixture.h"

namespace vor::testing {
namespace {

class FakeImageList : public IImageList {
public:
    // Draw() is const in the interface, so the record must be mutable.
    mutable std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> drawn;  // index, x, y

    std::int32_t Count() const override { return 4; }
    void Draw(ICanvas&, std::int32_t index, std::int32_t x, std::int32_t y) const override
    {
        drawn.emplace_back(index, x, y);
    }
};

class PaintGutter : public PaintTest {
protected:
    PaintGutter() { edit.Gutter().SetShowLineNumbers(true); }

    // The glyphs of the gutter on a pixel row, as text.
    [[nodiscard]] std::string GutterText(std::int32_t y) const
    {
        // Only glyphs that start exactly on row y are found, so callers pass the row's top plus
        // the centring offset. Blanks are glyphs too, which is why a padded number reads "   1".
        std::string text;
        for (const auto& [x, glyph] : canvas.GlyphsOnRow(y))
            if (x < edit.GutterWidth())
                text += glyph.Char;
        return text;
    }
};

TEST_F(PaintGutter, NumbersAreRightAlignedAndCentredOnTheirRows)
{
    edit.Lines().SetText("a\nb\nc\n");
    ASSERT_EQ(edit.GutterWidth(), 16 + 2 + 8 * 4 + 2);
    PaintAll();
    // The gutter font's cells are 8 x 14: right edge at 52 - 2 - 2, one pixel down in a 16-pixel row.
    const Glyph* one = canvas.GlyphAt(48 - 8, 1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->Char, '1');
    EXPECT_EQ(one->Face, "Terminal");
    EXPECT_EQ(GutterText(1), "   1");
    EXPECT_EQ(GutterText(16 + 1), "   2");
    EXPECT_EQ(Code(canvas.Background(5, 5)), 'f');
    EXPECT_EQ(Code(canvas.Background(5, 16 * 10)), 'f');  // below the last number
    EXPECT_EQ(Code(canvas.Background(50, 5)), 'w');       // the editor's colour, then the gutter's
    EXPECT_EQ(Code(canvas.Background(51, 5)), 'f');
}

TEST_F(PaintGutter, AnEmptyDocumentShowsItsFirstLineNumber)
{
    PaintAll();
    EXPECT_EQ(GutterText(1), "   1");
    edit.Gutter().SetZeroStart(true);
    PaintAll();
    EXPECT_EQ(GutterText(1), "   0");
}

TEST_F(PaintGutter, NumbersStayCentredInATallerFontOrUseTheEditorFont)
{
    edit.Lines().SetText("a\nb\n");
    TFont tall = edit.Gutter().Font();
    tall.Height = -20;  // a cell of 23 pixels in a row of 16
    edit.Gutter().SetFont(tall);
    PaintAll();
    EXPECT_EQ(GutterText(16 - 3), "   2");

    edit.Gutter().SetUseFontStyle(false);
    PaintAll();
    const Glyph* two = canvas.GlyphAt(48 - 8, 16);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->Face, "Courier New");
}

TEST_F(PaintGutter, OnlyTheFirstInternalGlyphOfARowShows)
{
    edit.Gutter().SetShowLineNumbers(false);
    edit.Lines().SetText("a\nb\nc\n");
    edit.SetBookmark(3, 1, 2);
    edit.SetBookmark(5, 1, 2);
    edit.SetBookmark(7, 1, 3);
    PaintAll();
    ASSERT_EQ(canvas.bitmaps.size(), 2U);
    EXPECT_EQ(canvas.bitmaps[0].At, (TPoint{2, 16 + 1}));
    EXPECT_EQ(canvas.bitmaps[0].Source, (TRect{33, 0, 44, 14}));
    EXPECT_EQ(canvas.bitmaps[1].At, (TPoint{2, 32 + 1}));
    EXPECT_EQ(canvas.bitmaps[1].Source.Left, 77);
    EXPECT_EQ(Code(canvas.Background(2, 17)), 's');  // the glyph's border

    edit.BookMarkOptions().SetGlyphsVisible(false);
    canvas.bitmaps.clear();
    PaintAll();
    EXPECT_TRUE(canvas.bitmaps.empty());
}

TEST_F(PaintGutter, ImagesOfTheSecondGroupStartOneOffsetToTheRight)
{
    FakeImageList images;
    edit.BookMarkOptions().SetBookmarkImages(&images);
    edit.Lines().SetText("a\nb\nc\n");
    edit.SetBookmark(0, 1, 2);
    auto addMark = [this](std::int32_t line, std::int32_t image) {
        auto* mark = new TVorEditMark(&edit);
        mark->SetLine(line);
        mark->SetImageIndex(image);
        mark->SetVisible(true);
        edit.Marks().AddMark(mark);
    };
    addMark(2, 1);
    addMark(3, 2);
    addMark(3, 9);  // beyond the list: skipped
    PaintAll();
    const std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> expected = {
        {0, 2, 16}, {1, 2 + 12, 16}, {2, 2 + 12, 32}};
    EXPECT_EQ(images.drawn, expected);
    // images is local to the test and edit outlives it, so the editor must drop the pointer first.
    edit.BookMarkOptions().SetBookmarkImages(nullptr);
}

}  // namespace
}  // namespace vor::testing
