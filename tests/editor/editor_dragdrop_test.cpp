/*
 * Drops a selection into the same editor or another one and checks text, caret and selection
 * afterwards. The tests hand pixel positions to DragDrop and DragOver, which turn them into text
 * positions, as real mouse input would. Within one editor a drop moves the text unless Ctrl is
 * held; between editors it copies unless Shift is held. Each editor keeps its own undo list, so a
 * move between two of them is undone separately in each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_fixture.h"

namespace vor::testing {
namespace {

using Opt = TVorEditorOption;

class EditorDragDrop : public EditorTest {
protected:
    // Column 1 starts at pixel 32 and each column is 8 wide, so column 4 is at 56.
    static std::int32_t X(std::int32_t column) { return 32 + (column - 1) * 8; }
    // Lines are 16 high, and the 4 puts the point inside the row instead of on its upper edge.
    static std::int32_t Y(std::int32_t line) { return (line - 1) * 16 + 4; }

    void Drop(TCustomVorEdit& source, std::int32_t column, std::int32_t line, TShiftState shift = ssNone)
    {
        edit.DragDrop(&source, X(column), Y(line), shift);
    }

    TVorEdit other{metrics};
};

TEST_F(EditorDragDrop, MovingWithinOneEditorLeavesTheDroppedTextSelectedAsOneUndoStep)
{
    // A forward move must shift the drop point by what was removed before it. In "ab cd" the drop
    // is at column 6; without "ab" that is column 4, the end of " cd". Over several lines the line
    // changes too: (5,3) becomes (6,1) once "cdef", "ghi" and "j" are gone.
    struct Case {
        const char* name;
        const char* before;
        TPoint drop;
        TShiftState shift;
        const char* after;
    } const cases[] = {
        {"forward on the line", "<ab|> cd", {6, 1}, ssNone, " cd<|ab>"},
        {"backward (the trailing blank is trimmed)", "ab <cd|>", {1, 1}, ssNone, "<|cd>ab"},
        {"forward over lines", "ab<cdef\nghi\nj|>klmn", {5, 3}, ssNone, "abklm<|cdef\nghi\nj>n"},
        {"Ctrl copies", "<ab|> cd", {6, 1}, ssCtrl, "ab cd<|ab>"},
        // Onto the selection only the caret moves.
        {"onto itself", "a<bc|>d", {3, 1}, ssNone, "a<b|c>d"},
        {"at its start", "a<bc|>d", {2, 1}, ssNone, "a<|bc>d"},
        {"at its end", "a<bc|>d", {4, 1}, ssNone, "a<bc|>d"},
    };
    for (const Case& c : cases) {
        SetState(edit, c.before);
        // Clearing the list after the setup makes the last check count the drop alone: after one
        // undo nothing may be left.
        edit.UndoList().Clear();
        const std::string text = edit.Lines().Text();
        Drop(edit, c.drop.X, c.drop.Y, c.shift);
        EXPECT_EQ(State(edit), c.after) << c.name;
        edit.Undo();
        EXPECT_EQ(edit.Lines().Text(), text) << c.name;
        EXPECT_FALSE(edit.CanUndo()) << c.name;
    }
}

TEST_F(EditorDragDrop, FromAnotherEditorTheTextIsCopiedUnlessShiftMovesIt)
{
    SetState(other, "x<yz|>");
    SetState(edit, "abc");
    Drop(other, 2, 1);
    EXPECT_EQ(State(edit), "a<|yz>bc");
    EXPECT_EQ(other.Lines().Text(), "xyz\r\n");

    Drop(other, 1, 1, ssShift);
    EXPECT_EQ(State(edit), "<|yz>ayzbc");
    EXPECT_EQ(other.Lines().Text(), "x\r\n");
    // The removal was recorded in the source editor, so its own undo brings the text back.
    other.Undo();
    EXPECT_EQ(other.Lines().Text(), "xyz\r\n");
}

TEST_F(EditorDragDrop, BetweenEncodingsTheCharactersTravelAndWhatDoesNotFitIsRefused)
{
    other.SetEncoding(TTextEncoding::Utf8);
    SetState(other, "<caf\xC3\xA9|> \xE6\x97\xA5");
    SetState(edit, "x");
    Drop(other, 2, 1);
    // Four characters arrive as four bytes: the two-byte é of the UTF-8 source becomes the single
    // byte E9 in the 8-bit target.
    EXPECT_EQ(edit.Lines().Text(), "xcaf\xE9\r\n");

    SetState(other, "caf\xC3\xA9 <\xE6\x97\xA5|>");
    SetState(edit, "x");
    // Shift asks for a move, and the target's encoding has no such character. The refusal must
    // come before the source loses its text.
    Drop(other, 2, 1, ssShift);
    EXPECT_EQ(edit.Lines().Text(), "x\r\n");
    EXPECT_EQ(other.Lines().Text(), "caf\xC3\xA9 \xE6\x97\xA5\r\n") << "a refused move takes nothing away";
    EXPECT_EQ(host.beeps, 1);

    SetState(edit, "<caf\xE9|>");
    SetState(other, "");
    other.DragDrop(&edit, X(1), Y(1), ssNone);
    EXPECT_EQ(other.Lines().Text(), "caf\xC3\xA9\r\n");
}

TEST_F(EditorDragDrop, NothingIsDroppedOnReadOnlyTextOrWithoutASelection)
{
    // Here the source has no selection; below it has one, and the target is read-only instead.
    SetState(other, "xyz|");
    SetState(edit, "abc");
    Drop(other, 2, 1);
    EXPECT_EQ(edit.Lines().Text(), "abc\r\n");
    SetState(other, "<xyz|>");
    edit.SetReadOnly(true);
    Drop(other, 2, 1);
    EXPECT_EQ(edit.Lines().Text(), "abc\r\n");
}

TEST_F(EditorDragDrop, DraggingOverTakesOnlyEditorsAndTheCaretFollows)
{
    SetState(edit, "abcdef");
    bool accept = false;
    std::int32_t cursor = crDefault;
    TObject notAnEditor;
    edit.DragOver(&notAnEditor, X(4), Y(1), TDragState::dsDragMove, ssNone, accept, cursor);
    EXPECT_FALSE(accept);
    edit.DragOver(&other, X(4), Y(1), TDragState::dsDragMove, ssNone, accept, cursor);
    EXPECT_TRUE(accept);
    EXPECT_EQ(cursor, crDrag);
    EXPECT_EQ(edit.CaretXY(), (TPoint{4, 1}));
    // Ctrl changes only the cursor, which then announces a copy.
    edit.DragOver(&other, X(5), Y(1), TDragState::dsDragMove, ssCtrl, accept, cursor);
    EXPECT_EQ(cursor, crMultiDrag);
}

TEST_F(EditorDragDrop, DroppedFilesReachTheHandlerOnlyWhenAccepted)
{
    std::vector<std::string> received;
    edit.OnDropFiles = [&](TObject*, std::int32_t, std::int32_t, const std::vector<std::string>& files) {
        received = files;
    };
    // The option is off at first, so the handler must not be called and the list stays empty.
    edit.DropFiles(10, 10, {"/tmp/a.pas"});
    EXPECT_TRUE(received.empty());
    edit.SetOptions(Defaults().Include(Opt::eoDropFiles));
    edit.DropFiles(10, 10, {"/tmp/a.pas", "/tmp/b.txt"});
    EXPECT_EQ(received, (std::vector<std::string>{"/tmp/a.pas", "/tmp/b.txt"}));
}

}  // namespace
}  // namespace vor::testing
