// Keyword hash lists (chains of keywords by hash value) and the routine that feeds keyword texts in.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/charset.h"

namespace vor {

class TCustomHighlighter;

// One keyword of a chain. A chain is ordered by keyword length, shortest first; keywords of equal
// length keep the order they were added in; no two are equal when letter case is ignored.
class TVorHashEntry {
public:
    TVorHashEntry(std::string keyword, int kind);
    TVorHashEntry(const TVorHashEntry&) = delete;
    TVorHashEntry& operator=(const TVorHashEntry&) = delete;
    ~TVorHashEntry();

    // Links `entry` into `chain` (which then starts with its new first entry). Raises
    // EVorHighlighterError, leaving the chain as it was, when it already holds the keyword with
    // letter case ignored.
    static void AddEntry(std::unique_ptr<TVorHashEntry>& chain, std::unique_ptr<TVorHashEntry> entry);

    [[nodiscard]] TVorHashEntry* Next() const noexcept { return next_.get(); }
    [[nodiscard]] std::int32_t KeywordLength() const noexcept { return keywordLength_; }
    [[nodiscard]] const std::string& Keyword() const noexcept { return keyword_; }
    [[nodiscard]] int Kind() const noexcept { return kind_; }

private:
    std::unique_ptr<TVorHashEntry> next_;
    std::int32_t keywordLength_;
    std::string keyword_;
    int kind_;
};

// Chains indexed by hash value. The list hashes and compares nothing itself: each highlighter
// walks the chain for its own hash while the entries are not longer than the candidate.
class TVorHashEntryList {
public:
    TVorHashEntryList() = default;
    TVorHashEntryList(const TVorHashEntryList&) = delete;
    TVorHashEntryList& operator=(const TVorHashEntryList&) = delete;
    ~TVorHashEntryList();

    // The chain's first entry; null for an empty slot or a hash outside the list.
    [[nodiscard]] TVorHashEntry* Get(int hash) const noexcept;
    [[nodiscard]] int Count() const noexcept { return static_cast<int>(chains_.size()); }
    // Grows the list to hold `hash` when needed.
    void AddEntry(int hash, std::unique_ptr<TVorHashEntry> entry);
    void Clear();

private:
    std::vector<std::unique_ptr<TVorHashEntry>> chains_;
};

using TVorKeywordCallback =
    std::function<void(TCustomHighlighter* highlighter, std::string_view keyword, int kind)>;

// Calls `callback` for every word of `keywords`: a word is a maximal run of characters of
// `wordChars`, anything else separates words. Nothing happens without a callback.
void ForEachKeyword(int kind, std::string_view keywords, const TVorCharSet& wordChars,
                    const TVorKeywordCallback& callback, TCustomHighlighter* highlighter);

}  // namespace vor
