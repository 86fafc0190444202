// Keeping the editor in step with its line buffer: repaints, selection, highlighter range states.
#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "editor/customvoredit.h"
#include "highlight/highlighter.h"
#include "text/charsteps.h"

namespace vor {

void TCustomVorEdit::LinesChanging(TObject*)
{
    stateFlags_.Include(TVorStateFlag::stLinesChanging);
    emptyAtChangeStart_ = !replaying_ && lines_->Count() == 0;
    knownLineCount_ = lines_->Count();
    recordedInChange_ = false;
    firstLineUnrecorded_ = false;
}

void TCustomVorEdit::LinesChanged(TObject*)
{
    stateFlags_.Exclude(TVorStateFlag::stLinesChanging);
    columnMark_.FollowChange(textGeneration_, textGeneration_ + 1, 0, -1);
    tokenCheckpoints_.FollowChange(textGeneration_, textGeneration_ + 1, -1, -1);
    ++textGeneration_;
    // Most changes record their items inside the bracket; the rest right after it, within the
    // undo block that holds both. A text set without a record is no change to undo.
    if (std::exchange(emptyAtChangeStart_, false) && lines_->Count() > 0) {
        if (recordedInChange_)
            undoList_->AddUnderTopStep(TChangeKind::ckFirstLine);
        else
            firstLineUnrecorded_ = undoList_->BlockCount() > 0;
    }
    // A new text may have put a byte-order mark or the rest of a character under the caret.
    if (!replaying_ && SnapToCharStart(CaretXY()) != caretX_)
        PlaceCaret(CaretXY(), false);
    // The selection collapses onto the caret with or without a window: the model must not keep
    // selection ends that the change has made meaningless.
    SetSelAnchor(CaretXY());
    if (!HandleAllocated())
        return;
    UpdateScrollBars();
    const TRect area = invalidArea_;
    invalidArea_ = TRect{};
    AddInvalidRect(area);
    if (gutter_->ShowLineNumbers() && gutter_->AutoSize())
        GutterChanged(gutter_.get());
    if (!HasOption(TVorEditorOption::eoScrollPastEof))
        SetTopLine(topLine_);
    if (wordWrap_) {
        SetTopRow(topLine_, topRow_);
        // A line that wraps into more rows can push the caret below the window.
        if (const std::int32_t row = ScreenRowOf(CaretXY()); row >= visibleLines_ && row <= visibleLines_ + 1)
            EnsureCaretVisible();
    }
    if (updateLock_ == 0)
        RefreshCaretLook();
}

void TCustomVorEdit::LinesCleared(TObject*)
{
    ++textGeneration_;
    emptyAtChangeStart_ = false;
    trimmedBlanks_.clear();
    knownLineCount_ = lines_->Count();
    ForgetRanges();
    undoList_->Clear();
    redoList_->Clear();
    invalidArea_ = TRect{};
    Invalidate();
    SetSelAnchor(TPoint{1, 1});
    SetCaretXY(TPoint{1, 1});
    SetTopLine(1);
    SetLeftChar(1);
    pendingStatus_.Include(TVorStatusChange::scAll);
}

// Lines inserted or deleted at index (0-based) move the trims recorded below them, and take those
// on deleted lines along.
void TCustomVorEdit::MoveTrimmedBlanks(std::int32_t index)
{
    const std::int32_t moved = lines_->Count() - std::exchange(knownLineCount_, lines_->Count());
    if (moved == 0 || trimmedBlanks_.empty())
        return;
    std::erase_if(trimmedBlanks_, [&](const auto& trim) {
        return moved < 0 && trim.first > index && trim.first <= index - moved;
    });
    for (auto& trim : trimmedBlanks_)
        if (trim.first > index)
            trim.first += moved;
}

// A line split inside the change takes its end to line `to`, and with it the blanks trimmed off
// that end before (the first `earlier` notes). Blanks trimmed left of a split past the end come
// back there too: the split's recorded padding stands in for them until it is undone.
void TCustomVorEdit::FollowSplitLineEnd(std::int32_t line, std::size_t earlier, std::int32_t to)
{
    for (std::size_t i = 0; i < earlier; ++i)
        if (trimmedBlanks_[i].first == line)
            trimmedBlanks_[i].first = to;
}

void TCustomVorEdit::LinesInserted(std::int32_t index, std::string_view text, bool singleLine)
{
    MoveTrimmedBlanks(index);
    ++textGeneration_;
    if (lazyRanges_) {
        const std::int32_t known = lazyRanges_->Known();
        lazyRanges_->Inserted(index);
        ForgetGuessesFrom(index);
        RescanToWindowEnd(known);
    } else if (!singleLine || lines_->Count() > 0) {
        RescanBefore(index);
    }
    // Everything below the change moved: repaint from there to the window's end.
    InvalidateGutterLines(index + 1, topLine_ + visibleLines_);
    InvalidateTextLines(index + 1, topLine_ + visibleLines_);
    if (HasOption(TVorEditorOption::eoAutoSizeMaxLeftChar) && maxLeftChar_ < DisplayLength(text) + 1)
        SetMaxLeftChar(DisplayLength(text) + 1);
}

void TCustomVorEdit::LinesDeleted(std::int32_t index)
{
    MoveTrimmedBlanks(index);
    ++textGeneration_;
    if (lazyRanges_) {
        const std::int32_t known = lazyRanges_->Known();
        lazyRanges_->Deleted(index);
        ForgetGuessesFrom(index);
        RescanToWindowEnd(known);
    } else if (lines_->Count() > 0) {
        RescanBefore(index);
    }
    InvalidateGutterLines(index + 1, topLine_ + visibleLines_);
    InvalidateTextLines(index + 1, topLine_ + visibleLines_);
}

void TCustomVorEdit::LineReplaced(std::int32_t index, std::string_view text)
{
    // A change ReplaceInLine makes leaves what lies before it.
    const std::int64_t changedFrom = index == changingLine_ ? static_cast<std::int64_t>(changingFrom_) : 0;
    columnMark_.FollowChange(textGeneration_, textGeneration_ + 1, index + 1, changedFrom, text.data());
    tokenCheckpoints_.FollowChange(textGeneration_, textGeneration_ + 1, index, changedFrom, text.data());
    ++textGeneration_;
    std::int32_t last = index;
    if (lazyRanges_) {
        const std::int32_t known = lazyRanges_->Known();
        lazyRanges_->Replaced(index);
        last = std::max(index, RescanToWindowEnd(known));
    } else if (highlighter_ != nullptr) {
        highlighter_->SetRangeState(lines_->LineRange(index));
        last = ScanFrom(index);
    }
    InvalidateTextLines(index + 1, last + 1);
    if (HasOption(TVorEditorOption::eoAutoSizeMaxLeftChar)) {
        // The line buffer keeps the line's cells as it changes, so a long line is not counted per key.
        const std::int32_t cells = lines_->LineCells(index);
        const std::int32_t length = cells < TVorEditStringList::kMaxLineCells
                                        ? std::max(cells, static_cast<std::int32_t>(std::min<std::size_t>(text.size(), std::numeric_limits<std::int32_t>::max() - 2)))
                                        : DisplayLength(text);
        if (length + 1 >= maxLeftChar_)
            SetMaxLeftChar(length + 2);
    }
}

// Auto-sizing counts display columns, so that the end of a line with tabs can be scrolled to, and
// no fewer than the bytes: the column limit also bounds the caret's byte column, and a UTF-8 line
// has more bytes than cells.
std::int32_t TCustomVorEdit::DisplayLength(std::string_view text) const noexcept
{
    const std::int32_t end = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), std::numeric_limits<std::int32_t>::max() - 1)) + 1;
    const std::int64_t cells = std::max<std::int64_t>(charsteps::CellsBefore(text, end, tabWidth_, encoding_), end - 1);
    return static_cast<std::int32_t>(std::min<std::int64_t>(cells, std::numeric_limits<std::int32_t>::max() - 2));
}

