// The caret, the selection and the conversions between character, display and pixel positions.
#include <algorithm>
#include <cmath>

#include "base/utf8.h"
#include "text/charsteps.h"
#include "editor/customvoredit.h"
#include "text/miscprocs.h"

namespace vor {

namespace {

constexpr TVorStatusChanges kSelection{TVorStatusChange::scSelection};

}  // namespace

// Takes a 1-based line and counts bytes, not display cells, so LineLength + 1 is the column just
// behind the last byte.
std::int32_t TCustomVorEdit::LineLength(std::int32_t line) const noexcept
{
    return static_cast<std::int32_t>(lines_->LineView(line - 1).size());
}

// ---- caret ----

std::int32_t TCustomVorEdit::SnapToCharStart(TPoint p) const noexcept
{
    // Single-byte text has no character to split, and a line outside the buffer has nothing to
    // look at, so the column comes back as given.
    if (encoding_ != TTextEncoding::Utf8 || replaying_ || p.Y < 1 || p.Y > lines_->Count())
        return p.X;
    const std::string_view line = lines_->LineView(p.Y - 1);
    // A file's byte-order mark is kept with the first line but is no text: nothing goes before it.
    // Marks of no width after it do not join it.
    constexpr auto kMarkSize = static_cast<std::int32_t>(utf8::kByteOrderMark.size());
    const std::int32_t start = charsteps::CharStart(line, p.X, encoding_);
    // The mark takes three bytes, so on the first line columns 1 to 3 all come out as 4.
    if (p.Y == 1 && start <= kMarkSize && line.starts_with(utf8::kByteOrderMark))
        return kMarkSize + 1;
    return start;
}

// Limits the position to the text, then stores it. The selection is not touched: callers set its
// ends themselves through SetSelAnchor and SetSelHead.
void TCustomVorEdit::PlaceCaret(TPoint position, bool scroll)
{
    FirePaintTransient(TTransientType::ttBefore);
    const bool pastEol = HasOption(TVorEditorOption::eoScrollPastEol);
    std::int32_t y = std::min(position.Y, lines_->Count());
    std::int32_t maxX = 0;
    // An empty buffer ends up here too, as the row was cut to a count of 0. The caret then stands
    // on row 1, while LimitSelectionEnd gives the selection row 0.
    if (y < 1) {
        y = 1;
        maxX = pastEol ? maxLeftChar_ : 1;
    } else {
        maxX = pastEol ? maxLeftChar_ : LineLength(y) + 1;
    }
    // Snapping comes after the limits, because a limit may itself fall inside a multi-byte
    // character. The lower bound is applied last, so the column handed on is at least 1.
    const std::int32_t x = SnapToCharStart(TPoint{std::max(std::min(position.X, maxX), 1), y});
    if (x != caretX_ || y != caretY_) {
        BeginUpdateLock();
        if (x != caretX_) {
            caretX_ = x;
            ReportStatus({TVorStatusChange::scCaretX});
        }
        if (y != caretY_) {
            caretY_ = y;
            ReportStatus({TVorStatusChange::scCaretY});
        }
        desiredColumn_ = LogicalToDisplay(CaretXY()).X;
        if (scroll)
            EnsureCaretVisible(false);
        stateFlags_.Include(TVorStateFlag::stCaretMoved).Include(TVorStateFlag::stScrollbarsDirty);
        EndUpdateLock();
    }
    FirePaintTransient(TTransientType::ttAfter);
    // Also reached when the caret did not move, so after each call the desired column is the
    // caret's own, counted in display cells.
    desiredColumn_ = LogicalToDisplay(CaretXY()).X;
}

// ---- selection ----

TPoint TCustomVorEdit::LimitSelectionEnd(TPoint p) const noexcept
{
    p.X = ClampInt(p.X, 1, maxLeftChar_);
    p.Y = lines_->Count() == 0 ? 0 : ClampInt(p.Y, 1, lines_->Count());
    // Only the normal mode stops at the line's end. On a line of 10 bytes column 50 becomes 11,
    // while the other modes keep 50 if maxLeftChar_ allows it. On row 0 of an empty buffer the
    // column is 1.
    if (selectionMode_ == TVorSelectionMode::smNormal)
        p.X = std::min(p.X, p.Y >= 1 ? LineLength(p.Y) + 1 : 1);
    p.X = SnapToCharStart(p);
    return p;
}

// Puts both ends on one place, which drops any selection. To select a range, call this first and
// SetSelHead after it; the other way round the head would be lost.
void TCustomVorEdit::SetSelAnchor(TPoint position)
{
    const TPoint p = LimitSelectionEnd(position);
    // Asked before the ends are overwritten, since the lines of the old selection have to be
    // repainted without it.
    const bool hadSelection = HasSelection();
    if (hadSelection)
        InvalidateTextLines(std::min({selAnchor_.Y, selHead_.Y, p.Y}), std::max({selAnchor_.Y, selHead_.Y, p.Y}));
    const bool moved = selAnchor_ != p || selHead_ != p;
    selAnchor_ = p;
    selHead_ = p;
    if (hadSelection || moved)
        ReportStatus(kSelection);
}

void TCustomVorEdit::SetSelHead(TPoint position)
{
    if (HasOption(TVorEditorOption::eoNoSelection))
        return;
    const TPoint p = LimitSelectionEnd(position);
    if (p == selHead_)
        return;
    if (selectionMode_ == TVorSelectionMode::smColumn && p.X != selHead_.X)
        InvalidateTextLines(std::min({selAnchor_.Y, selHead_.Y, p.Y}), std::max({selAnchor_.Y, selHead_.Y, p.Y}));
    else
        InvalidateTextLines(std::min(selHead_.Y, p.Y), std::max(selHead_.Y, p.Y));
    selHead_ = p;
    ReportStatus(kSelection);
}

// The caret is independent of the two ends and need not stand on either of them.
void TCustomVorEdit::SetCaretAndSelection(TPoint caret, TPoint anchor, TPoint head)
{
    BeginUpdateLock();
    PlaceCaret(caret, true);
    SetSelAnchor(anchor);
    SetSelHead(head);
    EndUpdateLock();
}

void TCustomVorEdit::MoveCaretAndSelection(TPoint from, TPoint to, bool extend)
{
    if (HasOption(TVorEditorOption::eoGroupUndo))
        undoList_->AddGroupBreak();
    BeginUpdateLock();
    if (extend) {
        // A column block of no width is no selection yet, but one being drawn: moving on from
        // its moving end keeps its anchor.
        if (!HasSelection() && selHead_ != from)
            SetSelAnchor(from);
        // With eoNoSelection set this returns at once, so extending moves the caret but selects
        // nothing.
        SetSelHead(to);
    } else {
        SetSelAnchor(to);
    }
    PlaceCaret(to, true);
    EndUpdateLock();
}

void TCustomVorEdit::SetSelectionMode(TVorSelectionMode value)
{
    if (value == selectionMode_)
        return;
    // Stored before the ends are limited and HasSelection is asked, as both go by the current
    // mode.
    selectionMode_ = value;
    LimitSelectionToMode();
    if (HasSelection())
        Invalidate();
    ReportStatus(kSelection);
}

void TCustomVorEdit::LimitSelectionToMode() noexcept
{
    // The other modes allow ends right of the text, so only a switch to the normal mode has to
    // pull them back.
    if (selectionMode_ != TVorSelectionMode::smNormal)
        return;
    selAnchor_ = LimitSelectionEnd(selAnchor_);
    selHead_ = LimitSelectionEnd(selHead_);
}

TPoint TCustomVorEdit::SelFirst() const noexcept { return EarlierPoint(selAnchor_, selHead_); }
TPoint TCustomVorEdit::SelLast() const noexcept { return LaterPoint(selAnchor_, selHead_); }

bool TCustomVorEdit::HasSelection() const noexcept
{
    // The ends of a column block in a UTF-8 document may stand on different bytes of one display
    // column, or on the same byte of different ones.
    if (selectionMode_ == TVorSelectionMode::smColumn && encoding_ == TTextEncoding::Utf8 && selAnchor_.Y != selHead_.Y)
        return LogicalToDisplay(selAnchor_).X != LogicalToDisplay(selHead_).X;
    return selAnchor_.X != selHead_.X ||
           (selAnchor_.Y != selHead_.Y && selectionMode_ != TVorSelectionMode::smColumn);
}

// A column block does not count, however many lines it spans.
bool TCustomVorEdit::HasMultiLineSelection() const noexcept
{
    return selAnchor_.Y != selHead_.Y && selectionMode_ != TVorSelectionMode::smColumn;
}

// Compares columns only, and measures the caret's line: if that has 10 bytes, the last end must be
// at column 11 or beyond.
bool TCustomVorEdit::SelectionCoversLineFromStart() const
{
    return SelFirst().X <= 1 && LineLength(caretY_) < SelLast().X && HasSelection();
}

// Gives the block's byte columns on line y, the right one exclusive. In UTF-8 they differ from
// line to line: display columns 2 to 4 are bytes 2 to 4 in "abc", but 3 to 5 in "éab", whose first
// character takes two bytes.
std::pair<std::int32_t, std::int32_t> TCustomVorEdit::ColumnSpanOnLine(std::int32_t y) const
{
    const TPoint first = SelFirst();
    const TPoint last = SelLast();
    if (encoding_ != TTextEncoding::Utf8)
        return {std::min(first.X, last.X), std::max(first.X, last.X)};
    const std::int32_t a = LogicalToDisplay(first).X;
    const std::int32_t b = LogicalToDisplay(last).X;
    // On an end's own line the end is the column: display cells would not tell it from the marks
    // of no width beside it.
    const TPoint left = a <= b ? first : last;
    const TPoint right = a <= b ? last : first;
    const auto column = [this, y](TPoint end, std::int32_t display) {
        return end.Y == y ? end.X : SnapToCharStart(TPoint{DisplayToLogical(TPoint{display, y}).X, y});
    };
    return {column(left, std::min(a, b)), column(right, std::max(a, b))};
}

bool TCustomVorEdit::IsPointInSelection(TPoint p) const
{
    const TPoint first = SelFirst();
    const TPoint last = SelLast();
    // Equal ends select nothing, in line mode as well, so this has to come before the mode is
    // looked at.
    if (p.Y < first.Y || p.Y > last.Y || first == last)
        return false;
    switch (selectionMode_) {
    case TVorSelectionMode::smLine:
        return true;
    case TVorSelectionMode::smColumn: {
        const auto [left, right] = ColumnSpanOnLine(p.Y);
        return p.X >= left && p.X < right;
    }
    case TVorSelectionMode::smNormal:
        break;
    }
    // From (3,2) to (5,4), given as column and line, the point (3,2) is inside, so is (9,2) even
    // if its line is shorter, and (5,4) is outside.
    if (p.Y == first.Y && p.X < first.X)
        return false;
    if (p.Y < last.Y)
        return true;
    return p.X < last.X;
}

std::string TCustomVorEdit::SelectedText() const
{
    return SelectionText(!HasOption(TVorEditorOption::eoTrimTrailingSpaces));
}

std::string TCustomVorEdit::SelectionText(bool padColumns) const
{
    if (!HasSelection())
        return {};
    const TPoint first = SelFirst();
    const TPoint last = SelLast();
    // Characters [from, to) of a line, 1-based; missing characters count as nothing.
    auto part = [this](std::int32_t line, std::int32_t from, std::int32_t to) {
        const std::string_view text = lines_->LineView(line - 1);
        const auto begin = static_cast<std::size_t>(std::max(from, 1) - 1);
        if (begin >= text.size() || to <= from)
            return std::string();
        // substr stops at the end of the text, so columns 2 to 9 of "abc" give "bc".
        return std::string(text.substr(begin, static_cast<std::size_t>(to - std::max(from, 1))));
    };
    std::string result;
    switch (selectionMode_) {
    case TVorSelectionMode::smNormal:
        if (first.Y == last.Y)
            return part(first.Y, first.X, last.X);
        result = part(first.Y, first.X, LineLength(first.Y) + 1);
        result += "\r\n";
        for (std::int32_t y = first.Y + 1; y < last.Y; ++y) {
            result.append(lines_->LineView(y - 1));
            result += "\r\n";
        }
        result += part(last.Y, 1, last.X);
        return result;
    case TVorSelectionMode::smLine:
        for (std::int32_t y = first.Y; y <= last.Y; ++y) {
            result.append(lines_->LineView(y - 1));
            // The buffer's last line gets no break. InsertPasted tells by a closing break whether
            // the text was made of whole lines.
            if (y < lines_->Count())
                result += "\r\n";
        }
        return result;
    case TVorSelectionMode::smColumn: {
        for (std::int32_t y = first.Y; y <= last.Y; ++y) {
            // Worked out anew for each line, because one display column can be a different byte on
            // each.
            const auto [left, right] = ColumnSpanOnLine(y);
            std::string piece = part(y, left, right);
            if (padColumns)
                piece.resize(piece.size() + static_cast<std::size_t>(std::max(right - left - ColumnCells(piece), 0)), ' ');
            result += piece;
            if (y < last.Y)
                result += "\r\n";
        }
        return result;
    }
    }
    return result;
}

// ---- coordinates ----

std::int32_t TCustomVorEdit::ColumnCells(std::string_view text) const noexcept
{
    const auto end = static_cast<std::int32_t>(text.size()) + 1;
    if (encoding_ != TTextEncoding::Utf8)
        return end - 1;
    return static_cast<std::int32_t>(charsteps::CellsBefore(text, end, tabWidth_, encoding_));
}

// With a tab width of 8, column 3 of "a", tab, "b" is display column 9: the letter takes one cell
// and the tab fills up to 8. Positions outside the buffer come back unchanged.
TPoint TCustomVorEdit::LogicalToDisplay(TPoint p) const
{
    if (p.Y - 1 >= lines_->Count() || p.Y < 1)
        return p;
    // The characters before the column, expanded, and one column for each missing character.
    const std::int64_t count = columnMark_.CellsBefore(p.Y, lines_->LineView(p.Y - 1), p.X, textGeneration_, tabWidth_, encoding_);
    return TPoint{static_cast<std::int32_t>(count + 1), p.Y};
}

TPoint TCustomVorEdit::DisplayToLogical(TPoint p) const
{
    if (p.Y > lines_->Count() || p.Y < 1)
        return p;
    const std::string_view text = lines_->LineView(p.Y - 1);
    const charsteps::TCellPoint from = columnMark_.StartFor(p.Y, text, p.X, textGeneration_, tabWidth_, encoding_);
    if (encoding_ == TTextEncoding::Utf8)
        return TPoint{charsteps::ColumnAtCell(text, p.X, tabWidth_, encoding_, from), p.Y};
    // Runs without a tab are skipped whole: a long line costs no more than finding its tabs.
    const std::int64_t target = p.X;
    // sum counts the cells passed and index the bytes passed. Since the target cell is counted
    // too, index ends as the 1-based column.
    std::int64_t sum = from.Cells;
    std::size_t index = from.Offset;
    while (sum < target) {
        if (index >= text.size()) {
            // Each cell behind the text counts as one column, matching LogicalToDisplay, so
            // positions past the end convert back to themselves.
            index += static_cast<std::size_t>(target - sum);
            break;
        }
        const std::size_t tab = std::min(text.find('\t', index), text.size());
        const auto run = static_cast<std::int64_t>(tab - index);
        if (sum + run >= target) {
            index += static_cast<std::size_t>(target - sum);
            break;
        }
        sum += run;
        index = tab;
        if (index < text.size()) {
            // Goes to the next tab stop, which may overshoot the target. In "a", tab, "b" with
            // width 8, display columns 2 to 8 all give column 2, the tab itself.
            sum += tabWidth_ - (sum % tabWidth_);
            ++index;
        }
    }
    return TPoint{static_cast<std::int32_t>(index), p.Y};
}

TPoint TCustomVorEdit::PixelToPosition(std::int32_t x, std::int32_t y) const
{
    if (wordWrap_)
        return WrappedPixelToPosition(x, y);
    const double cell = charWidth_ > 0 ? charWidth_ : 1;
    // Rounds to the nearest border between cells, so the right half of a character leads to the
    // column after it. With cells of 8 pixels, a gutter of 30 and leftChar_ 1, x = 35 gives column
    // 1 and x = 36 gives column 2.
    const auto column = static_cast<std::int32_t>(
        std::lround((x + static_cast<double>(leftChar_) * charWidth_ - gutterWidth_ - 2) / cell));
    // A point above or below the window counts as its first or last pixel row. The line may still
    // lie past the end of the buffer, which PlaceCaret corrects.
    y = std::max(std::min(y, visibleLines_ * lineHeight_ - 1), 0);
    const std::int32_t line = (lineHeight_ > 0 ? y / lineHeight_ : 0) + topLine_;
    return DisplayToLogical(TPoint{column, line});
}

TPoint TCustomVorEdit::PositionToPixel(TPoint position) const
{
    if (wordWrap_)
        return WrappedPositionToPixel(position);
    const TPoint display = LogicalToDisplay(position);
    // Nothing is limited to the window: a line above topLine_ gets a negative y.
    return TPoint{(display.X - 1) * charWidth_ + textOffset_, (display.Y - topLine_) * lineHeight_};
}

}  // namespace vor
