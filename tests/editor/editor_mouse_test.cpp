/*
 * Drives the editor as a window would, with presses, moves, releases, wheel turns, scroll codes
 * and timer ticks, and reads the result from the editor and the fake host. The helpers turn a
 * column and line into pixels for an unscrolled window with the default gutter. State texts show
 * the caret as a bar and the selection in angle brackets, so one string checks both together with
 * the text. The tests at the end attach a separate clipboard for the primary selection, filled
 * from the selection and pasted with the middle button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/commenthighlighter.h"
#include "editor/editor_fixture.h"
#include "editor/memoryclipboard.h"

namespace vor::testing {
namespace {

using Opt = TVorEditorOption;
using Code = TScrollCode;

class EditorMouse : public EditorTest {
protected:
    // The pixel in the middle-left of a cell: column c starts at 32 + (c - 1) * 8.
    static std::int32_t X(std::int32_t column) { return 32 + (column - 1) * 8; }
    static std::int32_t Y(std::int32_t line) { return (line - 1) * 16 + 4; }

    void Press(std::int32_t x, std::int32_t y, TShiftState shift = ssNone, TMouseButton button = TMouseButton::mbLeft)
    {
        edit.MouseDown(button, shift, x, y);
    }
    void Release(std::int32_t x, std::int32_t y, TShiftState shift = ssNone, TMouseButton button = TMouseButton::mbLeft)
    {
        edit.MouseUp(button, shift, x, y);
    }
    void Click(std::int32_t column, std::int32_t line, TShiftState shift = ssNone)
    {
        Press(X(column), Y(line), shift);
        Release(X(column), Y(line), shift);
    }
    // Sends the full sequence of a real double click: a complete click, a second press marked as
    // double, the double click itself, then the release.
    void DoubleClick(std::int32_t column, std::int32_t line)
    {
        Click(column, line);
        Press(X(column), Y(line), ssDouble);
        edit.DblClick(X(column), Y(line));
        Release(X(column), Y(line));
    }
    void Fill(int lines) { FillNumberedLines(edit, lines); }
};

TEST_F(EditorMouse, ShiftClickExtendsFromTheOldAnchorEitherWay)
{
    SetState(edit, "abcdefghijkl");
    Click(5, 1);
    EXPECT_EQ(State(edit), "abcd|efghijkl");
    Click(2, 1, ssShift);
    EXPECT_EQ(State(edit), "a<|bcd>efghijkl");
    // The anchor is still column 5, where the plain click was, and not the end of the previous
    // selection, so the selection flips to the other side.
    Click(8, 1, ssShift);
    EXPECT_EQ(State(edit), "abcd<efg|>hijkl");
    EXPECT_TRUE(host.focusRequests > 0);
}

TEST_F(EditorMouse, AltClickSwitchesToColumnModeAndAPlainClickBackButLineModeStays)
{
    edit.SetOptions(Defaults().Include(Opt::eoAltSetsColumnMode));
    SetState(edit, "abc\ndef");
    Click(2, 1, ssAlt);
    EXPECT_EQ(edit.SelectionMode(), TVorSelectionMode::smColumn);
    Click(2, 1);
    EXPECT_EQ(edit.SelectionMode(), TVorSelectionMode::smNormal);
    edit.SetSelectionMode(TVorSelectionMode::smLine);
    // Line mode was chosen explicitly, so the Alt key must not replace it.
    Click(2, 1, ssAlt);
    EXPECT_EQ(edit.SelectionMode(), TVorSelectionMode::smLine);
}

TEST_F(EditorMouse, APressInsideTheSelectionCollapsesItOnReleaseOrStartsADragWhenMoved)
{
    SetState(edit, "a<bcd>|ef");
    // The press moves the caret but keeps the selection, because it may be the start of a drag.
    // Only the release tells that it was a plain click.
    Press(X(3), Y(1));
    EXPECT_EQ(State(edit), "a<b|cd>ef");
    Release(X(3), Y(1));
    EXPECT_EQ(State(edit), "ab|cdef");

    SetState(edit, "a<bcd>|ef");
    Press(X(3), Y(1));
    // Three pixels still count as an unsteady click; the fourth starts the drag.
    edit.MouseMove(ssLeft, X(3) + 3, Y(1));
    EXPECT_EQ(host.dragsStarted, 0);
    edit.MouseMove(ssLeft, X(3) + 4, Y(1));
    EXPECT_EQ(host.dragsStarted, 1);
    EXPECT_EQ(State(edit), "a<b|cd>ef");
}

TEST_F(EditorMouse, RightClickMovesTheCaretOnlyOutsideTheSelection)
{
    edit.SetOptions(Defaults().Include(Opt::eoRightMouseMovesCursor));
    SetState(edit, "a<bcd>|efgh");
    // A press inside the selection leaves even the caret alone; one outside moves it and drops the
    // selection.
    Press(X(3), Y(1), ssNone, TMouseButton::mbRight);
    EXPECT_EQ(State(edit), "a<bcd|>efgh");
    Press(X(7), Y(1), ssNone, TMouseButton::mbRight);
    EXPECT_EQ(State(edit), "abcdef|gh");
}

TEST_F(EditorMouse, DragSelectingBelowTheWindowScrollsByTimerFasterFartherOut)
{
    Fill(100);
    Press(X(2), Y(1));
    edit.MouseMove(ssLeft, X(5), Y(3));
    EXPECT_EQ(State(edit).substr(0, 30), "l<ine 1\nline 2\nline|> 3\nline 4");
    EXPECT_FALSE(host.timer);

    const std::int32_t below = host.height + 20;  // more than one line out: two lines per tick
    edit.MouseMove(ssLeft, X(5), below);
    EXPECT_TRUE(host.timer);
    host.pointer = TPoint{X(5), below};
    edit.DragScrollTimer();
    EXPECT_EQ(edit.TopLine(), 3);
    EXPECT_EQ(edit.CaretXY(), (TPoint{5, 3 + 24}));
    EXPECT_EQ(edit.SelHead(), edit.CaretXY());
    // With Shift held the step counts in pages instead of lines, two pages of 25 here.
    host.shiftHeld = true;
    edit.DragScrollTimer();
    EXPECT_EQ(edit.TopLine(), 3 + 2 * 25);

    edit.MouseMove(ssLeft, X(5), Y(4));
    EXPECT_FALSE(host.timer);
    Release(X(5), Y(4));
    EXPECT_FALSE(host.captured);
}

TEST_F(EditorMouse, ThumbPositionsOfLongDocumentsAreScaled)
{
    Fill(40000);
    // 32767 is the end of the thumb's range and gives the last top line that still fills the
    // window, 39976.
    edit.VScroll(Code::scTrack, 32767);
    EXPECT_EQ(edit.TopLine(), 40000 - 25 + 1);
    edit.SetOptions(Defaults().Include(Opt::eoScrollPastEof));
    // Allowing the view past the end lengthens the range beyond 40000 lines, so the halfway
    // position gives 20013 and not 20000.
    edit.VScroll(Code::scTrack, 16384);
    EXPECT_EQ(edit.TopLine(), 20013);
    edit.VScroll(Code::scTop, 0);
    EXPECT_EQ(edit.TopLine(), 1);
    EXPECT_GT(host.immediateUpdates, 0);
}

TEST_F(EditorMouse, ScrollHintShowsTheLinesInTheWindow)
{
    host.height = 30 * 16;
    // The editor has to be told of the new height before it counts 30 rows.
    edit.SizeChanged();
    Fill(100);
    edit.VScroll(Code::scTrack, 71);
    EXPECT_EQ(host.hintText, "Top Line: 71");
    // The hint is twelve characters of 6 pixels, placed with a gap of 4 at the right edge.
    EXPECT_EQ(host.hintPosition, (TPoint{host.width - 12 * 6 - 4, 10}));
    edit.SetScrollHintFormat(TScrollHintFormat::shfTopToBottom);
    edit.VScroll(Code::scTrack, 71);
    EXPECT_EQ(host.hintText, "71 - 100");
    edit.VScroll(Code::scTrack, 1);
    // The second number is the top line plus the 30 rows, limited to the line count: 31 here, but
    // 100 and not 101 above.
    EXPECT_EQ(host.hintText, "1 - 31");

    // Following the thumb: arrow height + the thumb's share of the track + half the hint's height.
    edit.SetOptions(Defaults().Include(Opt::eoScrollHintFollows));
    edit.VScroll(Code::scTrack, 71);
    // In whole numbers 448 * 71 / 100 is 318, so the hint is at 16 + 318 + 10 = 344.
    EXPECT_EQ(host.hintPosition.Y, 16 + (480 - 32) * 71 / 100 + 10);
    EXPECT_EQ(host.hintColor, clInfoBk);
    EXPECT_TRUE(host.hintShown);
    edit.VScroll(Code::scEndScroll, 0);
    EXPECT_FALSE(host.hintShown);
}

TEST_F(EditorMouse, WheelNotchesAccumulateAndCtrlScrollsPages)
{
    Fill(100);
    edit.SetTopLine(10);
    // A notch is 120 units. Two turns of 40 are kept without scrolling, and the third completes
    // the notch and moves three lines.
    edit.MouseWheel(-40, ssNone);
    edit.MouseWheel(-40, ssNone);
    EXPECT_EQ(edit.TopLine(), 10);
    edit.MouseWheel(-40, ssNone);
    EXPECT_EQ(edit.TopLine(), 13);
    edit.MouseWheel(120, ssCtrl);
    EXPECT_EQ(edit.TopLine(), 1);
    edit.SetOptions(Defaults().Include(Opt::eoHalfPageScroll));
    edit.MouseWheel(-120, ssCtrl);
    // Half of the 25 rows, rounded down. Wheel scrolling leaves the caret where it was.
    EXPECT_EQ(edit.TopLine(), 1 + 12);
    EXPECT_EQ(edit.CaretXY(), (TPoint{1, 1}));
}

TEST_F(EditorMouse, GutterClicksNameTheLineAndTheMarkUnderThePointer)
{
    std::vector<std::string> clicks;
    edit.OnGutterClick = [&](TObject*, std::int32_t, std::int32_t, std::int32_t line, TVorEditMark* mark) {
        clicks.push_back(std::to_string(line) + (mark != nullptr ? " mark " + std::to_string(mark->BookmarkNumber())
                                                                   : " none"));
    };
    edit.Lines().SetText("a\nb\nc\n");
    edit.SetBookmark(4, 1, 2);
    // Both points are in the gutter, but only the first is over the bookmark's image.
    for (const std::int32_t x : {5, 20}) {
        Press(x, Y(2));
        Release(x, Y(2));
    }
    // Row 10 is below the three lines of text, so the handler is not called and the list keeps two
    // entries.
    Press(5, Y(10));
    Release(5, Y(10));
    EXPECT_EQ(clicks, (std::vector<std::string>{"2 mark 4", "2 none"}));
}

TEST_F(EditorMouse, DoubleClickSelectsTheWord)
{
    SetState(edit, "foo bar1 baz");
    DoubleClick(6, 1);
    EXPECT_EQ(State(edit), "foo <bar1|> baz");
    DoubleClick(4, 1);  // a blank, without a highlighter: nothing selected
    EXPECT_EQ(State(edit), "foo| bar1 baz");

    // With a highlighter a blank right behind a word still finds the word.
    CommentHighlighter highlighter;
    edit.SetHighlighter(&highlighter);
    DoubleClick(9, 1);
    EXPECT_EQ(State(edit), "foo <bar1|> baz");
    DoubleClick(20, 1);
    EXPECT_EQ(State(edit), "foo bar1 baz|");
    // The highlighter is a local and is destroyed before the editor, which must not keep a pointer
    // to it.
    edit.SetHighlighter(nullptr);
}

TEST_F(EditorMouse, CursorShowsWhereADragCanStart)
{
    edit.Gutter().SetCursor(7);
    SetState(edit, "a<bcd>|ef");
    // The gutter uses its own cursor, plain text the I-beam, and selected text the arrow, but only
    // while dragging is enabled.
    EXPECT_EQ(edit.CursorAt(5, 4), 7);
    EXPECT_EQ(edit.CursorAt(X(6), 4), crIBeam);
    EXPECT_EQ(edit.CursorAt(X(3), 4), crDefault);
    edit.SetOptions(Defaults().Exclude(Opt::eoDragDropEditing));
    EXPECT_EQ(edit.CursorAt(X(3), 4), crIBeam);
}

class EditorPrimarySelection : public EditorMouse {
protected:
    // The member is already built when this body runs, so the editor gets the address of a
    // complete clipboard.
    EditorPrimarySelection() { edit.SetPrimarySelection(&primary); }
    void MiddleClick(std::int32_t x, std::int32_t y) { Press(x, y, ssNone, TMouseButton::mbMiddle); }

    MemoryClipboard primary;
};

TEST_F(EditorPrimarySelection, SelectedTextIsOfferedWithItsBlockType)
{
    SetState(edit, "a<bc|>d");
    edit.CopyToPrimarySelection();
    EXPECT_EQ(primary.formats[TClipboardFormat::cfText], std::string("bc") + '\0');
    // The block format starts with a byte for the selection mode, zero for normal, then the text
    // and a closing zero. The length is given because the leading zero would otherwise end the
    // literal at once.
    EXPECT_EQ(primary.formats[TClipboardFormat::cfVorEditBlockType], std::string("\0bc\0", 4));
    // Nothing selected: what was offered stays; a refusing platform is no error.
    SetState(edit, "ab|cd");
    edit.CopyToPrimarySelection();
    EXPECT_EQ(primary.formats[TClipboardFormat::cfText], std::string("bc") + '\0');
    primary.refused.insert(TClipboardFormat::cfText);
    SetState(edit, "<ab|>cd");
    EXPECT_NO_THROW(edit.CopyToPrimarySelection());
}

// Offered on every change of the selection, so a megabyte at most: a larger one empties it.
TEST_F(EditorPrimarySelection, ASelectionOfMoreThanAMegabyteIsNotOffered)
{
    constexpr std::int32_t kMegabyte = 1 << 20;
    // Columns beyond a megabyte are needed to select the long line, far above the usual limit.
    edit.SetMaxLeftCharCeiling(2 * kMegabyte);
    edit.SetMaxLeftChar(2 * kMegabyte);
    edit.Lines().SetText(std::string(kMegabyte, 'x') + "\nab\n");
    const auto offer = [this](TPoint anchor, TPoint head) {
        edit.SetCaretAndSelection(head, anchor, head);
        edit.CopyToPrimarySelection();
        const auto found = primary.formats.find(TClipboardFormat::cfText);
        // The closing zero is not counted, and a missing format counts as nothing offered.
        return found == primary.formats.end() ? std::size_t{0} : found->second.size() - 1;
    };
    // Two letters of the first line, two bytes of line break and one letter of the second make 5.
    // The limit applies to the selected part, not to the length of the lines it touches.
    EXPECT_EQ(offer({kMegabyte - 1, 1}, {2, 2}), 5u) << "a little of a long line";
    // Exactly a megabyte is still allowed, with the closing zero on top.
    EXPECT_EQ(offer({1, 1}, {kMegabyte + 1, 1}), std::size_t{kMegabyte});
    EXPECT_EQ(offer({1, 1}, {1, 2}), 0u) << "the line break is one byte too many";
    EXPECT_TRUE(primary.formats.empty());
    edit.SetSelectionMode(TVorSelectionMode::smLine);
    EXPECT_EQ(offer({1, 2}, {2, 2}), 2u) << "a whole short line";
    // The columns cover one letter, but line mode takes the whole line, so the size must be judged
    // by mode.
    EXPECT_EQ(offer({1, 1}, {2, 1}), 0u) << "a whole long line and its break";
}

TEST_F(EditorPrimarySelection, MiddleClickPastesAtThePointerAsOneUndoStep)
{
    struct Case {
        const char* what;
        const char* before;
        std::int32_t column, line;
        const char* after;
    };
    const Case cases[] = {
        {"at the pointer, the caret after it", "ab|c\ndef", 2, 2, "abc\ndXY|ef"},
        {"a selection elsewhere stays text", "<ab|>c\ndef", 4, 2, "abc\ndefXY|"},
        {"into a selection: no replacing", "a<bc|>\ndef", 2, 1, "aXY|bc\ndef"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetState(edit, c.before);
        const std::string text = edit.Lines().Text();
        // Clears the history so that the paste is its only entry: one undo must restore the text
        // and leave nothing more to undo.
        edit.ClearUndo();
        primary.PutForeignText("XY");
        MiddleClick(X(c.column), Y(c.line));
        EXPECT_EQ(State(edit), c.after);
        edit.Undo();
        EXPECT_EQ(edit.Lines().Text(), text);
        EXPECT_FALSE(edit.CanUndo());
    }
    // A column block stays a column block.
    SetState(edit, "ab\ncd\nef|");
    primary.formats[TClipboardFormat::cfVorEditBlockType] = std::string("\2" "1\r\n2", 5) + '\0';
    MiddleClick(X(2), Y(1));
    EXPECT_EQ(edit.Lines().Text(), "a1b\r\nc2d\r\nef\r\n");
}

TEST_F(EditorPrimarySelection, MiddleClickPastesNothingWhereItMustNot)
{
    primary.PutForeignText("XY");
    SetState(edit, "ab|c");
    MiddleClick(4, Y(1));  // the gutter
    EXPECT_EQ(State(edit), "ab|c");
    edit.SetReadOnly(true);
    // A refused paste does not move the caret to the pointer either.
    MiddleClick(X(1), Y(1));
    EXPECT_EQ(State(edit), "ab|c");
    edit.SetReadOnly(false);
    edit.SetPrimarySelection(nullptr);  // a desktop without one
    MiddleClick(X(1), Y(1));
    EXPECT_EQ(State(edit), "ab|c");
}

}  // namespace
}  // namespace vor::testing
