/*
 * Replays edits backwards and forwards and compares the marked-up state, the raw text or the
 * dumped item list with what each step should leave. A test sets options, limits or selection mode
 * first, loads a starting state with SetState, edits, and then walks the undo and redo lists with
 * ecUndo and ecRedo. Typed characters merge into one undo step while group undo is on, so tests
 * that need separate steps put a caret movement between them or turn the option off.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/editor_fixture.h"
#include "editor/undodump.h"

namespace vor::testing {
namespace {

using Opt = TVorEditorOption;

class Undo : public EditorTest {
protected:
    // Sends one ecChar per character, so "abc" reaches the editor as three commands; whether they
    // undo together is up to the editor's grouping.
    void Type(const std::string& text)
    {
        for (const char c : text)
            edit.ProcessCommand(ecChar, c);
    }
    void Do(TVorEditorCommand command) { edit.ProcessCommand(command, '\0'); }
};

// The same three characters are undone once under both settings: grouped, the line is empty again;
// ungrouped, only "c" goes and "ab|" remains.
TEST_F(Undo, GroupUndoTakesBackARunOfTypingAtOnce)
{
    for (const bool group : {true, false}) {
        edit.SetOptions(group ? Defaults() : Defaults().Exclude(Opt::eoGroupUndo));
        SetState(edit, "|");
        Type("abc");
        Do(ecUndo);
        EXPECT_EQ(State(edit), group ? "|" : "ab|") << group;
    }
}

TEST_F(Undo, AMovementEndsTheRun)
{
    SetState(edit, "|");
    Type("ab");
    // Left and right bring the caret back to where it was, so a run cannot be recognised by
    // position alone: the movement itself must close it.
    Do(ecLeft);
    Do(ecRight);
    Type("c");
    Do(ecUndo);
    EXPECT_EQ(State(edit), "ab|");
    Do(ecUndo);
    EXPECT_EQ(State(edit), "|");
}

TEST_F(Undo, BlockIndentComesBackInOneStepWithItsSelection)
{
    SetState(edit, "<ab\ncd|>");
    Do(ecBlockIndent);
    const std::string indented = State(edit);
    Do(ecUndo);
    EXPECT_EQ(State(edit), "<ab\ncd|>");
    Do(ecRedo);
    EXPECT_EQ(edit.Lines().Text(), "        ab\r\n        cd\r\n");
    // Both lines were indented by the one Redo, so nothing may be left to redo.
    EXPECT_FALSE(edit.CanRedo());
    Do(ecUndo);
    EXPECT_EQ(edit.Lines().Text(), "ab\r\ncd\r\n");
    EXPECT_NE(indented, State(edit));
}

TEST_F(Undo, ANewChangeAfterUndoMakesRedoImpossible)
{
    SetState(edit, "a|b");
    edit.ReplaceSelectionRecorded("xyz");
    Do(ecUndo);
    EXPECT_TRUE(edit.CanRedo());
    Do(ecRedo);
    EXPECT_EQ(State(edit), "axyz|b");
    Do(ecUndo);
    // Typing "q" while "xyz" waits in the redo list must empty that list, because its positions
    // belong to text that no longer exists.
    Type("q");
    EXPECT_FALSE(edit.CanRedo());
    EXPECT_EQ(State(edit), "aq|b");
}

TEST_F(Undo, AJoinIsSplitAgainWithTheCaretOnTheSecondLine)
{
    SetState(edit, "ab\n|cd");
    Do(ecDeleteLastChar);
    Do(ecUndo);
    EXPECT_EQ(State(edit), "ab\n|cd");
}

TEST_F(Undo, AColumnBlockComesBackSelectedAndCanBeDeletedAgain)
{
    // In column mode the block from (2,1) to (3,2) is column 2 of both lines, so "b" and "e" go; a
    // normal selection with those ends would take "bc\nde".
    edit.SetSelectionMode(TVorSelectionMode::smColumn);
    SetState(edit, "a<bc\nde|>f");
    Do(ecDeleteChar);
    EXPECT_EQ(State(edit), "a|c\ndf");
    Do(ecUndo);
    EXPECT_EQ(State(edit), "a<bc\nde|>f");
    EXPECT_TRUE(edit.CanRedo());
    Do(ecRedo);
    EXPECT_EQ(edit.Lines().Text(), "ac\r\ndf\r\n");
}

TEST_F(Undo, OverwrittenTextComesBackAndGoesAgain)
{
    SetState(edit, "|abc");
    Do(ecOverwriteMode);
    Type("XY");
    Do(ecUndo);
    EXPECT_EQ(edit.Lines()[0], "abc");
    Do(ecRedo);
    EXPECT_EQ(edit.Lines()[0], "XYc");
    Do(ecUndo);
    EXPECT_EQ(edit.Lines()[0], "abc");
}

// Redo repeats the command that made the break: a new line below does not copy the indentation.
TEST_F(Undo, ANewLineIsRedoneAsANewLine)
{
    SetState(edit, "  ab|");
    Do(ecInsertLine);
    Do(ecUndo);
    Do(ecRedo);
    EXPECT_EQ(State(edit), "  ab|\n");
}

TEST_F(Undo, ADeletedLineIsDeletedAgainByRedo)
{
    // One case deletes a middle line, the other the last one. The text after the first delete
    // serves as the expected result of the redo.
    for (const char* before : {"a\nb|\nc", "a\nb\nc|"}) {
        SetState(edit, before);
        Do(ecDeleteLine);
        const std::string after = edit.Lines().Text();
        Do(ecUndo);
        EXPECT_EQ(edit.Lines().Text(), "a\r\nb\r\nc\r\n") << before;
        Do(ecRedo);
        EXPECT_EQ(edit.Lines().Text(), after) << before;
    }
}

TEST_F(Undo, ModifiedFollowsTheUndoList)
{
    SetState(edit, "|");
    Type("a");
    EXPECT_TRUE(edit.Modified());
    Do(ecUndo);
    EXPECT_FALSE(edit.Modified());
    Do(ecRedo);
    EXPECT_TRUE(edit.Modified());

    // Saved with older changes still in the list: undoing the newest one leaves Modified set.
    edit.SetModified(false);
    // The movement keeps "b" out of the run that holds "a", so one Undo removes only "b".
    Do(ecLeft);
    Type("b");
    Do(ecUndo);
    EXPECT_EQ(edit.Lines()[0], "a");
    EXPECT_TRUE(edit.Modified());
}

TEST_F(Undo, AfterASaveModifiedTellsWhetherTheTextIsTheSavedOne)
{
    SetState(edit, "|");
    Type("a");
    Do(ecLeft);
    Type("b");
    // Unlike SetModified(false) in the test before, MarkSaved ties the unmodified state to this
    // point in the history, so undoing away from it sets Modified and redoing back clears it.
    edit.MarkSaved();
    EXPECT_FALSE(edit.Modified());
    const struct {
        TVorEditorCommand command;
        const char* line;
        bool modified;
    } steps[] = {
        {ecUndo, "a", true},  // past the save: the saved text is "ba"
        {ecUndo, "", true},
        {ecRedo, "a", true},
        {ecRedo, "ba", false},  // back at the save
    };
    for (const auto& step : steps) {
        Do(step.command);
        EXPECT_EQ(edit.Lines().Count() > 0 ? edit.Lines()[0] : "", step.line) << step.line;
        EXPECT_EQ(edit.Modified(), step.modified) << step.line;
    }
    Do(ecLineEnd);
    Type("c");
    EXPECT_TRUE(edit.Modified());
    Do(ecUndo);
    EXPECT_EQ(edit.Lines()[0], "ba");
    EXPECT_FALSE(edit.Modified()) << "a change undone returns to the save";
}

// Typing "b" pushes the item for "a" out of the list. After one Undo the list is empty, yet "a" is
// still in the text, so Modified has to stay true.
TEST_F(Undo, ALimitOfOneKeepsTheLastChangeAndRemembersTheLoss)
{
    edit.SetMaxUndo(1);
    SetState(edit, "|");
    Type("a");
    Do(ecLeft);
    Type("b");
    Do(ecUndo);
    EXPECT_FALSE(edit.CanUndo());
    EXPECT_TRUE(edit.UndoList().FullUndoImpossible());
    EXPECT_TRUE(edit.Modified());
    EXPECT_EQ(edit.Lines()[0], "a");
}

TEST_F(Undo, OnChangeHearsEveryRecordedUndoneAndRedoneItem)
{
    int changes = 0;
    edit.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &edit);
        ++changes;
    };
    SetState(edit, "|");
    Type("ab");
    // Changes are counted per item, not per command: two typed characters give 2, the single
    // grouped Undo adds 2 more, and the Redo another 2.
    EXPECT_EQ(changes, 2);
    Do(ecUndo);
    EXPECT_EQ(changes, 4);
    Do(ecRedo);
    EXPECT_EQ(changes, 6);
}

TEST_F(Undo, AStepIsOneChangeNumberWithoutGroupUndo)
{
    edit.SetOptions(Defaults().Exclude(Opt::eoGroupUndo).Exclude(Opt::eoTrimTrailingSpaces));
    SetState(edit, "ab|");
    // Column 5 lies two cells past the end of "ab", so typing "x" first pads columns 3 and 4 with
    // spaces. That padding is an item of its own but is undone in the same step as "x".
    edit.SetCaretXY(TPoint{5, 1});
    Type("x");
    Type("y");
    Do(ecUndo);
    EXPECT_EQ(edit.Lines()[0], "ab  x");
    Do(ecUndo);
    EXPECT_EQ(edit.Lines()[0], "ab");
    // The redo list shows items in the order they were undone: "y", then "x", then its padding.
    EXPECT_EQ(UndoDump(edit.RedoList()), "Insert (6,1)-(6,1) 'y' normal\nInsert (5,1)-(5,1) 'x' normal\n"
                                         "Padding (5,1)-(3,1) '  ' normal");
}

// Replay selects what it takes back, also where the user may not select.
TEST_F(Undo, WorksWhereSelectingIsOff)
{
    edit.SetOptions(Defaults().Include(Opt::eoNoSelection));
    SetState(edit, "a|b");
    Type("xy");
    Do(ecDeleteBOL);
    EXPECT_EQ(edit.Lines()[0], "b");
    Do(ecUndo);
    EXPECT_EQ(edit.Lines()[0], "axyb");
    Do(ecUndo);
    EXPECT_EQ(edit.Lines()[0], "ab");
    Do(ecRedo);
    EXPECT_EQ(edit.Lines()[0], "axyb");
    // The selection that replay uses must not remain afterwards.
    EXPECT_FALSE(edit.HasSelection());
}

}  // namespace
}  // namespace vor::testing
