// The window onto the text: top line and left column, scroll bars, cell metrics, caret, repainting.
#include <algorithm>
#include <cstdlib>

#include "editor/customvoredit.h"
#include "highlight/highlighter.h"
#include "platform/editorhost.h"
#include "platform/fontmetrics.h"
#include "text/miscprocs.h"

namespace vor {

// ---- top line and left column ----

void TCustomVorEdit::SetTopLine(std::int32_t value)
{
    const std::int32_t limit = HasOption(TVorEditorOption::eoScrollPastEof) ? lines_->Count()
                                                                             : lines_->Count() - visibleLines_ + 1;
    // The lower bound is applied last, because a text shorter than the window gives a limit of
    // zero or less and the top line must stay at 1 or above.
    value = std::max(std::min(value, limit), 1);
    if (value == topLine_)
        return;
    const std::int32_t delta = topLine_ - value;
    topLine_ = value;
    // topRow_ counts wrapped rows within the old top line, so it means nothing for a new one. The
    // early return above keeps it when the line stays the same.
    topRow_ = 0;
    UpdateScrollBars();
    // Wrapped lines are rows of many heights: nothing to move, all to paint again.
    if (std::abs(delta) < visibleLines_ && HandleAllocated() && !stateFlags_.Contains(TVorStateFlag::stLinesChanging) &&
        !wordWrap_)
        host_->ScrollContents(delta * lineHeight_, TRect{0, 0, host_->ClientWidth(), host_->ClientHeight()});
    else
        Invalidate();
    ReportStatus({TVorStatusChange::scTopLine});
}

void TCustomVorEdit::SetLeftChar(std::int32_t value)
{
    const std::int32_t limit =
        HasOption(TVorEditorOption::eoScrollPastEol) ? maxLeftChar_ : lines_->LongestLineLength();
    // Wrapped text has nothing off to the side, so its left column is pinned to 1. Otherwise a
    // longest line of 120 with 80 columns visible allows 120 - 80 + 1 = 41.
    value = wordWrap_ ? 1 : std::max(std::min(value, limit - visibleColumns_ + 1), 1);
    if (value == leftChar_)
        return;
    leftChar_ = value;
    // The pixel at which column 1 would start, negative once scrolled far enough. With a gutter of
    // 40, cells of 8 and left column 11 it is 40 - 80 + 2 = -38, so column 11 lands at 42, two
    // pixels right of the gutter. SetGutterWidth uses the same formula, and the two must change
    // together.
    textOffset_ = gutterWidth_ - (value - 1) * charWidth_ + 2;
    UpdateScrollBars();
    InvalidateTextLines(-1, -1);
    ReportStatus({TVorStatusChange::scLeftChar});
}

void TCustomVorEdit::EnsureCaretVisible(bool center)
{
    // Under the lock UpdateScrollBars only marks the bars dirty, so scrolling both ways does not
    // set them twice. Every return path has to release the lock.
    BeginUpdateLock();
    if (wordWrap_) {
        EnsureCaretRowVisible(center);
        EndUpdateLock();
        return;
    }
    const std::int32_t x = LogicalToDisplay(CaretXY()).X;
    if (x < leftChar_)
        SetLeftChar(x);
    else if (x > leftChar_ + visibleColumns_)
        SetLeftChar(x - visibleColumns_ + 1);
    else
        SetLeftChar(leftChar_);
    if (!center) {
        if (caretY_ < topLine_)
            SetTopLine(caretY_);
        else if (caretY_ > topLine_ + std::max(1, visibleLines_) - 1)
            SetTopLine(caretY_ - visibleLines_ + 1);
        else
            SetTopLine(topLine_);
    } else if (caretY_ < topLine_ - 1) {
        SetTopLine(caretY_ - visibleLines_ / 2 < 0 ? 1 : caretY_ - visibleLines_ / 2 + 1);
    } else if (caretY_ > topLine_ + visibleLines_ - 2) {
        SetTopLine(caretY_ - visibleLines_ + 1 + visibleLines_ / 2);
    }
    EndUpdateLock();
}

// ---- scroll bars ----

void TCustomVorEdit::UpdateScrollBars()
{
    // Nothing reaches the host without a window or during a lock. The flag records that the bars
    // are behind, and the next call that gets through clears it.
    if (!HandleAllocated() || updateLock_ > 0) {
        stateFlags_.Include(TVorStateFlag::stScrollbarsDirty);
        return;
    }
    stateFlags_.Exclude(TVorStateFlag::stScrollbarsDirty);
    const bool hideShow = HasOption(TVorEditorOption::eoHideShowScrollbars);
    const bool disableArrows = HasOption(TVorEditorOption::eoDisableScrollArrows);
    const bool horizontal = scrollBars_ == TScrollStyle::ssHorizontal || scrollBars_ == TScrollStyle::ssBoth;
    const bool vertical = scrollBars_ == TScrollStyle::ssVertical || scrollBars_ == TScrollStyle::ssBoth;
    host_->ShowScrollBar(TScrollBarKind::sbHorizontal, horizontal);
    host_->ShowScrollBar(TScrollBarKind::sbVertical, vertical);

    if (horizontal) {
        TScrollBarState bar;
        bar.Min = 1;
        bar.Max = HasOption(TVorEditorOption::eoScrollPastEol) ? maxLeftChar_
                                                                : std::max(lines_->LongestLineLength(), 1);
        bar.Page = visibleColumns_;
        bar.Position = leftChar_;
        // Wrapped text has nothing to the right.
        if (wordWrap_)
            bar.Max = std::max(visibleColumns_, 1);
        if (hideShow && bar.Max == 1) {
            bar.Max = 2;
            bar.Position = 1;
        }
        host_->SetScrollBar(TScrollBarKind::sbHorizontal, bar, hideShow);
        // With eoDisableScrollArrows this is one past the last visible column. For 80 visible
        // columns and a Max of 120, left column 41 gives 121 and the right arrow goes off, while
        // 40 gives 120 and both stay on.
        const std::int32_t w = visibleColumns_ + (disableArrows ? leftChar_ : 0);
        TScrollArrows arrows = TScrollArrows::saDisableBoth;
        if (!disableArrows && w < bar.Max) {
            arrows = TScrollArrows::saEnableBoth;
        } else if (leftChar_ > 1 || w < bar.Max) {
            arrows = TScrollArrows::saEnableBoth;
            if (leftChar_ <= 1)
                arrows = TScrollArrows::saDisableLeftUp;
            else if (bar.Max < w)
                arrows = TScrollArrows::saDisableRightDown;
        }
        host_->EnableScrollBarArrows(TScrollBarKind::sbHorizontal, arrows);
    }

    if (vertical) {
        const std::int32_t count = lines_->Count();
        // The extra range lets the last line reach the top: 100 lines with 30 visible give 129,
        // and 129 - 30 + 1 = 100, the limit SetTopLine uses with the same option.
        const std::int32_t n = count + (HasOption(TVorEditorOption::eoScrollPastEof) ? visibleLines_ - 1 : 0);
        TScrollBarState bar;
        if (n > 32767) {
            // The bar's range is 16 bits wide: scale the document onto it.
            bar = TScrollBarState{0, 32767, MulDiv(32767, visibleLines_, n), MulDiv(32767, topLine_, n)};
        } else {
            bar = TScrollBarState{1, std::max(1, n), visibleLines_, topLine_};
        }
        if (hideShow && bar.Max == 1) {
            bar.Max = 2;
            bar.Position = 1;
        }
        host_->SetScrollBar(TScrollBarKind::sbVertical, bar, hideShow);
        TScrollArrows arrows = TScrollArrows::saEnableBoth;
        if (!disableArrows && visibleLines_ < count) {
            arrows = TScrollArrows::saEnableBoth;
        } else if (topLine_ <= 1 && visibleLines_ >= count) {
            arrows = TScrollArrows::saDisableBoth;
        } else if (topLine_ > 1 && count + 1 - topLine_ - visibleLines_ == 0) {
            arrows = TScrollArrows::saDisableRightDown;
        } else if (topLine_ <= 1) {
            arrows = TScrollArrows::saDisableLeftUp;
        }
        host_->EnableScrollBarArrows(TScrollBarKind::sbVertical, arrows);
    }
}

// ---- metrics ----

bool TCustomVorEdit::StyleInUse(TFontStyle style) const
{
    // A highlighter's attributes take the place of the font's own style, and one attribute with
    // the style is enough.
    if (highlighter_ == nullptr)
        return drawFont_.Style.Contains(style);
    for (int i = 0; i < highlighter_->AttributeCount(); ++i)
        if (const THighlighterAttributes* attribute = highlighter_->AttributeAt(i);
            attribute != nullptr && attribute->Style().Contains(style))
            return true;
    return false;
}

void TCustomVorEdit::RecalcCharExtent()
{
    const TFontStyles italic = StyleInUse(TFontStyle::fsItalic) ? TFontStyles{TFontStyle::fsItalic} : TFontStyles{};
    const TFontStyles bold = StyleInUse(TFontStyle::fsBold) ? TFontStyles{TFontStyle::fsBold} : TFontStyles{};
    // One cell size serves all the text, so the height is measured in italic and the width in bold
    // as soon as either is in use.
    lineHeight_ = metrics_.CellSize(drawFont_, italic).Height + extraLineSpacing_;
    charWidth_ = metrics_.CellSize(drawFont_, bold).Width;
}

void TCustomVorEdit::SizeChanged()
{
    if (HandleAllocated()) {
        // Only whole cells count: a client width of 800 with a gutter of 40 and cells of 8 gives
        // 758 / 8 = 94. The test keeps an unmeasured font from dividing by zero.
        visibleColumns_ = charWidth_ > 0 ? (host_->ClientWidth() - gutterWidth_ - 2) / charWidth_ : 0;
        visibleLines_ = lineHeight_ > 0 ? host_->ClientHeight() / lineHeight_ : 0;
    }
    // Setting them to themselves applies their limits to the new window size.
    SetLeftChar(leftChar_);
    SetTopLine(topLine_);
    if (wordWrap_) {
        // At a new width the top line may wrap into fewer rows, so SetTopRow brings topRow_ back
        // into range. It repaints only when the top row changes, hence the Invalidate after it.
        SetTopRow(topLine_, topRow_);
        Invalidate();
    }
    UpdateScrollBars();
}

void TCustomVorEdit::FontChanged()
{
    // The cell size comes first, since the window's line and column counts and the gutter width
    // are computed from it. The caret is rebuilt after them, because its shape and place depend on
    // the results.
    RecalcCharExtent();
    SizeChanged();
    if (gutter_->ShowLineNumbers())
        GutterChanged(gutter_.get());
    else
        UpdateScrollBars();
    InitializeCaret();
    Invalidate();
}

void TCustomVorEdit::GutterChanged(TObject*)
{
    // The digit count has to be current before the width is computed from it.
    if (gutter_->ShowLineNumbers() && gutter_->AutoSize())
        gutter_->UpdateAutoDigitCount(lines_->Count());
    const std::int32_t width = gutter_->ComputedWidth(charWidth_);
    if (width == gutterWidth_)
        InvalidateGutterLines(-1, -1);
    else
        SetGutterWidth(width);
}

void TCustomVorEdit::SetGutterWidth(std::int32_t value)
{
    value = std::max(value, 0);
    if (value == gutterWidth_)
        return;
    gutterWidth_ = value;
    textOffset_ = value - (leftChar_ - 1) * charWidth_ + 2;
    if (HandleAllocated()) {
        // With word wrap this is also the wrap width, so WrappedRows drops its stored rows on its
        // next call after a change.
        visibleColumns_ = charWidth_ > 0 ? (host_->ClientWidth() - gutterWidth_ - 2) / charWidth_ : 0;
        UpdateScrollBars();
        Invalidate();
    }
}

// ---- caret ----

bool TCustomVorEdit::Focused() const { return HandleAllocated() && host_->Focused(); }

void TCustomVorEdit::InitializeCaret()
{
    if (!Focused())
        return;
    TPoint size;
    switch (insertMode_ ? insertCaret_ : overwriteCaret_) {
    case TVorEditCaretType::ctVerticalLine:
        size = TPoint{2, lineHeight_ - 2};
        caretCellOffset_ = TPoint{-1, 0};
        break;
    case TVorEditCaretType::ctHorizontalLine:
        size = TPoint{charWidth_, 2};
        caretCellOffset_ = TPoint{0, lineHeight_ - 2};
        break;
    case TVorEditCaretType::ctHalfBlock:
        // For a line height of 18 this is 8 pixels, placed 8 down. MoveSystemCaret adds one more,
        // so the block covers pixels 9 to 16 of the line.
        size = TPoint{charWidth_, (lineHeight_ - 2) / 2};
        caretCellOffset_ = TPoint{0, size.Y};
        break;
    case TVorEditCaretType::ctBlock:
        size = TPoint{charWidth_, lineHeight_ - 2};
        caretCellOffset_ = TPoint{0, 0};
        break;
    }
    // HideCaret also clears stCaretShown. If the flag stayed set, MoveSystemCaret would take the
    // new caret for a visible one and never show it.
    HideCaret();
    host_->DestroyCaret();
    host_->CreateCaret(size.X, size.Y);
    MoveSystemCaret();
}

void TCustomVorEdit::HideCaret()
{
    if (stateFlags_.Contains(TVorStateFlag::stCaretShown) && HandleAllocated()) {
        host_->HideCaret();
        stateFlags_.Exclude(TVorStateFlag::stCaretShown);
    }
}

void TCustomVorEdit::MoveSystemCaret()
{
    if (updateLock_ > 0 || !Focused()) {
        stateFlags_.Include(TVorStateFlag::stCaretMoved);
        return;
    }
    stateFlags_.Exclude(TVorStateFlag::stCaretMoved);
    const TPoint pixel = PositionToPixel(CaretXY());
    const std::int32_t x = pixel.X + caretCellOffset_.X;
    const std::int32_t y = pixel.Y + caretCellOffset_.Y + 1;
    // A caret outside the text area is hidden but still positioned. The flag is then clear, so the
    // next move back into view shows it again.
    if (x < gutterWidth_ || x >= host_->ClientWidth() || y < 0 || y >= host_->ClientHeight()) {
        HideCaret();
        host_->SetCaretPos(x, y);
        return;
    }
    host_->SetCaretPos(x, y);
    if (!HasOption(TVorEditorOption::eoNoCaret) && !stateFlags_.Contains(TVorStateFlag::stCaretShown)) {
        host_->ShowCaret();
        stateFlags_.Include(TVorStateFlag::stCaretShown);
    }
}

// ---- repainting ----

void TCustomVorEdit::AddInvalidRect(const TRect& rect)
{
    if (rect.IsEmpty())
        return;
    if (!stateFlags_.Contains(TVorStateFlag::stLinesChanging)) {
        host_->InvalidateRect(rect);
        return;
    }
    // While lines are changing, the areas are gathered into one bounding rectangle instead of
    // going to the host one by one. It may cover more than the sum of its parts.
    if (invalidArea_.IsEmpty()) {
        invalidArea_ = rect;
        return;
    }
    invalidArea_ = TRect{std::min(invalidArea_.Left, rect.Left), std::min(invalidArea_.Top, rect.Top),
                         std::max(invalidArea_.Right, rect.Right), std::max(invalidArea_.Bottom, rect.Bottom)};
}

void TCustomVorEdit::Invalidate()
{
    if (HandleAllocated())
        AddInvalidRect(TRect{0, 0, host_->ClientWidth(), host_->ClientHeight()});
}

namespace {

// The rows of lines first..last (clamped to the window), or the whole height for (-1, -1).
bool LineRows(std::int32_t first, std::int32_t last, std::int32_t topLine, std::int32_t visibleLines,
              std::int32_t lineHeight, std::int32_t clientHeight, std::int32_t& top, std::int32_t& bottom)
{
    if (first == -1 && last == -1) {
        top = 0;
        bottom = clientHeight;
        return true;
    }
    if (last < first)
        std::swap(first, last);
    first = std::max(first, topLine);
    // One line beyond the full ones is allowed, for the line cut off at the window's foot.
    last = std::min(last, topLine + visibleLines);
    if (last < first)
        return false;
    top = (first - topLine) * lineHeight;
    bottom = (last - topLine + 1) * lineHeight;
    return true;
}

}  // namespace

void TCustomVorEdit::InvalidateTextLines(std::int32_t first, std::int32_t last)
{
    std::int32_t top = 0;
    std::int32_t bottom = 0;
    if (HandleAllocated() && VisibleRows(first, last, top, bottom))
        AddInvalidRect(TRect{gutterWidth_, top, host_->ClientWidth(), bottom});
}

void TCustomVorEdit::InvalidateGutterLines(std::int32_t first, std::int32_t last)
{
    std::int32_t top = 0;
    std::int32_t bottom = 0;
    if (HandleAllocated() && VisibleRows(first, last, top, bottom))
        AddInvalidRect(TRect{0, top, gutterWidth_, bottom});
}

// With word wrap a line's rows, and those of every line below it, may have moved: everything from
// its first row down.
bool TCustomVorEdit::VisibleRows(std::int32_t first, std::int32_t last, std::int32_t& top, std::int32_t& bottom) const
{
    if (!wordWrap_ || (first == -1 && last == -1))
        return LineRows(first, last, topLine_, visibleLines_, lineHeight_, host_->ClientHeight(), top, bottom);
    const std::int32_t row = ScreenRowOf(TPoint{1, std::max(std::min(first, last), 1)});
    // ScreenRowOf stops counting at visibleLines_ + 1, so a larger value than visibleLines_ means
    // below the window. Negative rows lie above it and are painted from the top edge.
    if (row > visibleLines_)
        return false;
    top = std::max(row, 0) * lineHeight_;
    bottom = host_->ClientHeight();
    return true;
}

}  // namespace vor
