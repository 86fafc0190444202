/*
 * Answers the general highlighter queries from a constant language description held by reference
 * and from role pointers that a derived language fills in. Until those roles are set, every role
 * query gives null.
 */
#include "highlight/familyhighlighter.h"

namespace vor {

TFamilyHighlighter::TFamilyHighlighter(const THighlighterInfo& info) : info_(info)
{
    SetDefaultFilter(std::string(info.DefaultFilter));
}

THighlighterAttributes* TFamilyHighlighter::DefaultAttribute(int role) const
{
    switch (role) {
    case arComment:
        return roles_.Comment;
    case arIdentifier:
        return roles_.Identifier;
    case arKeyword:
        return roles_.Keyword;
    case arString:
        return roles_.String;
    case arWhitespace:
        return roles_.Whitespace;
    case arSymbol:
        return roles_.Symbol;
    default:
        return nullptr;
    }
}

bool TFamilyHighlighter::IsFilterStored() const
{
    // With the flag false the first test already gives true, so even an unchanged filter is
    // stored; with it true, a filter set back to the default text is not.
    return !info_.FilterStoredWhenChanged || DefaultFilter() != info_.DefaultFilter;
}

TVorCharSet TFamilyHighlighter::IdentifierChars() const { return CharSetOf(info_.IdentifierChars); }

std::string TFamilyHighlighter::SampleSource() const { return std::string(info_.SampleSource); }

THighlighterCapabilities TFamilyHighlighter::Capabilities() const { return info_.Capabilities; }

std::string TFamilyHighlighter::LanguageName() const { return std::string(info_.LanguageName); }

}  // namespace vor
