// The lines of a whole text that hold a match of a pattern, found in one pass over the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "search/regexsearch.h"

namespace vor {

// One line with a match: its 1-based number, where it lies in the text (without its line break)
// and the first match in it, all as byte offsets into the text.
struct TVorLineHit {
    std::int64_t Line = 0;
    std::size_t LineStart = 0;
    std::size_t LineEnd = 0;
    TVorRegexMatch Match;
};

// A pattern that finds text exactly as typed: every character that means something to a
// regular expression escaped.
[[nodiscard]] std::string LiteralPattern(std::string_view text);

// Calls visit(const TVorLineHit&) for every line of text (lines end at LF; a CR before it belongs
// to the break) that holds a match, in order, each line once; visit returns false to stop. A
// pattern that does not span lines is matched within each line only, as the editor matches it;
// one that spans lines reports the line where each match begins. rsTooComplex when the pattern
// gave up somewhere, rsFound or rsNotFound otherwise.
template <class Visit>
TVorRegexStatus ForEachMatchingLine(TVorRegexSearch& regex, std::string_view text, Visit&& visit);

namespace detail {
// The line around offset: [start, end) without the break, and where the next line starts.
void LineAround(std::string_view text, std::size_t offset, std::size_t& start, std::size_t& end,
                std::size_t& next) noexcept;
// Line breaks in text[from, to).
[[nodiscard]] std::int64_t CountBreaks(std::string_view text, std::size_t from, std::size_t to) noexcept;
}  // namespace detail

template <class Visit>
TVorRegexStatus ForEachMatchingLine(TVorRegexSearch& regex, std::string_view text, Visit&& visit)
{
    TVorRegexStatus result = TVorRegexStatus::rsNotFound;
    std::size_t position = 0;
    // Line number of the line that starts at counted.
    std::int64_t line = 1;
    std::size_t counted = 0;
    while (position < text.size()) {
        TVorRegexStatus status = regex.Find(text, position);
        if (status != TVorRegexStatus::rsFound)
            return status == TVorRegexStatus::rsTooComplex ? status : result;
        TVorLineHit hit;
        std::size_t next = 0;
        detail::LineAround(text, regex.Match().Start, hit.LineStart, hit.LineEnd, next);
        if (!regex.SpansLines() && regex.Match().End > hit.LineEnd) {
            // The match ran over the break: look again within the line alone.
            const std::string_view lineOnly = text.substr(0, hit.LineEnd);
            status = regex.Find(lineOnly, std::max(position, hit.LineStart));
            if (status == TVorRegexStatus::rsTooComplex)
                return status;
            if (status != TVorRegexStatus::rsFound) {
                position = next;
                continue;
            }
        }
        hit.Match = regex.Match();
        line += detail::CountBreaks(text, counted, hit.LineStart);
        counted = hit.LineStart;
        hit.Line = line;
        result = TVorRegexStatus::rsFound;
        if (!visit(static_cast<const TVorLineHit&>(hit)))
            return result;
        position = next;
    }
    return result;
}

}  // namespace vor
