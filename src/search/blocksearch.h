// The lines that may hold a fixed pattern, found by scanning whole runs of lines as one block of
// bytes: only a possible occurrence is mapped back to its line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "search/searchtables.h"

namespace vor {

// Consecutive lines [First, First + Count) whose texts lie in Bytes in line order, Bytes running
// from the first line's start to the last line's end. The bytes between two lines (their line
// break, or none) are readable too.
struct TVorLineRun {
    std::int32_t First = 0;
    std::int32_t Count = 0;
    std::string_view Bytes;
};

// The lines a block search reads; indexes are 0-based.
class IVorLineBlocks {
public:
    virtual ~IVorLineBlocks() = default;
    [[nodiscard]] virtual std::string_view Line(std::int32_t index) const noexcept = 0;
    // The run that begins at line index, at least that line and at most limit lines.
    [[nodiscard]] virtual TVorLineRun RunFrom(std::int32_t index, std::int32_t limit) const noexcept = 0;
    // The line of run whose text holds the byte at offset into run.Bytes, or the line behind
    // which it lies when it is in no line's text.
    [[nodiscard]] virtual std::int32_t LineAt(const TVorLineRun& run, std::size_t offset) const noexcept = 0;
};

class TVorBlockSearch {
public:
    // A run is read in pieces of at most so many lines.
    static constexpr std::int32_t kRunLines = 1 << 16;
    // Progress is told after about so many bytes.
    static constexpr std::size_t kProgressBytes = std::size_t{8} << 20;

    // pattern compares through fold, the widest fold of the search it runs ahead of: every
    // occurrence that search accepts is found here too. False when the pattern is empty or has
    // no byte the block test can look for.
    bool Prepare(std::string_view pattern, const TVorFoldTable& fold);
    [[nodiscard]] bool Prepared() const noexcept { return !pattern_.empty(); }

    // The first line in [from, to] whose text may hold the pattern; to + 1 when none may, or
    // when progress asked to stop.
    [[nodiscard]] std::int32_t NextLine(const IVorLineBlocks& lines, std::int32_t from, std::int32_t to);
    // The last line in [from, to] whose text may hold the pattern; from - 1 when none may, or
    // when progress asked to stop.
    [[nodiscard]] std::int32_t PreviousLine(const IVorLineBlocks& lines, std::int32_t from, std::int32_t to);

    // Told the line a search has come to, every kProgressBytes or so; false stops the search.
    std::function<bool(std::int32_t line)> OnProgress;
    // Whether progress stopped the last NextLine or PreviousLine.
    [[nodiscard]] bool Stopped() const noexcept { return stopped_; }

private:
    // Offset of the first (last) place in bytes where the pattern may start, or npos.
    [[nodiscard]] std::size_t FirstCandidate(std::string_view bytes, std::size_t from) const noexcept;
    [[nodiscard]] std::size_t LastCandidate(std::string_view bytes, std::size_t before) const noexcept;
    // The block test for one start: its two looked-at bytes; then the whole pattern.
    [[nodiscard]] bool MayStartAt(const unsigned char* text) const noexcept;
    [[nodiscard]] bool MatchesAt(const unsigned char* text) const noexcept;
    // Whether the candidate at offset lies within one line's text; that line in line.
    [[nodiscard]] bool InOneLine(const IVorLineBlocks& lines, const TVorLineRun& run, std::size_t offset,
                                 std::int32_t& line) const noexcept;
    // Counts bytes passed over and tells progress when enough have passed; false to stop.
    bool Passed(std::size_t bytes, std::int32_t line);

    std::string pattern_;
    const TVorFoldTable* fold_ = nullptr;
    // The two pattern positions the block test looks at, rarest bytes first, and the text
    // bytes each may show.
    std::size_t firstAt_ = 0;
    std::size_t secondAt_ = 0;
    unsigned char firstForms_[2]{};
    unsigned char secondForms_[2]{};
    bool stopped_ = false;
    std::size_t untold_ = 0;
};

}  // namespace vor
