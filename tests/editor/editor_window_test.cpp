/*
 * Checks the editor's window side against a host that records scrolling, repainting, scroll bars
 * and caret calls instead of showing them. Tests change the text, font, options or position and
 * then read either the editor's own metrics or the host's records. The expected numbers follow
 * from a window of 25 lines by 80 columns with cells of 8 by 16 pixels. Since the records
 * accumulate, tests clear them before a step whose effect they want to see alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "editor/editor_fixture.h"

namespace vor::testing {
namespace {

using Opt = TVorEditorOption;
using Bar = TScrollBarKind;

class EditorWindow : public EditorTest {
protected:
    void Fill(int lines) { FillNumberedLines(edit, lines); }
};

TEST_F(EditorWindow, MetricsFollowTheWindowAndTheFont)
{
    EXPECT_EQ(edit.CharWidth(), 8);
    EXPECT_EQ(edit.LineHeight(), 16);
    EXPECT_EQ(edit.VisibleLines(), 25);
    EXPECT_EQ(edit.VisibleColumns(), 80);
    TFont bold = edit.Font();
    bold.Style = TFontStyles{TFontStyle::fsBold};
    edit.SetFont(bold);
    EXPECT_EQ(edit.CharWidth(), 9);
    edit.SetExtraLineSpacing(4);
    EXPECT_EQ(edit.LineHeight(), 20);
    // The 25 lines of 16 pixels fill 400 pixels, which hold 20 lines once the spacing makes each
    // 20 pixels high.
    EXPECT_EQ(edit.VisibleLines(), 20);
    TFont proportional;
    proportional.Name = "Proportional Sans";
    proportional.Height = -20;
    edit.SetFont(proportional);
    // A proportional font is replaced for drawing by a fixed-pitch one, since columns rely on
    // equal cells; the requested height is kept.
    EXPECT_EQ(edit.DrawFont().Name, "Courier New");
    EXPECT_EQ(edit.DrawFont().Height, -20);
    EXPECT_EQ(edit.DrawFont().Pitch, TFontPitch::fpFixed);
}

TEST_F(EditorWindow, TopLineAndLeftCharLimits)
{
    Fill(100);
    edit.SetTopLine(500);
    // 100 - 25 + 1 = 76. With eoScrollPastEof the limit becomes the last line itself, 100.
    EXPECT_EQ(edit.TopLine(), 76);  // the last line at the window's bottom
    edit.SetOptions(Defaults().Include(Opt::eoScrollPastEof));
    edit.SetTopLine(500);
    EXPECT_EQ(edit.TopLine(), 100);
    edit.SetTopLine(-3);
    EXPECT_EQ(edit.TopLine(), 1);
    edit.SetLeftChar(5000);
    EXPECT_EQ(edit.LeftChar(), 1024 - 80 + 1);
    // LeftChar is 945 here, so the offset is 30 - 944 * 8 + 2 = -7520: the start of the text lies
    // far left of the window.
    EXPECT_EQ(edit.TextOffset(), 30 - (edit.LeftChar() - 1) * 8 + 2);
    edit.SetOptions(Defaults().Exclude(Opt::eoScrollPastEol));
    edit.SetLeftChar(5000);
    EXPECT_EQ(edit.LeftChar(), 1);  // no line is wider than the window
}

TEST_F(EditorWindow, SmallTopLineChangesScrollTheWindowLargeOnesRepaint)
{
    Fill(100);
    host.ClearRecords();
    edit.SetTopLine(4);
    EXPECT_EQ(host.scrolled, std::vector<std::int32_t>{-3 * 16});
    host.ClearRecords();
    edit.SetTopLine(60);
    EXPECT_TRUE(host.scrolled.empty());
    ASSERT_FALSE(host.invalidated.empty());
    EXPECT_EQ(host.invalidated.back(), (TRect{0, 0, host.width, host.height}));
}

TEST_F(EditorWindow, EnsureCaretVisibleScrollsJustEnough)
{
    Fill(100);
    edit.SetCaretXY(TPoint{1, 40});
    // A caret below the window lands on the bottom row, giving 16; one above it lands on the top
    // row.
    EXPECT_EQ(edit.TopLine(), 40 - 25 + 1);
    edit.SetCaretXY(TPoint{1, 10});
    EXPECT_EQ(edit.TopLine(), 10);
    edit.SetCaretXY(TPoint{81, 10});  // exactly at LeftChar + VisibleColumns: no scroll
    EXPECT_EQ(edit.LeftChar(), 1);
    edit.SetCaretXY(TPoint{82, 10});
    // Column 82 becomes the last visible one: 82 - 80 + 1 = 3. Because column 81 is still
    // tolerated, LeftChar goes from 1 straight to 3.
    EXPECT_EQ(edit.LeftChar(), 3);
    edit.SetCaretXY(TPoint{1, 90});
    edit.PlaceCaret(TPoint{1, 30}, false);
    edit.EnsureCaretVisible(true);
    EXPECT_EQ(edit.TopLine(), 30 - 12 + 1);
}

struct BarCase {
    const char* name;
    int lines;
    std::int32_t topLine;
    TVorEditorOptions options;
    // The values are minimum, maximum, page size and position.
    TScrollBarState expected;
    TScrollArrows arrows;
};

TEST_F(EditorWindow, VerticalScrollBar)
{
    // Past the end of file the maximum is 100 + 25 - 1 = 124. In the scaled row 40000 lines are
    // mapped onto 0 to 32767, so 20000 becomes 16383.5, rounded to 16384, and the page of 25
    // becomes 20. An arrow is disabled at just one end only with eoDisableScrollArrows; text that
    // fits disables both even without it.
    const BarCase cases[] = {
        {"short text", 10, 1, VOR_DEFAULT_OPTIONS, {1, 10, 25, 1}, TScrollArrows::saDisableBoth},
        {"long text", 100, 30, VOR_DEFAULT_OPTIONS, {1, 100, 25, 30}, TScrollArrows::saEnableBoth},
        {"past eof", 100, 1, Defaults().Include(Opt::eoScrollPastEof), {1, 124, 25, 1},
         TScrollArrows::saEnableBoth},
        {"scaled", 40000, 20000, VOR_DEFAULT_OPTIONS, {0, 32767, 20, 16384}, TScrollArrows::saEnableBoth},
        {"hide-show, one line", 1, 1, Defaults().Include(Opt::eoHideShowScrollbars), {1, 2, 25, 1},
         TScrollArrows::saDisableBoth},
        {"arrows, all visible", 10, 1, Defaults().Include(Opt::eoDisableScrollArrows), {1, 10, 25, 1},
         TScrollArrows::saDisableBoth},
        {"arrows, at top", 100, 1, Defaults().Include(Opt::eoDisableScrollArrows), {1, 100, 25, 1},
         TScrollArrows::saDisableLeftUp},
        {"arrows, at bottom", 100, 76, Defaults().Include(Opt::eoDisableScrollArrows), {1, 100, 25, 76},
         TScrollArrows::saDisableRightDown},
        {"arrows, middle", 100, 40, Defaults().Include(Opt::eoDisableScrollArrows), {1, 100, 25, 40},
         TScrollArrows::saEnableBoth},
    };
    for (const auto& c : cases) {
        // Options and text come before SetTopLine because both decide how far it may scroll.
        edit.SetOptions(c.options);
        Fill(c.lines);
        edit.SetTopLine(c.topLine);
        edit.UpdateScrollBars();
        EXPECT_EQ(host.bars[Bar::sbVertical], c.expected) << c.name;
        EXPECT_EQ(host.arrows[Bar::sbVertical], c.arrows) << c.name;
        EXPECT_EQ(host.barHidesWhenUnneeded[Bar::sbVertical], c.options.Contains(Opt::eoHideShowScrollbars));
    }
}

TEST_F(EditorWindow, HorizontalScrollBar)
{
    edit.Lines().SetText(std::string(100, 'x'));
    edit.UpdateScrollBars();
    EXPECT_EQ(host.bars[Bar::sbHorizontal], (TScrollBarState{1, 1024, 80, 1}));
    edit.SetOptions(Defaults().Exclude(Opt::eoScrollPastEol).Include(Opt::eoDisableScrollArrows));
    edit.UpdateScrollBars();
    EXPECT_EQ(host.bars[Bar::sbHorizontal], (TScrollBarState{1, 100, 80, 1}));
    EXPECT_EQ(host.arrows[Bar::sbHorizontal], TScrollArrows::saDisableLeftUp);
    // 100 - 80 + 1 = 21 is the rightmost position, so the right arrow goes off. SetLeftChar
    // updates the bar by itself, without a call to UpdateScrollBars.
    edit.SetLeftChar(21);
    EXPECT_EQ(host.bars[Bar::sbHorizontal].Position, 21);
    EXPECT_EQ(host.arrows[Bar::sbHorizontal], TScrollArrows::saDisableRightDown);
    edit.SetScrollBars(TScrollStyle::ssVertical);
    EXPECT_FALSE(host.barShown[Bar::sbHorizontal]);
}

TEST_F(EditorWindow, CaretShapesFollowTheMode)
{
    host.focused = true;
    edit.EnterFocus();
    // The calls are searched rather than compared as a whole, so other caret calls may surround
    // the expected one.
    EXPECT_NE(std::find(host.caretCalls.begin(), host.caretCalls.end(), "create 2x14"), host.caretCalls.end());
    host.ClearRecords();
    edit.SetInsertMode(false);
    EXPECT_NE(std::find(host.caretCalls.begin(), host.caretCalls.end(), "create 8x14"), host.caretCalls.end());
    host.ClearRecords();
    edit.SetOverwriteCaret(TVorEditCaretType::ctHalfBlock);
    EXPECT_NE(std::find(host.caretCalls.begin(), host.caretCalls.end(), "create 8x7"), host.caretCalls.end());
    // The half block sits in the lower half of the cell, one pixel lower than the cell's top.
    EXPECT_NE(std::find(host.caretCalls.begin(), host.caretCalls.end(), "pos 32,8"), host.caretCalls.end());
}

}  // namespace
}  // namespace vor::testing
