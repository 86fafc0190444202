// Range states below a watermark: kept right through the buffer's changes, scanned on demand.
#include "editor/lazyranges.h"

#include <algorithm>
#include <limits>

#include "highlight/highlighter.h"

namespace vor {

namespace {

// Lines drawn before their state is known, remembered from one to the next; past this the
// chain starts again, so the memo stays small whatever is scrolled through.
constexpr std::size_t kMaxDrawnChain = 1 << 14;

}  // namespace

void TLazyRanges::Forget()
{
    // Inserted and Deleted work out their line numbers from count_, so it is taken afresh here.
    // With staleEnd_ at 0, Step finds no older stored state to trust.
    count_ = lines_.Count();
    known_ = staleEnd_ = 0;
    unlinked_.clear();
    Changed();
}

void TLazyRanges::KnowAll()
{
    count_ = lines_.Count();
    known_ = staleEnd_ = count_;
    unlinked_.clear();
    Changed();
}

void TLazyRanges::Inserted(std::int32_t index)
{
    const std::int32_t added = lines_.Count() - count_;
    count_ = lines_.Count();
    Changed();
    if (added <= 0)
        return;
    const auto moved = [&](std::int32_t& line) {
        if (line > index)
            line += added;
    };
    moved(known_);
    moved(staleEnd_);
    for (auto& [first, last] : unlinked_) {
        // A run that holds line index stretches over the new lines, while one wholly past it moves
        // as a block.
        if (last >= index)
            last += added;
        moved(first);
    }
    if (index < known_)
        Retreat(index);
    // The new lines hold no state yet, and the line after them follows another line now.
    Unlink(index, index + added);
    Tidy();
}

void TLazyRanges::Deleted(std::int32_t index)
{
    const std::int32_t removed = count_ - lines_.Count();
    count_ = lines_.Count();
    Changed();
    if (removed <= 0)
        return;
    const std::int32_t end = index + removed;
    const auto after = [&](std::int32_t line, std::int32_t inside) {
        return line >= end ? line - removed : line >= index ? inside : line;
    };
    known_ = after(known_, index);
    staleEnd_ = after(staleEnd_, index);
    for (auto& [first, last] : unlinked_) {
        first = after(first, index);
        last = after(last, index - 1);
    }
    std::erase_if(unlinked_, [](const auto& run) { return run.first > run.second; });
    if (index < known_)
        Retreat(index);
    Unlink(index, index);
    Tidy();
}

void TLazyRanges::Replaced(std::int32_t index)
{
    Changed();
    // A start state depends only on the lines above, so line index itself stays known and the
    // first doubtful line is index + 1.
    if (index + 1 < known_)
        Retreat(index + 1);
    Unlink(index + 1, index + 1);
    Tidy();
}

void TLazyRanges::Retreat(std::int32_t first)
{
    // The states below the old watermark were right for other lines above them than these.
    if (known_ < staleEnd_)
        unlinked_.emplace_back(known_, known_);
    staleEnd_ = std::max(staleEnd_, known_);
    known_ = first;
}

void TLazyRanges::Unlink(std::int32_t first, std::int32_t last)
{
    // The line at the watermark needs no link: its state is compared, not trusted.
    first = std::max(first, known_ + 1);
    last = std::min(last, staleEnd_ - 1);
    if (first <= last)
        unlinked_.emplace_back(first, last);
}

// Step takes the front run and searches for the first one past a line, so the runs appended at the
// end have to be sorted again. Those that touch or overlap are joined: 5..7 and 8..9 become 5..9.
void TLazyRanges::Tidy()
{
    std::sort(unlinked_.begin(), unlinked_.end());
    std::vector<std::pair<std::int32_t, std::int32_t>> merged;
    for (auto [first, last] : unlinked_) {
        first = std::max(first, known_ + 1);
        last = std::min(last, staleEnd_ - 1);
        if (first > last)
            continue;
        if (!merged.empty() && first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, last);
        else
            merged.emplace_back(first, last);
    }
    unlinked_ = std::move(merged);
}

TCheckpointWalk TLazyRanges::WalkFor(const TCustomHighlighter& highlighter, std::int32_t index, std::string_view text,
                                     TLineRange start) const
{
    if (inLinePlaces_.Places == nullptr || text.size() < 2 * static_cast<std::size_t>(TTokenCheckpoints::kSpacing) ||
        text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) ||
        !highlighter.CanResumeInLine())
        return {};
    // The painter notes its places in the line as it shows it, tabs expanded: the same offsets
    // only where the line has no tab.
    const TLineFlags flags = lines_.LineFlags(index);
    if ((flags & lfTabsFound) != 0 || ((flags & lfNoTabs) == 0 && text.find('\t') != std::string_view::npos))
        return {};
    return TCheckpointWalk(*inLinePlaces_.Places, inLinePlaces_.Key(index, start));
}

