/*
 * Finds lines that may hold a fixed pattern by scanning runs of many lines as one block of bytes
 * and mapping only full matches back to a line. Prepare picks two pattern positions with rare
 * bytes and stores the pattern folded; it must succeed before a search, since the scans read its
 * fold table. NextLine and PreviousLine fetch runs, take offsets from FirstCandidate or
 * LastCandidate, and drop those that InOneLine finds running past a line's text. Passed adds up
 * the bytes scanned and lets OnProgress end the search.
 */
#include "search/blocksearch.h"

#include <algorithm>
#include <cstring>
#include <string.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vor {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// Text bytes from the most to the least frequent in source code and prose; the block test looks
// for the pattern's rarest bytes, so it stops at few places that are no occurrence. Bytes not
// listed (controls, non-ASCII) are the rarest of all.
constexpr std::string_view kByFrequency =
    " etaoinsrlcdhu\npmf_gyb,.w()v;=k\t*/-\"'0x1E2TAOISRNLCDH3UPM4F5G86B97Y:W{}[]<>V#!&|+KX?z@$jq%^~`\\JQZ";

// The rank is the byte's index in the table: a space gives 0, 'e' gives 1, 'E' gives 40. An
// unlisted byte gets the table's size, which is above every index.
constexpr int Rarity(unsigned char c) noexcept
{
    const std::size_t at = kByFrequency.find(static_cast<char>(c));
    return at == std::string_view::npos ? static_cast<int>(kByFrequency.size()) : static_cast<int>(at);
}

#if defined(__SSE2__)
// Sixteen candidate starts at once: a bit for each whose two looked-at bytes show one of their forms.
struct Lanes {
    // Each register holds one form repeated sixteen times. A byte with a single form fills both
    // registers alike, so the comparison needs no special case.
    __m128i first[2];
    __m128i second[2];

    [[nodiscard]] std::uint32_t Hits(const unsigned char* firstBytes, const unsigned char* secondBytes) const noexcept
    {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(firstBytes));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(secondBytes));
        const __m128i hitsA = _mm_or_si128(_mm_cmpeq_epi8(a, first[0]), _mm_cmpeq_epi8(a, first[1]));
        const __m128i hitsB = _mm_or_si128(_mm_cmpeq_epi8(b, second[0]), _mm_cmpeq_epi8(b, second[1]));
        // A lane is 0xFF only where both positions match; movemask takes each lane's top bit, so
        // bit i stands for start i and the upper sixteen bits stay zero.
        return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_and_si128(hitsA, hitsB)));
    }

    // Sixty-four starts from start, bit i for start + i.
    [[nodiscard]] std::uint64_t Hits64(const unsigned char* start, std::size_t firstAt,
                                       std::size_t secondAt) const noexcept
    {
        const unsigned char* a = start + firstAt;
        const unsigned char* b = start + secondAt;
        // Each part is widened before its shift, because shifting a 32-bit value by 32 or 48 is
        // undefined.
        return Hits(a, b) | (std::uint64_t{Hits(a + 16, b + 16)} << 16) | (std::uint64_t{Hits(a + 32, b + 32)} << 32) |
               (std::uint64_t{Hits(a + 48, b + 48)} << 48);
    }

    static Lanes Of(const unsigned char (&first)[2], const unsigned char (&second)[2]) noexcept
    {
        return Lanes{{_mm_set1_epi8(static_cast<char>(first[0])), _mm_set1_epi8(static_cast<char>(first[1]))},
                     {_mm_set1_epi8(static_cast<char>(second[0])), _mm_set1_epi8(static_cast<char>(second[1]))}};
    }
};
#endif

}  // namespace

