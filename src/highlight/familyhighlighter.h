// What every language highlighter of the family answers the same way: its descriptive texts, the
// attributes each token kind and each default role is painted with, and the character tables.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "highlight/chartables.h"
#include "highlight/highlighter.h"

namespace vor {

// A language's fixed answers, given once to the constructor.
struct THighlighterInfo {
    std::string_view LanguageName;
    std::string_view DefaultFilter;
    std::string_view SampleSource;
    TCharTable IdentifierChars = kFamilyIdentifierChars;
    THighlighterCapabilities Capabilities{THighlighterCapability::capRegistry};
    // Whether the filter is stored only when it differs from the default above.
    bool FilterStoredWhenChanged = false;
};

// The attributes a caller may ask for by role; null where the language has none for a role.
struct TRoleAttributes {
    THighlighterAttributes* Comment = nullptr;
    THighlighterAttributes* Identifier = nullptr;
    THighlighterAttributes* Keyword = nullptr;
    THighlighterAttributes* String = nullptr;
    THighlighterAttributes* Whitespace = nullptr;
    THighlighterAttributes* Symbol = nullptr;
};

class TFamilyHighlighter : public TCustomHighlighter {
public:
    // Token kinds are small numbers below this.
    static constexpr int kMaxKinds = 22;

    [[nodiscard]] THighlighterAttributes* DefaultAttribute(int role) const override;
    [[nodiscard]] bool IsFilterStored() const override;
    [[nodiscard]] TVorCharSet IdentifierChars() const override;
    [[nodiscard]] std::string SampleSource() const override;
    [[nodiscard]] THighlighterCapabilities Capabilities() const override;
    [[nodiscard]] std::string LanguageName() const override;

protected:
    // Sets the default filter; the info must outlive the highlighter (a constant of the language).
    explicit TFamilyHighlighter(const THighlighterInfo& info);

    [[nodiscard]] const THighlighterInfo& Info() const noexcept { return info_; }

    // The attribute tokens of a kind are painted with; kinds not given have none (the end of line).
    template <class Kind>
    void PaintKinds(std::initializer_list<std::pair<Kind, THighlighterAttributes*>> kinds)
    {
        for (const auto& [kind, attribute] : kinds)
            kindAttributes_.at(static_cast<std::size_t>(kind)) = attribute;
    }
    [[nodiscard]] THighlighterAttributes* KindAttribute(int kind) const noexcept
    {
        return kindAttributes_[static_cast<std::size_t>(kind)];
    }
    void SetRoleAttributes(const TRoleAttributes& roles) noexcept { roles_ = roles; }

private:
    const THighlighterInfo& info_;
    TRoleAttributes roles_;
    std::array<THighlighterAttributes*, kMaxKinds> kindAttributes_{};
};

}  // namespace vor
