/*
 * Builds a sorted list of language names and highlighters, then answers from it with the combined
 * file-dialog filter or the highlighter for an extension. The list holds plain pointers to the
 * components, so these must outlive it. List order sets both the sequence of filters and which
 * highlighter is tried first for an extension.
 */
#include "app/highlighterprocs.h"

#include <algorithm>

#include "app/filenames.h"
#include "base/codepage.h"
#include "highlight/highlighter.h"

namespace vor {

void CollectHighlighters(const std::vector<std::unique_ptr<TCustomHighlighter>>& components,
                         THighlighterItems& list, bool append)
{
    if (!append)
        list.clear();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        if (!*it)
            continue;
        std::string name = (*it)->LanguageName();
        // Items already in the list are checked too, so with append an existing entry wins over a
        // new component of the same name.
        const bool known = std::any_of(list.begin(), list.end(), [&](const THighlighterItem& item) {
            return codepage::AnsiSameText(item.LanguageName, name);
        });
        if (!known)
            list.push_back({std::move(name), it->get()});
    }
    std::stable_sort(list.begin(), list.end(), [](const THighlighterItem& a, const THighlighterItem& b) {
        return codepage::AnsiCompareText(a.LanguageName, b.LanguageName) < 0;
    });
}

std::string HighlighterFilters(const THighlighterItems& list)
{
    std::string result;
    for (const THighlighterItem& item : list) {
        if (!item.Highlighter)
            continue;
        const std::string filter = item.Highlighter->DefaultFilter();
        if (filter.empty())
            continue;
        result += filter;
        // A filter that already ends in '|' gets no second one.
        if (result.back() != '|')
            result += '|';
    }
    return result;
}

TCustomHighlighter* HighlighterForExtension(const THighlighterItems& list, std::string_view extension)
{
    const std::string ext = LowerCaseAscii(extension);
    if (ext.empty())
        return nullptr;
    for (const THighlighterItem& item : list) {
        if (!item.Highlighter)
            continue;
        const std::string filter = LowerCaseAscii(item.Highlighter->DefaultFilter());
        const auto bar = filter.find('|');
        if (bar == std::string::npos)
            continue;
        const std::string_view patterns = std::string_view(filter).substr(bar + 1);
        // Only the first occurrence counts, as the extension choice has always worked.
        const auto at = patterns.find(ext);
        if (at == std::string_view::npos)
            continue;
        const auto after = at + ext.size();
        // For .pas in *.pas;*.dpr the match is at 1 and after is 5, a ';', so it counts; .c in
        // *.cpp fails because 'p' follows.
        if (after == patterns.size() || patterns[after] == ';')
            return item.Highlighter;
    }
    return nullptr;
}

}  // namespace vor