// Clearing pattern_ first and filling it last makes Prepared() false after any failure, even when
// an earlier pattern had been accepted.
bool TVorBlockSearch::Prepare(std::string_view pattern, const TVorFoldTable& fold)
{
    pattern_.clear();
    if (pattern.empty())
        return false;
    std::size_t best[2] = {kNone, kNone};
    int bestRarity[2] = {-1, -1};
    unsigned char forms[2];
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const unsigned char folded = fold[static_cast<unsigned char>(pattern[i])];
        if (!FoldForms(fold, folded, forms))
            continue;
        // A position is only as rare as its more frequent form. Where 'e' and 'E' fold together,
        // the rank is min(1, 40) = 1.
        const int rarity = std::min(Rarity(forms[0]), Rarity(forms[1]));
        // Keeps the two highest ranks in one pass. For "key" with case ignored the ranks are 30, 1
        // and 20: 'k' becomes best, 'e' second, then 'y' displaces 'e', giving positions 0 and 2.
        // On a tie for best the earlier position stays first.
        if (rarity > bestRarity[0]) {
            best[1] = best[0];
            bestRarity[1] = bestRarity[0];
            best[0] = i;
            bestRarity[0] = rarity;
        } else if (rarity > bestRarity[1]) {
            best[1] = i;
            bestRarity[1] = rarity;
        }
    }
    if (best[0] == kNone)
        return false;
    // With one usable position both tests look at the same byte; the second then filters nothing
    // but stays correct.
    if (best[1] == kNone)
        best[1] = best[0];
    firstAt_ = best[0];
    secondAt_ = best[1];
    (void)FoldForms(fold, fold[static_cast<unsigned char>(pattern[firstAt_])], firstForms_);
    (void)FoldForms(fold, fold[static_cast<unsigned char>(pattern[secondAt_])], secondForms_);
    // Only the address is kept, so the caller's table must outlive every search made with this
    // pattern.
    fold_ = &fold;
    pattern_.resize(pattern.size());
    // The stored pattern is already folded, so MatchesAt has to fold only the text side.
    for (std::size_t i = 0; i < pattern.size(); ++i)
        pattern_[i] = static_cast<char>(fold[static_cast<unsigned char>(pattern[i])]);
    return true;
}

bool TVorBlockSearch::MayStartAt(const unsigned char* text) const noexcept
{
    const unsigned char first = text[firstAt_];
    const unsigned char second = text[secondAt_];
    return (first == firstForms_[0] || first == firstForms_[1]) &&
           (second == secondForms_[0] || second == secondForms_[1]);
}

// The caller must guarantee pattern_.size() readable bytes at text; nothing here checks the end.
bool TVorBlockSearch::MatchesAt(const unsigned char* text) const noexcept
{
    const TVorFoldTable& fold = *fold_;
    const auto* pattern = reinterpret_cast<const unsigned char*>(pattern_.data());
    for (std::size_t i = 0; i < pattern_.size(); ++i)
        if (fold[text[i]] != pattern[i])
            return false;
    return true;
}

