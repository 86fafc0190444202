/*
 * Finds highlighters in a caller's list by language name or file extension, and wraps both
 * searches as functions that answer with names.
 */
#include "app/modulelanguages.h"

#include <string>

#include "base/codepage.h"
#include "highlight/highlighter.h"

namespace vor {

TChoiceLanguages ChoiceLanguages(const THighlighterItems& list)
{
    // Both functions hold the list by reference, so it must outlive them. No match gives an empty
    // string.
    return {[&list](std::string_view languageName) {
                const TCustomHighlighter* highlighter = HighlighterNamed(list, languageName);
                return highlighter ? highlighter->LanguageName() : std::string();
            },
            [&list](std::string_view extension) {
                const TCustomHighlighter* highlighter = HighlighterForExtension(list, extension);
                return highlighter ? highlighter->LanguageName() : std::string();
            }};
}

TCustomHighlighter* HighlighterNamed(const THighlighterItems& list, std::string_view languageName)
{
    // The first match wins; entries without a highlighter are skipped.
    for (const THighlighterItem& item : list)
        if (item.Highlighter && codepage::AnsiSameText(item.LanguageName, languageName))
            return item.Highlighter;
    return nullptr;
}

}  // namespace vor
