// Character tables the language highlighters are built from: character classes, letter values,
// and the hash of a run of characters.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/charset.h"

namespace vor {

// Membership by character code; usable in constant expressions.
using TCharTable = std::array<bool, 256>;

constexpr TCharTable CharRange(unsigned char first, unsigned char last)
{
    TCharTable table{};
    for (int c = first; c <= last; ++c)
        table[static_cast<std::size_t>(c)] = true;
    return table;
}

// Whether c is one of the few characters of `set`: a plain loop, cheaper than a library search
// for the one to three characters that may follow an operator's first.
[[nodiscard]] constexpr bool IsAmong(char c, std::string_view set) noexcept
{
    for (const char member : set)
        if (member == c)
            return true;
    return false;
}

constexpr TCharTable CharsOf(std::string_view chars)
{
    TCharTable table{};
    for (const char c : chars)
        table[static_cast<unsigned char>(c)] = true;
    return table;
}

constexpr TCharTable operator|(const TCharTable& a, const TCharTable& b)
{
    TCharTable table{};
    for (std::size_t c = 0; c < table.size(); ++c)
        table[c] = a[c] || b[c];
    return table;
}

constexpr TCharTable operator-(const TCharTable& a, const TCharTable& b)
{
    TCharTable table{};
    for (std::size_t c = 0; c < table.size(); ++c)
        table[c] = a[c] && !b[c];
    return table;
}

inline constexpr TCharTable kAsciiLetters = CharRange('A', 'Z') | CharRange('a', 'z');
inline constexpr TCharTable kDigits = CharRange('0', '9');
inline constexpr TCharTable kHexDigits = kDigits | CharRange('A', 'F') | CharRange('a', 'f');
// Letters, digits and '_': what identifiers are scanned over unless a language says otherwise.
inline constexpr TCharTable kIdentChars = kAsciiLetters | kDigits | CharsOf("_");
// The accented letters of the Western code page (192..255 without the signs 215 and 247).
inline constexpr TCharTable kAccentedLetters = CharRange(192, 255) - CharsOf("\xD7\xF7");
// What the editor counts as word characters for most languages.
inline constexpr TCharTable kFamilyIdentifierChars = kIdentChars | kAccentedLetters;

[[nodiscard]] TVorCharSet CharSetOf(const TCharTable& table);

// White space other than the line breaks: 1..9, 11, 12, 14..32.
constexpr bool IsBlank(unsigned char c) noexcept { return c >= 1 && c <= 32 && c != '\n' && c != '\r'; }

// Letter values feed the keyword hash: the hash of a word is the sum of its characters' values.
using TLetterValues = std::array<std::uint8_t, 256>;

struct TLetterValueRule {
    // A lower-case letter is worth this much more than its upper-case form.
    std::uint8_t lowerCaseExtra = 0;
    std::uint8_t underscore = 0;
};

// A..Z are 1..26, a..z the same plus the rule's extra; '_' as the rule says; everything else 0.
constexpr TLetterValues LetterValues(TLetterValueRule rule = {})
{
    TLetterValues values{};
    for (int c = 'A'; c <= 'Z'; ++c) {
        values[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - 'A' + 1);
        values[static_cast<std::size_t>(c + 32)] = static_cast<std::uint8_t>(c - 'A' + 1 + rule.lowerCaseExtra);
    }
    values['_'] = rule.underscore;
    return values;
}

// Both cases alike: the table of languages whose keywords match in any letter case.
inline constexpr TLetterValues kAnyCaseLetterValues = LetterValues();
// Both cases alike, '_' 31.
inline constexpr TLetterValues kAnyCaseUnderscoreLetterValues = LetterValues({.underscore = 31});
// A lower-case letter worth one more than its upper-case form.
inline constexpr TLetterValues kExactCaseLetterValues = LetterValues({.lowerCaseExtra = 1});

constexpr int HashOf(std::string_view word, const TLetterValues& values)
{
    int hash = 0;
    for (const char c : word)
        hash += values[static_cast<unsigned char>(c)];
    return hash;
}

// The hash of the run of `chars` that starts at `p`, and the run's length. The sum stops growing
// once it reaches `limit` (no keyword lies there), so a very long run cannot overflow it.
inline int HashRun(const char* p, const TCharTable& chars, const TLetterValues& values, int limit,
                   std::int32_t& length) noexcept
{
    const auto* s = reinterpret_cast<const unsigned char*>(p);
    int hash = 0;
    std::int32_t n = 0;
    for (; chars[s[n]]; ++n)
        if (hash < limit)
            hash += values[s[n]];
    length = n;
    return hash;
}

}  // namespace vor
