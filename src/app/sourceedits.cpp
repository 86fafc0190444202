/*
 * Keeps a document's lines as a list of runs and changes that list as lines are inserted, deleted
 * or replaced. An edit cuts runs at its borders, changes what lies between and joins neighbours
 * that continue each other. lines_ and edited_ are running sums over the runs, and finger_ is the
 * place from which the next search walks. An edit outside the known lines drops the record, and
 * later edits are ignored until a Reset.
 */
#include "app/sourceedits.h"

namespace vor {

void TSourceEdits::Reset(std::int32_t sourceLines, std::string name, const TFileIdentity& identity,
                         std::uint64_t checksum)
{
    std::vector<TLineRun> runs;
    if (sourceLines > 0)
        runs.push_back({0, sourceLines});
    Reset(sourceLines, std::move(runs), std::move(name), identity, checksum);
}

void TSourceEdits::Reset(std::int32_t sourceLines, std::vector<TLineRun> runs, std::string name,
                         const TFileIdentity& identity, std::uint64_t checksum)
{
    runs_ = std::move(runs);
    name_ = std::move(name);
    identity_ = identity;
    checksum_ = checksum;
    known_ = true;
    sourceLines_ = sourceLines;
    lines_ = 0;
    edited_ = 0;
    for (const TLineRun& run : runs_) {
        lines_ += run.Count;
        if (run.Edited())
            edited_ += run.Count;
    }
    finger_ = {0, 0};
}

void TSourceEdits::Forget() noexcept
{
    known_ = false;
    // The swap gives the memory back, which clear() would not promise.
    std::vector<TLineRun>().swap(runs_);
    name_.clear();
    lines_ = sourceLines_ = 0;
    edited_ = 0;
    finger_ = {0, 0};
}

TSourceEdits::TPlace TSourceEdits::Locate(std::int32_t index)
{
    TPlace& at = finger_;
    if (at.Run > runs_.size())
        at = {0, 0};
    // Start is the sum of the counts before Run, so both must move together. An index equal to the
    // line count ends one past the last run.
    while (at.Start > index) {
        --at.Run;
        at.Start -= runs_[at.Run].Count;
    }
    while (at.Run < runs_.size() && at.Start + runs_[at.Run].Count <= index) {
        at.Start += runs_[at.Run].Count;
        ++at.Run;
    }
    return at;
}

TSourceEdits::TPlace TSourceEdits::SplitAt(std::int32_t index)
{
    const TPlace at = Locate(index);
    if (at.Run == runs_.size() || at.Start == index)
        return at;
    TLineRun& head = runs_[at.Run];
    const std::int32_t kept = index - at.Start;
    const TLineRun tail{head.Edited() ? TLineRun::kEdited : head.SourceFirst + kept, head.Count - kept};
    head.Count = kept;
    runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(at.Run) + 1, tail);
    return {at.Run + 1, index};
}

bool TSourceEdits::JoinWithNext(std::size_t run)
{
    if (run + 1 >= runs_.size())
        return false;
    TLineRun& first = runs_[run];
    const TLineRun& second = runs_[run + 1];
    const bool continues = first.Edited() ? second.Edited()
                                          : !second.Edited() && first.SourceFirst + first.Count == second.SourceFirst;
    if (!continues)
        return false;
    first.Count += second.Count;
    runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(run) + 1);
    return true;
}

// The run at the place, just changed, joined with its neighbours; the finger stays on it.
void TSourceEdits::JoinAround(TPlace at)
{
    // The next run first: joining with the previous one removes the run at this index.
    JoinWithNext(at.Run);
    if (at.Run > 0) {
        const std::int32_t before = runs_[at.Run - 1].Count;
        if (JoinWithNext(at.Run - 1))
            at = {at.Run - 1, at.Start - before};
    }
    finger_ = at;
    if (runs_.size() > kMostRuns)
        Forget();
}

void TSourceEdits::Replaced(std::int32_t index)
{
    if (!known_)
        return;
    if (index < 0 || index >= lines_) {
        Forget();
        return;
    }
    if (runs_[Locate(index).Run].Edited())
        return;
    const TPlace at = SplitAt(index);
    SplitAt(index + 1);
    runs_[at.Run].SourceFirst = TLineRun::kEdited;
    ++edited_;
    JoinAround(at);
}

void TSourceEdits::Inserted(std::int32_t index, std::int32_t count)
{
    if (!known_ || count <= 0)
        return;
    if (index < 0 || index > lines_) {
        Forget();
        return;
    }
    lines_ += count;
    edited_ += count;
    const TPlace at = SplitAt(index);
    runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(at.Run), TLineRun{TLineRun::kEdited, count});
    JoinAround(at);
}

void TSourceEdits::Deleted(std::int32_t index, std::int32_t count)
{
    if (!known_ || count <= 0)
        return;
    // Written as a subtraction because index + count could overflow.
    if (index < 0 || count > lines_ - index) {
        Forget();
        return;
    }
    const TPlace first = SplitAt(index);
    const TPlace end = SplitAt(index + count);
    for (std::size_t run = first.Run; run < end.Run; ++run)
        if (runs_[run].Edited())
            edited_ -= runs_[run].Count;
    runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(first.Run),
                runs_.begin() + static_cast<std::ptrdiff_t>(end.Run));
    lines_ -= count;
    // The finger may point at an erased run, which Locate would not notice, so it is set anew.
    // Deleting a line inserted between {0, 4} and {4, 6} brings back {0, 10}.
    if (first.Run > 0) {
        // The runs on both sides of the gap may continue each other now.
        const std::int32_t before = runs_[first.Run - 1].Count;
        TPlace at{first.Run - 1, index - before};
        finger_ = at;
        JoinWithNext(at.Run);
    } else {
        finger_ = {0, 0};
    }
}

}  // namespace vor
