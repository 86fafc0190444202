// The pointer and the scroll bars: placing the caret and selecting with the mouse, scrolling while
// drag-selecting outside the window, the scroll bars with their hint, the wheel, gutter clicks and
// the cursor shape.
#include <algorithm>
#include <cstdlib>

#include "base/codepage.h"
#include "base/exceptions.h"
#include "editor/customvoredit.h"
#include "highlight/highlighter.h"
#include "platform/editorhost.h"
#include "text/miscprocs.h"

namespace vor {

namespace {

constexpr const char* kTopLineHint = "Top Line: %d";
constexpr const char* kTopToBottomHint = "%d - %d";
constexpr std::int32_t kHintMaxWidth = 200;
// A wheel reports 120 units for one notch. MouseWheel gathers smaller steps until they fill one.
constexpr std::int32_t kWheelNotch = 120;
// The vertical bar's range is 16 bits wide; longer documents are scaled onto it.
constexpr std::int32_t kScrollRange = 32767;

// Cells (or lines) per timer tick: one for every cell of distance outside the text area.
std::int32_t ScrollSpeed(std::int32_t pos, std::int32_t extent, std::int32_t cell)
{
    // With 8 pixel cells and an extent of 800, a position of 801 gives (1 + 8) / 8 = 1 and 808
    // gives 2. A position equal to the extent gives 0.
    const std::int32_t beyond = pos - extent;
    if (beyond > 0)
        return (beyond + cell) / cell;
    // Division rounds towards zero, so the left or upper side mirrors the other: -1 gives -9 / 8 =
    // -1, and -8 gives -2.
    if (pos < 0)
        return (pos - cell) / cell;
    return 0;
}

}  // namespace

// ---- buttons ----

void TCustomVorEdit::MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y)
{
    // Where the desktop has a primary selection, the middle button pastes it at the pointer.
    if (button == TMouseButton::mbMiddle && primarySelection_ != nullptr && x >= gutterWidth_) {
        host_->SetFocus();
        PastePrimarySelection(PixelToPosition(x, y));
        return;
    }
    const bool left = button == TMouseButton::mbLeft;
    if (HasSelection() && button == TMouseButton::mbRight && HasOption(TVorEditorOption::eoRightMouseMovesCursor) &&
        !IsPointInSelection(PixelToPosition(x, y))) {
        // Collapsing the selection lets this right press pass the check below, which returns while
        // something is selected, so the caret can move to the pointer.
        selHead_ = selAnchor_;
        InvalidateTextLines(-1, -1);
    }
    // Taken before the caret moves: a press with Shift extends from this anchor at the end,
    // whatever the steps between do to the selection.
    const TPoint anchor = selAnchor_;
    // Other buttons keep a selection for the context menu.
    if (!left && HasSelection())
        return;
    bool hadSelection = false;
    if (left) {
        // The second press of a double click; DblClick does the work.
        if ((shift & ssDouble) != 0)
            return;
        hadSelection = HasSelection();
        if (hadSelection) {
            // Only a press made while something is selected can become a drag, so the starting
            // point MouseMove measures from is needed only then.
            mouseDownX_ = x;
            mouseDownY_ = y;
        }
    }
    // The caret goes first, because the drag test and the selection code below read the pressed
    // position back through CaretXY().
    if (left || (button == TMouseButton::mbRight && HasOption(TVorEditorOption::eoRightMouseMovesCursor)))
        PlaceCaret(PixelToPosition(x, y), true);
    bool mayDrag = false;
    if (left) {
        // MouseMove ignores movement without the capture, so drag-selecting depends on it.
        host_->SetMouseCapture(true);
        stateFlags_.Exclude(TVorStateFlag::stWaitForDrag);
        // A press can start a drag only if text was selected before it, in normal mode, and the
        // press lies in that selection and clear of the gutter's edge.
        mayDrag = hadSelection && HasOption(TVorEditorOption::eoDragDropEditing) && x >= gutterWidth_ + 2 &&
                  selectionMode_ == TVorSelectionMode::smNormal && IsPointInSelection(CaretXY());
        if (!mayDrag)
            ProcessCommand(ecGotoXY, '\0', CaretXY());
    }
    if (mayDrag) {
        // The selection stays untouched until it is known what the press means: MouseMove starts
        // the drag, or MouseUp collapses the selection.
        stateFlags_.Include(TVorStateFlag::stWaitForDrag);
    } else if (!stateFlags_.Contains(TVorStateFlag::stDoubleClicked)) {
        if ((shift & ssShift) != 0) {
            // Both ends return to the old anchor before the head goes to the caret, so repeated
            // Shift clicks pivot on the same point.
            selAnchor_ = anchor;
            selHead_ = anchor;
            SetSelHead(CaretXY());
        } else {
            SetSelAnchor(CaretXY());
            if (HasOption(TVorEditorOption::eoAltSetsColumnMode) && selectionMode_ != TVorSelectionMode::smLine)
                SetSelectionMode((shift & ssAlt) != 0 ? TVorSelectionMode::smColumn : TVorSelectionMode::smNormal);
        }
    }
    // Only noted here. The click is reported by MouseUp, and only if the button is also released
    // over the gutter.
    if (x < gutterWidth_)
        stateFlags_.Include(TVorStateFlag::stGutterPressed);
    host_->SetFocus();
}

