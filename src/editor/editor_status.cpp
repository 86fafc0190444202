// The update lock, merged status reports and the transient-paint hook.
#include "editor/customvoredit.h"

namespace vor {

// Work put off under the lock is done only when the count reaches zero and a window handle exists;
// without a handle the flags and pending changes stay set.
void TCustomVorEdit::EndUpdateLock()
{
    if (updateLock_ > 0)
        --updateLock_;
    if (updateLock_ != 0 || !HandleAllocated())
        return;
    if (stateFlags_.Contains(TVorStateFlag::stScrollbarsDirty))
        UpdateScrollBars();
    if (stateFlags_.Contains(TVorStateFlag::stCaretMoved))
        MoveSystemCaret();
    RefreshCaretLook();
    if (!pendingStatus_.Empty())
        ReportStatus({});
}

// Changes gather in pendingStatus_ while the lock is held or no handler is set, then go out merged
// in one call.
void TCustomVorEdit::ReportStatus(TVorStatusChanges changes)
{
    pendingStatus_ = pendingStatus_ + changes;
    if (updateLock_ != 0 || !OnStatusChange || pendingStatus_.Empty())
        return;
    // Emptied before the call, so changes the handler itself causes are reported too.
    const TVorStatusChanges report = pendingStatus_;
    pendingStatus_ = {};
    OnStatusChange(this, report);
}

void TCustomVorEdit::FirePaintTransient(TTransientType type, bool counted, ICanvas* canvas)
{
    // Only the outermost counted pair fires: with two nested, the count runs 0, 1, 2, 1, 0, and
    // the handler hears the first ttBefore, tested before counting, and the last closing call,
    // tested after.
    bool fire = paintTransientLock_ == 0;
    if (counted) {
        if (type == TTransientType::ttBefore) {
            ++paintTransientLock_;
        } else {
            --paintTransientLock_;
            fire = paintTransientLock_ == 0;
        }
    }
    if (!fire || !OnPaintTransient)
        return;
    HideCaret();
    try {
        OnPaintTransient(this, canvas, type);
    } catch (...) {
        MoveSystemCaret();
        throw;
    }
    MoveSystemCaret();
}

}  // namespace vor
