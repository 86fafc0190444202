/*
 * Keeps resume points for a few long lines and starts a line's token walk from them. A walk asks
 * for the places under its key, resumes the highlighter at one of them or starts the line afresh,
 * and notes further places as it goes. An edit reported in between carries the surviving places
 * over to the new text generation.
 */
#include "editor/tokencheckpoints.h"

#include <algorithm>

namespace vor {

namespace {

// A highlighter may look a little past a token's end to decide it: places this close before a
// change go with it.
constexpr std::int64_t kLookAhead = 4096;

}  // namespace

// The span points into the stored vector, so it holds only until the places are next changed.
std::span<const TTokenCheckpoints::TPlace> TTokenCheckpoints::Places(const TKey& key) const noexcept
{
    for (const TLine& line : lines_)
        if (line.Key == key)
            return line.Places;
    return {};
}

void TTokenCheckpoints::Note(const TKey& key, TPlace place)
{
    auto it = std::find_if(lines_.begin(), lines_.end(), [&](const TLine& line) { return line.Key.Line == key.Line; });
    if (it == lines_.end()) {
        // The front entry is the one added first; noting more places in a line does not move it
        // back.
        if (lines_.size() >= kLines)
            lines_.erase(lines_.begin());
        lines_.push_back(TLine{key, {}});
        it = lines_.end() - 1;
    } else if (it->Key != key) {
        it->Key = key;
        it->Places.clear();
    }
    // A repeated walk offers places already passed; their difference is small or negative, so they
    // are dropped and the order stays increasing.
    if (it->Places.empty() || place.Offset - it->Places.back().Offset >= kSpacing)
        it->Places.push_back(place);
}

void TTokenCheckpoints::FollowChange(std::uint64_t from, std::uint64_t to, std::int32_t line, std::int64_t changedFrom,
                                     const char* data)
{
    for (TLine& kept : lines_) {
        if (kept.Key.Generation != from)
            continue;
        if (kept.Key.Line == line) {
            // With a change at byte 70000, a place at 65536 stays (69632 is below it) and one at
            // 131072 goes.
            std::erase_if(kept.Places, [&](const TPlace& place) { return place.Offset + kLookAhead >= changedFrom; });
            kept.Key.Data = data;
        }
        kept.Key.Generation = to;
    }
    // Entries of any other generation missed a change and cannot be trusted.
    std::erase_if(lines_, [&](const TLine& kept) { return kept.Key.Generation != to || kept.Places.empty(); });
}

std::int32_t TCheckpointWalk::Start(TCustomHighlighter& highlighter, std::string_view text, std::int32_t lineIndex,
                                    const std::function<bool(std::int32_t offset)>& usable)
{
    if (places_ != nullptr) {
        const std::span<const TTokenCheckpoints::TPlace> places = places_->Places(key_);
        const auto last = std::find_if(places.rbegin(), places.rend(),
                                       [&](const TTokenCheckpoints::TPlace& place) { return usable(place.Offset); });
        if (last != places.rend()) {
            highlighter.ResumeLine(text, lineIndex, last->Offset, last->State);
            nextNote_ = last->Offset + TTokenCheckpoints::kSpacing;
            return last->Offset;
        }
    }
    highlighter.StartLine(text, lineIndex);
    return 0;
}

}  // namespace vor