void TCustomVorEdit::MouseMove(TShiftState shift, std::int32_t x, std::int32_t y)
{
    if (host_->MouseCaptured() && stateFlags_.Contains(TVorStateFlag::stWaitForDrag)) {
        // Small jitters of the hand do not start a drag. Until the pointer has moved this far on
        // either axis, the selection is neither dragged nor extended.
        const std::int32_t distance = host_->DragDistance();
        if (std::abs(x - mouseDownX_) >= distance || std::abs(y - mouseDownY_) >= distance) {
            stateFlags_.Exclude(TVorStateFlag::stWaitForDrag);
            host_->BeginDrag();
        }
        return;
    }
    if ((shift & ssLeft) == 0 || !host_->MouseCaptured())
        return;
    TPoint p = PixelToPosition(x, y);
    // On an axis where the pointer is outside the window or over the gutter, the caret keeps its
    // place. From there on the timer moves it, at the speed worked out below.
    if (x < gutterWidth_ || x >= host_->ClientWidth())
        p.X = caretX_;
    if (y < 0 || y >= host_->ClientHeight())
        p.Y = caretY_;
    PlaceCaret(p, true);
    SetSelHead(CaretXY());
    scrollDeltaX_ = ScrollSpeed(x - gutterWidth_, visibleColumns_ * charWidth_, charWidth_);
    scrollDeltaY_ = ScrollSpeed(y, visibleLines_ * lineHeight_, lineHeight_);
    // The two speeds are kept in fields for DragScrollTimer. The timer runs only while one of them
    // is not zero, so coming back into the text area stops it.
    host_->SetDragScrollTimer(scrollDeltaX_ != 0 || scrollDeltaY_ != 0);
}

// Scrolls on while the pointer rests outside the text area and sends no moves, which is why the
// pointer's place is asked from the host. Each axis scrolls first, then puts the caret at the edge
// it moved towards and extends the selection to it.
void TCustomVorEdit::DragScrollTimer()
{
    const TPoint pointer = host_->PointerPosition();
    const TPoint p = PixelToPosition(pointer.X, pointer.Y);
    BeginUpdateLock();
    if (scrollDeltaX_ != 0) {
        SetLeftChar(leftChar_ + scrollDeltaX_);
        // Read after the scroll, so the caret lands at the edge of the new view. Scrolled from
        // column 1 by 2 with 80 columns visible, the view starts at 3 and the caret goes to 83.
        const std::int32_t column = leftChar_ + (scrollDeltaX_ > 0 ? visibleColumns_ : 0);
        PlaceCaret(TPoint{column, p.Y}, true);
        SetSelHead(CaretXY());
    }
    if (scrollDeltaY_ != 0 && wordWrap_) {
        // By rows: the pointer's column on the window's first or last row.
        ScrollRows(scrollDeltaY_ * (host_->ShiftKeyHeld() ? visibleLines_ : 1));
        PlaceCaret(PixelToPosition(pointer.X, scrollDeltaY_ > 0 ? (visibleLines_ - 1) * lineHeight_ : 0), true);
        SetSelHead(CaretXY());
    } else if (scrollDeltaY_ != 0) {
        // Shift turns each line of speed into a whole page: speed 2 with 40 visible lines asks for
        // 80 lines a tick.
        SetTopLine(topLine_ + scrollDeltaY_ * (host_->ShiftKeyHeld() ? visibleLines_ : 1));
        const std::int32_t line = topLine_ + (scrollDeltaY_ > 0 ? visibleLines_ - 1 : 0);
        PlaceCaret(TPoint{p.X, line}, true);
        SetSelHead(CaretXY());
    }
    EndUpdateLock();
}

