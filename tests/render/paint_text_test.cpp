/*
 * Paints small documents into a recording canvas and reads the result back one letter per cell:
 * Paper gives the backgrounds, Ink the glyph colours, Text the characters, with '~' for a cell
 * without a glyph. Each test sets text, options and selection on the fixture's editor, paints,
 * then compares, so a later change shows up only in the next paint. Several tests run their cases
 * with and without a highlighter and expect the same picture. A highlighter is detached before its
 * test ends, because the editor was given a pointer to it and outlives it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/commenthighlighter.h"
#include "highlight/lang/pascal.h"
#include "render/paint_fixture.h"

namespace vor::testing {
namespace {

using Opt = TVorEditorOption;

// One byte each, so a mark compares as one character for its one cell.
const std::string kDot = "\xB7";
const std::string kPilcrow = "\xB6";

// The selection's navy and yellow differ from the comment's green and from the unselected 'w' and
// 'k', so one letter tells which colour won a cell.
class PaintText : public PaintTest {
protected:
    PaintText()
    {
        edit.SelectedColor().SetBackground(clNavy);
        edit.SelectedColor().SetForeground(clYellow);
        comments.DefaultAttribute(arComment)->SetForeground(clGreen);
    }

    // Points are {column, line}, both counted from 1. In normal mode the later end is exclusive:
    // {1, 1} to {3, 1} selects columns 1 and 2. The caret goes to the head.
    void Select(TVorSelectionMode mode, TPoint anchor, TPoint head)
    {
        edit.SetSelectionMode(mode);
        edit.SetCaretAndSelection(head, anchor, head);
    }
    // Counts the logged calls that have the row's y just before their quoted text. The comma in
    // front and the blank behind keep a y of 1 from matching 11 or 10.
    [[nodiscard]] int OutputsOnRow(int row) const
    {
        const std::string at = "," + std::to_string(CellY(row)) + " '";
        return static_cast<int>(std::count_if(canvas.log.begin(), canvas.log.end(),
                                              [&](const std::string& call) { return call.find(at) != std::string::npos; }));
    }

    CommentHighlighter comments;
};

TEST_F(PaintText, TokensOfOneLookAreDrawnAsOneRunAndBlanksJoinTheirNeighbours)
{
    TPasHighlighter pascal;
    pascal.KeyAttri()->SetForeground(clNavy);
    pascal.CommentAttri()->SetForeground(clGreen);
    pascal.StringAttri()->SetForeground(clRed);
    edit.SetHighlighter(&pascal);
    edit.Lines().SetText("begin x := 'ab'; { c } end");
    PaintAll();
    EXPECT_EQ(Text(0, 27), "begin x := 'ab'; { c } end~");
    // A blank takes the look of the token before it: six 'n' are the five letters of "begin" and
    // its space, six 'g' the five characters of the comment and its space.
    EXPECT_EQ(Ink(0, 26), "nnnnnnkkkkkrrrrkkggggggnnn");
    EXPECT_EQ(Styles(0, 26), "BBBBBB-----------IIIIIIBBB");
    EXPECT_EQ(Paper(0, 30), std::string(30, 'w'));
    // "begin ", "x := ", "'ab'", "; ", "{ c } ", "end" and the fill to the line's end.
    EXPECT_EQ(OutputsOnRow(0), 7);
    edit.SetHighlighter(nullptr);
}

// One string per row, eight cells each: the six letters of the line and two empty cells after
// them, where the ink is '~'.
struct SelectionCase {
    const char* name;
    TVorSelectionMode mode;
    std::vector<std::string> paper;
    std::vector<std::string> ink;
};

TEST_F(PaintText, SelectionInEachModeOnPlainAndHighlightedLines)
{
    using M = TVorSelectionMode;
    // All three select from {2, 1} to {4, 3}. Normal takes row 0 from column 2 on, all of row 1
    // and columns 1 to 3 of row 2; column takes columns 2 and 3 of each row; line takes whole rows
    // whatever the columns.
    const SelectionCase cases[] = {
        {"normal", M::smNormal, {"wnnnnnnn", "nnnnnnnn", "nnnwwwww"}, {"kyyyyy~~", "yyyyyy~~", "yyykkk~~"}},
        {"column", M::smColumn, {"wnnwwwww", "wnnwwwww", "wnnwwwww"}, {"kyykkk~~", "kyykkk~~", "kyykkk~~"}},
        {"line", M::smLine, {"nnnnnnnn", "nnnnnnnn", "nnnnnnnn"}, {"yyyyyy~~", "yyyyyy~~", "yyyyyy~~"}},
    };
    // The expected strings do not depend on the highlighter: the text has no comment, so both
    // passes must look alike.
    for (const bool highlighted : {false, true}) {
        edit.SetHighlighter(highlighted ? &comments : nullptr);
        for (const SelectionCase& c : cases) {
            edit.Lines().SetText("abcdef\nghijkl\nmnopqr\n");
            Select(c.mode, TPoint{2, 1}, TPoint{4, 3});
            PaintAll();
            for (int row = 0; row < 3; ++row) {
                EXPECT_EQ(Paper(row, 8), c.paper[row]) << c.name << " row " << row << " highlighted " << highlighted;
                EXPECT_EQ(Ink(row, 8), c.ink[row]) << c.name << " row " << row << " highlighted " << highlighted;
            }
            // The selection of the first two modes stops at the window's right edge, not before.
            EXPECT_EQ(Code(canvas.Background(host.width - 1, CellY(1) + 1)), c.mode == M::smColumn ? 'w' : 'n');
        }
    }
    edit.SetHighlighter(nullptr);
}

TEST_F(PaintText, SelectionEndsOutsideTheVisibleColumnsSelectNothingOnTheirLine)
{
    edit.Lines().SetText(std::string(120, 'x') + "\nabc\n");
    // Column 100 is right of the 80 cells checked, so row 0 shows no selection although it
    // continues past the line's end.
    Select(TVorSelectionMode::smNormal, TPoint{100, 1}, TPoint{2, 2});
    PaintAll();
    EXPECT_EQ(Paper(0, 80), std::string(80, 'w'));
    EXPECT_EQ(Paper(1, 4), "nwww");

    // With column 10 leftmost, column 20 lands on cell 10, hence ten 'w' before the first 'n'. The
    // second line's selected columns 1 and 2 are scrolled out.
    Select(TVorSelectionMode::smNormal, TPoint{20, 1}, TPoint{3, 2});
    edit.SetLeftChar(10);
    PaintAll();
    EXPECT_EQ(Paper(0, 12), "wwwwwwwwwwnn");
    EXPECT_EQ(Paper(1, 12), std::string(12, 'w'));
}

// Nothing but the focus changes between the two paints, so the difference comes from it alone.
TEST_F(PaintText, HiddenSelectionShowsOnlyWithTheFocus)
{
    edit.Lines().SetText("abc\n");
    Select(TVorSelectionMode::smNormal, TPoint{1, 1}, TPoint{3, 1});
    edit.SetHideSelection(true);
    PaintAll();
    EXPECT_EQ(Paper(0, 4), "wwww");
    host.focused = true;
    PaintAll();
    EXPECT_EQ(Paper(0, 4), "nnww");
}

TEST_F(PaintText, SpecialLinesShowTheirColoursSwappedWhereSelected)
{
    edit.OnSpecialLineColors = [](TObject*, std::int32_t line, bool& special, TColor& fg, TColor& bg) {
        if (line == 2) {
            special = true;
            fg = clYellow;
            bg = clNavy;
        }
    };
    // Red appears in no expected string: the selected cell must swap the line's own two colours
    // instead of taking the selection's background.
    edit.SelectedColor().SetBackground(clRed);
    for (const bool highlighted : {false, true}) {
        edit.SetHighlighter(highlighted ? &comments : nullptr);
        edit.Lines().SetText("abc\ndef\nghi\n");
        Select(TVorSelectionMode::smNormal, TPoint{2, 2}, TPoint{3, 2});
        PaintAll();
        EXPECT_EQ(Paper(1, 5), "nynnn") << highlighted;
        EXPECT_EQ(Ink(1, 4), "yny~") << highlighted;
        EXPECT_EQ(Paper(0, 3), "www") << highlighted;
    }
    edit.SetHighlighter(nullptr);
}

TEST_F(PaintText, SpecialCharactersForSpacesAndLineEnds)
{
    edit.SetOptions(Defaults().Include(Opt::eoShowSpecialChars));
    edit.Lines().SetText("a b\ncd\n");
    Select(TVorSelectionMode::smNormal, TPoint{2, 2}, TPoint{3, 2});
    PaintAll();
    EXPECT_EQ(Text(0, 5), "a" + kDot + "b" + kPilcrow + "~");
    // Without a highlighter a partly selected line has no pilcrow.
    EXPECT_EQ(Text(1, 3), "cd~");

    // With one every line has it, in the comment's colours when the line ends inside a comment.
    edit.SetHighlighter(&comments);
    // The brace is not closed on its line, so the pilcrow after "{b" is the third 'g'; the first
    // line ends outside a comment and its pilcrow stays 'k'.
    edit.Lines().SetText("c\na {b\n");
    PaintAll();
    EXPECT_EQ(Text(0, 3), "c" + kPilcrow + "~");
    EXPECT_EQ(Ink(0, 2), "kk");
    EXPECT_EQ(Text(1, 6), "a" + kDot + "{b" + kPilcrow + "~");
    EXPECT_EQ(Ink(1, 5), "kkggg");
    edit.SetHighlighter(nullptr);
}

// Scrolled right, a line's drawing starts inside a token, and a line that ends just left of the
// window still shows its end-of-line mark in the first cell.
TEST_F(PaintText, HighlightedLinesScrolledRightKeepTheirTokensAndLineEnds)
{
    TPasHighlighter pascal;
    pascal.KeyAttri()->SetForeground(clNavy);
    pascal.StringAttri()->SetForeground(clRed);
    edit.SetHighlighter(&pascal);
    edit.SetOptions(Defaults().Include(Opt::eoShowSpecialChars));
    // Column 14 is the 'b' inside the string, so the first run starts in mid-token. The second
    // line has 13 characters, which puts its end mark at column 14, the leftmost cell.
    edit.Lines().SetText("begin x := 'abcdef'; end\na := 'bcdef';\n");
    edit.SetLeftChar(14);
    PaintAll();
    EXPECT_EQ(Text(0, 13), "bcdef';" + kDot + "end" + kPilcrow + "~");
    EXPECT_EQ(Ink(0, 12), "rrrrrrkknnnk");
    EXPECT_EQ(Text(1, 2), kPilcrow + "~");
    edit.SetHighlighter(nullptr);
}

TEST_F(PaintText, ATabShowsOneMarkCentredOverItsCells)
{
    edit.SetOptions(Defaults().Include(Opt::eoShowSpecialChars));
    for (const bool highlighted : {false, true}) {
        edit.SetHighlighter(highlighted ? &comments : nullptr);
        // A mark one cell wide is centred (n - 1) / 2 cells into a tab of n cells: 0 + 3.5, 5 + 1
        // = 6 and 7 + 0. Comparing the whole list also catches a second mark.
        edit.Lines().SetText("\tx\nabcde\tx\nabcdefg\tx\n");
        PaintAll();
        const std::int32_t cell = edit.CharWidth();
        // Tabs of 8, 3 and 1 cells: over the 4th and 5th cell, in the middle one, in the cell itself.
        const std::int32_t expected[] = {CellX(3) + cell / 2, CellX(6), CellX(7)};
        for (int row = 0; row < 3; ++row) {
            std::vector<std::int32_t> marks;
            for (const auto& [x, glyph] : canvas.GlyphsOnRow(CellY(row)))
                if (glyph.Char == '\xBB')
                    marks.push_back(x);
            EXPECT_EQ(marks, std::vector<std::int32_t>{expected[row]}) << "row " << row << " highlighted " << highlighted;
            // Each tab ends at the stop after eight cells, so 'x' is at cell 8 on every row. The
            // assertion guards the dereference below.
            ASSERT_NE(canvas.GlyphAt(CellX(8), CellY(row)), nullptr);
            EXPECT_EQ(canvas.GlyphAt(CellX(8), CellY(row))->Char, 'x');
        }
    }
    edit.SetHighlighter(nullptr);
}

TEST_F(PaintText, RightEdgeIsDrawnOnlyWhenSetAndInsideThePaintedArea)
{
    auto edgeLines = [this](std::int32_t x) {
        return std::count_if(canvas.lines.begin(), canvas.lines.end(),
                             [x](const LineCall& line) { return line.From.X == x && line.To.X == x; });
    };
    edit.Lines().SetText("a\nb\n");
    edit.SetRightEdge(10);
    const std::int32_t x = CellX(10);
    PaintAll();
    EXPECT_EQ(edgeLines(x), 3);  // two lines and the empty area below them
    EXPECT_EQ(Code(canvas.Background(x, 5)), 's');
    EXPECT_EQ(Code(canvas.Background(x, host.height - 1)), 's');

    // Drops the lines of the full paint, so the count covers just the area that starts 8 pixels
    // right of the edge.
    canvas.lines.clear();
    PaintRect(TRect{x + 8, 0, host.width, host.height});
    EXPECT_EQ(edgeLines(x), 0);

    // Zero turns the edge off. Lines left of the gutter's width are not counted, as they do not
    // belong to the text area.
    edit.SetRightEdge(0);
    PaintAll();
    EXPECT_EQ(std::count_if(canvas.lines.begin(), canvas.lines.end(),
                            [this](const LineCall& line) { return line.From.X >= edit.GutterWidth(); }),
              0);
}

TEST_F(PaintText, EveryPixelOfThePaintedAreaIsCoveredAndNothingOutside)
{
    TPasHighlighter pascal;
    edit.SetHighlighter(&pascal);
    edit.Gutter().SetShowLineNumbers(true);
    edit.SetOptions(Defaults().Include(Opt::eoShowSpecialChars));
    edit.Lines().SetText("program p;\n\tbegin { one\n two } writeln('x');\nend.\n");
    edit.SetBookmark(1, 1, 2);
    Select(TVorSelectionMode::smColumn, TPoint{3, 1}, TPoint{6, 3});
    // The partial paint has to come first: after a full one, no pixel outside the part would be
    // left unpainted. The part is 200 by 25, so exactly 5000 pixels may be covered.
    const TRect part{100, 20, 300, 45};
    PaintRect(part);
    EXPECT_EQ(canvas.UnpaintedPixels(part), 0);
    EXPECT_EQ(canvas.UnpaintedPixels(TRect{0, 0, host.width, host.height}),
              host.width * host.height - part.Width() * part.Height());
    PaintAll();
    EXPECT_EQ(canvas.UnpaintedPixels(TRect{0, 0, host.width, host.height}), 0);
    edit.SetHighlighter(nullptr);
}

TEST_F(PaintText, EmptyDocumentIsFilledWithTheBackground)
{
    // No text is set, so the colour has to come from the fill alone, including below the first
    // row.
    edit.SetColor(clAqua);
    PaintAll();
    EXPECT_EQ(Paper(0, 80), std::string(80, 'a'));
    EXPECT_EQ(canvas.UnpaintedPixels(TRect{0, 0, host.width, host.height}), 0);
}

TEST_F(PaintText, PaintEventsFollowTheTextWithTheCanvas)
{
    std::vector<std::string> calls;
    edit.OnPaint = [&](TObject*, ICanvas* c) { calls.push_back(c == &canvas ? "paint" : "paint without canvas"); };
    // An event of another type, or with another canvas, adds "other" and so breaks the exact list
    // below.
    edit.OnPaintTransient = [&](TObject*, ICanvas* c, TTransientType type) {
        calls.push_back(type == TTransientType::ttAfter && c == &canvas ? "after" : "other");
    };
    PaintAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"paint", "after"}));
}

}  // namespace
}  // namespace vor::testing
