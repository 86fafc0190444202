/*
 * Answers the common questions of a language highlighter from a constant info record held by
 * reference and from two arrays, by token kind and by role, which AddRow fills from the language's
 * attribute table. The arrays only point at attributes that the base class owns.
 */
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
    // Bit k of `paints` stands for kind k, so 0b101 binds kinds 0 and 2. A later row naming the
    // same kind replaces the earlier one.
    for (std::size_t kind = 0; kind < kindAttributes_.size(); ++kind)
        if ((paints >> kind) & 1U)
            kindAttributes_[kind] = attribute;
    // at() throws for a role beyond arSymbol, so a wrong table row fails at construction.
    if (role != kNoRole)
        roles_.at(static_cast<std::size_t>(role)) = attribute;
}

THighlighterAttributes* TFamilyHighlighter::AttributeNamed(std::string_view name) const noexcept
{
    for (int i = 0; i < AttributeCount(); ++i)
        if (THighlighterAttributes* attribute = AttributeAt(i); attribute->Name() == name)
            return attribute;
    return nullptr;
}

THighlighterAttributes* TFamilyHighlighter::DefaultAttribute(int role) const
{
    return role >= 0 && role < static_cast<int>(roles_.size()) ? roles_[static_cast<std::size_t>(role)] : nullptr;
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
