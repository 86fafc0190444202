#include "highlight/tokenshapes.h"

#include "highlight/chartables.h"

namespace vor {

namespace {

// A NUL before `length` is an ordinary character here. The character is read before the length is
// tested, so `pos` may be at most `length`.
bool IsBreakOrEnd(const char* line, std::int32_t length, std::int32_t pos) noexcept
{
    return line[pos] == '\n' || line[pos] == '\r' || pos >= length;
}

}  // namespace

std::int32_t DecimalNumberEnd(const char* line, std::int32_t pos) noexcept
{
    for (++pos;; ++pos) {
        const char c = line[pos];
        if (kDigits[static_cast<unsigned char>(c)] || c == 'E' || c == 'e')
            continue;
        // In 1..2 the first point sees the second and the number ends after 1; 1.5 runs on.
        if (c == '.' && line[pos + 1] != '.')
            continue;
        // A sign belongs to the number just after the exponent letter: 1e+5 is one number, while
        // 1+5 ends before the sign.
        if ((c == '+' || c == '-') && (line[pos - 1] == 'E' || line[pos - 1] == 'e'))
            continue;
        return pos;
    }
}

std::int32_t CNumberEnd(const char* line, std::int32_t pos) noexcept
{
    // 0xG fails the last test and falls through to the decimal scan, which ends after the 0.
    if (line[pos] == '0' && (line[pos + 1] == 'x' || line[pos + 1] == 'X') &&
        kHexDigits[static_cast<unsigned char>(line[pos + 2])]) {
        pos += 2;
        while (kHexDigits[static_cast<unsigned char>(line[pos])])
            ++pos;
        return pos;
    }
    return DecimalNumberEnd(line, pos);
}

TShapeEnd QuotedEnd(const char* line, std::int32_t length, std::int32_t pos, TQuoteEscape escape) noexcept
{
    const char quote = line[pos];
    for (++pos; !IsBreakOrEnd(line, length, pos);) {
        if (line[pos] == quote) {
            if (escape != TQuoteEscape::qeDoubled || line[pos + 1] != quote)
                return {pos + 1, true};
            // Both quotes are passed at once, so the second cannot be taken for the closing one.
            pos += 2;
        } else if (escape == TQuoteEscape::qeBackslash && line[pos] == '\\' && !IsBreakOrEnd(line, length, pos + 1)) {
            pos += 2;
        } else {
            ++pos;
        }
    }
    return {pos, false};
}

TShapeEnd DelimitedEnd(const char* line, std::int32_t length, std::int32_t pos, std::string_view close) noexcept
{
    for (; !IsBreakOrEnd(line, length, pos); ++pos) {
        // Stops at the first difference, so never reads past the NUL that ends the line.
        std::size_t same = 0;
        while (same < close.size() && line[pos + static_cast<std::int32_t>(same)] == close[same])
            ++same;
        if (same == close.size())
            return {pos + static_cast<std::int32_t>(same), true};
    }
    return {pos, false};
}

bool SkipDelimited(const char* line, std::int32_t length, std::int32_t& pos, std::string_view close) noexcept
{
    const TShapeEnd end = DelimitedEnd(line, length, pos, close);
    pos = end.end;
    return end.closed;
}

std::int32_t OperatorEnd(const char* line, std::int32_t length, std::int32_t pos, std::string_view followers) noexcept
{
    const bool pair = pos + 1 < length && IsAmong(line[pos + 1], followers);
    return pos + (pair ? 2 : 1);
}

std::string_view BeforeLineBreak(std::string_view line) noexcept
{
    const std::string_view beforeFeed = line.substr(0, line.find('\n'));
    return beforeFeed.substr(0, beforeFeed.find('\r'));
}

}  // namespace vor