// from may be at most the number of possible starts, or the length given to memchr would wrap.
// NextLine keeps to this by passing 0 or one past a returned offset.
std::size_t TVorBlockSearch::FirstCandidate(std::string_view bytes, std::size_t from) const noexcept
{
    const std::size_t length = pattern_.size();
    if (bytes.size() < length)
        return kNone;
    const auto* text = reinterpret_cast<const unsigned char*>(bytes.data());
    // Starts in [from, starts) leave room for the whole pattern.
    const std::size_t starts = bytes.size() - length + 1;
    std::size_t s = from;
#if defined(__SSE2__)
    const Lanes lanes = Lanes::Of(firstForms_, secondForms_);
    // Sixty-four starts a round; the bytes read stay inside the text because each start has room.
    for (; s + 64 <= starts; s += 64) {
        // Clearing the lowest set bit each time tries the starts in ascending order, so the first
        // full match is the leftmost one.
        for (std::uint64_t hits = lanes.Hits64(text + s, firstAt_, secondAt_); hits != 0; hits &= hits - 1) {
            const std::size_t at = s + static_cast<std::size_t>(__builtin_ctzll(hits));
            if (MatchesAt(text + at))
                return at;
        }
    }
#endif
    // The rest, and short lines: from one place of the first looked-at byte's forms to the next.
    const unsigned char* looked = text + firstAt_;
    // Searching from looked instead of text makes the index found the candidate's start itself,
    // with no firstAt_ to subtract. A form that no longer occurs yields starts, which ends the
    // merge below.
    const auto next = [&](unsigned char form, std::size_t from) {
        const void* at = std::memchr(looked + from, form, starts - from);
        return at == nullptr ? starts : static_cast<std::size_t>(static_cast<const unsigned char*>(at) - looked);
    };
    const bool twoForms = firstForms_[0] != firstForms_[1];
    std::size_t next0 = next(firstForms_[0], s);
    std::size_t next1 = twoForms ? next(firstForms_[1], s) : starts;
    for (;;) {
        // The two forms' places are two ascending sequences merged here, so candidates come in
        // text order whichever form they show.
        const std::size_t at = std::min(next0, next1);
        if (at >= starts)
            return kNone;
        if (MayStartAt(text + at) && MatchesAt(text + at))
            return at;
        // Only the sequence just used moves on. Searching again for the other form each time would
        // rescan the same stretch whenever that form is rare.
        if (next0 == at)
            next0 = next(firstForms_[0], at + 1);
        if (next1 == at)
            next1 = twoForms ? next(firstForms_[1], at + 1) : starts;
    }
}

// before is exclusive: passing a returned offset back gives the next candidate to its left. Values
// beyond the last possible start are cut down to it.
std::size_t TVorBlockSearch::LastCandidate(std::string_view bytes, std::size_t before) const noexcept
{
    const std::size_t length = pattern_.size();
    if (bytes.size() < length)
        return kNone;
    const auto* text = reinterpret_cast<const unsigned char*>(bytes.data());
    // Starts in [0, end).
    std::size_t end = std::min(before, bytes.size() - length + 1);
#if defined(__SSE2__)
    const Lanes lanes = Lanes::Of(firstForms_, secondForms_);
    // Blocks are taken from the end towards the front; the fewer than 64 starts left at the front
    // go to the byte search below.
    for (; end >= 64; end -= 64) {
        const std::size_t s = end - 64;
        std::uint64_t hits = lanes.Hits64(text + s, firstAt_, secondAt_);
        while (hits != 0) {
            // The highest set bit is the rightmost start. With bits 5 and 40 set there are 23
            // leading zeros, so 63 - 23 = 40 is tried first.
            const int bit = 63 - __builtin_clzll(hits);
            if (MatchesAt(text + s + static_cast<std::size_t>(bit)))
                return s + static_cast<std::size_t>(bit);
            hits &= ~(std::uint64_t{1} << bit);
        }
    }
#endif
    const unsigned char* looked = text + firstAt_;
    // The last place of form before position before, or kNone.
    const auto previous = [&](unsigned char form, std::size_t before) {
        // memrchr looks at [0, before) only, so calling it with the current place moves strictly
        // left and the loop ends.
        const void* at = before == 0 ? nullptr : ::memrchr(looked, form, before);
        return at == nullptr ? kNone : static_cast<std::size_t>(static_cast<const unsigned char*>(at) - looked);
    };
    const bool twoForms = firstForms_[0] != firstForms_[1];
    std::size_t previous0 = previous(firstForms_[0], end);
    std::size_t previous1 = twoForms ? previous(firstForms_[1], end) : kNone;
    for (;;) {
        // kNone is the largest value: the later of the two that exist.
        const std::size_t at = previous0 == kNone ? previous1 : previous1 == kNone ? previous0 : std::max(previous0, previous1);
        if (at == kNone)
            return kNone;
        if (MayStartAt(text + at) && MatchesAt(text + at))
            return at;
        if (previous0 == at)
            previous0 = previous(firstForms_[0], at);
        if (previous1 == at)
            previous1 = twoForms ? previous(firstForms_[1], at) : kNone;
    }
}

