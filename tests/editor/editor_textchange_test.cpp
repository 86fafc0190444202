/*
 * Covers the text changes beneath the commands: replacing, deleting and inserting in normal, line
 * and column mode, and what each leaves in the undo list. Most cases go from a state string
 * through one replacement to another state string. Recorded changes are also compared as a textual
 * dump of the undo entries, then undone to see whether the old text returns. The end of the file
 * checks the helpers for blanks and indentation, and an editor made without the fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/editor_fixture.h"
#include "editor/undodump.h"

namespace vor::testing {
namespace {

using Opt = TVorEditorOption;
using Mode = TVorSelectionMode;

class TextChange : public EditorTest {};

TEST_F(TextChange, ReplaceSelectionDeletesInItsModeAndInsertsInTheGivenOne)
{
    // The old selection goes in one mode and the new text comes in another. A line insertion
    // pushes the caret's line down whole, unless its last piece has no break; then "y" joins "bb".
    // A column insertion puts its pieces below each other at the caret's column: at column 4, the
    // line "x" gets two blanks and a new third line gets three. A carriage return after a line
    // feed is a break of its own, so "2\n\r3" has an empty line in between.
    struct Case {
        const char* name;
        Mode selection;
        std::string before;
        Mode insert;
        std::string text;
        std::string after;
    } cases[] = {
        {"normal", Mode::smNormal, "a<bc|>d", Mode::smNormal, "XY", "aXY|d"},
        {"normal over lines", Mode::smNormal, "a<b\nc|>d", Mode::smNormal, "", "a|d"},
        {"text with breaks", Mode::smNormal, "ab|cd", Mode::smNormal, "1\r\n2\n3", "ab1\n2\n3|cd"},
        {"breaks of every style", Mode::smNormal, "|x", Mode::smNormal, "1\r2\n\r3", "1\n2\n\n3|x"},
        {"lines in the middle", Mode::smLine, "a\n<b\nc|>\nd", Mode::smNormal, "", "a\n|d"},
        {"lines up to the end", Mode::smLine, "a\n<b\nc|>", Mode::smNormal, "", "a\n|"},
        {"line insertion", Mode::smNormal, "a\nb|b\nc", Mode::smLine, "x\r\ny\r\n", "a\nx\ny\n|bb\nc"},
        {"line insertion of a last piece", Mode::smNormal, "a\nb|b", Mode::smLine, "x\r\ny", "a\nx\ny|bb"},
        {"column block", Mode::smColumn, "a<bc\nde|>f", Mode::smNormal, "", "a|c\ndf"},
        {"column insertion", Mode::smNormal, "a|c\ndf", Mode::smColumn, "X\r\nY", "aX|c\ndYf"},
        {"column insertion pads short lines", Mode::smNormal, "abc|d\nx", Mode::smColumn, "1\r\n2\r\n3",
         "abc1|d\nx  2\n   3"},
    };
    for (const auto& c : cases) {
        edit.SetSelectionMode(c.selection);
        SetState(edit, c.before);
        edit.ReplaceSelection(c.insert, c.text, nullptr, false);
        EXPECT_EQ(State(edit), c.after) << c.name;
    }
}

TEST_F(TextChange, AColumnBlockIsReplacedAtItsTopLeftCornerWhicheverWayItWasMade)
{
    edit.SetSelectionMode(Mode::smColumn);
    edit.Lines().SetText("abcdef\nabcdef\nabcdef");
    edit.SetCaretAndSelection(TPoint{2, 3}, TPoint{5, 1}, TPoint{2, 3});
    edit.ProcessCommand(ecChar, 'x');
    EXPECT_EQ(edit.Lines().Text(), "axef\r\naef\r\naef\r\n");
    EXPECT_EQ(edit.CaretXY(), (TPoint{3, 1}));
}

TEST_F(TextChange, RecordedReplacementIsOneStepInEveryMode)
{
    // A deletion keeps the removed text, while an insertion keeps just its extent, as what it
    // added can be read from the text. Column mode has one entry per piece. The shared change
    // number makes a single undo take back deletion and insertion together.
    struct Case {
        const char* name;
        Mode mode;
        std::string before;
        std::string text;
        std::string after;
        std::string undo;
        std::string restored;
    } cases[] = {
        {"normal", Mode::smNormal, "a<bc|>d", "XY", "aXY|d",
         "DeleteCaretAtEnd (2,1)-(4,1) 'bc' normal #1\nInsert (2,1)-(4,1) '' normal #1", "abcd\r\n"},
        {"nothing selected", Mode::smNormal, "a|d", "XY", "aXY|d", "Insert (2,1)-(4,1) '' normal #1", "ad\r\n"},
        {"line mode inserts at column 1", Mode::smLine, "a\n<b|>\nc", "X\r\n", "a\nX\n|c",
         "DeleteCaretAtEnd (1,2)-(2,2) 'b\\n' line #1\nInsert (1,2)-(1,3) '' normal #1", "a\r\nb\r\nc\r\n"},
        {"column pieces record themselves", Mode::smColumn, "a<bc\nde|>f", "1\r\n2", "a1|c\nd2f",
         "DeleteCaretAtEnd (2,1)-(3,2) 'b\\ne' column #1\nPaste (2,1)-(3,1) '' column #1\n"
         "Paste (2,2)-(3,2) '' column #1",
         "abc\r\ndef\r\n"},
    };
    for (const auto& c : cases) {
        edit.SetSelectionMode(c.mode);
        SetState(edit, c.before);
        // Numbering starts afresh for each row, so that the expected dumps can all say #1.
        edit.UndoList().SetNextChangeNumber(1);
        edit.ReplaceSelectionRecorded(c.text);
        EXPECT_EQ(State(edit), c.after) << c.name;
        EXPECT_EQ(UndoDump(edit.UndoList(), true), c.undo) << c.name;
        edit.Undo();
        EXPECT_EQ(edit.Lines().Text(), c.restored) << c.name;
    }
}

TEST_F(TextChange, DeletingASelectionRecordsWhereTheCaretWas)
{
    SetState(edit, "a<bc|>d");
    edit.DeleteSelectionRecorded();
    // The same text is selected, but with the caret at its start, which gives the entry another
    // kind. The dump shows this deletion alone because setting a state leaves no earlier undo
    // entries.
    SetState(edit, "a<|bc>d");
    edit.DeleteSelectionRecorded();
    EXPECT_EQ(UndoDump(edit.UndoList()), "DeleteCaretAtStart (2,1)-(4,1) 'bc' normal");
    EXPECT_EQ(State(edit), "a|d");
}

// Undo must put back what went, not a block padded to full width.
TEST_F(TextChange, AColumnDeletionIsRecordedWithoutPadding)
{
    // With trimming on, blanks that undo wrongly put back could vanish unnoticed.
    edit.SetOptions(Defaults().Exclude(Opt::eoTrimTrailingSpaces));
    edit.SetSelectionMode(Mode::smColumn);
    edit.Lines().SetText("abcdef\nab\nabcd");
    edit.SetCaretAndSelection(TPoint{6, 3}, TPoint{3, 1}, TPoint{6, 3});
    // The selected text is padded to the block's three columns, but the entry keeps what the lines
    // really held: nothing from "ab" and "cd" from "abcd".
    EXPECT_EQ(edit.SelectedText(), "cde\r\n   \r\ncd ");
    edit.DeleteSelectionRecorded();
    EXPECT_EQ(UndoDump(edit.UndoList()), "DeleteCaretAtEnd (3,1)-(6,3) 'cde\\n\\ncd' column");
    edit.Undo();
    EXPECT_EQ(edit.Lines().Text(), "abcdef\r\nab\r\nabcd\r\n");
}

// Pieces that pad a short line or add lines below the end are taken back whole.
TEST_F(TextChange, ARecordedColumnInsertionComesOutEntirely)
{
    edit.SetOptions(Defaults().Exclude(Opt::eoTrimTrailingSpaces));
    edit.SetSelectionMode(Mode::smColumn);
    SetState(edit, "abc|d\nx");
    edit.ReplaceSelectionRecorded("1\r\n2\r\n3");
    // The blanks before 2 and 3 bring those pieces to column 4. Undo has to remove them and the
    // added third line, and redo has to put both back.
    const std::string inserted = "abc1d\r\nx  2\r\n   3\r\n";
    EXPECT_EQ(edit.Lines().Text(), inserted);
    edit.Undo();
    EXPECT_EQ(edit.Lines().Text(), "abcd\r\nx\r\n");
    edit.Redo();
    EXPECT_EQ(edit.Lines().Text(), inserted);
}

TEST_F(TextChange, ColumnBlockGoesInAtColumnOneOfEachLine)
{
    edit.Lines().SetText("ab\n\ncd");
    // An empty line gets its tab as well. The call also leaves the editor in column mode and
    // records one entry per line.
    edit.InsertColumnBlock(TPoint{1, 1}, TPoint{1, 1}, "\t\r\n\t\r\n\t", true);
    EXPECT_EQ(edit.Lines().Text(), "\tab\r\n\t\r\n\tcd\r\n");
    EXPECT_EQ(edit.SelectionMode(), Mode::smColumn);
    EXPECT_EQ(UndoDump(edit.UndoList()),
              "Paste (1,1)-(2,1) '' column\nPaste (1,2)-(2,2) '' column\nPaste (1,3)-(2,3) '' column");
}

TEST_F(TextChange, Helpers)
{
    EXPECT_EQ(TCustomVorEdit::TrimTrailingBlanks("a b  "), "a b");
    // Only blanks are trimmed; a tab ends the trimming even at the end of the line.
    EXPECT_EQ(TCustomVorEdit::TrimTrailingBlanks("a\t "), "a\t");
    EXPECT_EQ(TCustomVorEdit::TrimTrailingBlanks("   "), "");

    edit.SetTabWidth(4);
    // With true, a tab counts as the full tab width wherever it stands: 1 + 4 = 5. With false the
    // characters are counted, 2, and without auto indent the result is 0.
    EXPECT_EQ(edit.LeadingWhiteWidth(" \tx", true), 5);
    EXPECT_EQ(edit.LeadingWhiteWidth(" \tx", false), 2);
    edit.SetOptions(Defaults().Exclude(Opt::eoAutoIndent));
    EXPECT_EQ(edit.LeadingWhiteWidth(" \tx", false), 0);

    EXPECT_EQ(edit.IndentString(9), std::string(9, ' '));
    edit.SetOptions(Defaults().Exclude(Opt::eoTabsToSpaces));
    // Nine columns at tab width 4 are two tabs and one blank; three columns do not fill a tab and
    // stay blanks.
    EXPECT_EQ(edit.IndentString(9), "\t\t ");
    EXPECT_EQ(edit.IndentString(3), "   ");

    edit.Lines().SetText("x");
    // Whether a written line loses its trailing blanks depends on the option at the time of
    // writing.
    edit.PutLine(0, "ab  ");
    EXPECT_EQ(edit.Lines()[0], "ab");
    edit.SetOptions(Defaults().Exclude(Opt::eoTrimTrailingSpaces));
    edit.PutLine(0, "ab  ");
    EXPECT_EQ(edit.Lines()[0], "ab  ");
}

TEST(TextChangeHeadless, TheSelectionCollapsesAfterAChangeWithoutAWindow)
{
    FakeFontMetrics metrics;
    TVorEdit edit{metrics};
    SetState(edit, "a<bc|>d");
    edit.ReplaceSelection(Mode::smNormal, "x", nullptr, false);
    EXPECT_FALSE(edit.HasSelection());
    // Had the selection survived the change, this letter would replace it instead of following the
    // x.
    edit.ProcessCommand(ecChar, 'y');
    EXPECT_EQ(State(edit), "axy|d");
}

}  // namespace
}  // namespace vor::testing
