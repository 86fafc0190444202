// Scope guards for the brackets an edit opens: update lock, undo block, buffer update, undo-list
// locks, temporary options and selection mode; an exception cannot leave any of them open.
#pragma once

#include "editor/customvoredit.h"

namespace vor {

class TEditUpdateLock {
public:
    explicit TEditUpdateLock(TCustomVorEdit& edit) : edit_(edit) { edit_.BeginUpdateLock(); }
    ~TEditUpdateLock() { edit_.EndUpdateLock(); }
    TEditUpdateLock(const TEditUpdateLock&) = delete;
    TEditUpdateLock& operator=(const TEditUpdateLock&) = delete;

private:
    TCustomVorEdit& edit_;
};

class TUndoBlock {
public:
    explicit TUndoBlock(TVorEditUndoList& list) noexcept : list_(list) { list_.BeginBlock(); }
    ~TUndoBlock() { list_.EndBlock(); }
    TUndoBlock(const TUndoBlock&) = delete;
    TUndoBlock& operator=(const TUndoBlock&) = delete;

private:
    TVorEditUndoList& list_;
};

// The line buffer's update bracket: listeners hear of the whole change once, when it closes.
class TLinesUpdate {
public:
    explicit TLinesUpdate(TVorEditStringList& lines) : lines_(lines) { lines_.BeginUpdate(); }
    ~TLinesUpdate() { lines_.EndUpdate(); }
    TLinesUpdate(const TLinesUpdate&) = delete;
    TLinesUpdate& operator=(const TLinesUpdate&) = delete;

private:
    TVorEditStringList& lines_;
};

// Both undo lists stop recording, for changes whose caller records them itself.
class TUndoListsLock {
public:
    explicit TUndoListsLock(TCustomVorEdit& edit) noexcept : undo_(edit.UndoList()), redo_(edit.RedoList())
    {
        undo_.Lock();
        redo_.Lock();
    }
    ~TUndoListsLock()
    {
        redo_.Unlock();
        undo_.Unlock();
    }
    TUndoListsLock(const TUndoListsLock&) = delete;
    TUndoListsLock& operator=(const TUndoListsLock&) = delete;

private:
    TVorEditUndoList& undo_;
    TVorEditUndoList& redo_;
};

// Sets or clears one option for the scope; it gets back the state it had.
class TTemporaryOption {
public:
    TTemporaryOption(TCustomVorEdit& edit, TVorEditorOption option, bool value) : edit_(edit), option_(option)
    {
        wasSet_ = edit_.HasOption(option);
        if (wasSet_ != value)
            Set(value);
    }
    ~TTemporaryOption()
    {
        if (edit_.HasOption(option_) != wasSet_)
            Set(wasSet_);
    }
    TTemporaryOption(const TTemporaryOption&) = delete;
    TTemporaryOption& operator=(const TTemporaryOption&) = delete;

private:
    void Set(bool value)
    {
        TVorEditorOptions options = edit_.Options();
        edit_.SetOptions(value ? options.Include(option_) : options.Exclude(option_));
    }

    TCustomVorEdit& edit_;
    TVorEditorOption option_;
    bool wasSet_ = false;
};

// Gives a flag a value for the scope and puts the old one back.
class TBoolScope {
public:
    TBoolScope(bool& flag, bool value) noexcept : flag_(flag), saved_(flag) { flag_ = value; }
    ~TBoolScope() { flag_ = saved_; }
    TBoolScope(const TBoolScope&) = delete;
    TBoolScope& operator=(const TBoolScope&) = delete;

private:
    bool& flag_;
    bool saved_;
};

// Switches the selection mode quietly for the scope and puts the old one back.
class TCustomVorEdit::TSelectionModeScope {
public:
    TSelectionModeScope(TCustomVorEdit& edit, TVorSelectionMode mode) noexcept
        : edit_(edit), saved_(edit.selectionMode_)
    {
        edit_.selectionMode_ = mode;
    }
    ~TSelectionModeScope()
    {
        edit_.selectionMode_ = saved_;
        edit_.LimitSelectionToMode();
    }
    TSelectionModeScope(const TSelectionModeScope&) = delete;
    TSelectionModeScope& operator=(const TSelectionModeScope&) = delete;

private:
    TCustomVorEdit& edit_;
    TVorSelectionMode saved_;
};

}  // namespace vor
