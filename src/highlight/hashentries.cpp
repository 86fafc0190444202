/*
 * Keeps keywords in chains, one chain per hash value, and splits keyword texts into words for a
 * callback. The caller supplies the hash; the list only grows to fit it and hands the entry to the
 * chain's ordered insert.
 */
#include "highlight/hashentries.h"

#include <cassert>

#include "base/codepage.h"
#include "base/exceptions.h"

namespace vor {

// The length is declared before the keyword, so it is read before the text is moved away; swapping
// those two members would record the length of a moved-from string.
TVorHashEntry::TVorHashEntry(std::string keyword, int kind)
    : keywordLength_(static_cast<std::int32_t>(keyword.size())), keyword_(std::move(keyword)), kind_(kind)
{
}

TVorHashEntry::~TVorHashEntry()
{
    // Unlinked one by one, so a long chain does not recurse once per entry.
    while (next_)
        next_ = std::move(next_->next_);
}

void TVorHashEntry::AddEntry(std::unique_ptr<TVorHashEntry>& chain, std::unique_ptr<TVorHashEntry> entry)
{
    // Equal keywords have equal lengths, so every possible duplicate lies before the insertion point.
    std::unique_ptr<TVorHashEntry>* slot = &chain;
    while (*slot) {
        if (codepage::AnsiSameText((*slot)->keyword_, entry->keyword_))
            throw EVorHighlighterError(Format(msg::KeywordInList, (*slot)->keyword_.c_str()));
        if (entry->keywordLength_ < (*slot)->keywordLength_)
            break;
        slot = &(*slot)->next_;
    }
    // The rest of the chain must move into the new entry before the slot is overwritten, or it
    // would be destroyed. With lengths 2, 4, 4, a new 3 lands before the first 4 and a new 4 after
    // the last.
    entry->next_ = std::move(*slot);
    *slot = std::move(entry);
}

TVorHashEntryList::~TVorHashEntryList() = default;

TVorHashEntry* TVorHashEntryList::Get(int hash) const noexcept
{
    if (hash < 0 || hash >= Count())
        return nullptr;
    return chains_[static_cast<std::size_t>(hash)].get();
}

void TVorHashEntryList::AddEntry(int hash, std::unique_ptr<TVorHashEntry> entry)
{
    assert(hash >= 0);
    if (hash >= Count())
        chains_.resize(static_cast<std::size_t>(hash) + 1);
    TVorHashEntry::AddEntry(chains_[static_cast<std::size_t>(hash)], std::move(entry));
}

void TVorHashEntryList::Clear() { chains_.clear(); }

void ForEachKeyword(int kind, std::string_view keywords, const TVorCharSet& wordChars,
                    const TVorKeywordCallback& callback, TCustomHighlighter* highlighter)
{
    if (!callback)
        return;
    const auto isWordChar = [&](char c) { return wordChars.test(static_cast<unsigned char>(c)); };
    std::size_t i = 0;
    while (i < keywords.size()) {
        if (!isWordChar(keywords[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < keywords.size() && isWordChar(keywords[i]))
            ++i;
        // The word is a view into `keywords`, valid only as long as that text.
        callback(highlighter, keywords.substr(start, i - start), kind);
    }
}

}  // namespace vor
