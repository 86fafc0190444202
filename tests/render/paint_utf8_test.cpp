// Painting a UTF-8 document: each character over its display cells, on the grid the caret uses.
#include <gtest/gtest.h>

#include <string>

#include "highlight/highlighter.h"
#include "render/paint_fixture.h"

namespace vor::testing {
namespace {

// One token per byte, red on even offsets and green on odd ones: token boundaries fall inside
// every sequence.
class ByteHighlighter : public TCustomHighlighter {
public:
    ByteHighlighter()
    {
        even_ = AddAttribute("Even");
        odd_ = AddAttribute("Odd");
        even_->SetForeground(clRed);
        odd_->SetForeground(clGreen);
        BindAttributeChanges();
    }
    THighlighterAttributes* DefaultAttribute(int) const override { return nullptr; }
    bool AtLineEnd() const override { return start_ >= LineLength(); }
    std::int32_t RangeState() const override { return 0; }
    std::string_view TokenText() const override { return std::string_view(LineChars() + start_, 1); }
    THighlighterAttributes* TokenAttribute() const override { return start_ % 2 == 0 ? even_ : odd_; }
    int TokenKind() const override { return start_ % 2; }
    std::int32_t TokenStart() const override { return start_; }
    void SetRangeState(std::int32_t) override {}
    void ResetRangeState() override {}
    void StartLine(std::string_view line, std::int32_t) override
    {
        KeepLine(line);
        start_ = 0;
    }
    void NextToken() override { ++start_; }

private:
    THighlighterAttributes* even_;
    THighlighterAttributes* odd_;
    std::int32_t start_ = 0;
};

class PaintUtf8 : public PaintTest {
protected:
    PaintUtf8() { edit.SetEncoding(TTextEncoding::Utf8); }

    // The code points of the glyphs that start the first cells of a row; 0 where none starts.
    [[nodiscard]] std::u32string Codes(int row, int cells) const
    {
        std::u32string result;
        for (int c = 0; c < cells; ++c) {
            const Glyph* glyph = canvas.GlyphAt(CellX(c), CellY(row));
            result += glyph != nullptr ? glyph->Code : U'\0';
        }
        return result;
    }
};

TEST_F(PaintUtf8, AWideCharacterTakesTwoCellsAndTheCaretAfterItSitsTwoCellsOn)
{
    edit.Lines().SetText("中a\n\xFF" "b\ne\u0301x");
    PaintAll();
    EXPECT_EQ(Codes(0, 4), (std::u32string{U'中', 0, U'a', 0}));
    EXPECT_EQ(Codes(1, 3), (std::u32string{U'\uFFFD', U'b', 0})) << "an invalid byte is one visible cell";
    EXPECT_EQ(Codes(2, 3), (std::u32string{U'e', U'x', 0})) << "the mark takes no cell";
    edit.SetCaretXY(TPoint{4, 1});
    EXPECT_EQ(edit.PositionToPixel(edit.CaretXY()).X, CellX(2));
    EXPECT_EQ(edit.PixelToPosition(CellX(2), 0), (TPoint{4, 1}));
}

TEST_F(PaintUtf8, ACharacterCutByTokenBoundariesIsOneGlyphInItsFirstBytesLook)
{
    ByteHighlighter bytes;
    edit.SetHighlighter(&bytes);
    edit.Lines().SetText("a中b");  // 中 starts at the odd offset 1
    PaintAll();
    EXPECT_EQ(Codes(0, 4), (std::u32string{U'a', U'中', 0, U'b'}));
    EXPECT_EQ(Ink(0, 4), "rg~r");
    edit.SetHighlighter(nullptr);
}

TEST_F(PaintUtf8, SelectionAndScrollingFollowTheCells)
{
    edit.SelectedColor().SetBackground(clNavy);
    edit.Lines().SetText("中文ab");
    edit.SetCaretAndSelection(TPoint{4, 1}, TPoint{1, 1}, TPoint{4, 1});  // 中 selected
    PaintAll();
    EXPECT_EQ(Paper(0, 6), "nnwwww");
    edit.SetCaretAndSelection(TPoint{1, 1}, TPoint{1, 1}, TPoint{1, 1});
    edit.SetLeftChar(2);  // the window starts on the second cell of 中
    PaintAll();
    EXPECT_EQ(Codes(0, 5), (std::u32string{0, U'文', 0, U'a', U'b'}));
    EXPECT_EQ(canvas.UnpaintedPixels(TRect{CellX(0), 0, CellX(5), edit.LineHeight()}), 0);
}

}  // namespace
}  // namespace vor::testing