void TCustomVorEdit::MouseUp(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y)
{
    // Stopped before the early return below, so no kind of release leaves the timer running.
    host_->SetDragScrollTimer(false);
    if (button == TMouseButton::mbRight && (shift & (ssLeft | ssMiddle)) == 0 && host_->HasPopupMenu())
        return;
    host_->SetMouseCapture(false);
    if (stateFlags_.Contains(TVorStateFlag::stGutterPressed) && x < gutterWidth_) {
        FireGutterClick(x, y);
    } else if (stateFlags_.Contains(TVorStateFlag::stWaitForDrag) &&
               !stateFlags_.Contains(TVorStateFlag::stDoubleClicked)) {
        // A press inside the selection that never became a drag.
        PlaceCaret(PixelToPosition(x, y), true);
        // Both ends go to the caret, which turns the unused press into a plain click that drops
        // the selection.
        SetSelAnchor(CaretXY());
        SetSelHead(CaretXY());
        stateFlags_.Exclude(TVorStateFlag::stWaitForDrag);
    }
    stateFlags_.Exclude(TVorStateFlag::stDoubleClicked).Exclude(TVorStateFlag::stGutterPressed);
}

// Without the capture MouseMove returns before it reaches the timer, so the timer has to be
// stopped here.
void TCustomVorEdit::MouseCaptureLost() { host_->SetDragScrollTimer(false); }

void TCustomVorEdit::DblClick(std::int32_t x, std::int32_t)
{
    if (x < gutterWidth_ + 2)
        return;
    if (!HasOption(TVorEditorOption::eoNoSelection))
        SelectWordAt(CaretXY());
    // The flag keeps MouseDown and MouseUp from replacing the word just selected. MouseUp clears
    // it.
    stateFlags_.Include(TVorStateFlag::stDoubleClicked);
    // With the capture gone, moving the mouse before the button is released does not stretch the
    // selection.
    host_->SetMouseCapture(false);
}

