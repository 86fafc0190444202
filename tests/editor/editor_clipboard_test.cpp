/*
 * Runs copy, cut and paste of the editor against an in-memory clipboard that can be told to refuse
 * a format, fail a read or be busy. Editor states are written as text, with "|" for the caret and
 * "<" and ">" around the selection, so one string comparison covers text, caret and selection. A
 * copy stores plain text and a second format that also carries the selection mode, which lets a
 * paste rebuild a column or line block. The failure tests check that an error leaves the text, the
 * selection and the update lock as they were and the clipboard closed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "base/exceptions.h"
#include "editor/editor_fixture.h"
#include "editor/memoryclipboard.h"

namespace vor::testing {
namespace {

using F = TClipboardFormat;
using SM = TVorSelectionMode;

class EditorClipboard : public EditorTest {
protected:
    EditorClipboard() { edit.SetClipboard(&clipboard); }

    // The message of the EVorEditError that f raises, or "" when it raises none.
    template <class Fn>
    static std::string ErrorOf(Fn f)
    {
        // Only EVorEditError is turned into a string; an exception of another type leaves the
        // helper and fails the test.
        try {
            f();
        } catch (const EVorEditError& e) {
            return e.what();
        }
        return {};
    }

    MemoryClipboard clipboard;
};

TEST_F(EditorClipboard, CopyPutsPlainTextAndTheBlockTypeTogether)
{
    struct Case {
        SM mode;
        std::string state;
        std::string text;
    };
    // The same kind of selection gives different text in each mode. Line mode widens it to whole
    // lines, each with its break, while column mode takes the rectangle between the corners: from
    // (2,1) to (3,2) that is column 2 of both lines, "b" and "e".
    const Case cases[] = {
        {SM::smNormal, "a<b\nc|>d", "b\r\nc"},
        {SM::smLine, "a<b\nc|>d\ne", "ab\r\ncd\r\n"},
        {SM::smColumn, "a<bc\nde|>f", "b\r\ne"},
    };
    for (const auto& c : cases) {
        edit.SetSelectionMode(c.mode);
        SetState(edit, c.state);
        edit.CopyToClipboard();
        EXPECT_EQ(clipboard.formats[F::cfText], c.text + '\0');
        // The block format is one byte for the mode, then the same text and the closing NUL as in
        // the plain format.
        EXPECT_EQ(clipboard.formats[F::cfVorEditBlockType], static_cast<char>(c.mode) + c.text + '\0');
        EXPECT_EQ(clipboard.opens, clipboard.closes);
        EXPECT_EQ(State(edit), c.state) << "copying changes nothing";
    }
}

TEST_F(EditorClipboard, ABlockCopiedInOneEditorIsPastedAsTheSameBlockInAnother)
{
    struct Case {
        const char* name;
        SM mode;
        std::string source;
        std::string target;
        std::string after;
    };
    // A column block puts its rows into the existing lines. Pasted at column 3, its second row
    // finds the line "5" too short, so one blank is added before "cd". The caret ends on the line
    // below the block if there is one, otherwise on the last row. A line block goes in above the
    // caret's line even when the caret is at column 1.
    const Case cases[] = {
        {"stream", SM::smNormal, "a<b\nc|>d", "x|y", "xb\nc|y"},
        {"column block: caret below it, at its left", SM::smColumn, "a<bc\ndef|>g", "wxyz\n1|234\n5678\n9",
         "wxyz\n1bc234\n5ef678\n9|"},
        {"column block past a line's end", SM::smColumn, "<ab\ncd|>", "12|34\n5", "12ab34\n5 |cd"},
        {"lines before the caret's line", SM::smLine, "1\n<2\n|>3\n4", "a\n|b", "a\n2\n3\n|b"},
    };
    for (const auto& c : cases) {
        // The target has a host of its own and shares only the clipboard, so the mode can reach it
        // only through the copied data.
        TVorEdit target{metrics};
        FakeHost targetHost;
        target.SetHost(&targetHost);
        target.SetClipboard(&clipboard);
        edit.SetSelectionMode(c.mode);
        SetState(edit, c.source);
        edit.CopyToClipboard();
        SetState(target, c.target);
        target.PasteFromClipboard();
        EXPECT_EQ(State(target), c.after) << c.name;
        EXPECT_EQ(target.SelectionMode(), SM::smNormal) << c.name << ": the target keeps its own mode";
        target.Undo();
        EXPECT_EQ(State(target), c.target) << c.name << ": one undo takes the paste back";
    }
}

TEST_F(EditorClipboard, TwoCopiedLinesPastedAtColumnOneOfLineTenComeBeforeIt)
{
    std::string text;
    for (int i = 1; i <= 12; ++i)
        text += "line" + std::to_string(i) + "\n";
    edit.Lines().SetText(text);
    edit.SetSelectionMode(SM::smLine);
    edit.SetCaretAndSelection(TPoint{1, 2}, TPoint{1, 2}, TPoint{3, 3});
    edit.CopyToClipboard();
    edit.SetCaretAndSelection(TPoint{1, 10}, TPoint{1, 10}, TPoint{1, 10});
    edit.PasteFromClipboard();
    EXPECT_EQ(edit.Lines().Count(), 14);
    // Get counts from 0 while caret lines count from 1, so index 9 is line ten. The two pasted
    // lines take indexes 9 and 10 and push "line10" to 11.
    EXPECT_EQ(edit.Lines().Get(9), "line2");
    EXPECT_EQ(edit.Lines().Get(10), "line3");
    EXPECT_EQ(edit.Lines().Get(11), "line10");
    edit.Undo();
    EXPECT_EQ(edit.Lines().Count(), 12);
    EXPECT_EQ(edit.Lines().Get(9), "line10");
}

TEST_F(EditorClipboard, ForeignPlainTextIsPastedAsNormalTextWhateverItsLineBreaks)
{
    for (const SM mode : {SM::smNormal, SM::smColumn, SM::smLine}) {
        edit.SetSelectionMode(mode);
        SetState(edit, "a|b\nc");
        // The text mixes all three kinds of line break, and each must split a line. With no block
        // format beside it, the editor's own mode must not turn the paste into a column or line
        // paste.
        clipboard.PutForeignText("1\r\n2\n3\r4");
        edit.PasteFromClipboard();
        EXPECT_EQ(State(edit), "a1\n2\n3\n4|b\nc");
        edit.Undo();
        EXPECT_EQ(edit.Lines().Text(), "ab\r\nc\r\n");
    }
}

TEST_F(EditorClipboard, PastingOverASelectionIsOneUndoStep)
{
    for (const SM mode : {SM::smNormal, SM::smLine, SM::smColumn}) {
        edit.SetSelectionMode(mode);
        SetState(edit, "a<bc\nde|>f\ng");
        const std::string before = edit.Lines().Text();
        clipboard.PutForeignText("XY");
        edit.PasteFromClipboard();
        // What the paste removes depends on the mode, so only a change is asserted here; the exact
        // check is that a single undo restores the text and leaves nothing more to undo.
        EXPECT_NE(edit.Lines().Text(), before);
        edit.Undo();
        EXPECT_EQ(edit.Lines().Text(), before);
        EXPECT_FALSE(edit.UndoList().CanUndo());
    }
}

TEST_F(EditorClipboard, CutMovesTheSelectionAndOneUndoBringsItBack)
{
    SetState(edit, "a<bc\nd|>e");
    edit.ProcessCommand(ecCut, '\0');
    EXPECT_EQ(State(edit), "a|e");
    EXPECT_EQ(clipboard.formats[F::cfText], std::string("bc\r\nd") + '\0');
    edit.Undo();
    EXPECT_EQ(edit.Lines().Text(), "abc\r\nde\r\n");
}

TEST_F(EditorClipboard, ReadOnlyTextCanBeCopiedButNotCutOrPastedInto)
{
    SetState(edit, "a<b|>c");
    edit.SetReadOnly(true);
    edit.ProcessCommand(ecCopy, '\0');
    EXPECT_EQ(clipboard.formats[F::cfText], std::string("b") + '\0');
    // The copy above has put text on the clipboard, so it is the read-only state alone that
    // forbids pasting.
    EXPECT_FALSE(edit.CanPaste());
    edit.ProcessCommand(ecCut, '\0');
    edit.ProcessCommand(ecPaste, '\0');
    EXPECT_EQ(State(edit), "a<b|>c");
    edit.SetReadOnly(false);
    EXPECT_TRUE(edit.CanPaste());
}

TEST_F(EditorClipboard, WithoutASelectionCopyAndCutLeaveTheClipboardAlone)
{
    SetState(edit, "a|b");
    edit.CopyToClipboard();
    edit.CutToClipboard();
    // Without a selection the clipboard is not even opened, so its earlier contents survive.
    EXPECT_EQ(clipboard.opens, 0);
    EXPECT_EQ(State(edit), "a|b");
}

TEST_F(EditorClipboard, AnEmptyClipboardPastesNothing)
{
    SetState(edit, "a<b|>c");
    EXPECT_FALSE(edit.CanPaste());
    edit.PasteFromClipboard();
    EXPECT_EQ(State(edit), "a<b|>c");
    EXPECT_FALSE(edit.UndoList().CanUndo());
}

TEST_F(EditorClipboard, AFailingClipboardGivesTheMessageAndChangesNothing)
{
    SetState(edit, "a<b|>c");
    clipboard.refused = {F::cfVorEditBlockType};
    // A cut must copy before it deletes: when the copy fails, the selected text has to be still
    // there, as the state check at the end shows.
    EXPECT_EQ(ErrorOf([&] { edit.CutToClipboard(); }), "Clipboard copy operation failed");
    clipboard.refused = {F::cfText};
    EXPECT_EQ(ErrorOf([&] { edit.CopyToClipboard(); }), "Clipboard copy operation failed");
    EXPECT_EQ(clipboard.opens, clipboard.closes);
    EXPECT_FALSE(clipboard.open);

    for (const F format : {F::cfVorEditBlockType, F::cfText}) {
        // The explicit length 2 keeps the leading zero byte, the mode, which would otherwise end
        // the string at once.
        clipboard.formats = {{format, format == F::cfText ? std::string("x") : std::string("\0x", 2)}};
        clipboard.unreadable = {format};
        EXPECT_EQ(ErrorOf([&] { edit.PasteFromClipboard(); }), "Clipboard paste operation failed.");
        EXPECT_FALSE(clipboard.open);
    }
    EXPECT_EQ(State(edit), "a<b|>c");
    EXPECT_FALSE(edit.UndoList().CanUndo());
    // A paste that throws must still release its update lock, or the count would stay above zero.
    EXPECT_EQ(edit.UpdateLock(), 0);
}

TEST_F(EditorClipboard, WithoutAClipboardEveryOperationFails)
{
    edit.SetClipboard(nullptr);
    SetState(edit, "a<b|>c");
    EXPECT_FALSE(edit.CanPaste());
    EXPECT_EQ(ErrorOf([&] { edit.ProcessCommand(ecCopy, '\0'); }), "Clipboard copy operation failed");
    EXPECT_EQ(ErrorOf([&] { edit.ProcessCommand(ecCut, '\0'); }), "Clipboard copy operation failed");
    EXPECT_EQ(ErrorOf([&] { edit.ProcessCommand(ecPaste, '\0'); }), "Clipboard paste operation failed.");
    EXPECT_EQ(State(edit), "a<b|>c");
    EXPECT_EQ(edit.UpdateLock(), 0);
}

TEST_F(EditorClipboard, ABusyClipboardsOwnErrorPassesOn)
{
    SetState(edit, "a<b|>c");
    clipboard.PutForeignText("x");
    clipboard.busy = true;
    // There is a selection to cut and text to paste, so both calls get as far as the clipboard,
    // and its exception reaches the caller with the text untouched.
    EXPECT_THROW(edit.CutToClipboard(), std::runtime_error);
    EXPECT_THROW(edit.PasteFromClipboard(), std::runtime_error);
    EXPECT_EQ(State(edit), "a<b|>c");
}

}  // namespace
}  // namespace vor::testing
