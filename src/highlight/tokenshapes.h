// Token shapes several languages share: each function takes the line's characters (a NUL follows
// the last one), its length and the position where the shape begins, and answers where it ends.
#pragma once

#include <cstdint>
#include <string_view>

namespace vor {

// Digits and points with an exponent, as Pascal numbers run: a point followed by a second point
// ends the number before it (1..2 is a range), 'E' or 'e' may be followed by a sign. `pos` is on
// the first digit.
[[nodiscard]] std::int32_t DecimalNumberEnd(const char* line, std::int32_t pos) noexcept;

// As DecimalNumberEnd, except that 0x (or 0X) followed by a hexadecimal digit begins a run of
// hexadecimal digits.
[[nodiscard]] std::int32_t CNumberEnd(const char* line, std::int32_t pos) noexcept;

enum class TQuoteEscape : std::uint8_t {
    // No escapes: the next quote closes.
    qeNone,
    // Two quotes in a row stand for one and do not close.
    qeDoubled,
    // A backslash takes the character after it.
    qeBackslash,
};

struct TShapeEnd {
    std::int32_t end;
    // False when the line ended, or broke, before the shape was closed.
    bool closed;
};

// A string opened by the quote at `pos`: up to and including its closing quote, or up to the line
// break or the end of the line when it is not closed on the line.
[[nodiscard]] TShapeEnd QuotedEnd(const char* line, std::int32_t length, std::int32_t pos,
                                   TQuoteEscape escape) noexcept;

// A construct closed by `close` (such as the star and slash of a block comment), scanned from `pos`:
// up to and including the first `close`, or up to the line break or the end of the line.
[[nodiscard]] TShapeEnd DelimitedEnd(const char* line, std::int32_t length, std::int32_t pos,
                                     std::string_view close) noexcept;

// Moves `pos` over a construct closed by `close`, as DelimitedEnd; true when the construct closed.
bool SkipDelimited(const char* line, std::int32_t length, std::int32_t& pos, std::string_view close) noexcept;

// An operator of one character at `pos`, or of two when one of `followers` comes next.
[[nodiscard]] std::int32_t OperatorEnd(const char* line, std::int32_t length, std::int32_t pos,
                                       std::string_view followers) noexcept;

// The part of a line before its first line break; all of it when it has none. (Two searches for
// one character each: find_first_of with a set calls memchr once per character.)
[[nodiscard]] std::string_view BeforeLineBreak(std::string_view line) noexcept;

}  // namespace vor