// With a highlighter, a word is a run of its identifier characters around the position, so a
// click right behind a word still finds it. Without one, letters and digits form words, and a
// click on any other character selects nothing.
void TCustomVorEdit::SelectWordAt(TPoint position)
{
    const std::int32_t x = ClampInt(position.X, 1, maxLeftChar_);
    const std::int32_t y = ClampInt(position.Y, 1, lines_->Count());
    const std::string_view line = lines_->LineView(y - 1);
    const auto n = static_cast<std::int32_t>(line.size());
    // Behind the last character there is no word, so only the caret moves. An empty line ends here
    // too, which keeps the lookups below inside the text.
    if (x >= n + 1) {
        PlaceCaret(TPoint{n + 1, y}, true);
        return;
    }
    auto at = [&line](std::int32_t column) { return static_cast<unsigned char>(line[static_cast<std::size_t>(column - 1)]); };
    std::int32_t start = 1;
    std::int32_t end = n + 1;
    if (highlighter_ != nullptr && !codepage::IsLeadByte(at(x))) {
        const TVorCharSet word = highlighter_->IdentifierChars() | NonAsciiChars();
        // The run ends before the first character that is no word character, which may be the
        // clicked one itself. In "a foo bar" a click on column 6, the space, gives end 6; the
        // search to the left then stops at column 2 and gives start 3, so "foo" is selected.
        for (std::int32_t i = x; i <= n; ++i)
            if (!word.test(at(i))) {
                end = i;
                break;
            }
        start = 0;
        for (std::int32_t i = x - 1; i >= 1; --i)
            if (!word.test(at(i))) {
                start = i + 1;
                break;
            }
    } else {
        const TVorCharSet nonAscii = NonAsciiChars();
        const auto alphaNumeric = [&nonAscii](unsigned char c) { return codepage::IsCharAlphaNumeric(c) || nonAscii.test(c); };
        if (!alphaNumeric(at(x)))
            return;
        // Here the clicked character belongs to the word, and the run grows from it both ways. The
        // end is the column just behind the last character.
        end = x;
        while (end <= n && alphaNumeric(at(end)))
            ++end;
        start = x;
        while (start > 1 && alphaNumeric(at(start - 1)))
            --start;
    }
    SetCaretAndSelection(TPoint{end, y}, TPoint{start, y}, TPoint{end, y});
    InvalidateGutterLines(y, y);
    InvalidateTextLines(y, y);
    ReportStatus({TVorStatusChange::scSelection});
}

void TCustomVorEdit::FireGutterClick(std::int32_t x, std::int32_t y)
{
    if (!OnGutterClick)
        return;
    const std::int32_t line = PixelToPosition(x, y).Y;
    if (line > lines_->Count())
        return;
    TVorEditMark* clicked = nullptr;
    std::int32_t offset = 0;
    // Marks are taken to stand side by side, each Xoffset wide. With a width of 12, a click at 15
    // passes the first mark, since 12 is not beyond it, and hits the second, which ends at 24.
    for (TVorEditMark* mark : marks_->MarksOfLine(line)) {
        if (mark == nullptr)
            break;
        offset += bookMarkOptions_->Xoffset();
        if (offset > x) {
            clicked = mark;
            break;
        }
    }
    // The handler is called for a click beside the marks as well, with a null mark.
    OnGutterClick(this, x, y, line, clicked);
}

// ---- scroll bars and wheel ----

std::int32_t TCustomVorEdit::ScrollPage(std::int32_t visible) const noexcept
{
    // Paging by one less keeps one line or column of the old view in sight.
    return HasOption(TVorEditorOption::eoScrollByOneLess) ? visible - 1 : visible;
}

void TCustomVorEdit::VScroll(TScrollCode code, std::int32_t position)
{
    const std::int32_t count = lines_->Count();
    switch (code) {
    case TScrollCode::scLineUp:
        SetTopLine(topLine_ - 1);
        break;
    case TScrollCode::scLineDown:
        SetTopLine(topLine_ + 1);
        break;
    case TScrollCode::scPageUp:
        SetTopLine(topLine_ - ScrollPage(visibleLines_));
        break;
    case TScrollCode::scPageDown:
        SetTopLine(topLine_ + ScrollPage(visibleLines_));
        break;
    case TScrollCode::scPosition:
    case TScrollCode::scTrack:
        SetTopLine(count <= kScrollRange ? position : MulDiv(count + visibleLines_ - 1, position, kScrollRange));
        // Shown after the scroll, because the hint's text is made from the new topLine_.
        if (HasOption(TVorEditorOption::eoShowScrollHint))
            ShowScrollHint(position);
        break;
    case TScrollCode::scTop:
        SetTopLine(1);
        break;
    case TScrollCode::scBottom:
        SetTopLine(count);
        break;
    case TScrollCode::scEndScroll:
        if (HasOption(TVorEditorOption::eoShowScrollHint))
            host_->HideScrollHint();
        break;
    }
    host_->UpdateNow();
}

