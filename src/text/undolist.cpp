/*
 * Keeps recorded changes on a stack, newest at the back, and groups them into steps by change
 * number. A change added on its own takes the next number; inside a block, or while replay has set
 * a number, changes share one. AddChange drops changes while the list is locked and otherwise
 * hands its item to PushItem, which applies the size limit before telling the listener. The save
 * point is the number of the top step, so AtSavePoint holds again once undo or redo brings that
 * number back to the top.
 */
#include "text/undolist.h"

#include <iterator>

namespace vor {

// From 4294967295 the first increment gives 0 and the second one 1.
void TVorEditUndoList::AdvanceChangeNumber() noexcept
{
    // 0 stands for "no open block", so it is never handed out.
    if (++nextChangeNumber_ == 0)
        ++nextChangeNumber_;
}

void TVorEditUndoList::AddChange(TChangeKind kind, TPoint startPos, TPoint endPos, std::string text,
                                 TVorSelectionMode selMode)
{
    if (lockCount_ != 0)
        return;
    auto item = std::make_unique<TVorEditUndoItem>();
    item->Kind = kind;
    item->SelMode = selMode;
    item->StartPos = startPos;
    item->EndPos = endPos;
    item->Text = std::move(text);
    if (blockChangeNumber_ != 0) {
        item->ChangeNumber = blockChangeNumber_;
    } else {
        item->ChangeNumber = nextChangeNumber_;
        if (blockCount_ == 0)
            AdvanceChangeNumber();
    }
    PushItem(std::move(item));
}

// Keeps the number the item brings and, unlike AddChange, does not look at the lock.
void TVorEditUndoList::PushItem(std::unique_ptr<TVorEditUndoItem> item)
{
    if (!item)
        return;
    // Read before the move: afterwards `item` is empty, and with a limit of 0 the pushed item is
    // already gone.
    const TChangeKind kind = item->Kind;
    items_.push_back(std::move(item));
    EnforceMaxUndo();
    // Group breaks and markers are no changes of their own: nobody is told.
    if (kind != TChangeKind::ckGroupBreak && !IsReplayMarker(kind) && OnAddedUndo)
        OnAddedUndo(this);
}

void TVorEditUndoList::AddUnderTopStep(TChangeKind kind)
{
    if (lockCount_ != 0 || items_.empty() || items_.back()->Kind == TChangeKind::ckGroupBreak)
        return;
    const std::uint32_t number = items_.back()->ChangeNumber;
    auto at = items_.end();
    // Stops in front of the oldest item of the newest step. Numbers 4, 5, 5 become 4, 5 (new), 5,
    // 5, and as items are popped from the back, the new one comes last.
    while (at != items_.begin() && (*std::prev(at))->Kind != TChangeKind::ckGroupBreak &&
           (*std::prev(at))->ChangeNumber == number)
        --at;
    auto item = std::make_unique<TVorEditUndoItem>();
    item->Kind = kind;
    item->ChangeNumber = number;
    items_.insert(at, std::move(item));
    EnforceMaxUndo();
}

TVorEditUndoItem* TVorEditUndoList::PeekItem() const noexcept
{
    return items_.empty() ? nullptr : items_.back().get();
}

std::unique_ptr<TVorEditUndoItem> TVorEditUndoList::PopItem()
{
    if (items_.empty())
        return nullptr;
    auto item = std::move(items_.back());
    items_.pop_back();
    return item;
}

// A block opened while replay numbers a step (a redone line break records its own items) joins
// that step instead of starting a change of its own.
void TVorEditUndoList::BeginBlock() noexcept
{
    // The count rises even when the block joins a number already set, so that the matching
    // EndBlock finds it.
    if (blockCount_++ > 0 || blockChangeNumber_ != 0)
        return;
    blockChangeNumber_ = nextChangeNumber_;
    blockNumbered_ = true;
}

void TVorEditUndoList::EndBlock()
{
    if (blockCount_ <= 0)
        return;
    if (OnBlockEnd)
        OnBlockEnd(this);
    // The block that chose the number clears it; a number set by replay stays in force.
    if (--blockCount_ == 0 && blockNumbered_) {
        blockChangeNumber_ = 0;
        blockNumbered_ = false;
        AdvanceChangeNumber();
    }
}

// Numbering, lock, limit and an open block carry on unchanged.
void TVorEditUndoList::Clear()
{
    items_.clear();
    fullUndoImpossible_ = false;
    savePoint_.reset();
}

void TVorEditUndoList::MarkSavePoint() noexcept { savePoint_ = TopStepNumber(); }

// An unset save point equals no number, not even the 0 of an empty list.
bool TVorEditUndoList::AtSavePoint() const noexcept { return savePoint_ == TopStepNumber(); }

std::uint32_t TVorEditUndoList::TopStepNumber() const noexcept
{
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if ((*it)->Kind != TChangeKind::ckGroupBreak)
            return (*it)->ChangeNumber;
    return 0;
}

TChangeKind TVorEditUndoList::LastChangeKind() const noexcept
{
    return items_.empty() ? TChangeKind::ckNothing : items_.back()->Kind;
}

void TVorEditUndoList::AddGroupBreak()
{
    if (!items_.empty() && items_.back()->Kind != TChangeKind::ckGroupBreak)
        AddChange(TChangeKind::ckGroupBreak, TPoint{}, TPoint{}, std::string(), TVorSelectionMode::smNormal);
}

void TVorEditUndoList::SetMaxUndo(std::int32_t value)
{
    if (value < 0)
        value = 0;
    if (value == maxUndo_)
        return;
    maxUndo_ = value;
    EnforceMaxUndo();
}

void TVorEditUndoList::EnforceMaxUndo()
{
    if (static_cast<std::size_t>(maxUndo_) >= items_.size())
        return;
    // Stays set until Clear or Assign, even if the limit is raised again.
    fullUndoImpossible_ = true;
    while (items_.size() > static_cast<std::size_t>(maxUndo_))
        items_.pop_front();
}

void TVorEditUndoList::Assign(const TVorEditUndoList& source)
{
    // Without this test, clearing the items would empty the source as well.
    if (&source == this)
        return;
    items_.clear();
    for (const auto& item : source.items_)
        items_.push_back(std::make_unique<TVorEditUndoItem>(*item));
    blockChangeNumber_ = source.blockChangeNumber_;
    blockCount_ = source.blockCount_;
    blockNumbered_ = source.blockNumbered_;
    fullUndoImpossible_ = source.fullUndoImpossible_;
    lockCount_ = source.lockCount_;
    maxUndo_ = source.maxUndo_;
    nextChangeNumber_ = source.nextChangeNumber_;
}

}  // namespace vor
