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

unsigned char TWordList::Fold(char c) const noexcept
{
    return static_cast<unsigned char>(case_ == TCase::Any ? AsciiUpper(c) : c);
}

void TWordList::Add(std::string_view word)
{
    std::string key = Key(word);
    const auto at = std::lower_bound(words_.begin(), words_.end(), key);
    if (at == words_.end() || *at != key)
        words_.insert(at, std::move(key));
    Index();
}

void TWordList::Clear()
{
    words_.clear();
    Index();
}

void TWordList::Index()
{
    lengths_ = 0;
    for (const std::string& key : words_)
        lengths_ |= std::uint64_t{1} << std::min<std::size_t>(key.size(), 63);
    // Keys sort by their bytes as unsigned characters, so each first character's keys are one run;
    // the empty key, if listed, sorts before them all.
    std::size_t i = !words_.empty() && words_.front().empty() ? 1 : 0;
    for (std::size_t c = 0; c < 256; ++c) {
        while (i < words_.size() && static_cast<unsigned char>(words_[i][0]) < c)
            ++i;
        firstAt_[c] = static_cast<std::uint32_t>(i);
    }
    firstAt_[256] = static_cast<std::uint32_t>(words_.size());
}

bool TWordList::Contains(std::string_view word) const
{
    if (((lengths_ >> std::min<std::size_t>(word.size(), 63)) & 1) == 0)
        return false;
    if (word.empty())
        return true;  // only the empty key has length 0
    // Compares as the keys were made, without making one for the word.
    const auto less = [this](std::string_view a, std::string_view b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [this](char x, char y) { return Fold(x) < Fold(y); });
    };
    const unsigned char first = Fold(word[0]);
    return std::binary_search(words_.begin() + firstAt_[first], words_.begin() + firstAt_[first + 1], word, less);
}

}  // namespace vor
