/*
 * Finds characters of a set, lead bytes and line breaks in a piece of text. Under a double-byte
 * code page the character scans walk from a known character boundary, so that a trail byte is not
 * taken for a character of its own. Splitting cuts one line at a time off the front until no break
 * is left.
 */
#include "text/miscprocs.h"

#include "base/codepage.h"

namespace vor {

namespace {

unsigned char At(std::string_view line, std::int32_t pos) noexcept
{
    return static_cast<unsigned char>(line[static_cast<std::size_t>(pos - 1)]);
}

// True when pos lies on the trail byte of a double-byte character, found by walking from the start.
bool IsTrailByte(std::string_view line, std::int32_t pos) noexcept
{
    // A trail byte may have a value that also passes for a lead byte, so a look at the byte before
    // pos is not enough. With a double-byte character at 1 and 2, i goes from 1 to 3: pos 2 gives
    // true, pos 3 false.
    std::int32_t i = 1;
    while (i < pos)
        i += codepage::IsLeadByte(At(line, i)) ? 2 : 1;
    return i > pos;
}

}  // namespace

std::int32_t ScanForCharInSet(std::string_view line, std::int32_t start, const TVorCharSet& set) noexcept
{
    const auto length = static_cast<std::int32_t>(line.size());
    if (start < 1 || start > length)
        return 0;
    const bool doubleByte = codepage::IsDoubleByte();
    std::int32_t i = start;
    if (doubleByte && IsTrailByte(line, i)) {
        ++i;
        if (i > length)
            return 0;
    }
    while (i <= length) {
        const unsigned char c = At(line, i);
        if (doubleByte && codepage::IsLeadByte(c)) {
            i += 2;
            continue;
        }
        if (set.test(c))
            return i;
        ++i;
    }
    return 0;
}

std::int32_t ReverseScanForCharInSet(std::string_view line, std::int32_t start, const TVorCharSet& set) noexcept
{
    const auto length = static_cast<std::int32_t>(line.size());
    if (start < 1 || start > length)
        return 0;
    if (!codepage::IsDoubleByte()) {
        for (std::int32_t i = start; i >= 1; --i)
            if (set.test(At(line, i)))
                return i;
        return 0;
    }
    // Going backwards cannot tell trail bytes from single ones, so this walks forward from 1 and
    // keeps the latest match.
    std::int32_t found = 0;
    for (std::int32_t i = 1; i <= start;) {
        const unsigned char c = At(line, i);
        if (codepage::IsLeadByte(c)) {
            i += 2;
            continue;
        }
        if (set.test(c))
            found = i;
        ++i;
    }
    return found;
}

std::int32_t NextLeadByte(std::string_view line, std::int32_t start) noexcept
{
    const auto length = static_cast<std::int32_t>(line.size());
    if (!codepage::IsDoubleByte() || start < 1 || start > length)
        return 0;
    std::int32_t i = IsTrailByte(line, start) ? start + 1 : start;
    // From a character boundary, single steps cannot meet a trail byte before the first lead byte
    // is found.
    for (; i <= length; ++i)
        if (codepage::IsLeadByte(At(line, i)))
            return i;
    return 0;
}

std::int32_t LastLeadByte(std::string_view line, std::int32_t upto) noexcept
{
    const auto length = static_cast<std::int32_t>(line.size());
    if (!codepage::IsDoubleByte() || upto < 1 || upto > length)
        return 0;
    std::int32_t found = 0;
    for (std::int32_t i = 1; i <= upto;) {
        if (codepage::IsLeadByte(At(line, i))) {
            // Noted before the jump, so upto on a trail byte gives its own lead byte: lead at 3,
            // upto 4 gives 3.
            found = i;
            i += 2;
        } else {
            ++i;
        }
    }
    return found;
}

std::size_t FindLineEnd(std::string_view text) noexcept
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\r' || text[i] == '\n')
            return i;
    return text.size();
}

TLineCut CutLine(std::string_view text) noexcept
{
    const std::size_t end = FindLineEnd(text);
    if (end == text.size())
        return {end, 0};
    // A CR as the last character of text is a break of length 1; "ab\r\ncd" gives {2, 2}.
    const bool pair = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    return {end, pair ? 2u : 1u};
}

// The pieces point into the caller's text, which must outlive them. Empty text gives one empty
// piece.
std::vector<std::string_view> SplitAtLineBreaks(std::string_view text)
{
    std::vector<std::string_view> pieces;
    for (;;) {
        const TLineCut cut = CutLine(text);
        pieces.push_back(text.substr(0, cut.length));
        if (cut.breakLength == 0)
            return pieces;
        text.remove_prefix(cut.length + cut.breakLength);
    }
}

}  // namespace vor
