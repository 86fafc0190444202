#include "highlight/familyhighlighter.h"

namespace vor {

TFamilyHighlighter::TFamilyHighlighter(const THighlighterInfo& info) : info_(info)
{
    SetDefaultFilter(std::string(info.DefaultFilter));
}

void TFamilyHighlighter::AddRow(std::string_view name, std::uint32_t paints, int role, TFontStyles style,
                                TColor foreground, TColor background)
{
    THighlighterAttributes* attribute = AddAttribute(std::string(name), style, foreground, background);
    rows_.push_back(attribute);
    for (std::size_t kind = 0; kind < kindAttributes_.size(); ++kind)
        if ((paints >> kind) & 1U)
            kindAttributes_[kind] = attribute;
    THighlighterAttributes** const roles[] = {&roles_.Comment, &roles_.Identifier, &roles_.Keyword,
                                              &roles_.String,  &roles_.Whitespace, &roles_.Symbol};
    if (role != kNoRole)
        *roles[role] = attribute;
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
    return !info_.FilterStoredWhenChanged || DefaultFilter() != info_.DefaultFilter;
}

TVorCharSet TFamilyHighlighter::IdentifierChars() const { return CharSetOf(info_.IdentifierChars); }

std::string TFamilyHighlighter::SampleSource() const { return std::string(info_.SampleSource); }

THighlighterCapabilities TFamilyHighlighter::Capabilities() const { return info_.Capabilities; }

std::string TFamilyHighlighter::LanguageName() const { return std::string(info_.LanguageName); }

}  // namespace vor
