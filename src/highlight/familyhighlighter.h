// What every language highlighter of the family answers the same way: its descriptive texts, the
// attributes each token kind and each default role is painted with, and the character tables.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/enumset.h"

#include "highlight/chartables.h"
#include "highlight/highlighter.h"

namespace vor {

// How a language writes a comment: a prefix that runs to the line's end, and the marks around a
// comment of any length; empty where the language has none.
struct TCommentForms {
    std::string_view Line;
    std::string_view BlockStart;
    std::string_view BlockEnd;
};

// A language's fixed answers, given once to the constructor.
struct THighlighterInfo {
    std::string_view LanguageName;
    std::string_view DefaultFilter;
    std::string_view SampleSource;
    TCharTable IdentifierChars = kFamilyIdentifierChars;
    THighlighterCapabilities Capabilities{THighlighterCapability::capRegistry};
    // Whether the filter is stored only when it differs from the default above.
    bool FilterStoredWhenChanged = false;
    TCommentForms Comments{};
};

// A row of a language's attribute table: the attribute's name, the property that publishes it
// ("" when only the attribute list holds it), the token kinds painted with it, the default role it
// answers (kNoRole for none) and its default look.
inline constexpr int kNoRole = -1;
inline constexpr TFontStyles kBold{TFontStyle::fsBold};
inline constexpr TFontStyles kItalic{TFontStyle::fsItalic};
inline constexpr TFontStyles kBoldItalic{TFontStyle::fsBold, TFontStyle::fsItalic};

template <class Kind>
struct TAttributeRow {
    std::string_view name;
    std::string_view property;
    TEnumSet<Kind> paints;
    int role = kNoRole;
    TFontStyles style{};
    TColor foreground = clNone;
    TColor background = clNone;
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
    [[nodiscard]] const TCommentForms& CommentForms() const noexcept { return info_.Comments; }

protected:
    // Sets the default filter; the info must outlive the highlighter (a constant of the language).
    explicit TFamilyHighlighter(const THighlighterInfo& info);

    [[nodiscard]] const THighlighterInfo& Info() const noexcept { return info_; }

    // Creates, registers and binds the attributes of the table, and paints kinds and answers roles
    // with them as the rows say.
    template <class Kind>
    void CreateAttributes(std::span<const TAttributeRow<Kind>> rows)
    {
        for (const TAttributeRow<Kind>& row : rows)
            AddRow(row.name, row.paints.Bits(), row.role, row.style, row.foreground, row.background);
        BindAttributeChanges();
    }
    // The registered attribute of that name (a row's name), or null.
    [[nodiscard]] THighlighterAttributes* AttributeNamed(std::string_view name) const noexcept;

    // The attribute tokens of the kind are painted with; null for kinds no row paints (the end of line).
    [[nodiscard]] THighlighterAttributes* KindAttribute(int kind) const noexcept
    {
        return kindAttributes_[static_cast<std::size_t>(kind)];
    }

private:
    void AddRow(std::string_view name, std::uint32_t paints, int role, TFontStyles style, TColor foreground,
                TColor background);

    const THighlighterInfo& info_;
    // By role (arComment .. arSymbol); null where no row answers it.
    std::array<THighlighterAttributes*, arSymbol + 1> roles_{};
    std::array<THighlighterAttributes*, kMaxKinds> kindAttributes_{};
};

}  // namespace vor
