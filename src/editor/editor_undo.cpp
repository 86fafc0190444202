// Undo and redo: replaying recorded changes one step at a time, and keeping Modified in step
// with the lists.
//
// One step takes the newest item and every item below it with the same change number; under
// eoGroupUndo it goes on through older changes whose newest item is of the same kind (a run of
// typing), each taken whole, stopping at a group break, which movements leave between runs. Every item replayed pushes its inverse onto the
// other list, numbered with the first item's number, so the step comes back as one step.
//
// An insertion's inverse remembers where the restored text ends: after overwrite typing, undo puts
// the overwritten characters back, and redo must replace exactly those again.
#include <algorithm>
#include <utility>

#include "editor/customvoredit.h"
#include "editor/editorguards.h"
#include "text/miscprocs.h"

namespace vor {

namespace {

bool IsBracketBegin(TChangeKind kind) noexcept
{
    return kind == TChangeKind::ckBlockBegin1 || kind == TChangeKind::ckBlockBegin2 ||
           kind == TChangeKind::ckBlockBegin3;
}

bool IsBracketEnd(TChangeKind kind) noexcept
{
    return kind == TChangeKind::ckBlockEnd1 || kind == TChangeKind::ckBlockEnd2 || kind == TChangeKind::ckBlockEnd3;
}

// 10 and 11, 12 and 13, 14 and 15 pair up.
TChangeKind BracketPartner(TChangeKind kind) noexcept
{
    return static_cast<TChangeKind>(static_cast<std::uint8_t>(kind) ^ 1U);
}

bool IsInsertion(TChangeKind kind) noexcept
{
    return kind == TChangeKind::ckInsert || kind == TChangeKind::ckPaste || kind == TChangeKind::ckDropInsert;
}

bool IsDeletion(TChangeKind kind) noexcept
{
    return kind == TChangeKind::ckDeleteCaretAtStart || kind == TChangeKind::ckDeleteCaretAtEnd ||
           kind == TChangeKind::ckDeleteBeforeCaret || kind == TChangeKind::ckDeleteAfterCaret;
}

// The kind a change groups by: its newest item that is no marker.
TChangeKind TopChangeKind(const TVorEditUndoList& list)
{
    const std::int32_t count = list.ItemCount();
    if (count == 0)
        return TChangeKind::ckNothing;
    const std::uint32_t number = list.Item(count - 1).ChangeNumber;
    for (std::int32_t i = count - 1; i >= 0 && list.Item(i).ChangeNumber == number; --i)
        if (!IsReplayMarker(list.Item(i).Kind))
            return list.Item(i).Kind;
    return list.Item(count - 1).Kind;
}

void MoveGroupBreaks(TVorEditUndoList& from, TVorEditUndoList& to)
{
    while (from.LastChangeKind() == TChangeKind::ckGroupBreak) {
        const std::unique_ptr<TVorEditUndoItem> dropped = from.PopItem();
        to.AddGroupBreak();
    }
}

// Numbers everything pushed onto a list during one step alike.
class TStepNumbering {
public:
    TStepNumbering(TVorEditUndoList& list, std::uint32_t number) noexcept
        : list_(list), saved_(list.BlockChangeNumber())
    {
        list_.SetBlockChangeNumber(number);
    }
    ~TStepNumbering() { list_.SetBlockChangeNumber(saved_); }
    TStepNumbering(const TStepNumbering&) = delete;
    TStepNumbering& operator=(const TStepNumbering&) = delete;

private:
    TVorEditUndoList& list_;
    std::uint32_t saved_;
};

}  // namespace

void TCustomVorEdit::Undo() { ReplayStep(true); }

void TCustomVorEdit::Redo() { ReplayStep(false); }

void TCustomVorEdit::MarkSaved()
{
    undoList_->MarkSavePoint();
    SetModified(false);
}

namespace {

std::string StyleText(TLineBreakStyle style) { return std::string(1, static_cast<char>('0' + static_cast<int>(style))); }

TLineBreakStyle StyleFrom(const std::string& text)
{
    const int number = text.size() == 1 ? text.front() - '0' : 0;
    return number == 1 || number == 2 ? static_cast<TLineBreakStyle>(number) : TLineBreakStyle::lbsCrLf;
}

}  // namespace

void TCustomVorEdit::SetLineBreakStyleRecorded(TLineBreakStyle style)
{
    if (readOnly_ || lines_->LineBreakStyle() == style)
        return;
    undoList_->AddGroupBreak();
    undoList_->AddChange(TChangeKind::ckLineBreakStyle, CaretXY(), CaretXY(), StyleText(lines_->LineBreakStyle()),
                         TVorSelectionMode::smNormal);
    lines_->SetLineBreakStyle(style);
    undoList_->AddGroupBreak();
    UpdateModified();
}

// Undo and redo alike put the item's style in place and leave the one they replace to the other list.
void TCustomVorEdit::SwapLineBreakStyle(const TVorEditUndoItem& item, TVorEditUndoList& other)
{
    other.AddChange(item.Kind, item.StartPos, item.EndPos, StyleText(lines_->LineBreakStyle()), item.SelMode);
    lines_->SetLineBreakStyle(StyleFrom(item.Text));
    PlaceCaret(item.StartPos, true);
    UpdateModified();
}

void TCustomVorEdit::ClearUndo()
{
    undoList_->Clear();
    redoList_->Clear();
}

void TCustomVorEdit::UpdateModified()
{
    SetModified(undoList_->HasSavePoint() ? !undoList_->AtSavePoint()
                                          : undoList_->CanUndo() || undoList_->FullUndoImpossible());
}

// The blanks go on top of the change's items, so undo puts them back before anything else of it.
// A locked list records nothing yet; the enclosing block's end tries again.
void TCustomVorEdit::UndoBlockEnded()
{
    if (trimmedBlanks_.empty() || replaying_)
        return;
    if (undoList_->LockCount() == 0) {
        for (const auto& [line, blanks] : trimmedBlanks_) {
            if (line > lines_->Count())
                continue;
            const TPoint end{LineLength(line) + 1, line};
            undoList_->AddChange(TChangeKind::ckTrimmedBlanks, end,
                                 TPoint{end.X + static_cast<std::int32_t>(blanks.size()), line}, blanks,
                                 TVorSelectionMode::smNormal);
        }
        trimmedBlanks_.clear();
    } else if (undoList_->BlockCount() == 1) {
        trimmedBlanks_.clear();
    }
}

void TCustomVorEdit::UndoListAdded(TObject* sender)
{
    if (sender == undoList_.get() && !replaying_) {
        recordedInChange_ = true;
        if (std::exchange(firstLineUnrecorded_, false))
            undoList_->AddUnderTopStep(TChangeKind::ckFirstLine);
    }
    UpdateModified();
    // A new change makes the undone ones impossible to redo.
    if (sender == undoList_.get() && !stateFlags_.Contains(TVorStateFlag::stInsideRedo) &&
        undoList_->LastChangeKind() != TChangeKind::ckGroupBreak)
        redoList_->Clear();
    if (OnChange)
        OnChange(this);
}

void TCustomVorEdit::ReplayStep(bool undo)
{
    if (readOnly_)
        return;
    TVorEditUndoList& from = undo ? *undoList_ : *redoList_;
    TVorEditUndoList& to = undo ? *redoList_ : *undoList_;
    TTemporaryOption selecting(*this, TVorEditorOption::eoNoSelection, false);
    MoveGroupBreaks(from, to);
    const TVorEditUndoItem* first = from.PeekItem();
    if (first == nullptr)
        return;
    const TChangeKind kind = TopChangeKind(from);
    const std::uint32_t number = first->ChangeNumber;
    // Undo meets a bracket at its end, redo at its beginning.
    const bool bracket = undo ? IsBracketEnd(kind) : IsBracketBegin(kind);
    const bool grouping = HasOption(TVorEditorOption::eoGroupUndo) && kind != TChangeKind::ckIndent &&
                          kind != TChangeKind::ckUnindent;
    TStepNumbering numbering(to, number);
    // A change is always replayed whole: grouping may go on into an older change, but then takes
    // all of it, or the step would end on a text that never existed.
    std::uint32_t current = number;
    for (;;) {
        ReplayItem(undo);
        const TVorEditUndoItem* next = from.PeekItem();
        if (next == nullptr)
            break;
        const bool more = bracket ? next->Kind != BracketPartner(kind)
                                  : next->ChangeNumber == current || (grouping && TopChangeKind(from) == kind);
        if (!more)
            break;
        current = next->ChangeNumber;
    }
    MoveGroupBreaks(from, to);
    if (bracket && from.LastChangeKind() == BracketPartner(kind))
        ReplayItem(undo);
}

// The item replays in its own selection mode, with the caret free to stand right of a line's end.
void TCustomVorEdit::ReplayItem(bool undo)
{
    const std::unique_ptr<TVorEditUndoItem> item = (undo ? undoList_ : redoList_)->PopItem();
    const TBoolScope exact(replaying_, true);
    TSelectionModeScope mode(*this, item->SelMode);
    TEditUpdateLock lock(*this);
    TTemporaryOption pastEol(*this, TVorEditorOption::eoScrollPastEol, true);
    if (undo) {
        // Undo puts back the lines as they were, blanks at their ends included; redo trims
        // again as the change did.
        TTemporaryOption exactLines(*this, TVorEditorOption::eoTrimTrailingSpaces, false);
        UndoChange(*item);
        return;
    }
    struct TInsideRedo {
        TVorStateFlags& flags;
        explicit TInsideRedo(TVorStateFlags& f) : flags(f) { flags.Include(TVorStateFlag::stInsideRedo); }
        ~TInsideRedo() { flags.Exclude(TVorStateFlag::stInsideRedo); }
    } insideRedo(stateFlags_);
    RedoChange(*item);
}

void TCustomVorEdit::UndoChange(const TVorEditUndoItem& item)
{
    const TChangeKind kind = item.Kind;
    const TPoint start = item.StartPos;
    const TPoint end = item.EndPos;
    const TVorSelectionMode mode = item.SelMode;
    if (IsInsertion(kind) || kind == TChangeKind::ckPadding) {
        RestoreTrimmedBlanks(start, end);
        // A piece of a column block spans its bytes on one line: display columns would miss the
        // characters of no width.
        const TSelectionModeScope span(*this, mode == TVorSelectionMode::smColumn && start.Y == end.Y
                                                  ? TVorSelectionMode::smNormal
                                                  : mode);
        SetCaretAndSelection(start, start, end);
        std::string inserted = SelectionText(false);
        // Trimming can leave nothing of restored blanks: their end is then the start.
        const TPoint restoredEnd = LaterPoint(start, ReplaceSelection(mode, item.Text, nullptr, false));
        redoList_->AddChange(kind, start, kind == TChangeKind::ckPadding ? end : restoredEnd, std::move(inserted),
                             mode);
        PlaceCaret(start, true);
    } else if (IsDeletion(kind)) {
        const bool caretAtStart = kind == TChangeKind::ckDeleteCaretAtStart || kind == TChangeKind::ckDeleteAfterCaret;
        const TPoint at = mode == TVorSelectionMode::smColumn
                              ? TPoint{std::min(start.X, end.X), std::min(start.Y, end.Y)}
                              : EarlierPoint(start, end);
        if (caretAtStart && at.Y > lines_->Count()) {
            PlaceCaret(TPoint{1, lines_->Count()}, true);
            lines_->Add(std::string());
        }
        SetCaretAndSelection(at, at, at);
        ReplaceSelection(mode, item.Text, nullptr, false);
        const TPoint caret = caretAtStart ? start : end;
        if (kind == TChangeKind::ckDeleteBeforeCaret || kind == TChangeKind::ckDeleteAfterCaret)
            PlaceCaret(caret, true);
        else
            SetCaretAndSelection(caret, start, end);
        redoList_->AddChange(kind, start, end, std::string(), mode);
        EnsureCaretVisible();
    } else if (kind == TChangeKind::ckLineBreak) {
        PlaceCaret(start, true);
        redoList_->AddChange(kind, start, end, std::string(), mode);
        if (start.Y <= lines_->Count()) {
            TLinesUpdate bracket(*lines_);
            std::string text(lines_->LineView(start.Y - 1));
            // Trimming may have taken blanks the moved text followed.
            if (!item.Text.empty() && static_cast<std::int32_t>(text.size()) < start.X - 1)
                text.resize(static_cast<std::size_t>(start.X - 1), ' ');
            // The moved text ends the next line, but for blanks trimmed off its end, given back there.
            std::string moved = item.Text;
            if (start.Y < lines_->Count()) {
                const std::string_view next = lines_->LineView(start.Y);
                const std::string trimmed = TrimTrailingBlanks(next);
                if (moved.empty() && text.empty())
                    // A break on an empty line put the new line above it: the next line is the line
                    // itself, with any blanks trimmed off it given back.
                    moved = next;
                else if (!moved.empty() && !next.ends_with(moved) && trimmed.ends_with(moved))
                    moved += next.substr(trimmed.size());
                lines_->Delete(start.Y);
            }
            PlaceCaret(start, true);
            PutLine(start.Y - 1, text + moved);
            MarksLinesDeleted(start.Y, 1);
        }
    } else if (kind == TChangeKind::ckLineBreakStyle) {
        SwapLineBreakStyle(item, *redoList_);
    } else if (kind == TChangeKind::ckTrimmedBlanks) {
        redoList_->AddChange(kind, start, end, item.Text, mode);
        if (start.Y <= lines_->Count())
            lines_->Put(start.Y - 1, std::string(lines_->LineView(start.Y - 1)) + item.Text);
    } else if (kind == TChangeKind::ckFirstLine) {
        redoList_->AddChange(kind, start, end, std::string(), mode);
        if (lines_->Count() == 1 && LineLength(1) == 0) {
            lines_->Delete(0);
            PlaceCaret(TPoint{1, 1}, true);
        }
        // The marker is the step's last item and tells nobody of itself.
        UpdateModified();
    } else if (kind == TChangeKind::ckIndent) {
        redoList_->AddChange(kind, start, end, item.Text, mode);
        SetCaretAndSelection(end, start, end);
    } else if (kind == TChangeKind::ckUnindent) {
        redoList_->AddChange(kind, start, end, item.Text, mode);
        InsertColumnBlock(TPoint{1, start.Y}, TPoint{1, start.Y}, item.Text, false);
        SetCaretAndSelection(start, start, end);
    }
}

// Text went in right of blanks that a later change left at a line's end, where trimming took them;
// they come back, so that what follows the insertion returns to its column.
void TCustomVorEdit::RestoreTrimmedBlanks(TPoint start, TPoint end)
{
    if (start == end || start.Y > lines_->Count() || LineLength(start.Y) >= start.X - 1)
        return;
    std::string line(lines_->LineView(start.Y - 1));
    line.resize(static_cast<std::size_t>(start.X - 1), ' ');
    lines_->Put(start.Y - 1, std::move(line));
}

void TCustomVorEdit::RedoChange(const TVorEditUndoItem& item)
{
    const TChangeKind kind = item.Kind;
    const TPoint start = item.StartPos;
    const TPoint end = item.EndPos;
    const TVorSelectionMode mode = item.SelMode;
    if (IsInsertion(kind)) {
        SetCaretAndSelection(start, start, end);
        std::string replaced = SelectionText(false);
        const TPoint insertedEnd = ReplaceSelection(mode, item.Text, nullptr, false);
        PlaceCaret(insertedEnd, true);
        // Whole lines end on the line above the caret, as the paste recorded them.
        const bool wholeLines = mode == TVorSelectionMode::smLine && !item.Text.empty() &&
                                SplitAtLineBreaks(item.Text).back().empty();
        undoList_->AddChange(kind, start, wholeLines ? TPoint{visibleColumns_, insertedEnd.Y - 1} : insertedEnd,
                             std::move(replaced), mode);
        if (kind == TChangeKind::ckDropInsert)
            SetCaretAndSelection(start, start, insertedEnd);
    } else if (IsDeletion(kind)) {
        SetCaretAndSelection(start, start, end);
        undoList_->AddChange(kind, start, end, SelectionText(false), mode);
        ReplaceSelection(mode, {}, nullptr, false);
        PlaceCaret(start, true);
    } else if (kind == TChangeKind::ckLineBreak) {
        SetCaretAndSelection(start, start, start);
        ProcessCommand(end == start ? ecInsertLine : ecLineBreak, '\r');
    } else if (kind == TChangeKind::ckLineBreakStyle) {
        SwapLineBreakStyle(item, *undoList_);
    } else if (kind == TChangeKind::ckTrimmedBlanks) {
        undoList_->AddChange(kind, start, end, item.Text, mode);
        if (start.Y <= lines_->Count() && lines_->LineView(start.Y - 1).ends_with(item.Text)) {
            const std::string_view line = lines_->LineView(start.Y - 1);
            lines_->Put(start.Y - 1, std::string(line.substr(0, line.size() - item.Text.size())));
        }
    } else if (kind == TChangeKind::ckFirstLine) {
        undoList_->AddChange(kind, start, end, std::string(), mode);
        if (lines_->Count() == 0)
            lines_->Add(std::string());
    } else if (kind == TChangeKind::ckIndent) {
        undoList_->AddChange(kind, start, end, item.Text, mode);
        SetCaretAndSelection(end, start, end);
    } else if (kind == TChangeKind::ckUnindent) {
        undoList_->AddChange(kind, start, end, item.Text, TVorSelectionMode::smColumn);
        const std::vector<std::string_view> pieces = SplitAtLineBreaks(item.Text);
        RemoveLeadingPieces(start.Y, pieces);
        const TPoint first{start.X - tabWidth_, start.Y};
        SetCaretAndSelection(first, first, TPoint{end.X - static_cast<std::int32_t>(pieces.back().size()), end.Y});
    } else if (kind == TChangeKind::ckPadding) {
        undoList_->AddChange(kind, start, end, std::string(), mode);
        SetCaretAndSelection(end, end, end);
        ReplaceSelection(mode, item.Text, nullptr, false);
        PlaceCaret(start, true);
    }
}

}  // namespace vor
