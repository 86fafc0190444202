/*
 * Finds the occurrences of a pattern in one line of text, optionally folding case and keeping to
 * whole words. Changing the pattern, case rule or encoding only marks the tables as stale; the
 * next search rebuilds them. FirstMatch sets the text and rewinds, and each NextMatch scans on
 * from run_, the offset of the last match's final byte. Scan proposes starts, by block filter and
 * then by skip table, and AcceptAt decides on them. Positions are 1-based bytes, with 0 for no
 * match.
 */
#include "search/editsearch.h"

#include <cassert>
#include <cstring>
#include <limits>

#include "base/exceptions.h"

namespace vor {

// This fold has to agree with the initial case and encoding settings, because the setters return
// early on an equal value and do not reach ChooseFold.
TVorEditSearch::TVorEditSearch() : fold_(&CaseFoldTable(false)) {}

TVorEditSearch::~TVorEditSearch() = default;

void TVorEditSearch::SetPattern(std::string_view value)
{
    if (value == pattern_)
        return;
    pattern_ = value;
    tablesValid_ = false;
}

void TVorEditSearch::SetCaseSensitive(bool value) noexcept
{
    if (value == caseSensitive_)
        return;
    caseSensitive_ = value;
    ChooseFold();
}

void TVorEditSearch::SetEncoding(TTextEncoding value) noexcept
{
    if (value == encoding_)
        return;
    encoding_ = value;
    ChooseFold();
}

void TVorEditSearch::ChooseFold() noexcept
{
    const bool utf8Folded = encoding_ == TTextEncoding::Utf8 && !caseSensitive_;
    fold_ = utf8Folded ? &Utf8FoldTable(true) : &CaseFoldTable(caseSensitive_);
    tablesValid_ = false;
}

// Sunday's quick-search table over folded bytes, then composed with the fold so the scan can
// index it with raw text bytes. The skips use the widest fold: any byte that may compare equal to
// a pattern byte has the same skip, so no occurrence is jumped over.
void TVorEditSearch::BuildTables()
{
    // An empty pattern is reported here, at the first search, and not by SetPattern.
    if (pattern_.empty())
        throw EVorSearchError(msg::PatternIsEmpty);
    assert(pattern_.size() < static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()));
    const auto length = static_cast<std::int32_t>(pattern_.size());
    const TVorFoldTable& fold = *fold_;
    // Two foldings of the pattern are kept apart: skipPattern uses the wide fold for skips and
    // filter, foldedPattern_ the exact one that AcceptAt compares with.
    std::string skipPattern(pattern_.size(), '\0');
    foldedPattern_.resize(pattern_.size());
    positionFolds_.clear();
    std::array<std::int32_t, 256> byFolded;
    byFolded.fill(length + 1);
    for (std::int32_t i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(pattern_[i]);
        const unsigned char c = fold[byte];
        skipPattern[i] = static_cast<char>(c);
        foldedPattern_[i] = static_cast<char>(c);
        // A later occurrence overwrites an earlier one, leaving the smallest skip. For "abcab" a
        // gets 2, b 1, c 3, and a byte not in the pattern 6.
        byFolded[c] = length - i;
    }
    if (encoding_ == TTextEncoding::Utf8 && !caseSensitive_) {
        // Only the byte behind a 0xC3 lead is a Latin-1 letter's second byte.
        for (std::int32_t i = 0; i < length; ++i) {
            // For the pattern bytes C3 A4 the first position gets the table for false and the
            // second the one for true.
            const bool afterC3 = i > 0 && static_cast<unsigned char>(pattern_[i - 1]) == 0xC3;
            positionFolds_.push_back(&Utf8FoldTable(afterC3));
            foldedPattern_[i] = static_cast<char>((*positionFolds_.back())[static_cast<unsigned char>(pattern_[i])]);
        }
    }
    for (int c = 0; c < 256; ++c)
        shift_[c] = byFolded[fold[c]];
    // The distance from the last byte back to its previous equal, or the whole length if there is
    // none: 3 for "abcab", 3 for "abc".
    lookAt_ = length;
    for (std::int32_t d = 1; d < length; ++d)
        if (skipPattern[length - 1] == skipPattern[length - 1 - d]) {
            lookAt_ = d;
            break;
        }
    filterUsable_ = filter_.Build(fold, static_cast<unsigned char>(skipPattern.front()),
                                  static_cast<unsigned char>(skipPattern.back()), length - 1);
    tablesValid_ = true;
}

std::int32_t TVorEditSearch::FindAllInLine(std::string_view text)
{
    // The list is emptied first, so it holds no old matches if the search throws.
    matches_.clear();
    for (std::int32_t position = FirstMatch(text); position != 0; position = NextMatch())
        matches_.push_back(position);
    return MatchCount();
}

std::int32_t TVorEditSearch::FirstMatch(std::string_view text)
{
    if (!tablesValid_)
        BuildTables();
    text_ = text;
    run_ = -1;
    return NextMatch();
}

