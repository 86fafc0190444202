// Sequences a user types that once lost or doubled text on undo or redo, or read outside a line:
// undoing everything must give the start text byte for byte, redoing everything the end text.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "editor/editor_fixture.h"
#include "editor/memoryclipboard.h"

namespace vor::testing {
namespace {

using SM = TVorSelectionMode;

// Gives the editor a clipboard kept in memory, so a test decides exactly what a paste finds. The
// tests share one pattern: make the edits, note the text, then walk the history with UndoAll and
// RedoAll and compare.
class EditorReplayExact : public EditorTest {
protected:
    EditorReplayExact() { edit.SetClipboard(&clipboard); }

    // Sends one command per byte, so it suits single-byte characters; the cases below pass a
    // longer character whole, in the command data.
    void Type(const std::string& text)
    {
        for (const char c : text)
            edit.ProcessCommand(ecChar, c);
    }
    void Run(TVorEditorCommand command) { edit.ProcessCommand(command, '\0'); }
    void UndoAll()
    {
        while (edit.CanUndo())
            edit.Undo();
    }
    void RedoAll()
    {
        while (edit.CanRedo())
            edit.Redo();
    }

    MemoryClipboard clipboard;
};

TEST_F(EditorReplayExact, PastingOverALeftwardSelectionIsUndoneWhole)
{
    // Each of these leaves the caret at the start of the selection instead of its end, the
    // arrangement the paste and its undo must cope with.
    const TVorEditorCommand leftward[] = {ecSelLineStart, ecSelLeft, ecSelWordLeft, ecSelUp};
    for (const TTextEncoding encoding : {TTextEncoding::Utf8, TTextEncoding::Windows1252}) {
        for (const bool own : {false, true}) {
            for (const TVorEditorCommand select : leftward) {
                edit.SetEncoding(encoding);
                edit.Lines().SetText(select == ecSelUp ? "12\n" : "");
                edit.SetCaretXY(TPoint{1, select == ecSelUp ? 2 : 1});
                edit.ClearUndo();
                Type("xyz");
                if (own) {
                    // Here the copied text comes from the editor itself, in the other branch from
                    // elsewhere. The caret then returns to column 4, behind "xyz", so the
                    // selection command starts from the same column either way.
                    edit.SetCaretAndSelection(TPoint{3, 1}, TPoint{1, 1}, TPoint{3, 1});
                    edit.CopyToClipboard();
                    edit.SetCaretXY(TPoint{4, 1});
                } else {
                    clipboard.PutForeignText("ab");
                }
                const std::string pasted = own ? "xy" : "ab";
                Run(select);
                // Taken after selecting and before pasting: a single undo must restore exactly
                // this text, replaced part included. With ecSelLeft and "ab", for example, "xyz"
                // becomes "xyab" and must come back as "xyz".
                const std::string typed = edit.Lines().Text();
                Run(ecPaste);
                EXPECT_FALSE(edit.HasSelection()) << select;
                const std::string afterPaste = edit.Lines().Text();
                EXPECT_NE(afterPaste.find(pasted), std::string::npos) << select;
                edit.Undo();
                EXPECT_EQ(edit.Lines().Text(), typed) << "own " << own << " command " << select;
                edit.Redo();
                EXPECT_EQ(edit.Lines().Text(), afterPaste) << "own " << own << " command " << select;
            }
        }
    }
    SetState(edit, "");
    edit.ClearUndo();
    Type("xyz");
    Run(ecSelLineStart);
    clipboard.PutForeignText("ab");
    Run(ecPaste);
    EXPECT_EQ(State(edit), "ab|");
}

TEST_F(EditorReplayExact, AColumnSelectAllOverAnEmptyLastLineIsReplacedAndUndoneExactly)
{
    edit.Lines().SetText("abc\n\n");
    edit.ClearUndo();
    // Read back from the buffer and not taken from the literal, because Text() writes line breaks
    // as \r\n.
    const std::string start = edit.Lines().Text();
    Run(ecColumnSelect);
    // The empty last line ends the block at column 1, so the block has no width to speak of and
    // pasting Q must not remove "abc".
    Run(ecSelectAll);
    clipboard.PutForeignText("Q");
    Run(ecPaste);
    const std::string end = edit.Lines().Text();
    EXPECT_NE(end.find("abc"), std::string::npos) << "a block one column wide holds nothing of the text";
    UndoAll();
    EXPECT_EQ(edit.Lines().Text(), start);
    RedoAll();
    EXPECT_EQ(edit.Lines().Text(), end);
}

TEST_F(EditorReplayExact, AByteOrderMarkInsideInsertedTextIsAnOrdinaryCharacter)
{
    // These three bytes are the UTF-8 form of the byte-order mark. Since the insertion begins
    // behind "x", they must stay in the text and survive undo and redo, whichever way they arrive.
    const std::string mark = "\xEF\xBB\xBF";
    for (const bool ime : {false, true}) {
        edit.SetEncoding(TTextEncoding::Utf8);
        SetState(edit, "x|");
        edit.ClearUndo();
        if (ime) {
            edit.ProcessCommand(ecImeStr, '\0', TCommandData{mark + "pasted"});
        } else {
            clipboard.PutForeignText(mark + "pasted");
            Run(ecPaste);
        }
        EXPECT_EQ(edit.Lines().Text(), "x" + mark + "pasted\r\n") << "input method " << ime;
        UndoAll();
        EXPECT_EQ(edit.Lines().Text(), "x\r\n") << "input method " << ime;
        RedoAll();
        EXPECT_EQ(edit.Lines().Text(), "x" + mark + "pasted\r\n") << "input method " << ime;
    }
}

TEST_F(EditorReplayExact, BackTabAtColumnOneStaysInsideTheLine)
{
    // The last string is too long for the buffer inside a std::string, so its characters lie on
    // the heap, while the short ones may lie in the object itself.
    for (const std::string line : {"", " ", "\t", "a", "a line longer than its string keeps inside"}) {
        for (const bool smart : {false, true}) {
            edit.SetOptions(smart ? Defaults() : Defaults().Exclude(TVorEditorOption::eoSmartTabs));
            edit.SetTabWidth(1);
            // The tested line is tried both as the first line, with nothing before it, and below
            // another line.
            for (const std::int32_t y : {1, 2}) {
                // A blank ends the line before, where a read before the line would land.
                edit.Lines().SetText(y == 1 ? line + "\nx \n" : "x \n" + line + "\n");
                const std::string before = edit.Lines().Text();
                edit.SetCaretXY(TPoint{1, y});
                Run(ecShiftTab);
                // There is nothing left of column 1 to remove, so the text and the caret must both
                // stay as they were.
                EXPECT_EQ(edit.Lines().Text(), before);
                EXPECT_EQ(edit.CaretXY(), (TPoint{1, y}));
            }
        }
    }
}

TEST_F(EditorReplayExact, RedoPutsTextBackWhereItWas)
{
    struct Case {
        const char* name;
        TTextEncoding encoding;
        std::string start;
        std::function<void()> edits;
    };
    const Case cases[] = {
        {"a line pasted before a character typed right of the line's end", TTextEncoding::Windows1252, "\n",
         [&] {
             // The line is empty, so column 5 lies right of its end. The paste then begins with a
             // break in front of the x, and redo has to find the same split point again.
             edit.SetCaretXY(TPoint{5, 1});
             Type("x");
             Run(ecLeft);
             clipboard.PutForeignText("\nab");
             Run(ecPaste);
         }},
        {"a block pasted below wide characters", TTextEncoding::Utf8, "",
         [&] {
             // Bytes and display cells part ways here: the first character takes three bytes and
             // two cells, the second two bytes and one cell, so a block placed by cells must not
             // be replayed by byte columns.
             edit.ProcessCommand(ecChar, '\xE4', TCommandData{std::string("\xE4\xB8\xAD")});
             edit.ProcessCommand(ecChar, '\xC3', TCommandData{std::string("\xC3\xA9")});
             Run(ecColumnSelect);
             Type("e");
             Run(ecInsertLine);
             Run(ecSelDown);
             clipboard.PutForeignText("wordb");
             Run(ecPaste);
         }},
    };
    for (const Case& c : cases) {
        edit.SetEncoding(c.encoding);
        // The second case switches to column selection, so the mode is put back before the text is
        // loaded.
        edit.SetSelectionMode(SM::smNormal);
        edit.Lines().SetText(c.start);
        edit.ClearUndo();
        const std::string start = edit.Lines().Text();
        c.edits();
        // The end is compared with its caret and selection as well as its text, the start by its
        // text alone.
        const std::string end = State(edit);
        UndoAll();
        EXPECT_EQ(edit.Lines().Text(), start) << c.name;
        RedoAll();
        EXPECT_EQ(State(edit), end) << c.name;
    }
}

TEST_F(EditorReplayExact, ACarriageReturnFromTheInputMethodBreaksTheLine)
{
    // Each spelling counts as one line break; "\r\n" in particular must not give an empty line
    // between "a1" and "2b".
    for (const std::string breaks : {"\r", "\n", "\r\n"}) {
        SetState(edit, "a|b");
        edit.ClearUndo();
        edit.ProcessCommand(ecImeStr, '\0', TCommandData{"1" + breaks + "2"});
        EXPECT_EQ(State(edit), "a1\n2|b");
        UndoAll();
        EXPECT_EQ(State(edit), "a|b");
        RedoAll();
        EXPECT_EQ(edit.Lines().Text(), "a1\r\n2b\r\n");
    }
}

TEST_F(EditorReplayExact, UndoingTheFirstTypingInAnEmptyDocumentLeavesItEmpty)
{
    for (const TVorEditorCommand command : {ecChar, ecImeStr, ecLineBreak, ecPaste}) {
        edit.Lines().SetText("");
        edit.ClearUndo();
        clipboard.PutForeignText("p");
        // One call serves all four commands: it carries a character and a string, and the
        // clipboard was filled beforehand for ecPaste.
        edit.ProcessCommand(command, 'x', TCommandData{std::string("ime")});
        ASSERT_GT(edit.Lines().Count(), 0);
        UndoAll();
        // An empty document has no lines at all, so undo must also take away the line that the
        // first input created, not just empty it.
        EXPECT_EQ(edit.Lines().Count(), 0) << command;
        EXPECT_EQ(edit.Lines().Text(), "") << command;
        EXPECT_FALSE(edit.Modified()) << command;
        RedoAll();
        EXPECT_GT(edit.Lines().Count(), 0) << command;
    }
}

TEST_F(EditorReplayExact, AColumnBlockStartedAtABareCaretGrowsWithTheMoves)
{
    SetState(edit, "a|bc\ndef\nghi\njkl");
    Run(ecColumnSelect);
    Run(ecSelDown);
    Run(ecSelDown);
    Run(ecSelRight);
    EXPECT_EQ(edit.SelectedText(), "b\r\ne\r\nh");
    EXPECT_EQ(State(edit), "a<bc\ndef\ngh|>i\njkl");
}

// Short sequences that random runs found losing or adding text on undo or redo.
TEST_F(EditorReplayExact, UndoAllAndRedoAllGiveTheStartAndTheEndBackByteForByte)
{
    using Opt = TVorEditorOption;
    const std::string mark = "\xEF\xBB\xBF";
    // A combining acute accent: two bytes in UTF-8 that take no display cell of their own.
    const std::string acute = "\xCC\x81";
    struct Case {
        const char* name;
        TTextEncoding encoding;
        TVorEditorOptions options;
        std::string start;
        std::function<void()> edits;
    };
    // Every text a step of the edits left: each undo step must end on one of them.
    std::set<std::string> seen;
    edit.OnChange = [&](TObject*) { seen.insert(edit.Lines().Text()); };
    const Case cases[] = {
        {"a mark of no width typed over a column block", TTextEncoding::Utf8, Defaults(), "abc\n",
         [&] {
             Run(ecColumnSelect);
             // The block holds just the "b". What replaces it has no width, so the block's extent
             // cannot be worked out again from the cells the new text fills.
             edit.SetCaretAndSelection(TPoint{3, 1}, TPoint{2, 1}, TPoint{3, 1});
             edit.ProcessCommand(ecChar, acute[0], TCommandData{acute});
         }},
        {"a line block pasted with a blank line, trimmed", TTextEncoding::Utf8, Defaults(), "\n",
         [&] {
             clipboard.formats[TClipboardFormat::cfText] = std::string(" \nYab") + '\0';
             // The block format puts a byte for the kind of block in front of the same text as
             // cfText: 1 in the line block cases, 2 in the column block cases. Both formats end
             // with a NUL.
             clipboard.formats[TClipboardFormat::cfVorEditBlockType] = std::string("\x01 \nYab") + '\0';
             Run(ecPaste);
         }},
        {"a case change right of the line's end, overwriting", TTextEncoding::Utf8,
         Defaults().Exclude(Opt::eoTrimTrailingSpaces),
         "\xFF((\n\na \xF0\x9F\x98\x80" "b\xC3\xA9\t\xF0\x9F\x98\x80((\n",
         [&] {
             edit.SetInsertMode(false);
             Run(ecSelPageRight);
             Run(ecTitleCase);
             // The loop over the cases resets encoding, options and selection mode but not the
             // insert mode, so this case must put it back itself.
             edit.SetInsertMode(true);
         }},
        {"a line block that begins with a NUL", TTextEncoding::Windows1252, Defaults(), "a\nb\n",
         [&] {
             // The length is given because a string built from the bare literal would end at its
             // leading NUL and be empty.
             clipboard.formats[TClipboardFormat::cfText] = std::string("\0ab", 3) + '\0';
             clipboard.formats[TClipboardFormat::cfVorEditBlockType] = std::string("\x01\0ab", 4) + '\0';
             edit.SetCaretXY(TPoint{1, 2});
             Run(ecPaste);
         }},
        {"deleting to the line start from before the byte-order mark", TTextEncoding::Utf8, Defaults(),
         mark + "X\t(\n", [&] { Run(ecDeleteBOL); }},
        {"deleting a word after a joiner behind the byte-order mark", TTextEncoding::Utf8, Defaults(),
         mark + "\xFF( a", [&] {
             // The mark fills columns 1 to 3, so column 4 is the first place behind it.
             edit.SetCaretXY(TPoint{4, 1});
             edit.ProcessCommand(ecChar, '\xE2', TCommandData{std::string("\xE2\x80\x8D")});
             Run(ecDeleteLastWord);
         }},
        {"pasting over a column block after the byte-order mark", TTextEncoding::Utf8, Defaults(), mark + "tail",
         [&] {
             Run(ecColumnSelect);
             // The line has 7 bytes, three for the mark and four for "tail", so the block runs
             // from the start of "tail" to well beyond the line's end.
             edit.SetCaretAndSelection(TPoint{14, 1}, TPoint{4, 1}, TPoint{14, 1});
             clipboard.PutForeignText("\t");
             Run(ecPaste);
         }},
        {"cutting the indentation a line break left on a line of its own", TTextEncoding::Windows1252, Defaults(),
         " a\nb\n", [&] {
             // Column 3 is the end of " a". The break leaves a second line made of indentation
             // alone, which the line selection then takes in.
             edit.SetCaretXY(TPoint{3, 1});
             Run(ecLineBreak);
             Run(ecLineSelect);
             Run(ecSelDown);
             Run(ecCut);
         }},
        {"a line block of blanks pasted into an empty line", TTextEncoding::Windows1252,
         Defaults().Exclude(Opt::eoScrollPastEol), "\ntail",
         [&] {
             clipboard.formats[TClipboardFormat::cfText] = std::string(" ") + '\0';
             clipboard.formats[TClipboardFormat::cfVorEditBlockType] = std::string("\x01 ") + '\0';
             Run(ecPaste);
         }},
        {"whole lines pasted, undone and redone", TTextEncoding::Windows1252, Defaults(), "a\nb\nc\n",
         [&] {
             clipboard.formats[TClipboardFormat::cfText] = std::string("(\n\n") + '\0';
             clipboard.formats[TClipboardFormat::cfVorEditBlockType] = std::string("\x01(\n\n") + '\0';
             Run(ecPaste);
             // Undoing and redoing within the edits means the loop below replays a history that
             // has already been through one round trip.
             Run(ecUndo);
             Run(ecRedo);
         }},
        {"a new line over a column block, undone and redone", TTextEncoding::Windows1252, Defaults(), "ab\n cde\n",
         [&] {
             Run(ecColumnSelect);
             // Columns 3 to 5 of the second line hold "de", with the caret on the left side of the
             // block.
             edit.SetCaretAndSelection(TPoint{3, 2}, TPoint{5, 2}, TPoint{3, 2});
             Run(ecInsertLine);
             Run(ecUndo);
             Run(ecRedo);
         }},
        {"typing in a line of a file that ends with blanks", TTextEncoding::Windows1252, Defaults(), "ab  \n",
         [&] {
             // The typing happens between "a" and "b", away from the two blanks at the end.
             // Whatever trimming does to those, undo must bring both back.
             edit.SetCaretXY(TPoint{2, 1});
             Type("x");
         }},
        {"replacing every blank of a line of bare indentation", TTextEncoding::Windows1252, Defaults(), "   Y\n",
         [&] {
             edit.SetCaretXY(TPoint{5, 1});
             Run(ecLineBreak);
             // Three blanks stand before the "Y" and the line below is blank throughout, so the
             // replacements grow both lines while later matches on the same line are still to
             // come.
             edit.SearchReplaceText(" ", "ab", {TVorSearchReplaceOption::sroReplace,
                                                TVorSearchReplaceOption::sroReplaceAll,
                                                TVorSearchReplaceOption::sroEntireScope});
         }},
        {"typing over a line selection above a line of bare indentation", TTextEncoding::Windows1252, Defaults(),
         " a\n", [&] {
             edit.SetCaretXY(TPoint{3, 1});
             Run(ecLineBreak);
             Run(ecLineSelect);
             edit.SetCaretAndSelection(TPoint{1, 1}, TPoint{2, 1}, TPoint{1, 1});
             Type("Y");
         }},
        {"deleting a line above one that ends with blanks, redone", TTextEncoding::Windows1252, Defaults(),
         "ab\ncd \n", [&] {
             // Removing "ab" moves "cd " up to the first line; its trailing blank must survive
             // both the undo and the redo.
             Run(ecDeleteLine);
             Run(ecUndo);
             Run(ecRedo);
         }},
        {"typing over a selection drawn from a bookmark right of the line's end", TTextEncoding::Windows1252,
         Defaults(), "ab\ncd\n", [&] {
             // Column 9 lies beyond the end of "ab", so the jump to the marker gives the selection
             // a starting point where the line has no text.
             edit.ProcessCommand(ecSetMarker3, '\0', TCommandData{TPoint{9, 1}});
             edit.SetCaretAndSelection(TPoint{1, 2}, TPoint{2, 2}, TPoint{1, 2});
             Run(ecGotoMarker3);
             Run(ecSelEditorBottom);
             Type("~");
         }},
        {"joining a line of bare indentation to the line above", TTextEncoding::Windows1252, Defaults(), " ab\n",
         [&] {
             edit.SetCaretXY(TPoint{4, 1});
             Run(ecLineBreak);
             // From the line's start, deleting backwards removes the break and joins the
             // indentation to the line above.
             Run(ecLineStart);
             Run(ecDeleteLastChar);
         }},
        {"replacing by a line break in a line that ends with blanks", TTextEncoding::Windows1252, Defaults(),
         "ab  \n", [&] {
             // A plain search takes the break as a real character in the replacement, while the
             // regular-expression case below writes it as an escape.
             edit.SearchReplaceText("a", "x\ny", {TVorSearchReplaceOption::sroReplace,
                                                 TVorSearchReplaceOption::sroReplaceAll,
                                                 TVorSearchReplaceOption::sroEntireScope});
         }},
        {"a regular expression replaced by a line break after blanks", TTextEncoding::Windows1252, Defaults(),
         "ab  c\nq\n", [&] {
             edit.SearchReplaceText("c", "\\n", {TVorSearchReplaceOption::sroReplace,
                                                 TVorSearchReplaceOption::sroReplaceAll,
                                                 TVorSearchReplaceOption::sroEntireScope,
                                                 TVorSearchReplaceOption::sroRegularExpression});
         }},
        {"a regular expression joining lines that end with blanks", TTextEncoding::Utf8, Defaults(),
         "ab  \ncd  \nef\n", [&] {
             // Blanks that ended a line come to stand inside one when the break goes, and the
             // replacement adds blanks of its own, so the two must be kept apart on undo.
             edit.SearchReplaceText("\\n", " X  ", {TVorSearchReplaceOption::sroReplace,
                                                 TVorSearchReplaceOption::sroReplaceAll,
                                                 TVorSearchReplaceOption::sroEntireScope,
                                                 TVorSearchReplaceOption::sroRegularExpression});
         }},
        {"a regular expression whose groups go round a line break after blanks", TTextEncoding::Utf8, Defaults(),
         "foo1 bar  baz\n", [&] {
             // The groups change places around the new break: "foo1 bar" becomes "bar  ", a break
             // and "foo1", so the first new line ends in blanks that came from the replacement.
             edit.SearchReplaceText("(\\w+)\\s+(bar)", "$2  \\n$1", {TVorSearchReplaceOption::sroReplace,
                                                 TVorSearchReplaceOption::sroReplaceAll,
                                                 TVorSearchReplaceOption::sroEntireScope,
                                                 TVorSearchReplaceOption::sroRegularExpression});
         }},
        {"a line inserted where a selection left only trimmed blanks", TTextEncoding::Windows1252, Defaults(),
         "a\nbc\ndX \n", [&] {
             edit.ProcessCommand(ecGotoXY, '\0', TCommandData{TPoint{3, 3}});
             // The selection runs from the start of "bc" to behind the "X", so a single blank is
             // all that remains of the two lines.
             edit.ProcessCommand(ecSelGotoXY, '\0', TCommandData{TPoint{1, 2}});
             Run(ecInsertLine);
         }},
        {"a line break over a selection in a line that ends with blanks", TTextEncoding::Windows1252, Defaults(),
         "a bc  \n", [&] {
             // The selection is the "b". Splitting there leaves "a " above and "c  " below, so
             // both halves end in blanks.
             edit.SetCaretAndSelection(TPoint{4, 1}, TPoint{3, 1}, TPoint{4, 1});
             Run(ecLineBreak);
         }},
        {"line breaks typed over a selection that joins a line of a blank", TTextEncoding::Windows1252, Defaults(),
         "Y   b,\n \n", [&] {
             edit.SetCaretAndSelection(TPoint{1, 2}, TPoint{3, 1}, TPoint{1, 2});
             edit.ProcessCommand(ecImeStr, '\0', TCommandData{std::string(" \n\r")});
         }},
        {"a column block pasted below the end after a line of bare indentation", TTextEncoding::Windows1252,
         Defaults(), "  ab\n", [&] {
             edit.SetCaretXY(TPoint{5, 1});
             Run(ecLineBreak);
             clipboard.formats[TClipboardFormat::cfText] = std::string("\nab") + '\0';
             // The block is two rows high and starts on the last line, so its second row needs a
             // line that the document does not have yet.
             clipboard.formats[TClipboardFormat::cfVorEditBlockType] = std::string("\x02\nab") + '\0';
             Run(ecPaste);
         }},
        {"a column block pasted below the end of a line that ends with blanks", TTextEncoding::Windows1252,
         Defaults(), "ab \n", [&] {
             clipboard.formats[TClipboardFormat::cfText] = std::string("(\nxy") + '\0';
             clipboard.formats[TClipboardFormat::cfVorEditBlockType] = std::string("\x02(\nxy") + '\0';
             Run(ecPaste);
         }},
        {"deleting the last line below a line that ends with blanks", TTextEncoding::Windows1252, Defaults(),
         "ab \ntail", [&] {
             // With "tail" gone, the line that ends with a blank becomes the last one.
             edit.SetCaretXY(TPoint{2, 2});
             Run(ecDeleteLine);
         }},
    };
    for (const Case& c : cases) {
        edit.SetEncoding(c.encoding);
        edit.SetOptions(c.options);
        edit.SetSelectionMode(SM::smNormal);
        edit.Lines().SetText(c.start);
        edit.ClearUndo();
        const std::string start = edit.Lines().Text();
        // Starts afresh for each case, dropping the texts of the case before and any that loading
        // this one reported. The start text itself is a valid place for an undo step to end.
        seen = {start};
        c.edits();
        const std::string end = edit.Lines().Text();
        // OnChange stays connected during the undo, so the check uses a copy; otherwise a wrong
        // text could add itself to the set just before being looked up.
        const std::set<std::string> done = seen;
        while (edit.CanUndo()) {
            edit.Undo();
            EXPECT_TRUE(done.contains(edit.Lines().Text())) << c.name << ": an undo step gave " << edit.Lines().Text();
        }
        EXPECT_EQ(edit.Lines().Text(), start) << c.name;
        RedoAll();
        EXPECT_EQ(edit.Lines().Text(), end) << c.name;
        // Redo has to rebuild the undo records as well as the text, and a second full undo shows
        // whether they are still exact.
        UndoAll();
        EXPECT_EQ(edit.Lines().Text(), start) << c.name << ": undone again after the redo";
    }
}

}  // namespace
}  // namespace vor::testing
