// Keyword sources of the language highlighters: a compile-time table of keywords by hash value,
// the comparisons a candidate is matched with, a word list searched by name, and the walk of a
// keyword hash list's chain.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/chartables.h"
#include "highlight/hashentries.h"

namespace vor {

// --- Comparisons of a keyword with the candidate at a place in the line ---------------------------

// Letter case matters.
inline bool SameChars(std::string_view word, const char* candidate) noexcept
{
    return std::equal(word.begin(), word.end(), candidate);
}

// Characters of equal value match (with a table of any case, a letter matches either case).
inline bool SameValues(std::string_view word, const char* candidate, const TLetterValues& values) noexcept
{
    const auto* c = reinterpret_cast<const unsigned char*>(candidate);
    for (std::size_t i = 0; i < word.size(); ++i)
        if (values[static_cast<unsigned char>(word[i])] != values[c[i]])
            return false;
    return true;
}

constexpr char AsciiUpper(char c) noexcept { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// ASCII letters of either case match.
inline bool SameIgnoringCase(std::string_view word, const char* candidate) noexcept
{
    for (std::size_t i = 0; i < word.size(); ++i)
        if (AsciiUpper(word[i]) != AsciiUpper(candidate[i]))
            return false;
    return true;
}

// --- Keywords by hash value, checked when compiled --------------------------------------------------

// A table entry has at least `int hash` and `std::string_view word`; a language adds what its
// keywords need (a kind, conditions, effects).
template <class Entry>
concept KeywordEntry = requires(const Entry& e) {
    { e.hash } -> std::convertible_to<int>;
    { e.word } -> std::convertible_to<std::string_view>;
};

// True when every entry stands under the hash its word has.
template <KeywordEntry Entry, std::size_t N>
constexpr bool KeywordsHashedBy(const Entry (&entries)[N], const TLetterValues& values)
{
    return std::ranges::all_of(entries, [&](const Entry& e) { return HashOf(e.word, values) == e.hash; });
}

// The entries of each hash value below `Hashes`. The entries are listed by hash, and within a hash
// in the order they are compared; a table that breaks this does not compile.
template <int Hashes, KeywordEntry Entry>
class TKeywordTable {
public:
    template <std::size_t N>
    consteval explicit TKeywordTable(const Entry (&entries)[N]) : entries_(entries)
    {
        static_assert(N < 65536);
        if (!std::ranges::is_sorted(entries, {}, &Entry::hash))
            throw "keywords must be listed by hash";
        for (std::size_t i = N; i-- > 0;) {
            if (entries[i].hash < 0 || entries[i].hash >= Hashes)
                throw "a keyword's hash lies outside the table";
            TBucket& b = buckets_[static_cast<std::size_t>(entries[i].hash)];
            b.first = static_cast<std::uint16_t>(i);
            ++b.count;
        }
    }

    static constexpr int kHashes = Hashes;

    // The keywords of the hash; none for a hash outside the table.
    [[nodiscard]] constexpr std::span<const Entry> Bucket(int hash) const noexcept
    {
        if (hash < 0 || hash >= Hashes)
            return {};
        const TBucket b = buckets_[static_cast<std::size_t>(hash)];
        return {entries_ + b.first, b.count};
    }

    // The first keyword of the candidate's hash with the candidate's length that `same` accepts.
    template <class Same>
    [[nodiscard]] const Entry* Find(int hash, const char* candidate, std::int32_t length, Same&& same) const
    {
        for (const Entry& e : Bucket(hash))
            if (static_cast<std::int32_t>(e.word.size()) == length && same(e.word, candidate))
                return &e;
        return nullptr;
    }

    // The keyword the run of `chars` at `candidate` spells, characters of equal value matching
    // (letters of either case with a table of any case), and the run's length; null when none.
    [[nodiscard]] const Entry* FindRun(const char* candidate, const TCharTable& chars, const TLetterValues& values,
                                       std::int32_t& length) const
    {
        const int hash = HashRun(candidate, chars, values, Hashes, length);
        return Find(hash, candidate, length,
                    [&values](std::string_view word, const char* c) { return SameValues(word, c, values); });
    }

private:
    struct TBucket {
        std::uint16_t first = 0;
        std::uint16_t count = 0;
    };

    const Entry* entries_;
    std::array<TBucket, Hashes> buckets_{};
};

// --- Keyword hash list -------------------------------------------------------------------------------

// Walks the chain of the candidate's hash while its entries are not longer than the candidate;
// the first entry of equal length that `same` accepts, or null.
template <class Same>
const TVorHashEntry* FindInChain(const TVorHashEntryList& list, int hash, const char* candidate,
                                 std::int32_t length, Same&& same)
{
    for (const TVorHashEntry* e = list.Get(hash); e && e->KeywordLength() <= length; e = e->Next())
        if (e->KeywordLength() == length && same(e->Keyword(), candidate))
            return e;
    return nullptr;
}

// --- Word list searched by name ----------------------------------------------------------------------

// A set of words looked up by their text, with or without regard to letter case.
class TWordList {
public:
    enum class TCase : std::uint8_t { Exact, Any };

    explicit TWordList(TCase letterCase = TCase::Exact) : case_(letterCase) {}
    // Every word of the text; words are runs of characters other than commas, blanks and line breaks.
    TWordList(std::string_view words, TCase letterCase);

    void Add(std::string_view word);
    void Clear();
    [[nodiscard]] bool Contains(std::string_view word) const;
    [[nodiscard]] int Count() const noexcept { return static_cast<int>(words_.size()); }

private:
    [[nodiscard]] std::string Key(std::string_view word) const;
    [[nodiscard]] unsigned char Fold(char c) const noexcept;
    void Index();

    TCase case_;
    std::vector<std::string> words_;  // sorted keys
    // Most words looked up are none of the list's: the lengths that occur (bit 63 for any longer)
    // and where the keys of each first character begin turn them away with few comparisons.
    std::uint64_t lengths_ = 0;
    std::array<std::uint32_t, 257> firstAt_{};
};

}  // namespace vor