std::int32_t TVorEditSearch::NextMatch()
{
    if (!tablesValid_)
        BuildTables();
    return caseSensitive_ ? Scan<false>() : Scan<true>();
}

template <bool Folded>
bool TVorEditSearch::AcceptAt(std::ptrdiff_t start)
{
    const auto* window = reinterpret_cast<const unsigned char*>(text_.data()) + start;
    const auto* pattern = reinterpret_cast<const unsigned char*>(foldedPattern_.data());
    const std::size_t length = foldedPattern_.size();
    if constexpr (Folded) {
        if (positionFolds_.empty()) {
            const TVorFoldTable& fold = *fold_;
            for (std::size_t i = 0; i < length; ++i)
                if (fold[window[i]] != pattern[i])
                    return false;
        } else {
            for (std::size_t i = 0; i < length; ++i)
                if ((*positionFolds_[i])[window[i]] != pattern[i])
                    return false;
        }
    } else if (std::memcmp(window, pattern, length) != 0) {
        return false;
    }
    // run_ has to be set before the whole-word test, which reads the match's place from it. When
    // that test fails, Scan goes on from its own local position.
    run_ = start + static_cast<std::ptrdiff_t>(length) - 1;
    return !wholeWordOnly_ || IsWholeWordMatch();
}

template <bool Folded>
std::int32_t TVorEditSearch::Scan()
{
    const auto* text = reinterpret_cast<const unsigned char*>(text_.data());
    const auto end = static_cast<std::ptrdiff_t>(text_.size());
    const auto length = static_cast<std::ptrdiff_t>(pattern_.size());
    // Occurrences never overlap: the search goes on behind the last one.
    std::ptrdiff_t start = run_ + 1;
    if (filterUsable_) {
        // The number of possible starts. A block is tested only if all 16 of its starts are
        // possible, which also keeps the filter's reads inside the text. With 3 bytes sought in 30
        // there are 28 starts: one block covers 0 to 15, and the loop below takes the rest.
        const std::ptrdiff_t starts = end - length + 1;
        while (start + TVorBlockFilter::kWidth <= starts) {
            const std::ptrdiff_t offset = filter_.FirstCandidate(text + start);
            start += offset;
            if (offset == TVorBlockFilter::kWidth)
                continue;
            if (AcceptAt<Folded>(start))
                return static_cast<std::int32_t>(start + 1);
            // A rejected start moves the search by just one byte, since the next start in the same
            // block may still match.
            ++start;
        }
    }
    // Sunday's quick search: run is the text byte aligned with the pattern's last byte.
    std::ptrdiff_t run = start + length - 1;
    while (run < end) {
        // A skip of 1 means that this byte folds to the pattern's last byte. For "abcab" in
        // "xxabcab", run begins at 4 on c; the a behind it skips 2, to the final b, and
        // AcceptAt(2) gives position 3.
        if (shift_[text[run]] != 1) {
            // The byte behind the window decides the skip; behind the text's end it is a NUL,
            // whose skip always leaves the text.
            if (run + 1 == end)
                break;
            run += shift_[text[run + 1]];
            continue;
        }
        if (AcceptAt<Folded>(run - length + 1))
            return static_cast<std::int32_t>(run - length + 2);
        // The byte at run equals the pattern's last byte, so the next window that can match is
        // lookAt_ further on. The byte found there then moves run until it meets its own last
        // place in the pattern, by 0 if it is already the last byte.
        run += lookAt_;
        if (run >= end)
            break;
        run += shift_[text[run]] - 1;
    }
    // Leaves nothing to scan, so further NextMatch calls on this text return 0 too.
    run_ = end;
    return 0;
}

bool TVorEditSearch::IsWholeWordMatch() const noexcept
{
    // Only the bytes next to the match are tested, and either end of the text counts as a
    // delimiter.
    const auto delimiter = encoding_ == TTextEncoding::Utf8 ? IsUtf8WordDelimiter : IsWordDelimiter;
    const std::ptrdiff_t first = MatchOffset();
    if (first > 0 && !delimiter(static_cast<unsigned char>(text_[first - 1])))
        return false;
    const auto after = static_cast<std::size_t>(run_ + 1);
    return after >= text_.size() || delimiter(static_cast<unsigned char>(text_[after]));
}

std::int32_t TVorEditSearch::MatchAt(std::int32_t index) const noexcept
{
    // 0 cannot be a real position, so it marks an index out of range.
    return index >= 0 && index < MatchCount() ? matches_[static_cast<std::size_t>(index)] : 0;
}

void TVorEditSearch::ShiftMatches(std::int32_t position, std::int32_t delta) noexcept
{
    if (delta == 0)
        return;
    // The positions ascend, so walking from the back can stop at the first one not behind
    // position. With matches 3, 9, 15, position 5 and delta 2 the result is 3, 7, 13; a negative
    // delta moves them right.
    for (auto it = matches_.rbegin(); it != matches_.rend() && *it > position; ++it)
        *it -= delta;
}

}  // namespace vor
