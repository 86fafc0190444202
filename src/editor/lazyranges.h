// Range states worked out only as far as something needs them: a watermark below which every
// line's stored start state is right, moved down by scans that a budget bounds.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/tokencheckpoints.h"
#include "text/stringlist.h"

namespace vor {

class TCustomHighlighter;

class TLazyRanges {
public:
    // Asked after each line a scan has done, with the work so far; false stops the scan. Work is
    // the bytes scanned plus kLineWork per line, so a run of empty lines costs something too.
    using TBudget = std::function<bool(std::int64_t workDone)>;
    static constexpr std::int64_t kLineWork = 16;
    // A scan up to this much work is done while the user waits (a few milliseconds); a longer
    // one is left to idle time.
    static constexpr std::int64_t kNearWork = 256 * 1024;

    explicit TLazyRanges(TVorEditStringList& lines) noexcept : lines_(lines) {}

    // Places inside long lines the painter noted, and the key they are noted under for a line
    // and its start state: a long line's end state is then worked out from the last place rather
    // than from its start, and the scan notes places for the next change.
    struct TInLinePlaces {
        TTokenCheckpoints* Places = nullptr;
        std::function<TTokenCheckpoints::TKey(std::int32_t line, TLineRange start)> Key;
    };
    void SetInLinePlaces(TInLinePlaces places) { inLinePlaces_ = std::move(places); }

    // No line's state is known (a new highlighter, a new text).
    void Forget();
    // Every line's stored state is right.
    void KnowAll();
    // Lines 0 .. Known() - 1 have their right start states stored.
    [[nodiscard]] std::int32_t Known() const noexcept { return known_; }

    // The buffer has changed: lines inserted at index or deleted there (how many the buffer's
    // count tells), or the text of line index replaced.
    void Inserted(std::int32_t index);
    void Deleted(std::int32_t index);
    void Replaced(std::int32_t index);

    struct TScanned {
        std::int32_t knownBefore = 0;
        // The last line whose stored state the scan changed; -1 for none.
        std::int32_t lastChanged = -1;
    };
    // Scans on until line index's start state is known or the budget stops it.
    TScanned ScanUpTo(TCustomHighlighter& highlighter, std::int32_t index, const TBudget& budget);

    // The state to draw line index (not yet known) with until the scan reaches it: the state the
    // known part ends in, carried through the lines drawn since. Good for the line right below
    // the known part; an approximation further down.
    [[nodiscard]] TLineRange DrawingState(TCustomHighlighter& highlighter, std::int32_t index);

private:
    // One line below the watermark: its start state from the line above. Where that is the
    // state stored before, the stored states below it that still follow from it are right too.
    void Step(TCustomHighlighter& highlighter, std::int64_t& work, TScanned& scanned);
    // The end state of line index scanned from `start`.
    [[nodiscard]] TLineRange EndState(TCustomHighlighter& highlighter, std::int32_t index, TLineRange start,
                                      std::int64_t& work) const;
    // The walk of line index: from its places inside it where they apply (a long line without tabs,
    // a highlighter that can go on from them), else from its start.
    [[nodiscard]] TCheckpointWalk WalkFor(const TCustomHighlighter& highlighter, std::int32_t index,
                                          std::string_view text, TLineRange start) const;
    // The watermark goes back to line `first`; what was known below stays as stale states.
    void Retreat(std::int32_t first);
    // Stored states of lines first..last no longer follow from the line above.
    void Unlink(std::int32_t first, std::int32_t last);
    void Tidy();
    void Changed() noexcept { ++generation_; }

    TVorEditStringList& lines_;
    TInLinePlaces inLinePlaces_;
    // The line count the last change left.
    std::int32_t count_ = 0;
    std::int32_t known_ = 0;
    // Lines from known_ to staleEnd_ hold states computed before: a line whose stored state
    // follows from the line above it (it is in no unlinked_ run) is right once the line above is.
    std::int32_t staleEnd_ = 0;
    // Runs of lines (first, last), sorted and apart, between known_ and staleEnd_.
    std::vector<std::pair<std::int32_t, std::int32_t>> unlinked_;

    // States of the lines drawn below the watermark, from drawnFirst_ on.
    std::vector<TLineRange> drawn_;
    std::int32_t drawnFirst_ = 0;
    std::int32_t drawnKnown_ = -1;
    std::uint64_t drawnGeneration_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace vor
