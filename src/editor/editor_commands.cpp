// Executing commands by group: movement (also selecting), selection, clipboard, scrolling and
// modes, bookmarks. Commands that change the text are handed on to RunEditCommand.
#include <algorithm>
#include <climits>

#include "text/charsteps.h"
#include "editor/customvoredit.h"
#include "editor/editorguards.h"

namespace vor {

namespace {

// The plain movement commands; the selecting variant of each is its number + 100.
bool IsSelecting(TVorEditorCommand command) noexcept
{
    // The lower bound is exclusive, so ecSelection itself is not taken for a selecting command.
    // The upper bound holds only while ecGotoXY has the highest number among the movement
    // commands; one numbered above it would not be recognised in its selecting form.
    return command > ecSelection && command <= ecSelection + ecGotoXY;
}

}  // namespace

// Each group runner returns true when the command belongs to it, so the first that claims it ends
// the search. Movement, state and bookmark commands are thus settled before RunEditCommand, which
// returns at once in a read-only editor.
void TCustomVorEdit::RunCommand(TVorEditorCommand command, char ch, const TCommandData& data)
{
    TEditUpdateLock lock(*this);

    // The result is ignored here: a number in the selecting range that maps to no movement does
    // nothing and never reaches the editing commands.
    if (IsSelecting(command)) {
        RunMoveCommand(static_cast<TVorEditorCommand>(command - ecSelection), true, data);
        return;
    }
    if (!RunMoveCommand(command, false, data) && !RunStateCommand(command) && !RunBookmarkCommand(command, data))
        RunEditCommand(command, ch, data);
}

// True means the command is a movement, not that the caret moved; false lets RunCommand try the
// next group.
bool TCustomVorEdit::RunMoveCommand(TVorEditorCommand command, bool extend, const TCommandData& data)
{
    const TPoint caret = CaretXY();
    switch (command) {
    case ecLeft:
    case ecRight:
        MoveCaretHorz(command == ecLeft ? -1 : 1, extend);
        return true;
    case ecUp:
    case ecDown:
        if (wordWrap_)
            MoveCaretRows(command == ecUp ? -1 : 1, extend);
        else
            MoveCaretVert(command == ecUp ? -1 : 1, extend);
        Invalidate();
        return true;
    case ecWordLeft:
        MoveCaretAndSelection(caret, PrevWordPos(), extend);
        return true;
    case ecWordRight:
        MoveCaretAndSelection(caret, NextWordPos(), extend);
        return true;
    case ecLineStart:
        // MoveToRowEdge is tried only with word wrap on, and when it returns false the caret goes
        // to the edge of the whole line instead.
        if (!wordWrap_ || !MoveToRowEdge(false, extend))
            MoveToLineStart(extend);
        return true;
    case ecLineEnd:
        if (!wordWrap_ || !MoveToRowEdge(true, extend))
            MoveCaretAndSelection(caret, TPoint{LineLength(caretY_) + 1, caretY_}, extend);
        return true;
    case ecPageUp:
    case ecPageDown:
        MovePage(command == ecPageUp ? -1 : 1, extend);
        return true;
    case ecPageLeft:
    case ecPageRight:
        // A sideways page is a step of more than one column in any window wider than that, so
        // MoveCaretHorz does not carry it over to a neighbouring line.
        MoveCaretHorz(command == ecPageLeft ? -visibleColumns_ : visibleColumns_, extend);
        return true;
    case ecPageTop:
        if (wordWrap_)
            MoveCaretToWindowRow(false, extend);
        else
            MoveCaretAndSelection(caret, TPoint{caretX_, topLine_}, extend);
        Invalidate();
        return true;
    case ecPageBottom:
        if (wordWrap_)
            MoveCaretToWindowRow(true, extend);
        else
            MoveCaretAndSelection(caret, TPoint{caretX_, topLine_ + visibleLines_ - 1}, extend);
        Invalidate();
        return true;
    case ecEditorTop:
        MoveCaretAndSelection(caret, TPoint{1, 1}, extend);
        Invalidate();
        return true;
    case ecEditorBottom:
        MoveCaretAndSelection(caret, TextEnd(), extend);
        Invalidate();
        return true;
    case ecGotoXY:
        // Data without a point leaves the caret alone, yet the command still counts as handled.
        if (const TPoint* target = std::get_if<TPoint>(&data)) {
            MoveCaretAndSelection(caret, *target, extend);
            Invalidate();
        }
        return true;
    default:
        return false;
    }
}

bool TCustomVorEdit::RunStateCommand(TVorEditorCommand command)
{
    switch (command) {
    case ecSelectAll: {
        // In an empty document TextEnd gives 1,1, so both ends of the selection coincide.
        const TPoint end = TextEnd();
        SetCaretAndSelection(end, TPoint{1, 1}, end);
        ReportStatus({TVorStatusChange::scSelection});
        return true;
    }
    case ecCopy:
        CopyToClipboard();
        return true;
    case ecCut:
        CutToClipboard();
        return true;
    case ecPaste:
        PasteFromClipboard();
        return true;
    case ecScrollUp:
    case ecScrollDown:
        ScrollLineIntoWindow(command == ecScrollUp ? -1 : 1);
        return true;
    case ecScrollLeft:
    case ecScrollRight:
        SetLeftChar(leftChar_ + (command == ecScrollLeft ? -1 : 1));
        Invalidate();
        return true;
    case ecInsertMode:
        SetInsertMode(true);
        return true;
    case ecOverwriteMode:
        SetInsertMode(false);
        return true;
    case ecToggleMode:
        SetInsertMode(!insertMode_);
        return true;
    case ecNormalSelect:
        SetSelectionMode(TVorSelectionMode::smNormal);
        return true;
    case ecColumnSelect:
        SetSelectionMode(TVorSelectionMode::smColumn);
        return true;
    case ecLineSelect:
        SetSelectionMode(TVorSelectionMode::smLine);
        return true;
    case ecMatchBracket: {
        const TPoint match = FindMatchingBracket(CaretXY());
        // Columns count from 1, so an X of 0 or less means no matching bracket was found.
        if (match.X > 0)
            PlaceCaret(match, true);
        return true;
    }
    case ecContextHelp:
        if (OnContextHelp)
            OnContextHelp(this, WordAtCursor());
        return true;
    default:
        return false;
    }
}

bool TCustomVorEdit::RunBookmarkCommand(TVorEditorCommand command, const TCommandData& data)
{
    // The ten marker commands must have consecutive numbers, since the bookmark number is the
    // distance from the first: ecGotoMarker0 + 3 goes to bookmark 3.
    if (command >= ecGotoMarker0 && command <= ecGotoMarker9) {
        if (bookMarkOptions_->EnableKeys())
            GotoBookmark(command - ecGotoMarker0);
        return true;
    }
    if (command >= ecSetMarker0 && command <= ecSetMarker9) {
        // With the bookmark keys disabled the command is still claimed, so it is not handed on to
        // RunEditCommand.
        if (!bookMarkOptions_->EnableKeys())
            return true;
        const std::int32_t number = command - ecSetMarker0;
        const TPoint* given = std::get_if<TPoint>(&data);
        const TPoint at = given != nullptr ? *given : CaretXY();
        if (const TVorEditMark* mark = Bookmark(number)) {
            const std::int32_t line = mark->Line();
            ClearBookmark(number);
            if (line != at.Y)
                SetBookmark(number, at.X, at.Y);
        } else {
            SetBookmark(number, at.X, at.Y);
        }
        return true;
    }
    return false;
}

TPoint TCustomVorEdit::TextEnd() const
{
    const std::int32_t count = lines_->Count();
    return count > 0 ? TPoint{LineLength(count) + 1, count} : TPoint{1, 1};
}

void TCustomVorEdit::MoveCaretHorz(std::int32_t dx, bool extend)
{
    const TPoint caret = CaretXY();
    const bool wrap = !HasOption(TVorEditorOption::eoScrollPastEol);
    const std::int32_t length = LineLength(caretY_);
    TPoint target;
    // Only a single step crosses a line boundary, and only while the caret may not go past the
    // line's end.
    if (wrap && dx == -1 && caretX_ == 1 && caretY_ > 1) {
        target = TPoint{LineLength(caretY_ - 1) + 1, caretY_ - 1};
    } else if (wrap && dx == 1 && length < caretX_ && caretY_ < lines_->Count()) {
        target = TPoint{1, caretY_ + 1};
    } else {
        std::int32_t x = std::max(1, caretX_ + dx);
        // Columns are byte positions, so in UTF-8 plain addition could land inside a character.
        // Single steps go by whole characters; longer ones are counted in display columns and
        // converted back.
        if (encoding_ == TTextEncoding::Utf8) {
            const std::string_view line = lines_->LineView(caretY_ - 1);
            if (dx == 1)
                x = charsteps::NextChar(line, caretX_, encoding_);
            else if (dx == -1)
                x = std::max(1, charsteps::PrevChar(line, caretX_, encoding_));
            else
                x = DisplayToLogical(TPoint{std::max(1, LogicalToDisplay(caret).X + dx), caretY_}).X;
        }
        // Applied last, so it also limits the UTF-8 results: in a line of 5 bytes, 80 columns
        // right of column 4 ends at 6.
        if (wrap && dx > 0)
            x = std::min(x, length + 1);
        target = TPoint{x, caretY_};
    }
    MoveCaretAndSelection(caret, target, extend);
}

void TCustomVorEdit::MoveCaretVert(std::int32_t dy, bool extend)
{
    const TPoint caret = CaretXY();
    TPoint display = LogicalToDisplay(caret);
    const std::int64_t wanted = static_cast<std::int64_t>(display.Y) + dy;
    std::int32_t line = 0;
    if (dy >= 0)
        line = static_cast<std::int32_t>(std::min<std::int64_t>(wanted, lines_->Count()));
    else
        line = static_cast<std::int32_t>(std::max<std::int64_t>(wanted, 1));
    // When clamping leaves the caret on its line, the remembered column is not applied, so the
    // caret does not jump sideways.
    if (line != display.Y && HasOption(TVorEditorOption::eoKeepCaretX))
        display.X = desiredColumn_;
    display.Y = line;
    const TPoint target = DisplayToLogical(display);
    // The remembered column is put back after the move, so that passing through a short line does
    // not lose the column a run of vertical moves started from.
    const std::int32_t desired = desiredColumn_;
    MoveCaretAndSelection(caret, target, extend);
    desiredColumn_ = desired;
}

void TCustomVorEdit::MoveToLineStart(bool extend)
{
    std::int32_t target = 1;
    if (HasOption(TVorEditorOption::eoEnhanceHomeKey)) {
        const std::string_view line = lines_->LineView(caretY_ - 1);
        std::int32_t first = 1;
        // An empty line keeps column 1; the search would find nothing there and give column 0.
        if (!line.empty()) {
            const auto found = line.find_first_not_of(" \t");
            first = found == std::string_view::npos ? static_cast<std::int32_t>(line.size())
                                                    : static_cast<std::int32_t>(found) + 1;
        }
        // Toggles between the text's start and column 1. With four leading blanks first is 5: from
        // column 9 or 1 the caret goes to 5, from 5 or 3 to 1.
        target = caretX_ != 1 && first >= caretX_ ? 1 : first;
    }
    MoveCaretAndSelection(CaretXY(), TPoint{target, caretY_}, extend);
}

void TCustomVorEdit::MovePage(std::int32_t direction, bool extend)
{
    std::int32_t distance = visibleLines_;
    // Halving comes before the subtraction: 31 visible lines give 15, then 14.
    if (HasOption(TVorEditorOption::eoHalfPageScroll))
        distance /= 2;
    if (HasOption(TVorEditorOption::eoScrollByOneLess))
        --distance;
    if (wordWrap_) {
        ScrollRows(direction * distance);
        MoveCaretRows(direction * distance, extend);
        Invalidate();
        return;
    }
    // Window and caret move by the same distance, so the caret keeps its place in the window
    // unless either meets an end of the text.
    SetTopLine(topLine_ + direction * distance);
    MoveCaretVert(direction * distance, extend);
    Invalidate();
}

void TCustomVorEdit::ScrollLineIntoWindow(std::int32_t direction)
{
    if (wordWrap_) {
        // The window moves a row; the caret stays inside it.
        ScrollRows(direction);
        // Rows count from 0 at the window's top. The window moved by one row, so one row back is
        // enough for a caret that was inside it.
        const std::int32_t shown = ScreenRowOf(CaretXY());
        if (shown < 0)
            MoveCaretRows(1, false);
        else if (shown >= visibleLines_)
            MoveCaretRows(-1, false);
        return;
    }
    // A caret already outside the window is only brought into view; the scroll step itself is
    // dropped.
    if (caretY_ < topLine_ || caretY_ >= topLine_ + visibleLines_) {
        EnsureCaretVisible();
        return;
    }
    SetTopLine(topLine_ + direction);
    // Taken from topLine_ after SetTopLine, so it reflects the window as it now stands. With 20
    // visible lines and the top going from 10 to 9, the last visible line is 28 and a caret on 29
    // moves up one.
    const std::int32_t lastVisible = topLine_ + visibleLines_ - 1;
    if (caretY_ > lastVisible)
        MoveCaretVert(lastVisible - caretY_, false);
    else if (caretY_ < topLine_)
        MoveCaretVert(topLine_ - caretY_, false);
    EnsureCaretVisible();
    Invalidate();
}

}  // namespace vor