// Rescanning starts at the line before the change, whose stored start state is still right.
void TCustomVorEdit::RescanBefore(std::int32_t index)
{
    if (highlighter_ == nullptr)
        return;
    if (index <= 0) {
        highlighter_->ResetRangeState();
        lines_->SetLineRange(0, highlighter_->RangeState());
        if (lines_->Count() > 1)
            ScanFrom(0);
    } else {
        highlighter_->SetRangeState(lines_->LineRange(index - 1));
        ScanFrom(index - 1);
    }
}

// The highlighter is set to the start state of line index. Scans on while the end state of a line
// differs from what the next line has stored, so an edit normally costs one or two lines.
std::int32_t TCustomVorEdit::ScanFrom(std::int32_t index)
{
    const std::int32_t count = lines_->Count();
    if (index >= count - 1)
        return index;
    highlighter_->StartLine(lines_->LineView(index), index);
    highlighter_->SkipToLineEnd();
    for (std::int32_t j = index + 1;; ++j) {
        if (highlighter_->RangeState() == lines_->LineRange(j))
            return j - 1;
        lines_->SetLineRange(j, highlighter_->RangeState());
        highlighter_->StartLine(lines_->LineView(j), j);
        highlighter_->SkipToLineEnd();
        if (j == count - 1)
            return count - 1;
    }
}

void TCustomVorEdit::RescanAllRanges()
{
    if (highlighter_ == nullptr)
        return;
    lines_->BeginUpdate();
    highlighter_->ResetRangeState();
    for (std::int32_t i = 0; i < lines_->Count(); ++i) {
        lines_->SetLineRange(i, highlighter_->RangeState());
        highlighter_->StartLine(lines_->LineView(i), i);
        highlighter_->SkipToLineEnd();
    }
    lines_->EndUpdate();
}

// ---- highlighter ----

TTokenCheckpoints::TKey TCustomVorEdit::TokenCheckpointKey(std::int32_t index, TLineRange startState) const noexcept
{
    return TTokenCheckpoints::TKey{index, startState, highlighter_, tabWidth_, textGeneration_,
                                   lines_->LineView(index).data()};
}

void TCustomVorEdit::AddOrRemoveHighlighterHook(bool add)
{
    if (highlighter_ == nullptr)
        return;
    const TNotifyMethod hook = MakeNotifyMethod<&TCustomVorEdit::HighlighterChanged>(this);
    if (add)
        highlighter_->AddChangeHook(hook);
    else
        highlighter_->RemoveChangeHook(hook);
}

void TCustomVorEdit::SetHighlighter(TCustomHighlighter* value)
{
    if (value == highlighter_)
        return;
    AddOrRemoveHighlighterHook(false);
    highlighter_ = value;
    tokenCheckpoints_.Clear();
    AddOrRemoveHighlighterHook(true);
    if (destroying_)
        return;
    RecalcCharExtent();
    if (lazyRanges_)
        ForgetRanges();
    else
        RescanAllRanges();
    FontChanged();
}

void TCustomVorEdit::HighlighterDestroyed(TCustomHighlighter* highlighter)
{
    if (highlighter != highlighter_)
        return;
    highlighter_ = nullptr;
    tokenCheckpoints_.Clear();
    if (destroying_)
        return;
    RecalcCharExtent();
    FontChanged();
}

void TCustomVorEdit::HighlighterChanged(TObject*)
{
    // Its settings may scan lines otherwise.
    tokenCheckpoints_.Clear();
    RecalcCharExtent();
    FontChanged();
}

}  // namespace vor
