/*
 * Checks the editor's model of caret, selection and coordinates without simulating input.
 * Positions are one-based; a logical column counts characters, a display column counts screen
 * cells, and a tab makes the two differ. The tests set text, options and selection mode first,
 * because these decide how a later caret or selection is limited and read. The last tests cover
 * what a buffer change does to a selection and how positions map to window pixels.
 */
#include <gtest/gtest.h>

#include "editor/editor_fixture.h"

namespace vor::testing {
namespace {

using Opt = TVorEditorOption;

TVorEditorOptions Without(Opt option) { return Defaults().Exclude(option); }

class EditorModel : public EditorTest {};

TEST_F(EditorModel, ColumnConversionsWithTabs)
{
    edit.Lines().SetText("\tx\nab\tc\nplain");
    struct Case {
        TPoint logical;
        TPoint display;
    } cases[] = {
        {{1, 1}, {1, 1}}, {{2, 1}, {9, 1}},  {{3, 1}, {10, 1}}, {{5, 1}, {12, 1}},  // beyond the end: one column each
        {{3, 2}, {3, 2}}, {{4, 2}, {9, 2}},  {{5, 2}, {10, 2}}, {{4, 3}, {4, 3}},
        {{7, 9}, {7, 9}},  // no such line: unchanged
    };
    for (const auto& c : cases)
        EXPECT_EQ(edit.LogicalToDisplay(c.logical), c.display) << c.logical.X << "," << c.logical.Y;
    // Each cell covered by a tab maps back to the tab itself, so this direction loses the exact
    // cell.
    for (std::int32_t display = 1; display <= 8; ++display)
        EXPECT_EQ(edit.DisplayToLogical(TPoint{display, 1}), (TPoint{1, 1})) << display;
    EXPECT_EQ(edit.DisplayToLogical(TPoint{9, 1}), (TPoint{2, 1}));
    EXPECT_EQ(edit.DisplayToLogical(TPoint{5, 2}), (TPoint{3, 2}));
    EXPECT_EQ(edit.DisplayToLogical(TPoint{12, 1}), (TPoint{5, 1}));
}

TEST_F(EditorModel, CaretLimits)
{
    edit.Lines().SetText("hello\n\nxy");
    struct Case {
        bool pastEol;
        TPoint asked;
        TPoint placed;
    } cases[] = {
        {true, {50, 2}, {50, 2}},   {false, {50, 2}, {1, 2}},  {false, {9, 1}, {6, 1}},
        {true, {3, 0}, {3, 1}},     {true, {2, 99}, {2, 3}},   {true, {5000, 1}, {1024, 1}},
        {false, {-4, 3}, {1, 3}},
    };
    for (const auto& c : cases) {
        // The option must be set before the caret, since it picks the limit: one past the last
        // character, such as column 6 in "hello", or the widest column, here 1024.
        edit.SetOptions(c.pastEol ? VOR_DEFAULT_OPTIONS : Without(Opt::eoScrollPastEol));
        edit.SetCaretXY(c.asked);
        EXPECT_EQ(edit.CaretXY(), c.placed) << c.asked.X << "," << c.asked.Y;
    }
    edit.Lines().Clear();
    edit.SetOptions(Without(Opt::eoScrollPastEol));
    edit.SetCaretXY(TPoint{7, 3});
    EXPECT_EQ(edit.CaretXY(), (TPoint{1, 1}));
}

TEST_F(EditorModel, RemovingScrollPastEolPullsTheCaretBack)
{
    edit.Lines().SetText("12345");
    edit.SetCaretXY(TPoint{30, 1});
    // Dropping the option limits the present caret at once, from column 30 to 6, without waiting
    // for the next move.
    edit.SetOptions(Without(Opt::eoScrollPastEol));
    EXPECT_EQ(edit.CaretX(), 6);
}

TEST_F(EditorModel, SelectionExistsByMode)
{
    edit.Lines().SetText("a\nb\nc\nd\ne\nf\ng");
    // The arguments are the caret, then the anchor and the head. Equal columns on different lines
    // select text in normal mode, but in column mode they make a block of no width, which counts
    // as empty.
    edit.SetCaretAndSelection(TPoint{5, 7}, TPoint{5, 2}, TPoint{5, 7});
    EXPECT_TRUE(edit.HasSelection());
    edit.SetSelectionMode(TVorSelectionMode::smColumn);
    edit.SetCaretAndSelection(TPoint{5, 7}, TPoint{5, 2}, TPoint{5, 7});
    EXPECT_FALSE(edit.HasSelection());
    EXPECT_FALSE(edit.HasMultiLineSelection());
}

// One selection and the text it must give. trim switches the option that drops trailing spaces,
// and anchor may lie behind head.
struct SelectionCase {
    const char* name;
    TVorSelectionMode mode;
    bool trim;
    TPoint anchor;
    TPoint head;
    std::string expected;
};

TEST_F(EditorModel, SelectedTextInEveryMode)
{
    const SelectionCase cases[] = {
        {"normal one line", TVorSelectionMode::smNormal, false, {2, 1}, {4, 1}, "bc"},
        {"normal backwards over lines", TVorSelectionMode::smNormal, false, {2, 2}, {3, 1}, "cdef\r\na"},
        {"normal three lines", TVorSelectionMode::smNormal, false, {5, 1}, {1, 3}, "ef\r\nab\r\n"},
        {"line, last two", TVorSelectionMode::smLine, false, {1, 2}, {1, 3}, "ab\r\nxyz"},
        {"line, first two", TVorSelectionMode::smLine, false, {2, 1}, {1, 2}, "abcdef\r\nab\r\n"},
        {"column padded", TVorSelectionMode::smColumn, false, {3, 1}, {6, 2}, "cde\r\n   "},
        {"column trimmed", TVorSelectionMode::smColumn, true, {6, 2}, {3, 1}, "cde\r\n"},
    };
    // The text is set with plain line feeds, but selected text comes back with carriage return and
    // line feed. Line mode ignores columns and adds a break after the last selected line only if
    // another line follows. Column mode pads short lines: "ab" has nothing in columns 3 to 5 and
    // gives three spaces, or none when trimmed.
    edit.Lines().SetText("abcdef\nab\nxyz");
    for (const auto& c : cases) {
        edit.SetSelectionMode(c.mode);
        edit.SetOptions(c.trim ? VOR_DEFAULT_OPTIONS : Without(Opt::eoTrimTrailingSpaces));
        edit.SetCaretAndSelection(c.head, c.anchor, c.head);
        EXPECT_EQ(edit.SelectedText(), c.expected) << c.name;
    }
}

TEST_F(EditorModel, PointInSelection)
{
    edit.Lines().SetText("abcdef\nabcdef\nabcdef");
    edit.SetCaretAndSelection(TPoint{4, 3}, TPoint{3, 1}, TPoint{4, 3});
    EXPECT_FALSE(edit.IsPointInSelection(TPoint{2, 1}));
    EXPECT_TRUE(edit.IsPointInSelection(TPoint{3, 1}));
    EXPECT_TRUE(edit.IsPointInSelection(TPoint{1, 2}));
    EXPECT_TRUE(edit.IsPointInSelection(TPoint{3, 3}));
    EXPECT_FALSE(edit.IsPointInSelection(TPoint{4, 3}));
    edit.SetSelectionMode(TVorSelectionMode::smColumn);
    edit.SetCaretAndSelection(TPoint{4, 3}, TPoint{2, 1}, TPoint{4, 3});
    EXPECT_TRUE(edit.IsPointInSelection(TPoint{3, 2}));
    EXPECT_FALSE(edit.IsPointInSelection(TPoint{4, 2}));
    // Changing the mode keeps the selected range, and whole lines reach beyond their text, so
    // column 60 of a six-letter line is inside.
    edit.SetSelectionMode(TVorSelectionMode::smLine);
    EXPECT_TRUE(edit.IsPointInSelection(TPoint{60, 2}));
}

TEST_F(EditorModel, AnyBufferChangeCollapsesTheSelectionOntoTheCaret)
{
    SetState(edit, "a<bc|>d\nxy");
    EXPECT_EQ(State(edit), "a<bc|>d\nxy");
    // The index is zero-based, so this replaces the second line. The selection is in the first,
    // untouched line and still collapses, with the caret staying in place.
    edit.Lines().Put(1, "changed");
    EXPECT_EQ(State(edit), "abc|d\nchanged");
}

TEST_F(EditorModel, PixelsAndPositions)
{
    edit.Lines().SetText("a\tb\nline two");
    // The gutter is 30 pixels wide and the text starts 2 pixels right of it.
    EXPECT_EQ(edit.PositionToPixel(TPoint{1, 1}), (TPoint{32, 0}));
    // Cells are 8 pixels wide and 16 high: 32 + 2 * 8 = 48, and the second row starts at 16.
    EXPECT_EQ(edit.PositionToPixel(TPoint{3, 2}), (TPoint{48, 16}));
    EXPECT_EQ(edit.PositionToPixel(TPoint{3, 1}), (TPoint{32 + 8 * 8, 0}));
    EXPECT_EQ(edit.PixelToPosition(33, 20), (TPoint{1, 2}));
    EXPECT_EQ(edit.PixelToPosition(32 + 8 * 2 + 5, 20), (TPoint{4, 2}));  // rounds to the nearer cell edge
    EXPECT_EQ(edit.PixelToPosition(32 + 8 * 4, 3), (TPoint{2, 1}));       // inside the tab
    // The row is not limited to the two lines of text: the window has 25 rows, and the last one is
    // returned.
    EXPECT_EQ(edit.PixelToPosition(40, 10000).Y, 25);  // below the window: the last visible row
}

}  // namespace
}  // namespace vor::testing
