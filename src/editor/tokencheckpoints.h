// Places inside long lines where the highlighter can go on scanning (TCustomHighlighter::ResumeLine),
// noted while a line's tokens are walked, so that the next walk of the same line starts from the
// nearest one before the part it needs instead of the line's start.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "highlight/highlighter.h"

namespace vor {

class TTokenCheckpoints {
public:
    // Lines shorter than twice this are walked from their start; places are at least this far apart.
    static constexpr std::int32_t kSpacing = 64 * 1024;

    struct TPlace {
        std::int32_t Offset;  // in the line's text as the highlighter read it
        std::int32_t State;
    };
    // What the places of a line were found on: the line (0-based), the state it begins in, the
    // highlighter, the tab width of the text it read, the text generation and the line's storage.
    struct TKey {
        std::int32_t Line;
        std::int32_t StartState;
        const TCustomHighlighter* Highlighter;
        std::int32_t TabWidth;
        std::uint64_t Generation;
        const char* Data;

        friend bool operator==(const TKey&, const TKey&) = default;
    };

    // The places noted for the line under this key, in increasing order; none when anything changed.
    [[nodiscard]] std::span<const TPlace> Places(const TKey& key) const noexcept;
    // Notes a place after the last one of the line (one further apart than kSpacing).
    void Note(const TKey& key, TPlace place);
    // The text moved from generation `from` to `to`. Line `line` (0-based; -1 for none) changed from
    // byte `changedFrom` of its stored text on (0: as a whole) and is now stored at `data`: its
    // places from shortly before there on go, and every other line's stay. After any change not
    // told of this way, everything goes.
    void FollowChange(std::uint64_t from, std::uint64_t to, std::int32_t line, std::int64_t changedFrom,
                      const char* data = nullptr);
    void Clear() noexcept { lines_.clear(); }

private:
    struct TLine {
        TKey Key;
        std::vector<TPlace> Places;
    };
    // A few long lines: the ones painted last.
    static constexpr std::size_t kLines = 8;
    std::vector<TLine> lines_;
};

// One walk over a line's tokens: it starts from the last noted place the caller can use, and notes
// the places it passes for the next walk. Without places it is a walk from the line's start.
class TCheckpointWalk {
public:
    TCheckpointWalk() = default;
    TCheckpointWalk(TTokenCheckpoints& places, const TTokenCheckpoints::TKey& key) : places_(&places), key_(key) {}

    // Starts the highlighter (its start state already set) at the last place `usable` accepts, or at
    // the line's start; the offset it starts from.
    std::int32_t Start(TCustomHighlighter& highlighter, std::string_view text, std::int32_t lineIndex,
                       const std::function<bool(std::int32_t offset)>& usable);
    // After each token, before the next: notes the place there when one is due.
    void Passed(const TCustomHighlighter& highlighter)
    {
        if (places_ == nullptr || highlighter.NextTokenStart() < nextNote_)
            return;
        places_->Note(key_, TTokenCheckpoints::TPlace{highlighter.NextTokenStart(), highlighter.RangeState()});
        nextNote_ = highlighter.NextTokenStart() + TTokenCheckpoints::kSpacing;
    }

private:
    TTokenCheckpoints* places_ = nullptr;
    TTokenCheckpoints::TKey key_{};
    std::int32_t nextNote_ = TTokenCheckpoints::kSpacing;
};

}  // namespace vor
