// Range states worked out as far as they are needed: near ones at once, the rest in idle slices.
#include <algorithm>
#include <limits>

#include "editor/customvoredit.h"
#include "highlight/highlighter.h"

namespace vor {

namespace {

bool Unbounded(std::int64_t) { return true; }

}  // namespace

void TCustomVorEdit::SetLazyRanges(bool value)
{
    if (value == LazyRanges())
        return;
    if (!value) {
        // Off means every state right, as a full scan leaves them.
        if (highlighter_ != nullptr)
            ScanRanges(lines_->Count() - 1, Unbounded);
        lazyRanges_.reset();
        rangeScanRequested_ = false;
        return;
    }
    lazyRanges_ = std::make_unique<TLazyRanges>(*lines_);
    lazyRanges_->SetInLinePlaces({&tokenCheckpoints_, [this](std::int32_t line, TLineRange start) {
                                      return TokenCheckpointKey(line, start);
                                  }});
    if (highlighter_ != nullptr)
        lazyRanges_->KnowAll();
    else
        lazyRanges_->Forget();
}

TLineRange TCustomVorEdit::LineStartRange(std::int32_t index)
{
    if (!lazyRanges_ || highlighter_ == nullptr || index < lazyRanges_->Known())
        return lines_->LineRange(index);
    // Once the known part is out of reach, the other lines of the same paint are not tried
    // again: each would cost another near scan.
    if (!nearScanMissed_) {
        ScanRanges(index, NearRangeBudget());
        if (index < lazyRanges_->Known())
            return lines_->LineRange(index);
        nearScanMissed_ = true;
    }
    rangeTarget_ = std::max(rangeTarget_, index);
    RequestRangeScan();
    guessedFirst_ = guessedFirst_ > guessedLast_ ? index : std::min(guessedFirst_, index);
    guessedLast_ = std::max(guessedLast_, index);
    return lazyRanges_->DrawingState(*highlighter_, index);
}

bool TCustomVorEdit::RangeScanPending() const noexcept
{
    return lazyRanges_ && highlighter_ != nullptr && lazyRanges_->Known() <= ScanTarget();
}

bool TCustomVorEdit::ScanRangesSlice(const TLazyRanges::TBudget& budget)
{
    nearScanMissed_ = false;
    if (RangeScanPending())
        ScanRanges(ScanTarget(), budget);
    rangeScanRequested_ = RangeScanPending();
    return rangeScanRequested_;
}

TLazyRanges::TScanned TCustomVorEdit::ScanRanges(std::int32_t index, const TLazyRanges::TBudget& budget)
{
    const TLazyRanges::TScanned scanned = lazyRanges_->ScanUpTo(*highlighter_, index, budget);
    const std::int32_t known = lazyRanges_->Known();
    if (guessedFirst_ <= guessedLast_ && guessedFirst_ < known) {
        // Line numbers, kept to the window: far off lines need no repaint, and word wrap would
        // count their rows.
        const std::int32_t first = std::max(guessedFirst_ + 1, topLine_);
        const std::int32_t last = std::min({guessedLast_ + 1, known, topLine_ + visibleLines_});
        if (first <= last)
            InvalidateTextLines(first, last);
        guessedFirst_ = known;
    }
    return scanned;
}

std::int32_t TCustomVorEdit::RescanToWindowEnd(std::int32_t knownBefore)
{
    if (highlighter_ == nullptr || lines_->Count() == 0)
        return -1;
    std::int32_t changed = -1;
    // A change below the known lines leaves nothing known to rescan.
    if (lazyRanges_->Known() < knownBefore) {
        const std::int32_t windowEnd = std::min(topLine_ - 1 + visibleLines_, lines_->Count() - 1);
        changed = ScanRanges(windowEnd, NearRangeBudget()).lastChanged;
        if (const std::int32_t known = lazyRanges_->Known(); known <= windowEnd) {
            // Lines shown below the scan keep the colours they have until it reaches them.
            const std::int32_t first = std::max(known, topLine_ - 1);
            guessedFirst_ = guessedFirst_ > guessedLast_ ? first : std::min(guessedFirst_, first);
            guessedLast_ = std::max(guessedLast_, windowEnd);
            rangeTarget_ = std::max(rangeTarget_, windowEnd);
        }
    }
    RequestRangeScan();
    return changed;
}

std::int32_t TCustomVorEdit::ScanTarget() const noexcept { return std::min(rangeTarget_, lines_->Count() - 1); }

void TCustomVorEdit::ForgetRanges()
{
    if (lazyRanges_)
        lazyRanges_->Forget();
    guessedLast_ = -1;
    nearScanMissed_ = false;
    rangeTarget_ = -1;
}

TLazyRanges::TBudget TCustomVorEdit::NearRangeBudget() const
{
    return [limit = nearRangeWork_](std::int64_t work) { return work < limit; };
}

void TCustomVorEdit::RequestRangeScan()
{
    if (rangeScanRequested_ || !RangeScanPending())
        return;
    rangeScanRequested_ = true;
    if (OnRangeScanPending)
        OnRangeScanPending(this);
}

void TCustomVorEdit::ForgetGuessesFrom(std::int32_t index) noexcept
{
    guessedLast_ = std::min(guessedLast_, index - 1);
}

}  // namespace vor
