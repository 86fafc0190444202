// Word wrap: where rows begin, the rows found again after a change, and the caret, the pointer and
// scrolling on rows.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "editor/editorstate.h"
#include "editor/wraprows.h"

namespace vor::testing {
namespace {

// Checks word wrap on two levels, first the row finder by itself and then an editor twenty cells
// wide. The finder tests reset a TWrapRows, ask it for the rows of one line and compare the
// columns where they start, once for fixed texts and once for random edits against a finder with
// no history. The editor tests switch wrap on, set a text and a caret, send commands, mouse events
// or scrolls, and compare the outcome with rows counted by hand. Those numbers hold only for the
// fixture's width and its window of 25 rows.
std::vector<std::int32_t> Starts(const TLineRows& rows)
{
    std::vector<std::int32_t> starts;
    for (const TWrapRow& row : rows.Rows)
        starts.push_back(row.Column);
    return starts;
}

// The finder here is new on each call, so nothing found earlier can colour its answer; that makes
// it the reference for a finder kept across edits. Starts copies the columns out before the finder
// goes away.
std::vector<std::int32_t> FreshStarts(std::string_view text, std::int32_t width, TTextEncoding encoding)
{
    TWrapRows rows;
    rows.Reset(width, 4, encoding);
    return Starts(rows.Rows(1, text, 1));
}

struct WrapCase {
    const char* name;
    std::string text;
    std::int32_t width;
    // Columns are 1-based bytes, not cells.
    std::vector<std::int32_t> starts;
    // Cells by which the rows after the first are set in.
    std::int32_t indent = 0;
};

TEST(WrapRows, RowsBreakAfterBlanksAndPunctuationElseAtTheCell)
{
    // Traced for the indented case: four blanks, "aaaa", a blank and "bbb" fill 12 cells, so
    // "bbbb" goes down to byte 10. Later rows lose 4 cells to the indent, and "bbbb cccc" needs 9
    // of the remaining 8, which gives starts at 15 and 20. A comma, unlike a blank, does not hang:
    // "a,b,c" fills 5 cells, so the break falls after the second comma.
    const WrapCase cases[] = {
        {"short line", "abc", 10, {1}},
        {"after blanks", "aaaa bbbb cccc", 10, {1, 11}},
        {"the word that does not fit goes down", "aaaa bbbbbb cc", 10, {1, 6}},
        {"blanks hang past the edge", "aaaaaaaaaa   bb", 10, {1, 14}},
        {"no break: at the cell", "abcdefghijklmnop", 10, {1, 11}},
        {"after punctuation", "a,b,c,d,e,f", 5, {1, 5, 9}},
        {"indented like the first row", "    aaaa bbbb cccc dddd", 12, {1, 10, 15, 20}, 4},
        {"a wide character goes whole to the next row", "aaaaaaaaa\xE4\xB8\xAD", 10, {1, 10}},
        {"a tab counts its cells; the indent keeps half the width", "\t\tab cd efgh", 10, {1, 6, 9}, 5},
        {"an empty line has one row", "", 10, {1}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        TWrapRows rows;
        rows.Reset(c.width, 4, TTextEncoding::Utf8);
        const TLineRows& found = rows.Rows(1, c.text, 1);
        EXPECT_EQ(Starts(found), c.starts);
        EXPECT_EQ(found.Indent, c.indent);
        EXPECT_TRUE(found.Complete);
    }
}

// Rows found a few at a time and kept across changes are the rows found afresh.
TEST(WrapRows, RowsKeptAcrossChangesAreTheRowsFoundAfresh)
{
    // A fixed seed, and remainders instead of a standard distribution, give the same texts with
    // every library, so a reported round can be run again.
    std::mt19937 random(28);
    // The pieces mix break points, a tab, a wide character, a letter with a combining mark, and a
    // word of 16 cells that has to be cut at the cell in narrow widths.
    const std::string pieces[] = {"ab", " ", "word", ",", "\t", "  ", "\xE4\xB8\xAD", "e\xCC\x81", "xxxxxxxxxxxxxxxx", "."};
    for (int round = 0; round < 200; ++round) {
        // Widths run from 4 to 23 cells.
        const auto width = static_cast<std::int32_t>(4 + random() % 20);
        TWrapRows kept;
        kept.Reset(width, 4, TTextEncoding::Utf8);
        std::string text;
        for (int i = 0; i < 40; ++i)
            text += pieces[random() % std::size(pieces)];
        std::uint64_t generation = 1;
        for (int change = 0; change < 8; ++change) {
            // Ask for part of the rows, then for all of them, as painting and the caret do.
            const auto through = static_cast<std::int32_t>(random() % (text.size() + 1)) + 1;
            (void)kept.Rows(1, text, generation, through);
            // This second call has the same generation as the partial one, so it must extend those
            // rows to the line's end without disturbing them.
            const std::vector<std::int32_t> all = Starts(kept.Rows(1, text, generation));
            ASSERT_EQ(all, FreshStarts(text, width, TTextEncoding::Utf8))
                << "round " << round << " width " << width << " through " << through << " change " << change << " \"" << text << "\"";
            // The position may equal the size, where only inserting is possible. Erasing takes 1
            // to 4 bytes from any byte on, so it can cut a sequence and leave invalid bytes to
            // wrap.
            const std::size_t at = random() % (text.size() + 1);
            if (random() % 2 == 0 && at < text.size())
                text.erase(at, 1 + random() % std::min<std::size_t>(4, text.size() - at));
            else
                text.insert(at, pieces[random() % std::size(pieces)]);
            // The text has changed under the same line number; the new generation is what tells
            // the finder so.
            ++generation;
        }
    }
}

class EditorWrap : public EditorTest {
protected:
    EditorWrap()
    {
        // The text starts at pixel 32 and a cell is 8 pixels wide.
        host.width = 32 + 8 * 20;  // 20 columns
        edit.SizeChanged();
        edit.SetEncoding(TTextEncoding::Utf8);
    }
    void Press(TVorEditorCommand command) { edit.ProcessCommand(command, '\0'); }
};

TEST_F(EditorWrap, OffByDefault)
{
    TVorEdit plain{metrics};
    EXPECT_FALSE(plain.WordWrap());
}

TEST_F(EditorWrap, UpDownHomeAndEndWorkOnRows)
{
    // The rows of the first line start at bytes 1, 18 and 37, and its end is column 40.
    edit.SetWordWrap(true);
    // Rows: "alpha beta gamma " | "delta epsilon zeta " | "eta", then the short second line.
    SetState(edit, "alpha beta gamma delta epsilon zeta e|ta\nshort");
    Press(ecUp);
    EXPECT_EQ(edit.CaretXY(), (TPoint{19, 1})) << "one cell into the row above";
    Press(ecUp);
    EXPECT_EQ(edit.CaretXY(), (TPoint{2, 1}));
    Press(ecDown);
    Press(ecDown);
    EXPECT_EQ(edit.CaretXY(), (TPoint{38, 1}));
    Press(ecDown);
    EXPECT_EQ(edit.CaretXY(), (TPoint{2, 2}));
    Press(ecSelUp);
    EXPECT_EQ(State(edit), "alpha beta gamma delta epsilon zeta e<|ta\ns>hort");

    // Through a short row and out again, the caret keeps its cell: past the line's end where the
    // default options let it, at the end without them.
    SetState(edit, "alpha beta gamma delta epsilon zeta eta\nab\nabcdefghij|klm");
    // The caret is ten cells into its row. Two rows up, the row "eta" starts at byte 37, so the
    // same cell is column 47.
    Press(ecUp);
    EXPECT_EQ(edit.CaretXY(), (TPoint{11, 2}));
    Press(ecUp);
    EXPECT_EQ(edit.CaretXY(), (TPoint{47, 1}));
    edit.SetOptions(edit.Options().Exclude(TVorEditorOption::eoScrollPastEol));
    SetState(edit, "alpha beta gamma delta epsilon zeta eta\nab\nabcdefghij|klm");
    Press(ecUp);
    EXPECT_EQ(edit.CaretXY(), (TPoint{3, 2}));
    Press(ecUp);
    EXPECT_EQ(edit.CaretXY(), (TPoint{40, 1}));
    // The caret was held at column 3 and then 40 on the way up, yet returns to column 11: the
    // wanted cell outlives the clamping.
    Press(ecDown);
    Press(ecDown);
    EXPECT_EQ(edit.CaretXY(), (TPoint{11, 3}));
    edit.SetOptions(Defaults());

    SetState(edit, "alpha beta gamma delta ep|silon zeta eta");
    Press(ecLineStart);
    EXPECT_EQ(edit.CaretXY(), (TPoint{18, 1})) << "the row's start first";
    Press(ecLineStart);
    EXPECT_EQ(edit.CaretXY(), (TPoint{1, 1})) << "then the line's";
    Press(ecLineEnd);
    EXPECT_EQ(edit.CaretXY(), (TPoint{17, 1})) << "the row's end: before its hanging blank";
    Press(ecLineEnd);
    EXPECT_EQ(edit.CaretXY(), (TPoint{40, 1}));
}

TEST_F(EditorWrap, PixelsAndPositionsMeetOnRows)
{
    edit.SetWordWrap(true);
    edit.Lines().SetText("    alpha beta gamma delta\nx\n");
    // "    alpha beta gamma " (its blank hanging) | indented "delta".
    const TPoint delta{22, 1};
    // Four blanks and "alpha beta gamma" fill the 20 cells exactly, the blank at byte 21 hangs,
    // and "delta" begins at byte 22 on the second row, 16 pixels down.
    const TPoint pixel = edit.PositionToPixel(delta);
    EXPECT_EQ(pixel, (TPoint{32 + 4 * 8, 16}));
    EXPECT_EQ(edit.PixelToPosition(pixel.X + 1, pixel.Y + 3), delta);
    EXPECT_EQ(edit.PixelToPosition(32 + 2, 16 + 3), delta) << "the indent belongs to the row's start";
    EXPECT_EQ(edit.PixelToPosition(32 + 15 * 8 + 1, 3), (TPoint{16, 1}));
    EXPECT_EQ(edit.PositionToPixel(TPoint{1, 2}).Y, 32);
    const std::vector<TCustomVorEdit::TScreenRow> rows = edit.ScreenRows(0, 10);
    ASSERT_EQ(rows.size(), 3U);  // two rows and "x"
    EXPECT_EQ(rows[1].Indent, 4);
    EXPECT_EQ(rows[2].Line, 2);
}

TEST_F(EditorWrap, TheWindowScrollsByRowsToTheCaret)
{
    edit.SetWordWrap(true);
    // One line of 40 rows.
    std::string text;
    // Each piece is 21 bytes: 20 cells of text and one hanging blank, hence exactly one row.
    for (int i = 0; i < 40; ++i)
        text += "row" + std::to_string(100 + i) + " abcdefghijklm ";
    edit.Lines().SetText(text + "\nlast\n");
    edit.SetCaretXY(TPoint{static_cast<std::int32_t>(text.size()) - 3, 1});
    EXPECT_EQ(edit.TopLine(), 1);
    // TopRow counts from 0 within TopLine. The caret is on row 39, and 39 less the 24 rows above
    // the foot is 15.
    EXPECT_EQ(edit.TopRow(), 40 - 25) << "the caret's row at the window's foot";
    EXPECT_EQ(edit.ScreenRowOf(edit.CaretXY()), 24);
    edit.MouseWheel(120, ssNone);
    EXPECT_EQ(edit.TopRow(), 15 - host.WheelScrollLines());
    edit.SetCaretXY(TPoint{1, 2});
    EXPECT_EQ(edit.ScreenRowOf(edit.CaretXY()), 24);
    edit.SetCaretXY(TPoint{1, 1});
    EXPECT_EQ(edit.TopRow(), 0);
    // A narrower window wraps again.
    host.width = 32 + 8 * 10;
    edit.SizeChanged();
    // At ten columns a piece takes about two rows, since "abcdefghij" fills one and "klm row101"
    // the next.
    EXPECT_GT(edit.ScreenRows(0, 200).size(), 70U);
}

TEST_F(EditorWrap, DragSelectingBelowTheWindowScrollsByRows)
{
    edit.SetWordWrap(true);
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "row" + std::to_string(100 + i) + " abcdefghijklm ";
    edit.Lines().SetText(text);  // one line of 40 rows of 21 bytes
    edit.MouseDown(TMouseButton::mbLeft, ssLeft, 32 + 1, 3);
    // Twenty pixels below the window, which sets the scrolling speed expected below.
    const std::int32_t below = host.height + 20;
    edit.MouseMove(ssLeft, 32 + 8 * 3 + 1, below);
    ASSERT_TRUE(host.timer);
    // The timer call carries no position, so the host's pointer is set as well.
    host.pointer = TPoint{32 + 8 * 3 + 1, below};
    edit.DragScrollTimer();
    EXPECT_EQ(edit.TopRow(), 2) << "two rows per tick this far out";
    // With row 2 on top, the last of 25 rows is row 26. It starts at byte 26 * 21 + 1, and three
    // cells further is 26 * 21 + 4.
    EXPECT_EQ(edit.CaretXY(), (TPoint{26 * 21 + 4, 1})) << "the pointer's column on the last row shown";
    EXPECT_EQ(edit.SelAnchor(), (TPoint{1, 1}));
    edit.MouseUp(TMouseButton::mbLeft, ssNone, 32 + 1, 3);
}

// Twelve lines of three rows each: "alpha beta gamma " | "delta epsilon zeta " | "eta"; the window
// shows 25 rows, so its last row is the first row of line 9.
std::string ThreeRowLines()
{
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += "alpha beta gamma delta epsilon zeta eta\n";
    return text;
}

TEST_F(EditorWrap, PageTopAndBottomGoToTheWindowsFirstAndLastRows)
{
    edit.SetWordWrap(true);
    edit.Lines().SetText(ThreeRowLines());
    edit.SetCaretXY(TPoint{21, 1});  // "del|ta": three cells into line 1's second row
    Press(ecPageBottom);
    EXPECT_EQ(edit.CaretXY(), (TPoint{4, 9}));
    Press(ecSelPageTop);
    EXPECT_EQ(edit.CaretXY(), (TPoint{4, 1}));
    EXPECT_EQ(edit.SelAnchor(), (TPoint{4, 9}));

    // The window starting inside a line: its first row is that line's second row.
    edit.ScrollRows(4);
    ASSERT_EQ((TPoint{edit.TopRow(), edit.TopLine()}), (TPoint{1, 2}));
    Press(ecPageTop);
    EXPECT_EQ(edit.CaretXY(), (TPoint{21, 2}));
    EXPECT_EQ(edit.TopLine(), 2) << "the window stays";

    // Fewer rows than the window: the text's last row.
    SetState(edit, "al|pha beta gamma delta epsilon zeta eta\nshort");
    Press(ecPageBottom);
    EXPECT_EQ(edit.CaretXY(), (TPoint{3, 2}));
    Press(ecPageTop);
    EXPECT_EQ(edit.CaretXY(), (TPoint{3, 1}));
}

TEST_F(EditorWrap, PageDownAndUpMoveAWindowOfRowsKeepingTheCell)
{
    edit.SetWordWrap(true);
    edit.Lines().SetText(ThreeRowLines());
    edit.SetCaretXY(TPoint{23, 1});  // "delta|": five cells into row 1
    Press(ecPageDown);
    EXPECT_EQ(edit.CaretXY(), (TPoint{42, 9})) << "25 rows down, five cells into the short row \"eta\"";
    EXPECT_EQ((TPoint{edit.TopRow(), edit.TopLine()}), (TPoint{2, 4})) << "the text's last row at the window's foot";
    Press(ecPageUp);
    EXPECT_EQ(edit.CaretXY(), (TPoint{23, 1}));
    EXPECT_EQ((TPoint{edit.TopRow(), edit.TopLine()}), (TPoint{0, 1}));

    edit.SetOptions(edit.Options().Include(TVorEditorOption::eoScrollPastEof));
    Press(ecPageDown);
    EXPECT_EQ((TPoint{edit.TopRow(), edit.TopLine()}), (TPoint{1, 9})) << "a whole window down when the text may end above the foot";
}

}  // namespace
}  // namespace vor::testing
