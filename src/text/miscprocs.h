// Small helpers shared by the editor and the painter: integers, position order, character scans.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/charset.h"
#include "base/types.h"

namespace vor {

[[nodiscard]] constexpr std::int32_t MaxOf(std::int32_t a, std::int32_t b) noexcept { return a > b ? a : b; }
[[nodiscard]] constexpr std::int32_t MinOf(std::int32_t a, std::int32_t b) noexcept { return a < b ? a : b; }
// Low is tested first, so low wins when low > high.
[[nodiscard]] constexpr std::int32_t ClampInt(std::int32_t value, std::int32_t low, std::int32_t high) noexcept
{
    return value < low ? low : (value > high ? high : value);
}
constexpr void SwapInts(std::int32_t& a, std::int32_t& b) noexcept
{
    const std::int32_t t = a;
    a = b;
    b = t;
}

// a * b / c, rounded, without overflowing 32 bits in between; c must be positive.
[[nodiscard]] constexpr std::int32_t MulDiv(std::int64_t a, std::int64_t b, std::int64_t c) noexcept
{
    return static_cast<std::int32_t>((a * b * 2 + c) / (c * 2));
}

// Line first, then column; equal positions give p.
[[nodiscard]] constexpr TPoint LaterPoint(TPoint p, TPoint q) noexcept
{
    return (p.Y < q.Y || (p.Y == q.Y && p.X < q.X)) ? q : p;
}
[[nodiscard]] constexpr TPoint EarlierPoint(TPoint p, TPoint q) noexcept
{
    return (q.Y < p.Y || (q.Y == p.Y && q.X < p.X)) ? q : p;
}

// Character scans over 1-based positions; 0 means "none". The end of a line is its length:
// a NUL byte inside a line is an ordinary character. Lead bytes of a double-byte code page are
// skipped together with their trail byte and never match.
[[nodiscard]] std::int32_t ScanForCharInSet(std::string_view line, std::int32_t start, const TVorCharSet& set) noexcept;
[[nodiscard]] std::int32_t ReverseScanForCharInSet(std::string_view line, std::int32_t start,
                                                   const TVorCharSet& set) noexcept;
[[nodiscard]] std::int32_t NextLeadByte(std::string_view line, std::int32_t start) noexcept;
[[nodiscard]] std::int32_t LastLeadByte(std::string_view line, std::int32_t upto) noexcept;

// Offset of the first CR or LF in text, or its size when there is none.
[[nodiscard]] std::size_t FindLineEnd(std::string_view text) noexcept;
// The length of text's first line and of the break after it (CR LF, LF or CR; 0 when none follows).
struct TLineCut {
    std::size_t length;
    std::size_t breakLength;
};
[[nodiscard]] TLineCut CutLine(std::string_view text) noexcept;
// The pieces of text between line breaks (CR LF, CR or LF): n breaks give n + 1 pieces.
[[nodiscard]] std::vector<std::string_view> SplitAtLineBreaks(std::string_view text);

}  // namespace vor