TLineRange TLazyRanges::EndState(TCustomHighlighter& highlighter, std::int32_t index, TLineRange start,
                                 std::int64_t& work) const
{
    const std::string_view text = lines_.LineView(index);
    highlighter.SetRangeState(start);
    TCheckpointWalk walk = WalkFor(highlighter, index, text, start);
    // A noted place beyond the end of the present text is refused; one exactly at the end is
    // accepted.
    const std::int32_t from = walk.Start(highlighter, text, index, [&](std::int32_t offset) {
        return static_cast<std::size_t>(offset) <= text.size();
    });
    while (!highlighter.AtLineEnd()) {
        walk.Passed(highlighter);
        highlighter.NextToken();
    }
    // Only the bytes after the place resumed from are charged: a line of 100000 bytes taken up at
    // 98000 costs 2000 + kLineWork, which is 2016.
    work += static_cast<std::int64_t>(text.size()) - from + kLineWork;
    return highlighter.RangeState();
}

void TLazyRanges::Step(TCustomHighlighter& highlighter, std::int64_t& work, TScanned& scanned)
{
    const std::int32_t line = known_;
    TLineRange state;
    if (line == 0) {
        highlighter.ResetRangeState();
        state = highlighter.RangeState();
        work += kLineWork;
    } else {
        state = EndState(highlighter, line - 1, lines_.LineRange(line - 1), work);
    }
    if (line < staleEnd_ && lines_.LineRange(line) == state) {
        // Every state after it that follows from its line above is right as well.
        const auto next = std::find_if(unlinked_.begin(), unlinked_.end(),
                                       [&](const auto& run) { return run.first > line; });
        known_ = std::min(next == unlinked_.end() ? staleEnd_ : next->first, lines_.Count());
    } else {
        // Otherwise only this line is settled. The next Step compares the line after it with a
        // state worked out from this one, so a change travels down until the states agree again.
        if (lines_.LineRange(line) != state) {
            lines_.StoreLineRange(line, state);
            scanned.lastChanged = line;
        }
        known_ = line + 1;
    }
    staleEnd_ = std::max(staleEnd_, known_);
    // Runs have to stay beyond known_, since the next Step compares that line anyway: with known_
    // at 9, a run 9..12 shrinks to 10..12 and a run 9..9 goes.
    while (!unlinked_.empty() && unlinked_.front().first <= known_) {
        if (unlinked_.front().second > known_) {
            unlinked_.front().first = known_ + 1;
            break;
        }
        unlinked_.erase(unlinked_.begin());
    }
}

TLazyRanges::TScanned TLazyRanges::ScanUpTo(TCustomHighlighter& highlighter, std::int32_t index,
                                            const TBudget& budget)
{
    TScanned scanned{known_};
    // An empty buffer gives -1 here, and the loop does not run.
    index = std::min(index, lines_.Count() - 1);
    std::int64_t work = 0;
    while (known_ <= index) {
        Step(highlighter, work, scanned);
        // The budget is asked only after a step and only while the target is still ahead, so a
        // call that has work to do advances by at least one line even if the budget refuses at
        // once.
        if (known_ <= index && !budget(work))
            break;
    }
    return scanned;
}

TLineRange TLazyRanges::DrawingState(TCustomHighlighter& highlighter, std::int32_t index)
{
    std::int64_t work = 0;
    const bool chained = drawnKnown_ == known_ && drawnGeneration_ == generation_ && !drawn_.empty() &&
                         index >= drawnFirst_ && static_cast<std::size_t>(index - drawnFirst_) <= drawn_.size() &&
                         drawn_.size() < kMaxDrawnChain;
    if (chained) {
        const auto at = static_cast<std::size_t>(index - drawnFirst_);
        if (at < drawn_.size())
            return drawn_[at];
        drawn_.push_back(EndState(highlighter, index - 1, drawn_.back(), work));
        return drawn_.back();
    }
    TLineRange seed;
    if (known_ == 0) {
        highlighter.ResetRangeState();
        seed = highlighter.RangeState();
    } else {
        seed = EndState(highlighter, known_ - 1, lines_.LineRange(known_ - 1), work);
    }
    // The lines between known_ and index are not scanned, so a jump far down costs one line's scan
    // at most.
    drawn_.assign(1, seed);
    drawnFirst_ = index;
    drawnKnown_ = known_;
    drawnGeneration_ = generation_;
    return seed;
}

}  // namespace vor
