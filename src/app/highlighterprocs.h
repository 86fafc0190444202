// The highlighters of a document kind, keyed by language name: gathering them, the file-dialog
// filter they make up, and the choice of one by file extension.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vor {

class TCustomHighlighter;

struct THighlighterItem {
    std::string LanguageName;
    TCustomHighlighter* Highlighter = nullptr;
};

// Sorted by language name, letter case ignored.
using THighlighterItems = std::vector<THighlighterItem>;

// Visits the components from the last to the first and keeps the first one seen of each language
// name, so of two with the same name the later component wins. Clears the list unless append.
void CollectHighlighters(const std::vector<std::unique_ptr<TCustomHighlighter>>& components,
                         THighlighterItems& list, bool append);

// Every non-empty filter in list order, each followed by '|'.
[[nodiscard]] std::string HighlighterFilters(const THighlighterItems& list);

// The first highlighter whose filter patterns hold the extension (dot included, ASCII letters
// folded) at their end or followed by ';'; none for an empty extension or no match.
[[nodiscard]] TCustomHighlighter* HighlighterForExtension(const THighlighterItems& list, std::string_view extension);

}  // namespace vor
