// Painting wrapped lines: each row a part of its line, indented like it, numbered on its first row.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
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

// Without a highlighter a row ends where its text does: the next row's first character is not
// drawn after it. The right edge stands at its window column on every row and below the text.
TEST_F(PaintWrap, PlainRowsEndAtTheirTextAndTheRightEdgeCrossesEveryRow)
{
    edit.SetHighlighter(nullptr);
    edit.SetActiveLineColor(clSilver);
    edit.Lines().SetText("alpha beta gamma delta epsilon\n    zeta eta theta iota kappa lambda\n");
    edit.SetRightEdge(10);
    host.width = edit.GutterWidth() + 2 + edit.CharWidth() * 20;
    edit.SizeChanged();
    PaintAll();
    EXPECT_EQ(Text(0, 20), "alpha beta gamma ~~~");
    EXPECT_EQ(Paper(0, 20), std::string(20, 's'));
    EXPECT_EQ(Text(1, 20), "delta epsilon~~~~~~~");
    EXPECT_EQ(Text(2, 20), "    zeta eta theta ~");
    EXPECT_EQ(Text(3, 20), "~~~~iota kappa ~~~~~");
    const std::int32_t x = CellX(10);
    const auto edgeLines = std::count_if(canvas.lines.begin(), canvas.lines.end(),
                                         [x](const LineCall& line) { return line.From.X == x && line.To.X == x; });
    EXPECT_EQ(edgeLines, 6);  // five rows and the empty area below them
    EXPECT_EQ(Code(canvas.Background(x, CellY(3) + 1)), 's');
    EXPECT_EQ(Code(canvas.Background(x, host.height - 1)), 's');
}

// Random editing, moving, clicking and resizing with wrap on: the caret stays on its line and in the
// window, a pixel and a position lead to each other, and every paint covers the window.
TEST_F(PaintWrap, RandomSessionsKeepTheCaretOnItsRowAndInTheWindow)
{
    std::mt19937 random(2028);
    const TVorEditorCommand moves[] = {ecUp, ecDown, ecLeft, ecRight, ecLineStart, ecLineEnd, ecPageUp, ecPageDown,
                                       ecSelDown, ecSelUp, ecSelLineEnd, ecWordRight, ecEditorTop, ecEditorBottom,
                                       ecScrollDown, ecScrollUp};
    const std::string typed[] = {"a", " ", "word ", "\t", "\xE4\xB8\xAD", "e\xCC\x81", "(", ")", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"};
    edit.SetEncoding(TTextEncoding::Utf8);
    edit.SetBracketMatchColor(clAqua);
    edit.SetActiveLineColor(clSilver);
    edit.Lines().SetText("  begin alpha beta gamma delta epsilon zeta eta theta iota kappa\n\n(x)\nend.\n");
    std::string done;
    for (int step = 0; step < 1500; ++step) {
        const unsigned what = random() % 10;
        done = std::to_string(what);
        if (what < 4) {
            const std::string& text = typed[random() % std::size(typed)];
            edit.ProcessCommand(ecChar, text.front(), TCommandData{text});
        } else if (what == 4) {
            edit.ProcessCommand(random() % 2 == 0 ? ecDeleteLastChar : ecLineBreak, '\0');
        } else if (what == 5) {
            const auto x = static_cast<std::int32_t>(random() % static_cast<unsigned>(host.width));
            const auto y = static_cast<std::int32_t>(random() % static_cast<unsigned>(host.height));
            edit.MouseDown(TMouseButton::mbLeft, ssLeft, x, y);
            edit.MouseUp(TMouseButton::mbLeft, ssNone, x, y);
        } else if (what == 6 && step % 50 == 0) {
            // A new width keeps the window's first row; the caret comes back into it with the next key.
            host.width = edit.GutterWidth() + 2 + edit.CharWidth() * static_cast<std::int32_t>(3 + random() % 30);
            edit.SizeChanged();
            edit.EnsureCaretVisible();
        } else {
            const TVorEditorCommand command = moves[random() % std::size(moves)];
            done += " command " + std::to_string(command);
            edit.ProcessCommand(command, '\0');
        }
        const TPoint caret = edit.CaretXY();
        ASSERT_GE(caret.Y, 1);
        ASSERT_LE(caret.Y, std::max(edit.Lines().Count(), 1));
        const std::int32_t row = edit.ScreenRowOf(caret);
        ASSERT_GE(row, 0) << "step " << step << ": " << done;
        ASSERT_LT(row, edit.VisibleLines()) << "step " << step << ": " << done;
        if (caret.X <= static_cast<std::int32_t>(edit.Lines().Count() >= caret.Y ? edit.Lines().Get(caret.Y - 1).size() : 0)) {
            const TPoint pixel = edit.PositionToPixel(caret);
            ASSERT_EQ(edit.PixelToPosition(pixel.X + 1, pixel.Y + 1), caret) << "step " << step;
        }
        if (step % 10 == 0) {
            canvas = RecordingCanvas{host.width, host.height};
            PaintAll();
            ASSERT_EQ(canvas.UnpaintedPixels(TRect{0, 0, host.width, host.height}), 0) << "step " << step;
        }
    }
}

}  // namespace
}  // namespace vor::testing
