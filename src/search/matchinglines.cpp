#include "search/matchinglines.h"

#include <algorithm>
#include <cstring>
#include <string.h>

namespace vor {

std::string LiteralPattern(std::string_view text)
{
    std::string pattern;
    pattern.reserve(text.size() * 2);
    for (const char c : text) {
        if (std::strchr("\\^$.|?*+()[]{}-#", c) != nullptr && c != '\0')
            pattern += '\\';
        // A NUL in the pattern is written as an escape, so the text ends nowhere early.
        if (c == '\0') {
            pattern += "\\x00";
            continue;
        }
        pattern += c;
    }
    return pattern;
}

namespace detail {

void LineAround(std::string_view text, std::size_t offset, std::size_t& start, std::size_t& end,
                std::size_t& next) noexcept
{
    offset = std::min(offset, text.size());
    const char* base = text.data();
    const void* before = offset > 0 ? ::memrchr(base, '\n', offset) : nullptr;
    start = before != nullptr ? static_cast<std::size_t>(static_cast<const char*>(before) - base) + 1 : 0;
    const void* after = offset < text.size() ? std::memchr(base + offset, '\n', text.size() - offset) : nullptr;
    end = after != nullptr ? static_cast<std::size_t>(static_cast<const char*>(after) - base) : text.size();
    next = end + 1;
    // A CR before the LF belongs to the break.
    if (end > start && base[end - 1] == '\r')
        --end;
}

std::int64_t CountBreaks(std::string_view text, std::size_t from, std::size_t to) noexcept
{
    // Sixteen bytes at a time: each comparison gives 0xFF (-1) per break, summed in byte lanes
    // for at most 255 rounds before they are added up.
    using Bytes = signed char __attribute__((vector_size(16)));
    const char* p = text.data() + from;
    const char* const end = text.data() + to;
    std::int64_t count = 0;
    while (end - p >= 16) {
        Bytes lanes{};
        for (int round = 0; round < 255 && end - p >= 16; ++round, p += 16) {
            Bytes chunk;
            std::memcpy(&chunk, p, sizeof chunk);
            lanes += (chunk == '\n');
        }
        for (int i = 0; i < 16; ++i)
            count -= lanes[i];
    }
    return count + std::count(p, end, '\n');
}

}  // namespace detail

}  // namespace vor
