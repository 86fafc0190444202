/*
 * Implements a word set as a sorted vector of unique keys: the constructor cuts a text into words,
 * Add inserts each key at its place, and Contains finds it by binary search.
 */
#include "highlight/keywords.h"

namespace vor {

TWordList::TWordList(std::string_view words, TCase letterCase) : case_(letterCase)
{
    constexpr std::string_view kSeparators = ", \t\r\n";
    // For "if, do" the first word spans 0 to 2; the search resumes at 2 and skips to 4, where no
    // separator follows, so the size, 6, becomes the end.
    for (std::size_t at = 0; (at = words.find_first_not_of(kSeparators, at)) != std::string_view::npos;) {
        const std::size_t end = std::min(words.find_first_of(kSeparators, at), words.size());
        Add(words.substr(at, end - at));
        at = end;
    }
}

std::string TWordList::Key(std::string_view word) const
{
    std::string key(word);
    if (case_ == TCase::Any)
        std::transform(key.begin(), key.end(), key.begin(), AsciiUpper);
    return key;
}

void TWordList::Add(std::string_view word)
{
    std::string key = Key(word);
    const auto at = std::lower_bound(words_.begin(), words_.end(), key);
    if (at == words_.end() || *at != key)
        words_.insert(at, std::move(key));
}

bool TWordList::Contains(std::string_view word) const
{
    // Compares as the keys were made, without making one for the word.
    const auto fold = [this](char c) {
        // Unsigned, because std::string orders characters that way and Add sorted the keys by it;
        // a signed comparison could miss words with characters beyond ASCII.
        return static_cast<unsigned char>(case_ == TCase::Any ? AsciiUpper(c) : c);
    };
    const auto less = [&](std::string_view a, std::string_view b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [&](char x, char y) { return fold(x) < fold(y); });
    };
    return std::binary_search(words_.begin(), words_.end(), word, less);
}

}  // namespace vor
