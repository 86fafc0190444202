// The bounded stack of recorded text changes used for undo and redo.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/event.h"
#include "base/object.h"
#include "base/types.h"
#include "text/selectionmode.h"

namespace vor {

enum class TChangeKind : std::uint8_t {
    ckInsert = 0,
    ckPaste = 1,
    ckDropInsert = 2,
    ckDeleteCaretAtStart = 3,
    ckDeleteCaretAtEnd = 4,
    ckLineBreak = 5,
    ckIndent = 6,
    ckUnindent = 7,
    ckDeleteBeforeCaret = 8,
    ckDeleteAfterCaret = 9,
    ckBlockBegin1 = 10,
    ckBlockEnd1 = 11,
    ckBlockBegin2 = 12,
    ckBlockEnd2 = 13,
    ckBlockBegin3 = 14,
    ckBlockEnd3 = 15,
    ckNothing = 16,
    ckGroupBreak = 17,
    ckPadding = 21,
    // The change gave a buffer of no lines its first line: undone after the rest of the change,
    // it takes that line away again, so an empty file stays one of no lines.
    ckFirstLine = 22,
    // Blanks that trimming took from a line's end while the change wrote it: undone before the
    // rest of the change, they are put back at the line's end; redone after it, taken away again.
    ckTrimmedBlanks = 23,
    // The line break saving writes was changed; the text holds the style (its number) that
    // replaying the item puts in place.
    ckLineBreakStyle = 24,
};

// Items that record a side effect of the change they belong to, not a change of their own.
[[nodiscard]] constexpr bool IsReplayMarker(TChangeKind kind) noexcept
{
    return kind == TChangeKind::ckFirstLine || kind == TChangeKind::ckTrimmedBlanks;
}

class TVorEditUndoItem {
public:
    TChangeKind Kind = TChangeKind::ckNothing;
    TVorSelectionMode SelMode = TVorSelectionMode::smNormal;
    TPoint StartPos;
    TPoint EndPos;
    std::string Text;
    std::uint32_t ChangeNumber = 0;

    void Assign(const TVorEditUndoItem& source) { *this = source; }
};

class TVorEditUndoList : public TObject {
public:
    TVorEditUndoList() = default;

    void AddChange(TChangeKind kind, TPoint startPos, TPoint endPos, std::string text, TVorSelectionMode selMode);
    void PushItem(std::unique_ptr<TVorEditUndoItem> item);
    // Adds an item of no positions and text below the items of the newest step, as part of it:
    // it is undone after them and redone before them. Nothing when the newest item is no change.
    void AddUnderTopStep(TChangeKind kind);
    [[nodiscard]] TVorEditUndoItem* PeekItem() const noexcept;
    [[nodiscard]] std::unique_ptr<TVorEditUndoItem> PopItem();

    void BeginBlock() noexcept;
    void EndBlock();
    void Lock() noexcept { ++lockCount_; }
    void Unlock() noexcept
    {
        if (lockCount_ > 0)
            --lockCount_;
    }
    void Clear();
    void AddGroupBreak();
    void Assign(const TVorEditUndoList& source);

    [[nodiscard]] bool CanUndo() const noexcept { return !items_.empty(); }
    [[nodiscard]] std::int32_t ItemCount() const noexcept { return static_cast<std::int32_t>(items_.size()); }
    // Oldest first.
    [[nodiscard]] const TVorEditUndoItem& Item(std::int32_t index) const { return *items_.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] TChangeKind LastChangeKind() const noexcept;

    [[nodiscard]] std::uint32_t BlockChangeNumber() const noexcept { return blockChangeNumber_; }
    // Replay numbers the items of one step alike without opening a block.
    void SetBlockChangeNumber(std::uint32_t value) noexcept { blockChangeNumber_ = value; }
    [[nodiscard]] std::int32_t BlockCount() const noexcept { return blockCount_; }
    [[nodiscard]] bool FullUndoImpossible() const noexcept { return fullUndoImpossible_; }
    // The text before the first item is not the one last saved (a recovered text): undoing
    // every item does not make it unmodified.
    void MarkFullUndoImpossible() noexcept { fullUndoImpossible_ = true; }
    // The text as last saved: the step on top of the list then. Undoing past it or changing the
    // text leaves it; undoing and redoing back to it returns there. Forgotten when the list is cleared.
    void MarkSavePoint() noexcept;
    [[nodiscard]] bool HasSavePoint() const noexcept { return savePoint_.has_value(); }
    [[nodiscard]] bool AtSavePoint() const noexcept;
    [[nodiscard]] std::int32_t LockCount() const noexcept { return lockCount_; }
    [[nodiscard]] std::int32_t MaxUndo() const noexcept { return maxUndo_; }
    void SetMaxUndo(std::int32_t value);
    [[nodiscard]] std::uint32_t NextChangeNumber() const noexcept { return nextChangeNumber_; }
    // For tests and for restoring a saved list: where numbering continues.
    void SetNextChangeNumber(std::uint32_t value) noexcept { nextChangeNumber_ = value; }

    TNotifyEvent OnAddedUndo;
    // Raised as every block (also a nested one) ends, while its items are still numbered alike.
    TNotifyEvent OnBlockEnd;

private:
    void AdvanceChangeNumber() noexcept;
    void EnforceMaxUndo();
    // The change number of the newest step in the list (group breaks are no steps); 0 when none.
    [[nodiscard]] std::uint32_t TopStepNumber() const noexcept;

    std::uint32_t blockChangeNumber_ = 0;
    std::int32_t blockCount_ = 0;
    // The open block chose blockChangeNumber_ (rather than replay).
    bool blockNumbered_ = false;
    bool fullUndoImpossible_ = false;
    std::optional<std::uint32_t> savePoint_;
    // A deque, so dropping the oldest item at the size limit costs the same however full the list is.
    std::deque<std::unique_ptr<TVorEditUndoItem>> items_;
    std::int32_t lockCount_ = 0;
    std::int32_t maxUndo_ = 1024;
    std::uint32_t nextChangeNumber_ = 1;
};

}  // namespace vor