void TCustomVorEdit::ShowScrollHint(std::int32_t trackPosition)
{
    const std::string text =
        scrollHintFormat_ == TScrollHintFormat::shfTopLineOnly
            ? Format(kTopLineHint, topLine_)
            : Format(kTopToBottomHint, topLine_, topLine_ + std::min(visibleLines_, lines_->Count() - topLine_));
    const TPoint size = host_->ScrollHintSize(text, kHintMaxWidth);
    std::int32_t y = 10;
    if (HasOption(TVorEditorOption::eoScrollHintFollows)) {
        const std::int32_t arrow = host_->ScrollBarArrowHeight();
        // At least 1, since it divides the track position below.
        const std::int32_t maximum = std::max(host_->ScrollBar(TScrollBarKind::sbVertical).Max, 1);
        // The position is scaled to the track between the two arrows. With a height of 420, arrows
        // of 10 and a hint 20 high, position 50 of 100 gives 10 + 200 + 10 = 220.
        y = arrow + MulDiv(host_->ClientHeight() - 2 * arrow, trackPosition, maximum) + size.Y / 2;
    }
    host_->ShowScrollHint(text, scrollHintColor_, TPoint{host_->ClientWidth() - size.X - 4, y});
}

void TCustomVorEdit::HScroll(TScrollCode code, std::int32_t position)
{
    switch (code) {
    case TScrollCode::scLineUp:
        SetLeftChar(leftChar_ - 1);
        break;
    case TScrollCode::scLineDown:
        SetLeftChar(leftChar_ + 1);
        break;
    case TScrollCode::scPageUp:
        SetLeftChar(leftChar_ - ScrollPage(visibleColumns_));
        break;
    case TScrollCode::scPageDown:
        SetLeftChar(leftChar_ + ScrollPage(visibleColumns_));
        break;
    case TScrollCode::scPosition:
    case TScrollCode::scTrack:
        // Columns are not scaled onto the bar as lines are: the position is the column itself.
        SetLeftChar(position);
        break;
    case TScrollCode::scTop:
        SetLeftChar(1);
        break;
    case TScrollCode::scBottom:
        SetLeftChar(maxLeftChar_);
        break;
    case TScrollCode::scEndScroll:
        break;
    }
}

void TCustomVorEdit::MouseWheel(std::int32_t delta, TShiftState shift)
{
    std::int32_t linesPerNotch = host_->WheelScrollLines();
    if ((shift & ssCtrl) != 0)
        linesPerNotch = HasOption(TVorEditorOption::eoHalfPageScroll) ? visibleLines_ / 2 : visibleLines_;
    // Fine wheels send parts of a notch. Three deltas of 50 add up to 150: one notch is scrolled
    // and 30 stays for the next call. The remainder keeps its sign, so turning back first uses it
    // up.
    wheelAccumulator_ += delta;
    const std::int32_t notches = wheelAccumulator_ / kWheelNotch;
    wheelAccumulator_ %= kWheelNotch;
    // -1 is the desktop's "one page per notch".
    if (linesPerNotch == -1 || linesPerNotch > visibleLines_)
        linesPerNotch = visibleLines_;
    if (wordWrap_)
        ScrollRows(-notches * linesPerNotch);
    else
        SetTopLine(topLine_ - notches * linesPerNotch);
    host_->UpdateNow();
}

std::int32_t TCustomVorEdit::CursorAt(std::int32_t x, std::int32_t y) const
{
    if (x < gutterWidth_)
        return gutter_->Cursor();
    // At least 1, so a width of zero cannot divide. With cells of 8, a gutter of 30 and leftChar_
    // 1, x = 32 gives (32 + 8 - 30 - 2) / 8 = column 1.
    const std::int32_t cell = std::max(charWidth_, 1);
    // The display column is taken as a column as it is.
    const TPoint p = wordWrap_ ? PixelToPosition(x, y)
                               : TPoint{(x + leftChar_ * charWidth_ - gutterWidth_ - 2) / cell,
                                        y / std::max(lineHeight_, 1) + topLine_};
    // The plain pointer over selected text shows that a press there may drag it.
    if (HasOption(TVorEditorOption::eoDragDropEditing) && IsPointInSelection(p))
        return crDefault;
    return crIBeam;
}

}  // namespace vor
