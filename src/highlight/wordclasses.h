// Keyword vocabularies written class by class, each list in its stored order, and turned when
// compiled into a table by hash value: the one form of the languages' compiled keyword tables.
// The hash is the language's letter-value table summed over the word (any case alike unless the
// language gives another table); no hash is written by hand.
//
//     constexpr std::string_view kReservedWords[] = {"if", "do", ...};
//     constexpr TWordClass<TFooTokenKind> kWordClasses[] = {{tokKey, kReservedWords}, ...};
//     constexpr auto kHashedWords = HashWords<WordCount(kWordClasses), kValues>(kWordClasses);
//     constexpr TWordTable<TFooTokenKind, HashLimit<kValues>(kWordClasses), kValues> kWords(kHashedWords.items);
//
// (leave out kValues for the table of either case alike.)
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "highlight/chartables.h"
#include "highlight/keywords.h"

namespace vor {

// Every word of a list is painted as `kind`.
template <class Kind>
struct TWordClass {
    Kind kind;
    std::span<const std::string_view> words;
};

template <class Kind>
struct TClassedWord {
    int hash;
    std::string_view word;
    Kind kind;
};

template <class Kind, std::size_t Classes>
constexpr std::size_t WordCount(const TWordClass<Kind> (&classes)[Classes])
{
    std::size_t count = 0;
    for (const TWordClass<Kind>& c : classes)
        count += c.words.size();
    return count;
}

// One more than the largest hash of the words: the size of their table.
template <const TLetterValues& Values = kAnyCaseLetterValues, class Kind, std::size_t Classes>
constexpr int HashLimit(const TWordClass<Kind> (&classes)[Classes])
{
    int limit = 0;
    for (const TWordClass<Kind>& c : classes)
        for (const std::string_view word : c.words)
            limit = std::max(limit, HashOf(word, Values) + 1);
    return limit;
}

template <class Kind, std::size_t N>
struct THashedWords {
    TClassedWord<Kind> items[N];
};

// The words of every class by hash; words of one hash keep the order of the classes and of each
// list, so the first class that lists a word decides its kind.
template <std::size_t N, const TLetterValues& Values = kAnyCaseLetterValues, class Kind, std::size_t Classes>
consteval THashedWords<Kind, N> HashWords(const TWordClass<Kind> (&classes)[Classes])
{
    THashedWords<Kind, N> hashed{};
    std::size_t count = 0;
    for (const TWordClass<Kind>& c : classes)
        for (const std::string_view word : c.words) {
            // Insertion after every entry of a hash not above this one keeps the order stable.
            const TClassedWord<Kind> entry{HashOf(word, Values), word, c.kind};
            std::size_t at = count;
            while (at > 0 && hashed.items[at - 1].hash > entry.hash) {
                hashed.items[at] = hashed.items[at - 1];
                --at;
            }
            hashed.items[at] = entry;
            ++count;
        }
    if (count != N)
        throw "the word count does not match the classes";
    return hashed;
}

enum class TLetterCase : std::uint8_t { Exact, Any };

// Takes every word.
struct TAnyWord {
    template <class Word>
    constexpr bool operator()(const Word&) const noexcept
    {
        return true;
    }
};

template <class Kind, int Hashes, const TLetterValues& Values = kAnyCaseLetterValues>
class TWordTable {
public:
    template <std::size_t N>
    consteval explicit TWordTable(const TClassedWord<Kind> (&items)[N]) : table_(items)
    {
    }

    // The first listed word that the run of `chars` at `p` spells and that `accept` takes, or
    // null; `length` is the run's length.
    template <class Accept = TAnyWord>
    [[nodiscard]] const TClassedWord<Kind>* FindRun(const char* p, const TCharTable& chars, TLetterCase letterCase,
                                                    std::int32_t& length, Accept&& accept = {}) const
    {
        // The letter case chosen once, so that each comparison is a plain call.
        if (letterCase == TLetterCase::Any)
            return FindRunBy(
                p, chars, [](std::string_view word, const char* c) { return SameIgnoringCase(word, c); }, length,
                accept);
        return FindRunBy(
            p, chars, [](std::string_view word, const char* c) { return SameChars(word, c); }, length, accept);
    }
    // The same, a listed word compared with the run by the language's own rule `same`.
    template <class Same, class Accept = TAnyWord>
    [[nodiscard]] const TClassedWord<Kind>* FindRunBy(const char* p, const TCharTable& chars, Same&& same,
                                                      std::int32_t& length, Accept&& accept = {}) const
    {
        const int hash = HashRun(p, chars, Values, Hashes, length);
        for (const TClassedWord<Kind>& w : table_.Bucket(hash))
            if (static_cast<std::int32_t>(w.word.size()) == length && same(w.word, p) && accept(w))
                return &w;
        return nullptr;
    }

    static constexpr int kHashes = Hashes;

    // The words of the hash, for a language that walks them by its own rules; none outside the table.
    [[nodiscard]] constexpr std::span<const TClassedWord<Kind>> Bucket(int hash) const noexcept
    {
        return table_.Bucket(hash);
    }

    // The first listed word that the `length` characters at `p` spell by the language's own rule
    // `same`, for a language whose words are not runs of one character table.
    template <class Same>
    [[nodiscard]] const TClassedWord<Kind>* FindBy(const char* p, std::int32_t length, Same&& same) const
    {
        const int hash = HashOf(std::string_view(p, static_cast<std::size_t>(length)), Values);
        for (const TClassedWord<Kind>& w : table_.Bucket(hash))
            if (static_cast<std::int32_t>(w.word.size()) == length && same(w.word, p))
                return &w;
        return nullptr;
    }

private:
    TKeywordTable<Hashes, TClassedWord<Kind>> table_;
};

}  // namespace vor
