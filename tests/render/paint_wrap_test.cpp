// Painting wrapped lines: each row a part of its line, indented like it, numbered on its first row.
#include <gtest/gtest.h>

#include <string>

#include "highlight/lang/pascal.h"
#include "render/paint_fixture.h"

namespace vor::testing {
namespace {

class PaintWrap : public PaintTest {
protected:
    PaintWrap()
    {
        pascal.KeyAttri()->SetForeground(clNavy);
        edit.SetHighlighter(&pascal);
        edit.Gutter().SetShowLineNumbers(true);
        edit.SetWordWrap(true);
        host.width = edit.GutterWidth() + 2 + edit.CharWidth() * 20;  // 20 columns
        edit.SizeChanged();
    }
    ~PaintWrap() override { edit.SetHighlighter(nullptr); }
    [[nodiscard]] std::string GutterText(int row) const
    {
        std::string text;
        for (const auto& [x, glyph] : canvas.GlyphsOnRow(CellY(row) + 1))
            if (x < edit.GutterWidth())
                text += glyph.Char;
        return text;
    }
    TPasHighlighter pascal;
};

TEST_F(PaintWrap, RowsShowTheirPartIndentedAndOnlyTheFirstIsNumbered)
{
    edit.Lines().SetText("  begin x := 1; y := 2; end;\nz;\n");
    PaintAll();
    // "  begin x := 1; y :=" and its hanging blank, then "2; end;" under the line's indent.
    EXPECT_EQ(Text(0, 20), "  begin x := 1; y :=");
    EXPECT_EQ(Text(1, 20), "~~2; end;~~~~~~~~~~~");
    EXPECT_EQ(Text(2, 4), "z;~~");
    EXPECT_EQ(Ink(0, 8), "kknnnnnn");
    EXPECT_EQ(Ink(1, 9), "~~kkknnnk");
    EXPECT_EQ(GutterText(0), "   1");
    EXPECT_EQ(GutterText(1), "");
    EXPECT_EQ(GutterText(2), "   2");
    // A selection from the first row into the second shows on both, the second's indent included.
    edit.SelectedColor().SetBackground(clYellow);
    edit.SetCaretAndSelection(TPoint{24, 1}, TPoint{17, 1}, TPoint{24, 1});
    PaintAll();
    EXPECT_EQ(Paper(0, 20), std::string(16, 'w') + "yyyy");
    EXPECT_EQ(Paper(1, 8), "yyyywwww");
}

}  // namespace
}  // namespace vor::testing