// A run's bytes include what lies between its lines, so a match may cover a break. For a line at
// 10 with 5 bytes and a pattern of 3, offset 12 passes (15 <= 15) and 13 does not. The line's text
// must point into run.Bytes for the subtraction to mean anything.
bool TVorBlockSearch::InOneLine(const IVorLineBlocks& lines, const TVorLineRun& run, std::size_t offset,
                                std::int32_t& line) const noexcept
{
    line = lines.LineAt(run, offset);
    const std::string_view text = lines.Line(line);
    if (text.empty())
        return false;
    const auto start = static_cast<std::size_t>(text.data() - run.Bytes.data());
    return offset >= start && offset + pattern_.size() <= start + text.size();
}

// untold_ is not reset when a search starts, so many short searches together still reach the
// threshold and report.
bool TVorBlockSearch::Passed(std::size_t bytes, std::int32_t line)
{
    untold_ += bytes;
    if (untold_ < kProgressBytes || !OnProgress)
        return true;
    untold_ = 0;
    stopped_ = !OnProgress(line);
    return !stopped_;
}

// Pieces hold at most 1, 2, 4 and so on up to kRunLines lines. A stop and a fruitless search both
// return to + 1; Stopped() tells them apart.
std::int32_t TVorBlockSearch::NextLine(const IVorLineBlocks& lines, std::int32_t from, std::int32_t to)
{
    stopped_ = false;
    // Pieces grow from one line, so a search that finds something soon looks at few lines.
    std::int32_t limit = 1;
    for (std::int32_t line = from; line <= to; limit = std::min(limit * 2, kRunLines)) {
        const TVorLineRun run = lines.RunFrom(line, std::min(limit, to - line + 1));
        // A candidate rejected for crossing a line's end costs one byte, not the pattern's length,
        // so an overlapping one behind it is still tried.
        for (std::size_t at = FirstCandidate(run.Bytes, 0); at != kNone; at = FirstCandidate(run.Bytes, at + 1)) {
            std::int32_t hit = 0;
            // A stop request wins over the hit: the line found is then not returned.
            if (InOneLine(lines, run, at, hit))
                return Passed(at, hit) ? hit : to + 1;
        }
        // A run may hold fewer lines than asked for, so the next piece starts where this one
        // really ended. RunFrom must return at least one line or the loop would not advance.
        line = run.First + run.Count;
        if (!Passed(run.Bytes.size(), line))
            return to + 1;
    }
    return to + 1;
}

std::int32_t TVorBlockSearch::PreviousLine(const IVorLineBlocks& lines, std::int32_t from, std::int32_t to)
{
    stopped_ = false;
    std::int32_t window = 1;
    for (std::int32_t last = to; last >= from; window = std::min(window * 2, kRunLines)) {
        // The window's runs are read front to back; the hit nearest its end wins.
        const std::int32_t first = std::max(from, last - window + 1);
        // from - 1 lies below every valid line, so it marks "nothing found yet" in this window.
        std::int32_t found = from - 1;
        std::size_t passed = 0;
        for (std::int32_t line = first; line <= last;) {
            const TVorLineRun run = lines.RunFrom(line, last - line + 1);
            for (std::size_t at = LastCandidate(run.Bytes, run.Bytes.size()); at != kNone;
                 at = at == 0 ? kNone : LastCandidate(run.Bytes, at)) {
                std::int32_t hit = 0;
                if (InOneLine(lines, run, at, hit)) {
                    // A later run lies nearer the window's end, so its hit replaces one from an
                    // earlier run; the break leaves only the current run.
                    found = hit;
                    break;
                }
            }
            passed += run.Bytes.size();
            line = run.First + run.Count;
        }
        // Progress is told once per window, after all its runs; a stop discards a line already
        // found.
        if (!Passed(passed, found >= from ? found : first))
            return from - 1;
        if (found >= from)
            return found;
        last = first - 1;
    }
    return from - 1;
}

}  // namespace vor
