// Sixteen pattern starts at a time: which of them show the pattern's first and last bytes.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "search/searchtables.h"

namespace vor {

// A cheap test that lets the search skip whole blocks of text without a dependent chain of table
// look-ups; each start it lets through still has to be compared in full.
class TVorBlockFilter {
public:
    static constexpr std::ptrdiff_t kWidth = 16;

    // first and last are folded pattern bytes, distance the offset of the last from the first.
    // False when one of them has more than two forms in the text, which the test cannot cover.
    bool Build(const TVorFoldTable& fold, unsigned char first, unsigned char last, std::ptrdiff_t distance) noexcept;

    // Offset of the first of the starts text[0..15] that may hold the pattern, or kWidth when
    // none may. Reads text[0 .. distance + 15].
    [[nodiscard]] std::ptrdiff_t FirstCandidate(const unsigned char* text) const noexcept
    {
        const Bytes heads = Load(text);
        const Bytes tails = Load(text + distance_);
        const Bytes hits = ((heads == first_[0]) | (heads == first_[1])) & ((tails == last_[0]) | (tails == last_[1]));
        std::uint64_t lanes[2];
        std::memcpy(lanes, &hits, sizeof lanes);
        if (lanes[0] != 0)
            return LaneOffset(lanes[0]);
        if (lanes[1] != 0)
            return 8 + LaneOffset(lanes[1]);
        return kWidth;
    }

private:
    // The compiler maps this onto the machine's vector registers; each comparison gives 0xFF or 0
    // per byte.
    using Bytes = unsigned char __attribute__((vector_size(kWidth)));

    static Bytes Load(const unsigned char* p) noexcept
    {
        Bytes v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    // Which byte of eight is the first one set, in memory order.
    static std::ptrdiff_t LaneOffset(std::uint64_t lane) noexcept
    {
        if constexpr (std::endian::native == std::endian::little)
            return std::countr_zero(lane) / 8;
        else
            return std::countl_zero(lane) / 8;
    }

    Bytes first_[2]{};
    Bytes last_[2]{};
    std::ptrdiff_t distance_ = 0;
};

}  // namespace vor
